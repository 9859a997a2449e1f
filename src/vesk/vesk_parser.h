// Readers of the Vesk annex language. Each takes the lexer first, starts at its current token,
// leaves it at the token after its construct and returns the node it built; the first syntax
// error ends the parse with `ParsingException`.
//
// Operators have no precedence: every expression is a primary, optionally followed by an
// operator and the whole rest of the expression, so chains nest to the right. Goals,
// arguments and list items written with "," are one such chain.
#pragma once

#include <string_view>

#include "vesk/vesk_lexer.h"
#include "vesk/vesk_nodes.h"

namespace vesk {

/// The binary operators, tried in this order (each before the shorter ones it starts with).
inline constexpr std::string_view binaryOperators[] = {"-->", "\\=", "=", "->", ";", ",", "is",
                                                       "|",   "+",   "-", ">=", "<=", ">", "<"};

/// expression: the body of an annex subclause. Text after the expression (other than space
/// and comments) stays unread, for the caller.
const Vesk* parseComponent(VeskLexer& lexer);
/// { clause }, up to the end of the input: the body of an annex library.
const Vesk* parseLibrary(VeskLexer& lexer);

/// predicate [ ":-" expression ] "."
const Clause* readClause(VeskLexer& lexer);
/// atom [ "(" expression ")" ]
const Predicate* readPredicate(VeskLexer& lexer);
/// primary [ operator expression ]
const Node* readExpression(VeskLexer& lexer);
/// operator expression, after the left operand `first`
const BinaryExpression* readBinaryExpression(VeskLexer& lexer, const Node* first);

/// string | variable | numeral
const Node* readTerm(VeskLexer& lexer);
/// The atom of the identifier just read with the atom patterns.
const Atom* readAtom(VeskLexer& lexer, const IdentifierNode* atom);
/// An atom read with the atom patterns.
const Atom* readAtom(VeskLexer& lexer);
const Variable* readVariable(VeskLexer& lexer);
const StringLiteral* readStringLiteral(VeskLexer& lexer);
const NumeralLiteral* readNumeralLiteral(VeskLexer& lexer);
const BooleanLiteral* readBooleanLiteral(VeskLexer& lexer);
const ParenthesisExpression* readParenthesisExpression(VeskLexer& lexer);
const ArrayExpression* readArrayExpression(VeskLexer& lexer);

/// Whether "true" or "false" (any case) follows as a whole word.
bool peekBooleanLiteral(VeskLexer& lexer);

}  // namespace vesk
