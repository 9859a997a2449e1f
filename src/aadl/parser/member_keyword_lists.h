// Fixed keyword lists of the member readers; their order is the order in which they are
// tried and printed in failure texts.
#pragma once

#include <string>

#include "aadl/parser/aadl_keyword.h"

namespace aadl::parser::members {

using common::parser::KeywordList;

inline constexpr const Keyword* accessDirectionWords[] = {&kw::Requires, &kw::Provides};
inline constexpr const Keyword* portDirectionWords[] = {&kw::In, &kw::Out};

/// requires, provides
inline constexpr KeywordList accessDirections{accessDirectionWords};
/// in, out
inline constexpr KeywordList portDirections{portDirectionWords};

/// The expected text of a failure over a list: "keyword 'x'" for one word, "one of keywords
/// 'x, y'" for more, in list order. For branches chosen by whole-word peeks, where a prefix
/// read would accept a longer word.
inline std::string wordListText(KeywordList words) {
  std::string text = words.size() == 1 ? "keyword '" : "one of keywords '";
  for (std::size_t i = 0; i < words.size(); ++i) text.append(i ? ", " : "").append(words[i]->getText());
  text.append("'");
  return text;
}

}  // namespace aadl::parser::members
