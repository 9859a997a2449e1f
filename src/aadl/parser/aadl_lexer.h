// The lexer of AADL text: AADL identifiers, the 79 reserved words and "--" comments.
#pragma once

#include "common/parser/common_lexer.h"

namespace aadl::parser {

using common::parser::CharClass;

class AadlLexer : public common::parser::CommonLexer {
 public:
  AadlLexer(Key key, utilities::parser::ParserInput& input, common::parser::Arena& arena)
      : CommonLexer(key, input, arena) {}

  static constexpr CharClass identifierFirstCharacter{"a-zA-Z_"};
  static constexpr CharClass identifierCharacter{"a-zA-Z0-9_"};
  static constexpr CharClass commentStart{"-"};

  /// A series of "--" comments with the white space between and after them.
  std::size_t commentLength(std::string_view text) const override;
  const CharClass& commentStartCharacters() const override { return commentStart; }
  const CharClass& getIdentifierTokenFirstCharacterRegex() const override { return identifierFirstCharacter; }
  const CharClass& getIdentifierTokenRegex() const override { return identifierCharacter; }
  bool isKeyword(std::string_view word) const override;
};

}  // namespace aadl::parser
