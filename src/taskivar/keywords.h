// Keyword lookup of the AADL scanner: four case-insensitive tables, one per scanner state
// that looks words up, over the 145 keywords of keywords.def.
#pragma once

#include <string_view>

namespace taskivar {

/// The scanner states that look identifiers up, each with its own table.
enum class KeywordTable { Aadl, BehaviorAnnex, ErrorModel1, ErrorModel2 };

/// Token code of the first keyword; keyword n of keywords.def (from 0) has code 258 + n.
inline constexpr int kFirstKeywordCode = 258;
inline constexpr int kLastKeywordCode = 402;

/// The token code of `word` when it is a keyword of `table` (letter case ignored), else 0.
int lookupKeyword(KeywordTable table, std::string_view word);

/// The upper-case spelling of a keyword token code; empty for any other code.
std::string_view keywordName(int code);

/// Whether `word` is `spelling`, letter case ignored as in the tables: for a word that the
/// scanner leaves an identifier and a rule reads as a keyword where it stands.
bool isWord(std::string_view word, std::string_view spelling);

}  // namespace taskivar
