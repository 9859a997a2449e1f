// A Vesk lexer over a text, and a compact dump of Vesk trees, for the tests of the Vesk lexer
// and readers.
#pragma once

#include <memory>
#include <string>

#include "common/parser/node.h"
#include "utilities/arena.h"
#include "utilities/parser/parser_input.h"
#include "vesk/vesk_lexer.h"
#include "vesk/vesk_nodes.h"

namespace vesk_test {

struct VeskLexing {
  explicit VeskLexing(std::string source)
      : text(std::move(source)), input(text), lexer(utilities::parser::makeLexer<vesk::VeskLexer>(input, arena)) {}

  std::string text;
  utilities::Arena arena;
  utilities::parser::StringParserInput input;
  std::unique_ptr<vesk::VeskLexer> lexer;

  vesk::VeskLexer& operator*() { return *lexer; }
  vesk::VeskLexer* operator->() { return lexer.get(); }
};

/// One line of text per tree, tokens and kinds only: a predicate as its name with its
/// arguments in parentheses, a binary expression as "(left op right)", a parenthesised
/// expression in braces, a list in brackets, V: a variable, N: a numeral, S: a string's
/// value, B: a boolean word, a clause as "head :- body." and a root as its parts separated by
/// blanks.
inline void dumpTo(const common::parser::Node& n, std::string& out) {
  using common::parser::dynCast;
  const common::parser::Node* node = &n;
  if (const auto* v = dynCast<vesk::Vesk>(node)) {
    bool first = true;
    for (const auto* child : v->children) {
      if (child->isLeaf()) continue;  // the final space node
      if (!first) out.append(" ");
      first = false;
      dumpTo(*child, out);
    }
  } else if (const auto* c = dynCast<vesk::Clause>(node)) {
    dumpTo(*c->left, out);
    if (!c->right.empty()) {
      out.append(" :- ");
      dumpTo(*c->right.front(), out);
    }
    out.append(".");
  } else if (const auto* p = dynCast<vesk::Predicate>(node)) {
    out.append(p->name->name->value());
    if (p->children.size() > 1) {
      out.append("(");
      dumpTo(*p->children[2], out);
      out.append(")");
    }
  } else if (const auto* b = dynCast<vesk::BinaryExpression>(node)) {
    out.append("(");
    dumpTo(*b->left, out);
    out.append(" ").append(b->operatorToken->value()).append(" ");
    dumpTo(*b->right, out);
    out.append(")");
  } else if (dynCast<vesk::Cut>(node)) {
    out.append("!");
  } else if (const auto* a = dynCast<vesk::Atom>(node)) {
    out.append("A:").append(a->name->value());
  } else if (const auto* var = dynCast<vesk::Variable>(node)) {
    out.append("V:").append(var->name->value());
  } else if (const auto* num = dynCast<vesk::NumeralLiteral>(node)) {
    out.append("N:").append(num->literal->value());
  } else if (const auto* s = dynCast<vesk::StringLiteral>(node)) {
    out.append("S:").append(s->literal->value());
  } else if (const auto* bo = dynCast<vesk::BooleanLiteral>(node)) {
    out.append("B:").append(bo->literal->value());
  } else if (const auto* l = dynCast<vesk::ArrayExpression>(node)) {
    out.append("[");
    if (!l->items.empty()) dumpTo(*l->items.front(), out);
    out.append("]");
  } else if (const auto* pe = dynCast<vesk::ParenthesisExpression>(node)) {
    out.append("{");
    dumpTo(*pe->expression, out);
    out.append("}");
  } else {
    out.append("?").append(common::parser::kindName(n.kind));
  }
}

inline std::string dump(const common::parser::Node& n) {
  std::string out;
  dumpTo(n, out);
  return out;
}

}  // namespace vesk_test
