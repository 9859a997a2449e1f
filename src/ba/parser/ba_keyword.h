// The reserved words of the Behavior Annex as keyword constants, with a constant-time lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/parser/keyword.h"

namespace ba::parser {

using common::parser::Keyword;
using common::parser::KeywordTable;

/// The reserved words in ordinal order (ordinals are observable).
enum class BaKeyword : std::uint8_t {
#define BA_KEYWORD(name, text) name,
#include "ba/parser/ba_keywords.def"
#undef BA_KEYWORD
};

inline constexpr Keyword baKeywords[] = {
#define BA_KEYWORD(name, text) {text, #name, static_cast<std::uint16_t>(BaKeyword::name), KeywordTable::BehaviorAnnex},
#include "ba/parser/ba_keywords.def"
#undef BA_KEYWORD
};
static_assert(std::size(baKeywords) == 42);

constexpr const Keyword& keyword(BaKeyword k) { return baKeywords[static_cast<std::size_t>(k)]; }

/// The constants by name, for readers: `lexer.readKeyword(kw::Transitions)`.
namespace kw {
#define BA_KEYWORD(name, text) inline constexpr const Keyword& name = baKeywords[static_cast<std::size_t>(BaKeyword::name)];
#include "ba/parser/ba_keywords.def"
#undef BA_KEYWORD
}  // namespace kw

inline constexpr common::parser::KeywordLookup<128> baKeywordLookup{baKeywords};
static_assert(baKeywordLookup.findsEveryKeyword());

/// The Behavior Annex keyword a word spells, ignoring case (ASCII only, whatever the locale);
/// nullptr for any other word, AADL reserved words included.
constexpr const Keyword* findBaKeyword(std::string_view word) { return baKeywordLookup.find(word); }

static_assert(findBaKeyword("Upper_Bound") == &kw::UpperBound && findBaKeyword("any_1") == nullptr &&
              findBaKeyword("package") == nullptr);

}  // namespace ba::parser
