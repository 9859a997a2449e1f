// Reserved words of a grammar, as constants of a keyword table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "utilities/parser/text_units.h"

namespace common::parser {

/// Which keyword table a constant belongs to.
enum class KeywordTable : std::uint8_t { Aadl, BehaviorAnnex };

/// One constant of a keyword table. Constants live in static tables and are compared by
/// table and ordinal.
struct Keyword {
  std::string_view text;  ///< the word as the grammar's table writes it; what lexers match
  std::string_view name;  ///< the constant's name (the word with an upper-case first letter)
  std::uint16_t ordinal;
  KeywordTable table;

  /// The text that failure messages quote.
  std::string_view getText() const { return text; }
  friend bool operator==(const Keyword& a, const Keyword& b) { return a.table == b.table && a.ordinal == b.ordinal; }
};

/// A list of keywords, tried and printed in its order.
using KeywordList = std::span<const Keyword* const>;

/// Maps a keyword to its text; lists of keywords are quoted through it.
inline std::string_view expecting(const Keyword& k) { return k.getText(); }

/// The expected text of a failure over a list of keywords: "keyword 'x'" for one keyword,
/// "one of keywords 'x, y'" for several, in list order.
inline std::string keywordListText(KeywordList keywords) {
  std::string text = keywords.size() == 1 ? "keyword '" : "one of keywords '";
  for (std::size_t i = 0; i < keywords.size(); ++i) text.append(i ? ", " : "").append(expecting(*keywords[i]));
  text.append("'");
  return text;
}

/// A constant-time lookup from a word to the constant of one keyword table that it spells,
/// ignoring case (ASCII only, whatever the locale), built at compile time. The constants are
/// grouped by length and lower-cased first character, so that a word is compared, in place,
/// only with the one to four constants that share both. `Slots` is room for at least the
/// table's size.
template <std::size_t Slots>
class KeywordLookup {
 public:
  /// Longest word the lookup knows; a longer word is never a keyword.
  static constexpr std::size_t maxLength = 32;

  constexpr explicit KeywordLookup(std::span<const Keyword> table) : table_(table) {
    std::size_t next = 0;
    for (std::size_t g = 0; g + 1 < starts_.size(); ++g) {
      starts_[g] = static_cast<std::uint8_t>(next);
      for (const Keyword& k : table)
        if (k.text.size() <= maxLength && !k.text.empty() && group(k.text.size(), k.text[0]) == g && next < Slots)
          ordinals_[next++] = static_cast<std::uint8_t>(k.ordinal);
    }
    starts_.back() = static_cast<std::uint8_t>(next);
  }

  /// The constant the word spells, or nullptr.
  constexpr const Keyword* find(std::string_view word) const {
    if (word.empty() || word.size() > maxLength) return nullptr;
    std::size_t g = group(word.size(), word[0]);
    for (std::size_t i = starts_[g]; i < starts_[g + 1]; ++i) {
      const Keyword& k = table_[ordinals_[i]];
      std::size_t j = 1;
      while (j < word.size() && lower[static_cast<unsigned char>(word[j])] == k.text[j]) ++j;
      if (j == word.size()) return &k;
    }
    return nullptr;
  }

  /// Whether every constant is found under its own text (for a `static_assert` beside the
  /// table: texts are lower case, ordinals are positions, and the longest fits).
  constexpr bool findsEveryKeyword() const {
    if (table_.size() > Slots || table_.size() > 255) return false;
    for (std::size_t i = 0; i < table_.size(); ++i)
      if (table_[i].ordinal != i || find(table_[i].text) != &table_[i]) return false;
    return true;
  }

 private:
  // Every word the lexers read is looked up, so a byte's lower case and its letter come from
  // tables rather than from comparisons.
  static constexpr std::array<char, 256> lower = [] {
    std::array<char, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = utilities::parser::asciiLower(static_cast<char>(c));
    return t;
  }();
  /// The letter of a byte, whatever its case, from 0 to 25; 26 for any other byte.
  static constexpr std::array<std::uint8_t, 256> letter = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
      const char l = lower[c];
      t[c] = static_cast<std::uint8_t>(l >= 'a' && l <= 'z' ? l - 'a' : 26);
    }
    return t;
  }();

  /// Groups by length and first character: the 26 letters, whatever their case, and one
  /// group for any other character.
  static constexpr std::size_t group(std::size_t length, char first) {
    return length * 27 + letter[static_cast<unsigned char>(first)];
  }

  std::span<const Keyword> table_;
  std::array<std::uint8_t, Slots> ordinals_{};
  std::array<std::uint8_t, (maxLength + 1) * 27 + 1> starts_{};
};

}  // namespace common::parser
