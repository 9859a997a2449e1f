// Fixed keyword lists of the member readers; their order is the order in which they are
// tried and printed in failure texts.
#pragma once

#include "aadl/parser/aadl_keyword.h"

namespace aadl::parser::members {

using common::parser::KeywordList;

inline constexpr const Keyword* accessDirectionWords[] = {&kw::Requires, &kw::Provides};
inline constexpr const Keyword* portDirectionWords[] = {&kw::In, &kw::Out};

/// requires, provides
inline constexpr KeywordList accessDirections{accessDirectionWords};
/// in, out
inline constexpr KeywordList portDirections{portDirectionWords};

}  // namespace aadl::parser::members
