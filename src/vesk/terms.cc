// Vesk terms and literals, lists and parenthesised expressions.
#include "utilities/parser/text_units.h"
#include "vesk/vesk_parser.h"

namespace vesk {

namespace {

constexpr std::string_view booleanWords[] = {"true", "false"};

}  // namespace

// string | variable | numeral
const Node* readTerm(VeskLexer& lexer) {
  if (lexer.peekToken("'")) return readStringLiteral(lexer);
  if (lexer.peekIdentifier()) return readVariable(lexer);
  if (lexer.peekNumeral()) return readNumeralLiteral(lexer);
  lexer.parsingFailure("numeral, atom, variable or structure");
}

// [$a-z][a-zA-Z0-9_]*
const Atom* readAtom(VeskLexer& lexer, const IdentifierNode* atom) {
  AtomBuilder b;
  b.name.set(atom);
  return b.build(lexer.arena());
}

const Atom* readAtom(VeskLexer& lexer) {
  return readAtom(lexer, lexer.readIdentifier(VeskLexer::atomTokenRegex, VeskLexer::atomTokenFirstCharacterRegex));
}

// [A-Z_][a-zA-Z0-9_]*
const Variable* readVariable(VeskLexer& lexer) {
  VariableBuilder b;
  b.name.set(lexer.readIdentifier());
  return b.build(lexer.arena());
}

// [0-9]+
const NumeralLiteral* readNumeralLiteral(VeskLexer& lexer) {
  NumeralLiteralBuilder b;
  b.literal.set(lexer.readNumeral());
  return b.build(lexer.arena());
}

bool peekBooleanLiteral(VeskLexer& lexer) {
  // Whole words only: "Trueness" is a variable and "falsehood" an atom.
  std::string_view r = lexer.rest();
  if (r.empty() || (utilities::parser::asciiLower(r.front()) != 't' && utilities::parser::asciiLower(r.front()) != 'f'))
    return false;
  for (std::string_view word : booleanWords) {
    if (!lexer.peekToken(word, true)) continue;
    return r.size() == word.size() || !VeskLexer::atomTokenRegex.matches(static_cast<unsigned char>(r[word.size()]));
  }
  return false;
}

// true | false
const BooleanLiteral* readBooleanLiteral(VeskLexer& lexer) {
  BooleanLiteralBuilder b;
  b.literal.set(lexer.readOneOfTokens(booleanWords, true));
  return b.build(lexer.arena());
}

// "'" text "'"
const StringLiteral* readStringLiteral(VeskLexer& lexer) {
  StringLiteralBuilder b;
  // Reading the opening quote also takes the space and comments after it: they become the
  // previous space of the text.
  b.add(lexer.readToken("'"));
  // The text runs to the next quote; a doubled quote after at least one character stays in
  // it as two characters. One scan, one skip.
  std::string_view r = lexer.rest();
  std::size_t end = 0;
  while (end < r.size() && r[end] != '\'') {
    end += utilities::parser::charAt(r, end).bytes;
    if (r.compare(end, 2, "''") == 0) end += 2;
  }
  std::string_view text = r.substr(0, end);
  if (!text.empty()) lexer.skipText(text);
  // Its position is where the text ends, at the closing quote, not where it starts: the leaf
  // keeps it.
  Position p = lexer.getPosition();
  b.literal.set(common::parser::makeLeaf<StringNode>(
      lexer.arena(), common::parser::LeafText{p, lexer.clearPreviousEmptySpace(), text, text.data(), nullptr, true}));
  b.add(lexer.readToken("'"));
  return b.build(lexer.arena());
}

// "(" expression ")"
const ParenthesisExpression* readParenthesisExpression(VeskLexer& lexer) {
  ParenthesisExpressionBuilder b;
  b.add(lexer.readToken("("));
  b.expression.set(readExpression(lexer));
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// "[" [ expression ] "]"
const ArrayExpression* readArrayExpression(VeskLexer& lexer) {
  ArrayExpressionBuilder b;
  b.add(lexer.readToken("["));
  if (!lexer.peekToken("]")) b.item.add(readExpression(lexer));
  b.add(lexer.readToken("]"));
  return b.build(lexer.arena());
}

}  // namespace vesk
