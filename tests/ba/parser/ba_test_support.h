// Runs one Behavior Annex reader over a text and describes what it built in short texts that
// the tables of the annex tests compare whole.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "aadl/parser/all_nodes.h"
#include "ba/parser/readers.h"
#include "common/parser/errors.h"
#include "common/parser/node.h"
#include "support/lexing.h"
#include "support/reading.h"

namespace ba_test {

using namespace ba::parser;
using common::parser::getChildren;
using common::parser::getText;
using common::parser::getValue;
using common::parser::shortenText;

/// A text and a Behavior Annex lexer over it.
using Lexing = test_support::LexingOf<BaLexer>;

/// Whether a node is shown by its text alone in an outline: values and names.
inline bool isShownAsText(const Node& n) {
  using K = NodeKind;
  return isValue(&n) || n.kind == K::ElementIdentifier || n.kind == K::ElementReference ||
         n.kind == K::ComponentReference || n.kind == K::ModelReference || n.kind == K::PropertyAssociationList;
}

/// The tree as composites' kinds with their children in brackets and leaves as their values,
/// values and names below the root as their shortened text in braces:
/// `AssignmentAction[{x} := {a + 1}]`. An empty leaf shows as '' (a generated empty name as {}),
/// the stand-in of a missing ";" as ERR(skipped text), the final space node as $.
inline std::string outline(const Node& n, bool root = true) {
  if (n.isLeaf()) {
    if (common::parser::isa<common::parser::SpaceAndCommentNode>(&n)) return "$";
    std::string_view v = static_cast<const common::parser::LeafNode&>(n).value();
    if (common::parser::isa<common::parser::ErrorNode>(&n)) return "ERR(" + std::string(v) + ")";
    return v.empty() ? "''" : std::string(v);
  }
  if (!root && isShownAsText(n)) return "{" + shortenText(n) + "}";
  std::string s(common::parser::kindName(n.kind));
  s.push_back('[');
  bool first = true;
  for (const Node* c : getChildren(n)) {
    if (!first) s.push_back(' ');
    first = false;
    s.append(outline(*c, false));
  }
  s.push_back(']');
  return s;
}

/// A value with its grouping made visible: every binary and unary expression and range in
/// round brackets, a parenthesised value in square ones, anything else as its shortened text.
inline std::string bracketed(const Node& n) {
  if (const auto* b = common::parser::dynCast<BinaryExpression>(&n)) {
    std::string s = "(" + bracketed(*b->left);
    for (const Node* op : b->operators) s.append(" ").append(shortenText(*op));
    return s + " " + bracketed(*b->right) + ")";
  }
  if (const auto* u = common::parser::dynCast<UnaryExpression>(&n))
    return "(" + shortenText(*u->operators[0]) + " " + bracketed(*u->inner) + ")";
  if (const auto* r = common::parser::dynCast<RangeValue>(&n))
    return "(" + bracketed(*r->start) + " .. " + bracketed(*r->end) + ")";
  if (const auto* p = common::parser::dynCast<ParenthesisExpression>(&n)) return "[" + bracketed(*p->inner) + "]";
  return shortenText(n);
}

/// The words as written of the node's direct keyword children, joined by one blank.
inline std::string keywordChildren(const Node& n) {
  std::string s;
  for (const Node* c : getChildren(n))
    if (const auto* k = common::parser::dynCast<KeywordNode>(c)) s.append(s.empty() ? "" : " ").append(k->value());
  return s;
}

/// A reader case: the input, what the reader built (through `describe`) and the text it
/// leaves unread.
struct Case {
  std::string_view name;
  std::string_view input;
  std::string_view expected;
  std::string_view rest = "";
};

/// A failing case: the whole failure message.
struct Failure {
  std::string_view name;
  std::string_view input;
  std::string_view message;
};

/// Runs every case: what `describe` says of the node, the rest, no recorded error, and the
/// lossless text (the node's text, the space after it and the rest make the input again).
template <class Read, class Describe>
void expectCases(std::span<const Case> cases, Read read, Describe describe) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = test_support::runReader(lexing, read);
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(out.errorText(), "");
    EXPECT_EQ(describe(*out.node), c.expected);
    EXPECT_EQ(out.rest, c.rest);
    EXPECT_EQ(getText(*out.node) + out.pending + out.rest, c.input);
  }
}

/// The same with the outline as the description.
template <class Read>
void expectOutlines(std::span<const Case> cases, Read read) {
  expectCases(cases, read, [](const Node& n) { return outline(n); });
}

/// Runs every failing case: the reader must throw with the message, recorded once.
template <class Read>
void expectFailures(std::span<const Failure> cases, Read read) {
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = test_support::runReader(lexing, read);
    ASSERT_FALSE(out.node) << outline(*out.node);
    EXPECT_EQ(*out.failure, c.message);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].message, c.message);
    EXPECT_EQ(out.errors[0].errorType, common::parser::ErrorType::Severe);
  }
}

/// Reads one node of type N with `read` from a text that must hold exactly it.
template <class N, class Read>
const N* readWhole(Lexing& lexing, Read read) {
  auto out = test_support::runReader(lexing, read);
  EXPECT_TRUE(out.node) << out.failure.value_or("");
  EXPECT_EQ(out.rest, "");
  if constexpr (std::is_same_v<N, Node>)
    return out.node;
  else
    return common::parser::dynCast<N>(out.node);
}

}  // namespace ba_test
