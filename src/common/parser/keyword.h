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
/// ignoring case (ASCII only, whatever the locale): an open-addressing table, built at compile
/// time, from the hash of the lower-cased word to the constant's ordinal. `Slots` is a power
/// of two at least twice the table's size, which keeps probe runs short.
template <std::size_t Slots>
class KeywordLookup {
 public:
  /// Longest word the lookup lowers in place; a longer word is never a keyword.
  static constexpr std::size_t maxLength = 32;

  constexpr explicit KeywordLookup(std::span<const Keyword> table) : table_(table) {
    static_assert(Slots <= 256 && (Slots & (Slots - 1)) == 0);
    for (const Keyword& k : table) {
      if (k.text.size() > longest_) longest_ = k.text.size();
      std::size_t i = hash(k.text) % Slots;
      while (slots_[i] != 0) i = (i + 1) % Slots;
      slots_[i] = static_cast<std::uint8_t>(k.ordinal + 1);
    }
  }

  /// The constant the word spells, or nullptr.
  constexpr const Keyword* find(std::string_view word) const {
    if (word.empty() || word.size() > longest_) return nullptr;
    char buffer[maxLength];
    for (std::size_t i = 0; i < word.size(); ++i) buffer[i] = utilities::parser::asciiLower(word[i]);
    std::string_view lowered(buffer, word.size());
    for (std::size_t i = hash(lowered) % Slots; slots_[i] != 0; i = (i + 1) % Slots) {
      const Keyword& k = table_[slots_[i] - 1];
      if (k.text == lowered) return &k;
    }
    return nullptr;
  }

  /// Whether every constant is found under its own text (for a `static_assert` beside the
  /// table: texts are lower case, ordinals are positions, and the longest fits).
  constexpr bool findsEveryKeyword() const {
    if (longest_ > maxLength || table_.size() * 2 > Slots) return false;
    for (std::size_t i = 0; i < table_.size(); ++i)
      if (table_[i].ordinal != i || find(table_[i].text) != &table_[i]) return false;
    return true;
  }

 private:
  static constexpr std::uint32_t hash(std::string_view lowered) {
    std::uint32_t h = 2166136261u;
    for (char c : lowered) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  std::span<const Keyword> table_;
  std::array<std::uint8_t, Slots> slots_{};
  std::size_t longest_ = 0;
};

}  // namespace common::parser
