// Runs one member reader over a text and describes what it built, recorded or threw, in
// short texts that the tables of the member tests compare whole.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "aadl/parser/all_nodes.h"
#include "aadl/parser/members.h"
#include "common/parser/errors.h"
#include "common/parser/node.h"
#include "support/lexing.h"
#include "support/reading.h"

namespace members_test {

using common::parser::Node;
using common::parser::ParsingException;
using testing_support::Lexing;

/// What one reader call did, in the short texts the member tables compare.
template <class N>
struct Outcome {
  const N* node = nullptr;
  std::string failure;   ///< the message of the exception that ended the read, or ""
  std::string errors;    ///< every recorded error as "[type] position message", one per line
  std::string rest;      ///< the input left unread
  std::string consumed;  ///< the input read, without the space after the last token
};

/// Runs `read(lexer)` over the lexing's text.
template <class Read>
auto run(Lexing& lexing, Read read) {
  auto r = test_support::runReader(lexing, read);
  using N = std::remove_cv_t<std::remove_pointer_t<decltype(r.node)>>;
  return Outcome<N>{r.node, r.failure.value_or(""), r.errorText(), r.rest, r.consumed};
}

/// The tree as leaves' values and composites' kinds: `InModes[in modes ( ElementReference[a] )]`.
/// The empty generated name shows as '', an error node as ERR(skipped text), a property list
/// (another family's tree) as Properties(its shortened text).
inline std::string shape(const Node& n) {
  if (common::parser::isa<aadl::parser::PropertyAssociationList>(&n))
    return "Properties(" + common::parser::shortenText(n) + ")";
  if (n.isLeaf()) {
    std::string_view v = static_cast<const common::parser::LeafNode&>(n).value();
    if (common::parser::isa<common::parser::ErrorNode>(&n)) return "ERR(" + std::string(v) + ")";
    return v.empty() ? "''" : std::string(v);
  }
  std::string s(common::parser::kindName(n.kind));
  s.push_back('[');
  bool first = true;
  for (const Node* c : common::parser::getChildren(n)) {
    if (!first) s.push_back(' ');
    first = false;
    s.append(shape(*c));
  }
  s.push_back(']');
  return s;
}

/// The node's shortened text (its tokens, one blank where the source has space or comments),
/// or "-" when absent.
inline std::string value(const Node* n) { return n == nullptr ? "-" : common::parser::shortenText(*n); }

/// The values of a list, blank-separated, in brackets.
template <class T>
std::string values(const common::parser::List<T>& nodes) {
  std::string s = "[";
  for (std::size_t i = 0; i < nodes.size(); ++i) s.append(i ? " " : "").append(value(nodes[i]));
  return s + "]";
}

/// "Expecting <expected> at line <line>, column <column> but is '<actual>'"
inline std::string expecting(std::string_view expected, int line, int column, std::string_view actual) {
  return "Expecting " + std::string(expected) + " at line " + std::to_string(line) + ", column " +
         std::to_string(column) + " but is '" + std::string(actual) + "'";
}

inline constexpr std::string_view categoryWords =
    "one of keywords 'abstract, data, subprogram, thread, processor, process, memory, bus, device, virtual, system'";

/// A reader's successful case: the tree's shape and a summary of its typed fields.
struct Case {
  std::string_view name;
  std::string_view input;
  std::string_view shape;
  std::string_view fields;
};

/// A reader's failing case: the whole message of the failure.
struct Failure {
  std::string_view name;
  std::string_view input;
  std::string message;
};

/// Runs the successful cases: no error recorded, the node's text is the text it read, and the
/// shape and the fields (as `summary` gives them) are the expected ones.
template <class Read, class Summary>
void expectCases(std::span<const Case> cases, Read read, Summary summary) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, read);
    ASSERT_EQ(out.failure, "");
    EXPECT_EQ(out.errors, "");
    EXPECT_EQ(common::parser::getText(*out.node), out.consumed);
    EXPECT_EQ(shape(*out.node), c.shape);
    EXPECT_EQ(summary(*out.node), c.fields);
  }
}

/// Runs the failing cases: the read fails with exactly the expected message, which is also
/// the last recorded error.
template <class Read>
void expectFailures(std::span<const Failure> cases, Read read) {
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, read);
    EXPECT_EQ(out.node, nullptr);
    EXPECT_EQ(out.failure, c.message);
    ASSERT_FALSE(lexing->errors.empty());
    EXPECT_EQ(lexing->errors.back().message, c.message);
    EXPECT_EQ(lexing->errors.back().errorType, common::parser::ErrorType::Severe);
  }
}

}  // namespace members_test
