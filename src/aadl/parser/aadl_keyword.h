// The reserved words of AADL as keyword constants, with a constant-time lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/parser/keyword.h"
#include "utilities/parser/text_units.h"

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

namespace detail {

constexpr std::uint32_t keywordHash(std::string_view lowered) {
  std::uint32_t h = 2166136261u;
  for (char c : lowered) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

inline constexpr std::size_t kKeywordSlots = 256;
inline constexpr std::size_t kLongestKeyword = 14;  // "implementation"

/// Open-addressing table from the hash of a lower-cased word to its ordinal + 1 (0 = empty).
constexpr std::array<std::uint8_t, kKeywordSlots> makeKeywordSlots() {
  std::array<std::uint8_t, kKeywordSlots> slots{};
  for (const Keyword& k : aadlKeywords) {
    std::size_t i = keywordHash(k.text) % kKeywordSlots;
    while (slots[i] != 0) i = (i + 1) % kKeywordSlots;
    slots[i] = static_cast<std::uint8_t>(k.ordinal + 1);
  }
  return slots;
}

inline constexpr auto keywordSlots = makeKeywordSlots();

}  // namespace detail

/// The AADL keyword a word spells, ignoring case (ASCII only, whatever the locale); nullptr
/// for any other word.
constexpr const Keyword* findAadlKeyword(std::string_view word) {
  if (word.empty() || word.size() > detail::kLongestKeyword) return nullptr;
  char buffer[detail::kLongestKeyword];
  for (std::size_t i = 0; i < word.size(); ++i) buffer[i] = utilities::parser::asciiLower(word[i]);
  std::string_view lowered(buffer, word.size());
  std::size_t i = detail::keywordHash(lowered) % detail::kKeywordSlots;
  while (detail::keywordSlots[i] != 0) {
    const Keyword& k = aadlKeywords[detail::keywordSlots[i] - 1];
    if (k.text == lowered) return &k;
    i = (i + 1) % detail::kKeywordSlots;
  }
  return nullptr;
}

static_assert([] {
  for (const Keyword& k : aadlKeywords)
    if (findAadlKeyword(k.text) != &k) return false;
  return findAadlKeyword("PaCkAgE") == &kw::Package && findAadlKeyword("packages") == nullptr;
}());

}  // namespace aadl::parser
