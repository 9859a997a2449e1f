// Builders of the Vesk nodes.
#include "vesk/vesk_nodes.h"

namespace vesk {

namespace {

/// A cut is made directly from its token; this builder only gives it its one child.
struct CutBuilder : BuilderBase {
  // A Cut has no field besides its children, so no assignment follows makeNode, unlike in the
  // builders below.
  const Cut* build(Arena& arena) const { return makeNode<Cut>(arena); }
};

}  // namespace

const Cut* makeCut(Arena& arena, const TokenNode* bang) {
  CutBuilder b;
  // The token has to be added before build, since the child list is the one place where a Cut
  // keeps it.
  b.add(bang);
  return b.build(arena);
}

const Vesk* VeskBuilder::build(Arena& arena) const {
  auto* n = makeNode<Vesk>(arena);
  // Stays empty for a subclause body, whose expression is then found among the children alone.
  n->clauses = clause;
  return n;
}

const Clause* ClauseBuilder::build(Arena& arena) const {
  auto* n = makeNode<Clause>(arena);
  n->left = left;
  // A list rather than a single field, so a fact such as "a." has an empty right side instead of a
  // null one.
  n->right = right;
  return n;
}

const Predicate* PredicateBuilder::build(Arena& arena) const {
  auto* n = makeNode<Predicate>(arena);
  // Arguments get no field: whoever fills the builder must add them and their parentheses as
  // children, or they are lost from the tree.
  n->name = name;
  return n;
}

const BinaryExpression* BinaryExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<BinaryExpression>(arena);
  n->left = left;
  n->operatorToken = operatorToken;
  // Holds the whole rest of the chain: for "A, B, C" left is A and right is the expression "B, C".
  n->right = right;
  return n;
}

const Atom* AtomBuilder::build(Arena& arena) const {
  auto* n = makeNode<Atom>(arena);
  n->name = name;
  return n;
}

const Variable* VariableBuilder::build(Arena& arena) const {
  auto* n = makeNode<Variable>(arena);
  n->name = name;
  return n;
}

const NumeralLiteral* NumeralLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<NumeralLiteral>(arena);
  n->literal = literal;
  return n;
}

const StringLiteral* StringLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<StringLiteral>(arena);
  n->literal = literal;
  return n;
}

const BooleanLiteral* BooleanLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<BooleanLiteral>(arena);
  n->literal = literal;
  return n;
}

const ArrayExpression* ArrayExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ArrayExpression>(arena);
  // "[a, b]" gives one item, the "," expression, while "[]" gives none and keeps just its brackets
  // as children.
  n->items = item;
  return n;
}

const ParenthesisExpression* ParenthesisExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ParenthesisExpression>(arena);
  n->expression = expression;
  return n;
}

}  // namespace vesk
