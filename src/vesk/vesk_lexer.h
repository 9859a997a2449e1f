// The lexer of Vesk annex text: variables, atoms and numerals, no reserved words, and "%"
// and "/*" comments. Punctuation, operators, the boolean words and quotes are fixed texts
// that the readers pass to the common token reads.
#pragma once

#include <string_view>

#include "common/parser/common_lexer.h"
#include "vesk/vesk_nodes.h"

namespace vesk {

using common::parser::CharClass;

class VeskLexer : public common::parser::CommonLexer {
 public:
  /// Made with `utilities::parser::makeLexer<VeskLexer>(input, arena)`, which skips the space
  /// and comments at the start of the input once the lexer is complete.
  VeskLexer(Key key, utilities::parser::ParserInput& input, Arena& arena) : CommonLexer(key, input, arena) {}

  /// The default identifier of the lexer is a variable: [A-Z_][a-zA-Z0-9_]*.
  static constexpr CharClass variableFirstCharacter{"A-Z_"};
  static constexpr CharClass variableCharacter{"a-zA-Z0-9_"};
  /// An atom: [$a-z][a-zA-Z0-9_]*, "$" only in front.
  static constexpr CharClass atomTokenFirstCharacterRegex{"$a-z"};
  static constexpr CharClass atomTokenRegex{"a-zA-Z0-9_"};
  /// Every character of a numeral.
  static constexpr CharClass digitRegex{"0-9"};

  /// A series of comments ("%" to the line feed, "/*" to the first "*/") with the white space
  /// after each.
  std::size_t commentLength(std::string_view text) const override;
  const CharClass& commentStartCharacters() const override { return commentStart; }
  static constexpr CharClass commentStart{"%/"};
  const CharClass& getIdentifierTokenFirstCharacterRegex() const override { return variableFirstCharacter; }
  const CharClass& getIdentifierTokenRegex() const override { return variableCharacter; }
  /// Vesk reserves no word.
  bool isKeyword(std::string_view) const override { return false; }

  /// Whether a digit follows; consumes nothing.
  bool peekNumeral();
  /// The run of digits at the read point (call only after `peekNumeral`).
  const NumeralNode* readNumeral();
};

}  // namespace vesk
