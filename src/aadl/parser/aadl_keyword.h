// The reserved words of AADL as keyword constants, with a constant-time lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/parser/keyword.h"

namespace aadl::parser {

using common::parser::Keyword;
using common::parser::KeywordTable;

/// The reserved words in ordinal order (ordinals are observable).
enum class AadlKeyword : std::uint8_t {
#define AADL_KEYWORD(name, text) name,
#include "aadl/parser/aadl_keywords.def"
#undef AADL_KEYWORD
};

inline constexpr Keyword aadlKeywords[] = {
#define AADL_KEYWORD(name, text) {text, #name, static_cast<std::uint16_t>(AadlKeyword::name), KeywordTable::Aadl},
#include "aadl/parser/aadl_keywords.def"
#undef AADL_KEYWORD
};
static_assert(std::size(aadlKeywords) == 79);

constexpr const Keyword& keyword(AadlKeyword k) { return aadlKeywords[static_cast<std::size_t>(k)]; }

/// The constants by name, for readers: `lexer.readKeyword(kw::Package)`.
namespace kw {
#define AADL_KEYWORD(name, text) inline constexpr const Keyword& name = aadlKeywords[static_cast<std::size_t>(AadlKeyword::name)];
#include "aadl/parser/aadl_keywords.def"
#undef AADL_KEYWORD
}  // namespace kw

inline constexpr common::parser::KeywordLookup<256> aadlKeywordLookup{aadlKeywords};
static_assert(aadlKeywordLookup.findsEveryKeyword());

/// The AADL keyword a word spells, ignoring case (ASCII only, whatever the locale); nullptr
/// for any other word.
constexpr const Keyword* findAadlKeyword(std::string_view word) { return aadlKeywordLookup.find(word); }

static_assert(findAadlKeyword("PaCkAgE") == &kw::Package && findAadlKeyword("packages") == nullptr);

}  // namespace aadl::parser
