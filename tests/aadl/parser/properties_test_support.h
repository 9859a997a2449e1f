// Runs one property reader over a text and keeps what it returned, recorded or threw, and
// draws the shape of a tree in one line.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "aadl/parser/all_nodes.h"
#include "common/parser/errors.h"
#include "common/parser/node.h"
#include "support/lexing.h"
#include "support/reading.h"

namespace properties_test {

using common::parser::ParsingError;
using common::parser::ParsingException;

using test_support::Outcome;

/// Runs `read(lexer)` over the lexing's text; the nodes live as long as `lexing`.
template <class Read>
auto run(test_support::Lexing& lexing, Read read) {
  return test_support::runReader(lexing, read);
}

/// The messages of the recorded errors, one per line.
inline std::string errorLines(const std::vector<ParsingError>& errors) {
  std::string s;
  for (const auto& e : errors) s.append(e.message).append("\n");
  return s;
}

/// The tree in one line: a composite as Kind(children...), a leaf as its value in quotes,
/// prefixed n (decimal numeral), h (based numeral), k (keyword), i (identifier), s (string
/// characters) or E (the stand-in of a missing ";"), and nothing for any other token.
inline void shapeTo(const common::parser::Node& node, std::string& out) {
  using namespace common::parser;
  if (node.isLeaf()) {
    const auto& leaf = static_cast<const LeafNode&>(node);
    if (const auto* n = dynCast<aadl::parser::NumeralNode>(&node))
      out.push_back(n->hexa ? 'h' : 'n');
    else if (isa<aadl::parser::KeywordNode>(&node))
      out.push_back('k');
    else if (isa<IdentifierNode>(&node))
      out.push_back('i');
    else if (isa<StringNode>(&node))
      out.push_back('s');
    else if (isa<ErrorNode>(&node))
      out.push_back('E');
    out.append("'").append(leaf.value()).append("'");
    return;
  }
  out.append(kindName(node.kind)).append("(");
  bool first = true;
  for (const Node* child : getChildren(node)) {
    if (!first) out.push_back(' ');
    first = false;
    shapeTo(*child, out);
  }
  out.append(")");
}

inline std::string shape(const common::parser::Node& node) {
  std::string s;
  shapeTo(node, s);
  return s;
}

/// A text case: the input, the shape of what the reader built and the text it leaves.
struct Case {
  std::string_view name;
  std::string_view input;
  std::string_view shape;
  std::string_view rest = "";
};

/// A failing case: the whole failure message.
struct Failure {
  std::string_view name;
  std::string_view input;
  std::string_view message;
};

/// Runs every case: shape, lossless text and the rest; no error may be recorded.
template <class Read>
void expectShapes(std::span<const Case> cases, Read read) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::Lexing lexing{std::string(c.input)};
    auto out = run(lexing, read);
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(errorLines(out.errors), "");
    EXPECT_EQ(shape(*out.node), c.shape);
    EXPECT_EQ(out.rest, c.rest);
    // Lossless: the node's text, the space after it and the rest make the input again.
    EXPECT_EQ(common::parser::getText(*out.node) + out.pending + out.rest, c.input);
  }
}

/// Runs every failing case: the reader must throw with the message, recorded once.
template <class Read>
void expectFailures(std::span<const Failure> cases, Read read) {
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::Lexing lexing{std::string(c.input)};
    auto out = run(lexing, read);
    ASSERT_FALSE(out.node) << shape(*out.node);
    EXPECT_EQ(*out.failure, c.message);
    ASSERT_FALSE(out.errors.empty());
    EXPECT_EQ(out.errors.back().message, c.message);
    EXPECT_EQ(out.errors.back().errorType, common::parser::ErrorType::Severe);
  }
}

}  // namespace properties_test
