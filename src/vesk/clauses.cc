// The root of a Vesk annex body, clauses, predicates and expressions.
#include "vesk/vesk_parser.h"

namespace vesk {

namespace {

/// The first characters of the binary operators.
constexpr CharClass operatorFirstCharacter{"-\\=;,i|+><"};

}  // namespace

// expression
const Vesk* parseComponent(VeskLexer& lexer) {
  VeskBuilder b;
  b.add(readExpression(lexer));
  b.add(lexer.finalNode());
  return b.build(lexer.arena());
}

// { clause }
const Vesk* parseLibrary(VeskLexer& lexer) {
  VeskBuilder b;
  // A loop, not recursion: a library may hold any number of clauses. Each turn consumes at
  // least the head's atom or fails.
  while (!lexer.getEof()) b.clause.add(readClause(lexer));
  b.add(lexer.finalNode());
  return b.build(lexer.arena());
}

// predicate [ ":-" expression ] "."
const Clause* readClause(VeskLexer& lexer) {
  ClauseBuilder b;
  b.left.set(readPredicate(lexer));
  if (lexer.peekToken(":-")) {
    b.add(lexer.readToken(":-"));
    b.right.add(readExpression(lexer));
  }
  b.add(lexer.readToken("."));
  return b.build(lexer.arena());
}

// atom [ "(" expression ")" ]
const Predicate* readPredicate(VeskLexer& lexer) {
  PredicateBuilder b;
  b.name.set(readAtom(lexer));
  if (lexer.peekToken("(")) {
    b.add(lexer.readToken("("));
    b.add(readExpression(lexer));
    b.add(lexer.readToken(")"));
  }
  return b.build(lexer.arena());
}

// primary [ operator expression ]
const Node* readExpression(VeskLexer& lexer) {
  // Every operator and bracket recurses through here: the shared limit turns input nested
  // too deeply into a syntax error instead of a stack overflow.
  common::parser::NestingGuard guard(lexer);
  std::string_view r = lexer.rest();
  const char next = r.empty() ? '\0' : r.front();
  const Node* primary = nullptr;
  if (next == '!') {
    // "!"
    primary = makeCut(lexer.arena(), lexer.readToken("!"));
  } else if (next == '(') {
    // "(" expression ")"
    primary = readParenthesisExpression(lexer);
  } else if (next == '[') {
    // "[" [ expression ] "]"
    primary = readArrayExpression(lexer);
  } else if (peekBooleanLiteral(lexer)) {
    // true | false
    primary = readBooleanLiteral(lexer);
  } else if (lexer.peekIdentifier(VeskLexer::atomTokenRegex, VeskLexer::atomTokenFirstCharacterRegex)) {
    // atom [ "(" expression ")" ]: an atom in expression position is always a predicate
    primary = readPredicate(lexer);
  } else {
    // string | variable | numeral
    primary = readTerm(lexer);
  }
  // Most primaries are followed by a closing bracket or a dot: one character tells.
  r = lexer.rest();
  if (!r.empty() && operatorFirstCharacter.matches(static_cast<unsigned char>(r.front())) &&
      lexer.peekOneOfTokens(binaryOperators))
    return readBinaryExpression(lexer, primary);
  return primary;
}

// operator expression
const BinaryExpression* readBinaryExpression(VeskLexer& lexer, const Node* first) {
  BinaryExpressionBuilder b;
  b.left.set(first);
  b.operatorToken.set(lexer.readOneOfTokens(binaryOperators));
  b.right.set(readExpression(lexer));
  return b.build(lexer.arena());
}

}  // namespace vesk
