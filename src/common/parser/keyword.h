// Reserved words of a grammar, as constants of a keyword table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

}  // namespace common::parser
