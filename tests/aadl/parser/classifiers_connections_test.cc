// Connections: names and the unnamed warning, refinement, kind words, end points with their
// prefixes, property lists, in-modes clauses and the failure texts.
#include <gtest/gtest.h>

#include <string>

#include "aadl/parser/all_nodes.h"
#include "aadl/parser/classifiers.h"
#include "classifiers_test_support.h"
#include "support/lexing.h"

using namespace aadl::parser;
using classifiers_test::errorLines;
using classifiers_test::run;
using common::parser::getPosition;
using common::parser::getText;
using common::parser::shortenText;
using testing_support::Lexing;

namespace {

// Checks how readConnection turns the text of a connection into a node and which errors it records
// on the way. A text goes through a Lexing into run, which keeps the node, the recorded errors and
// the failure; summary and errorLines then flatten these into strings that a table row can hold.
// Forms covers texts that yield a node, Failures those that end in an exception. Nodes live as
// long as their Lexing, so it stays in scope until the checks are done.
std::string words(const common::parser::List<KeywordNode>& list) {
  std::string s;
  for (const KeywordNode* k : list) s.append(s.empty() ? "" : " ").append(k->value());
  return s;
}

/// The typed fields of a connection in one line.
std::string summary(const Connection& c) {
  // The name needs no null test because an unnamed connection still gets a name node, whose full
  // name is empty. fullName gives lower case, so 'C : ...' shows as name=c.
  std::string s = "name=" + std::string(c.name->fullName());
  s += c.refined ? " refined" : "";
  // Both labels appear even for empty lists, so a row shows where a kind word went: 'virtual bus
  // access' prints types=access categories=virtual bus, while 'feature group' leaves types empty.
  s += " types=" + words(c.types) + " categories=" + words(c.categories);
  // From here on a null field drops its label too, so a refinement, which has no end points, goes
  // from categories straight to properties.
  if (c.source) s += " source=" + shortenText(*c.source);
  if (c.direction) s += " " + std::string(c.direction->value());
  if (c.target) s += " target=" + shortenText(*c.target);
  if (c.properties) s += " properties=" + std::to_string(c.properties->associations.size());
  if (c.inModes) s += " modes=" + std::to_string(c.inModes->modes.size());
  return s;
}

struct Case {
  std::string_view name;
  std::string_view input;
  // Handed to readConnection as its second argument; 'refined to' is accepted only when it is
  // true.
  bool refinable;
  std::string_view summary;
  std::string_view errors;  // recorded besides the node
};

// A recorded error, even a Severe one, does not stop the read. In 'c7 : refined to port a -> b;'
// the reader wants ; right after port, finds 'a' at column 22, records that and still returns a
// node without source and target.
TEST(Connection, Forms) {
  const Case cases[] = {
      {"port", "c1 : port a.p -> b.q;", false, "name=c1 types=port categories= source=a.p -> target=b.q", ""},
      {"unnamed", "port a.p -> b.q;", false, "name= types=port categories= source=a.p -> target=b.q",
       "Warning: Connection should have an identifier\n"},
      {"feature group", "c2 : feature group fg1 <-> fg2;", false,
       "name=c2 types= categories=feature group source=fg1 <-> target=fg2", ""},
      {"feature", "c : feature f -> g;", false, "name=c types= categories=feature source=f -> target=g", ""},
      {"parameter", "c : parameter a -> b;", false, "name=c types=parameter categories= source=a -> target=b", ""},
      {"bus access", "c : bus access a -> b;", false, "name=c types=access categories=bus source=a -> target=b", ""},
      {"virtual bus access", "c3 : virtual bus access vb -> sub.vb;", false,
       "name=c3 types=access categories=virtual bus source=vb -> target=sub.vb", ""},
      {"subprogram access", "c : subprogram access a -> b;", false,
       "name=c types=access categories=subprogram source=a -> target=b", ""},
      {"subprogram group access", "c : subprogram group access a -> b;", false,
       "name=c types=access categories=subprogram group source=a -> target=b", ""},
      {"data access", "c : data access a -> b;", false, "name=c types=access categories=data source=a -> target=b",
       ""},
      {"access", "c : access a -> b;", false, "name=c types=access categories= source=a -> target=b", ""},
      {"no kind", "c4 : a -> b;", false, "name=c4 types= categories= source=a -> target=b", ""},
      {"prefixes of a port connection", "c5 : port self.p -> processor.q;", false,
       "name=c5 types=port categories= source=self.p -> target=processor.q", ""},
      {"prefixes of a subprogram access connection", "c : subprogram access processor.sp -> self.sp;", false,
       "name=c types=access categories=subprogram source=processor.sp -> target=self.sp", ""},
      {"ends through feature groups", "c : port a.fg.f -> fg.inner.deep.f;", false,
       "name=c types=port categories= source=a.fg.f -> target=fg.inner.deep.f", ""},
      {"prefix and a path", "c : port processor.a.b.c -> x.y;", false,
       "name=c types=port categories= source=processor.a.b.c -> target=x.y", ""},
      {"kind words as written", "C : Virtual Bus Access a -> b;", false,
       "name=c types=Access categories=Virtual Bus source=a -> target=b", ""},
      {"properties and modes", "c : port a -> b { P => 1; Q => 2; } in modes (m1, m2);", false,
       "name=c types=port categories= source=a -> target=b properties=2 modes=2", ""},
      {"refinement", "c6 : refined to port { P => 1; };", true, "name=c6 refined types=port categories= properties=1",
       ""},
      {"refined connection names no end points", "c7 : refined to port a -> b;", true,
       "name=c7 refined types=port categories=", "Severe: Expecting ; at line 1, column 22 but is 'a -> b;'\n"},
      {"missing ; at the end of the text", "c : port a -> b", false,
       "name=c types=port categories= source=a -> target=b",
       "Severe: Expecting ; at line 1, column 16 but is 'EOL'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    bool refinable = c.refinable;
    auto out = run(lexing, [&](AadlLexer& l) { return readConnection(l, refinable); });
    // The streamed message is evaluated only when the assertion fails, so failure is dereferenced
    // only where no node came back.
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(summary(*out.node), c.summary);
    EXPECT_EQ(errorLines(out.errors), c.errors);
    // Holds for the rows with errors too: the skipped 'a -> b;' of the refined connection must
    // still be in the node's text.
    EXPECT_EQ(getText(*out.node), c.input);
    EXPECT_EQ(common::parser::getName(*out.node), out.node->name);
  }
}

TEST(Connection, UnnamedWarning) {
  Lexing lexing{"  port a.p -> b.q;"};
  auto out = run(lexing, [](AadlLexer& l) { return readConnection(l, false); });
  ASSERT_TRUE(out.node);
  ASSERT_EQ(out.errors.size(), 1u);
  EXPECT_EQ(out.errors[0].errorType, common::parser::ErrorType::Warning);
  EXPECT_EQ(out.errors[0].length, 10);
  EXPECT_EQ(out.errors[0].position, (common::parser::Position{2, 1, 3}));
  // The empty name stands where the connection begins and takes none of its text.
  EXPECT_EQ(getText(*out.node->name), "");
  EXPECT_EQ(getPosition(*out.node->name), getPosition(*out.node->types[0]));
  // The blanks go with the first kind word, although the empty name stands at the same position.
  EXPECT_EQ(out.node->types[0]->previousSpace(), "  ");
}

struct Failure {
  std::string_view name;
  std::string_view input;
  bool refinable;
  std::string_view errors;  // every recorded error, the failure last
};

// The column tells how far the reader got. In 'c8 : port a ->> b;' the arrow -> is taken at
// columns 13 and 14, and the second > is left at column 15, where the target's identifier is
// expected.
TEST(Connection, Failures) {
  const Failure cases[] = {
      {"neither name nor kind", "a -> b;", false, "Severe: Expecting : at line 1, column 3 but is '-> b;'\n"},
      {"prefix outside a port connection", "c5 : data access self.p -> processor.q;", false,
       "Severe: Expecting identifier at line 1, column 18 but is 'self'\n"},
      {"prefix in a subprogram group access connection", "c : subprogram group access self.g -> b;", false,
       "Severe: Expecting identifier at line 1, column 29 but is 'self'\n"},
      {"end with a trailing dot", "c : port a.b. -> c;", false,
       "Severe: Expecting identifier at line 1, column 15 but is '-> c;'\n"},
      {"refined without extends", "c6 : refined to port { P => 1; };", false,
       "Severe: Expecting identifier at line 1, column 6 but is 'refined'\n"},
      {"refined without to", "c : refined port a -> b;", true,
       "Severe: Expecting keyword 'to' at line 1, column 13 but is 'port a -> b;'\n"},
      {"delayed arrow", "c8 : port a ->> b;", false, "Severe: Expecting identifier at line 1, column 15 but is '> b;'\n"},
      {"older data port form", "data port a -> b;", false,
       "Warning: Connection should have an identifier\n"
       "Severe: Expecting keyword 'access' at line 1, column 6 but is 'port a -> b;'\n"},
      {"bus without access", "c : bus a -> b;", false,
       "Severe: Expecting keyword 'access' at line 1, column 9 but is 'a -> b;'\n"},
      {"virtual without bus", "c : virtual access a -> b;", false,
       "Severe: Expecting keyword 'bus' at line 1, column 13 but is 'access a -> b;'\n"},
      {"no direction", "c : port a b;", false,
       "Severe: Expecting one of tokens '->, <->' at line 1, column 12 but is 'b;'\n"},
      {"prefix without dot", "c : port self e -> b;", false,
       "Severe: Expecting . at line 1, column 15 but is 'e -> b;'\n"},
      {"mode transition in the modes clause", "c : port a -> b in modes (m1 -> m2);", false,
       "Severe: Expecting ) at line 1, column 30 but is '-> m2);'\n"},
      {"in binding is not a modes clause", "c : port a -> b in binding (x);", false,
       "Severe: Expecting keyword 'modes' at line 1, column 20 but is 'binding (x);'\n"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    bool refinable = c.refinable;
    auto out = run(lexing, [&](AadlLexer& l) { return readConnection(l, refinable); });
    ASSERT_TRUE(out.failure) << summary(*out.node);
    // Earlier records must match too: 'data port a -> b;' first records the warning for the
    // missing name, then fails at column 6, because data is taken as the start of 'data access'.
    EXPECT_EQ(errorLines(out.errors), c.errors);
  }
}

TEST(Connection, ValueEquality) {
  // The third text has one more blank before b. Space is part of a node's value, so this alone
  // must make it unequal, while the first two give separate objects with equal content.
  Lexing a{"c : port a -> b;"}, b{"c : port a -> b;"}, c{"c : port a ->  b;"};
  const Connection* x = readConnection(*a, false);
  const Connection* y = readConnection(*b, false);
  const Connection* z = readConnection(*c, false);
  EXPECT_TRUE(common::parser::nodeEquals(*x, *y));
  EXPECT_EQ(common::parser::nodeHash(*x), common::parser::nodeHash(*y));
  EXPECT_FALSE(common::parser::nodeEquals(*x, *z));
  std::string debug = common::parser::toDebugString(*x);
  // 21 is the length of the expected prefix; the typed fields print after the children.
  EXPECT_EQ(debug.substr(0, 21), "Connection(children=[");
  EXPECT_NE(debug.find(", refined=false, types=[KeywordNode("), std::string::npos) << debug;
  EXPECT_NE(debug.find(", properties=null, inModes=null)"), std::string::npos) << debug;
}

}  // namespace
