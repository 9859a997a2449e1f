// Reserved words of a grammar, as constants of a keyword table.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "utilities/parser/text_units.h"

namespace common::parser {

/// Which keyword table a constant belongs to.
enum class KeywordTable : std::uint8_t { Aadl, BehaviorAnnex };

/// A keyword's text as the words that a word of its length is compared with at once, since
/// the lexers compare words with keywords all the time: its first and its last 8 bytes (4
/// when shorter than 8; they overlap when shorter than 16), in the byte order of a load, with
/// the case bit (0x20) of each letter in a mask. A byte of a word with the mask's bit set
/// equals a lower-case letter of the text exactly when it is that letter in either case.
struct KeywordShape {
  std::uint64_t head = 0, tail = 0, headCase = 0, tailCase = 0;

  static constexpr KeywordShape of(std::string_view text) {
    KeywordShape s;
    const std::size_t n = text.size(), c = chunk(n);
    if (n < 4) return s;
    for (std::size_t i = 0; i < c; ++i) {
      const auto head = static_cast<unsigned char>(text[i]), tail = static_cast<unsigned char>(text[n - c + i]);
      s.head |= std::uint64_t{head} << (8 * i);
      s.tail |= std::uint64_t{tail} << (8 * i);
      if (head >= 'a' && head <= 'z') s.headCase |= std::uint64_t{0x20} << (8 * i);
      if (tail >= 'a' && tail <= 'z') s.tailCase |= std::uint64_t{0x20} << (8 * i);
    }
    return s;
  }

  /// Whether `word`, of the length of `text` (lower case, the text the shape was made of),
  /// spells it ignoring case.
  constexpr bool spelledBy(std::string_view word, std::string_view text) const {
    std::size_t n = word.size(), from = 0, to = n;
    // Words of 4 bytes and more are compared a word at a time where loads have the byte order
    // the shape was made in (at compile time, byte by byte).
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little && n >= 4) {
      const std::size_t c = chunk(n);
      if ((((load(word.data(), c) | headCase) ^ head) | ((load(word.data() + n - c, c) | tailCase) ^ tail)) != 0)
        return false;
      from = c;
      to = n > c ? n - c : c;
    }
    for (std::size_t j = from; j < to; ++j)
      if (utilities::parser::asciiLower(word[j]) != text[j]) return false;
    return true;
  }

 private:
  static constexpr std::size_t chunk(std::size_t length) { return length >= 8 ? 8 : 4; }
  static std::uint64_t load(const char* p, std::size_t bytes) {
    if (bytes == 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
    }
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  }
};

/// One constant of a keyword table. Constants live in static tables and are compared by
/// table and ordinal.
struct Keyword {
  std::string_view text;  ///< the word as the grammar's table writes it; what lexers match
  std::string_view name;  ///< the constant's name (the word with an upper-case first letter)
  std::uint16_t ordinal;
  KeywordTable table;
  KeywordShape shape = KeywordShape::of(text);  ///< made of `text` (lower case)

  /// The text that failure messages quote.
  std::string_view getText() const { return text; }
  /// Whether the word is this keyword, ignoring case.
  constexpr bool spelledBy(std::string_view word) const {
    return word.size() == text.size() && shape.spelledBy(word, text);
  }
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
/// ignoring case (ASCII only, whatever the locale), built at compile time: a perfect hash of
/// the word's length and its first, middle and last characters (whatever their case) gives
/// the one constant the word may spell, which the word is then compared with in place.
/// `Slots` is room for at least the table's size.
template <std::size_t Slots>
class KeywordLookup {
 public:
  /// Longest word the lookup knows; a longer word is never a keyword.
  static constexpr std::size_t maxLength = 32;

  constexpr explicit KeywordLookup(std::span<const Keyword> table) : table_(table) {
    // The first multiplier under which no two constants share a slot.
    while (!distinct(table) && multiplier_ < 0xFFFF0000u) multiplier_ += 2;
    slots_.fill(kEmpty);
    for (const Keyword& k : table)
      if (!k.text.empty() && k.text.size() <= maxLength) slots_[hash(k.text)] = static_cast<std::uint8_t>(k.ordinal);
  }

  /// The constant the word spells, or nullptr.
  constexpr const Keyword* find(std::string_view word) const {
    if (word.empty() || word.size() > maxLength) return nullptr;
    const std::uint8_t slot = slots_[hash(word)];
    if (slot == kEmpty || !table_[slot].spelledBy(word)) return nullptr;
    return &table_[slot];
  }

  /// Whether every constant is found under its own text (for a `static_assert` beside the
  /// table: texts are lower case, ordinals are positions, the longest fits, and the hash
  /// keeps them apart).
  constexpr bool findsEveryKeyword() const {
    if (table_.size() > Slots || table_.size() >= kEmpty) return false;
    for (std::size_t i = 0; i < table_.size(); ++i)
      if (table_[i].ordinal != i || find(table_[i].text) != &table_[i]) return false;
    return true;
  }

 private:
  static constexpr std::uint8_t kEmpty = 255;
  static constexpr unsigned kHashBits = 10;

  /// The slot of a word (1 to `maxLength` bytes). The case bit set, a letter hashes alike in
  /// either case; what other bytes become does not matter, as the word is compared anyway.
  constexpr std::size_t hash(std::string_view word) const {
    const std::size_t n = word.size();
    const std::uint32_t key = (std::uint32_t{static_cast<unsigned char>(word[0])} |
                               std::uint32_t{static_cast<unsigned char>(word[n / 2])} << 8 |
                               std::uint32_t{static_cast<unsigned char>(word[n - 1])} << 16 |
                               static_cast<std::uint32_t>(n) << 24) |
                              0x202020u;
    return (key * multiplier_) >> (32 - kHashBits);
  }
  /// Whether no two constants share a slot under the current multiplier.
  constexpr bool distinct(std::span<const Keyword> table) const {
    std::array<std::uint64_t, (std::size_t{1} << kHashBits) / 64> taken{};
    for (const Keyword& k : table) {
      if (k.text.empty() || k.text.size() > maxLength) continue;
      const std::size_t h = hash(k.text);
      if ((taken[h / 64] >> (h % 64) & 1) != 0) return false;
      taken[h / 64] |= std::uint64_t{1} << (h % 64);
    }
    return true;
  }

  std::span<const Keyword> table_;
  std::uint32_t multiplier_ = 0x9E3779B1u;
  std::array<std::uint8_t, std::size_t{1} << kHashBits> slots_{};
};

}  // namespace common::parser
