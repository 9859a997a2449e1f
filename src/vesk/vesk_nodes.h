// Node types and builders of the Vesk annex language: the root of an annex body, clauses, the
// goal forms (predicates, binary expressions, cuts), terms and literals, lists and
// parenthesised expressions.
//
// Every composite keeps all of its tokens among its children, so a Vesk tree gives back the
// annex text exactly. Fields typed `Expression` in the language are plain `const Node*`: any
// goal form, term, list or parenthesised expression. No Vesk node is named, so the identifier
// index never looks into a Vesk tree.
#pragma once

#include <span>
#include <string_view>

#include "common/parser/builder.h"
#include "common/parser/node.h"

namespace vesk {

using common::parser::Arena;
using common::parser::BuilderBase;
using common::parser::IdentifierNode;
using common::parser::Leaf;
using common::parser::ModelList;
using common::parser::ModelProperty;
using common::parser::Node;
using common::parser::NodeKind;
using common::parser::Position;
using common::parser::StringNode;
using common::parser::TokenNode;
using common::parser::Field;
using common::parser::List;
using common::parser::Tree;

using Nodes = std::span<const Node* const>;

struct Clause;

// Leaves.

/// A run of decimal digits exactly as written (no sign, no fraction).
struct NumeralNode final : Leaf<NumeralNode, NodeKind::VeskNumeralNode> {
  explicit NumeralNode(const common::parser::LeafPlace& place) : Leaf(place) {}
  auto fields() const { return std::make_tuple(position(), previousSpace(), value()); }
  static constexpr std::array<std::string_view, 3> fieldNames{"position", "previousSpace", "value"};
};

// Root, clauses and goals.

/// The body of one annex: the clauses of a library, or the one goal expression of a
/// subclause; the last child is the space node after the last token.
struct Vesk final : Tree<Vesk, NodeKind::Vesk> {
  List<Clause> clauses{this};  ///< empty for a subclause
  auto fields() const { return std::tie(children, clauses); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "clauses"};
};

struct Predicate;

/// head [ ":-" body ] "."
struct Clause final : Tree<Clause, NodeKind::Clause> {
  Field<Predicate> left{this};
  List<Node> right{this};  ///< the body expression, empty for a fact
  auto fields() const { return std::tie(children, left, right); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "left", "right"};
};

struct Atom;

/// atom [ "(" arguments ")" ]; the arguments are one expression, among the children only.
struct Predicate final : Tree<Predicate, NodeKind::Predicate> {
  Field<Atom> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// primary operator expression: nested to the right, no operator binds tighter than another.
struct BinaryExpression final : Tree<BinaryExpression, NodeKind::VeskBinaryExpression> {
  Field<Node> left{this};
  Field<TokenNode> operatorToken{this};  ///< the operator as written
  Field<Node> right{this};
  auto fields() const { return std::tie(children, left, operatorToken, right); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "left", "operator", "right"};
};

/// "!"
struct Cut final : Tree<Cut, NodeKind::Cut> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

// Terms and literals.

/// [$a-z][a-zA-Z0-9_]*
struct Atom final : Tree<Atom, NodeKind::Atom> {
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// [A-Z_][a-zA-Z0-9_]*
struct Variable final : Tree<Variable, NodeKind::Variable> {
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// [0-9]+
struct NumeralLiteral final : Tree<NumeralLiteral, NodeKind::NumeralLiteral> {
  Field<NumeralNode> literal{this};
  auto fields() const { return std::tie(children, literal); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "literal"};
};

/// "'" text "'"; a doubled quote stays two characters of the text.
struct StringLiteral final : Tree<StringLiteral, NodeKind::VeskStringLiteral> {
  Field<StringNode> literal{this};
  auto fields() const { return std::tie(children, literal); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "literal"};
};

/// true | false, in any case, as written
struct BooleanLiteral final : Tree<BooleanLiteral, NodeKind::VeskBooleanLiteral> {
  Field<TokenNode> literal{this};
  auto fields() const { return std::tie(children, literal); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "literal"};
};

/// "[" [ expression ] "]"; items written with "," arrive as one binary expression.
struct ArrayExpression final : Tree<ArrayExpression, NodeKind::ArrayExpression> {
  List<Node> items{this};  ///< at most one expression
  auto fields() const { return std::tie(children, items); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "items"};
};

/// "(" expression ")"
struct ParenthesisExpression final : Tree<ParenthesisExpression, NodeKind::VeskParenthesisExpression> {
  Field<Node> expression{this};
  auto fields() const { return std::tie(children, expression); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "expression"};
};

/// Makes the cut of one "!" token (a cut has no builder of its own).
const Cut* makeCut(Arena& arena, const TokenNode* bang);

// Builders.

struct VeskBuilder : BuilderBase {
  ModelList<Clause> clause{*this};
  const Vesk* build(Arena& arena) const;
};

struct ClauseBuilder : BuilderBase {
  ModelProperty<Predicate> left{*this};
  ModelList<Node> right{*this};
  const Clause* build(Arena& arena) const;
};

struct PredicateBuilder : BuilderBase {
  ModelProperty<Atom> name{*this};
  const Predicate* build(Arena& arena) const;
};

struct BinaryExpressionBuilder : BuilderBase {
  ModelProperty<Node> left{*this};
  ModelProperty<TokenNode> operatorToken{*this};
  ModelProperty<Node> right{*this};
  const BinaryExpression* build(Arena& arena) const;
};

struct AtomBuilder : BuilderBase {
  ModelProperty<IdentifierNode> name{*this};
  const Atom* build(Arena& arena) const;
};

struct VariableBuilder : BuilderBase {
  ModelProperty<IdentifierNode> name{*this};
  const Variable* build(Arena& arena) const;
};

struct NumeralLiteralBuilder : BuilderBase {
  ModelProperty<NumeralNode> literal{*this};
  const NumeralLiteral* build(Arena& arena) const;
};

struct StringLiteralBuilder : BuilderBase {
  ModelProperty<StringNode> literal{*this};
  const StringLiteral* build(Arena& arena) const;
};

struct BooleanLiteralBuilder : BuilderBase {
  ModelProperty<TokenNode> literal{*this};
  const BooleanLiteral* build(Arena& arena) const;
};

struct ArrayExpressionBuilder : BuilderBase {
  ModelList<Node> item{*this};
  const ArrayExpression* build(Arena& arena) const;
};

struct ParenthesisExpressionBuilder : BuilderBase {
  ModelProperty<Node> expression{*this};
  const ParenthesisExpression* build(Arena& arena) const;
};

}  // namespace vesk
