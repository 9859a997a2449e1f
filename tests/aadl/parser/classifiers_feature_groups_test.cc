// Feature group types: parts in their fixed order, bindings only after extends, inverse,
// refinement, annexes and the end name.
#include <gtest/gtest.h>

#include <string>

#include "aadl/parser/all_nodes.h"
#include "aadl/parser/classifiers.h"
#include "classifiers_test_support.h"
#include "support/lexing.h"

using namespace aadl::parser;
using classifiers_test::errorLines;
using classifiers_test::run;
using common::parser::getText;
using testing_support::Lexing;

namespace {

// Checks the reader of feature group types through texts it accepts, texts it rejects and the tree
// it builds. readGroup hands readFeatureGroup to run, which collects the node, the recorded errors
// and the failure; the tables then compare the error text and the parts present, as listed by
// setParts. Where child positions or space matter, a test calls the reader directly and looks into
// the node.
auto readGroup = [](AadlLexer& l) { return readFeatureGroup(l); };

// Lists the parts that are present, in the order of the calls below and not that of the text.
// Annexes are a list and not a pointer, so they are counted: two give 'annexes:2', none gives
// nothing.
std::string setParts(const FeatureGroup& g) {
  std::string s;
  // Taking const void* lets pointers to different node types pass through one lambda, as only null
  // or not null matters.
  auto note = [&](const void* p, std::string_view name) {
    if (p != nullptr) s.append(s.empty() ? "" : " ").append(name);
  };
  note(g.extension, "extension");
  note(g.prototypeBindings, "prototypeBindings");
  note(g.prototypes, "prototypes");
  note(g.features, "features");
  note(g.inverse, "inverse");
  note(g.properties, "properties");
  if (!g.annexes.empty()) s.append(s.empty() ? "" : " ").append("annexes:" + std::to_string(g.annexes.size()));
  return s;
}

struct Case {
  std::string_view name;
  std::string_view input;
  std::string_view parts;
  // The default lets a row leave out its errors and still demand that none is recorded.
  std::string_view errors = "";
};

// A section written as none is present, not null: 'features none;' still yields the label
// features. A wrong end name is recorded and leaves the node in place. Names are compared without
// regard to case, so 'END g;' closes group G.
TEST(FeatureGroup, Forms) {
  const Case cases[] = {
      {"bare", "feature group G end G;", ""},
      {"extends with bindings", "feature group G2 extends G1 (p => data D) end G2;", "extension prototypeBindings"},
      {"extends without bindings", "feature group G2 extends P::G1 end G2;", "extension"},
      {"every part",
       "feature group G\n  prototypes\n    p : data;\n  features\n    a : in data port;\n    b : out event port;\n"
       "  inverse of G0\n  properties\n    Period => 1 ms;\n  annex A {** one **};\n  annex B {** two **};\nend G;",
       "prototypes features inverse properties annexes:2"},
      {"none sections", "feature group G prototypes none; features none; properties none; end G;",
       "prototypes features properties"},
      {"refinement after extends", "feature group G2 extends G1 features a : refined to in data port; end G2;",
       "extension features"},
      {"end name in another case", "FEATURE GROUP G END g;", ""},
      {"other end name", "feature group G end H;", "", "Severe: Name isn't g\n"},
      // keywords are prefix reads
      {"groupG", "feature groupG end G;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, readGroup);
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(setParts(*out.node), c.parts);
    EXPECT_EQ(errorLines(out.errors), c.errors);
    EXPECT_EQ(getText(*out.node), c.input);
    EXPECT_EQ(common::parser::getName(*out.node), out.node->name);
  }
}

TEST(FeatureGroup, Children) {
  Lexing lexing{"feature group G end G;"};
  const FeatureGroup* g = readFeatureGroup(*lexing);
  // The six are feature, group, the name G, end, the second G and the semicolon, which puts the
  // name at index 2.
  ASSERT_EQ(g->children.size(), 6u);
  EXPECT_EQ(g->children[2], g->name);
  EXPECT_TRUE(g->annexes.empty());

  Lexing annexes{"feature group G annex A {** one **}; annex B {** two **}; end G;"};
  g = readFeatureGroup(*annexes);
  ASSERT_EQ(g->annexes.size(), 2u);
  EXPECT_EQ(g->annexes[0]->name->fullName(), "a");
  EXPECT_EQ(g->annexes[1]->name->fullName(), "b");
  // Annexes are direct children, placed between the name at index 2 and end, and the annexes list
  // points to the same nodes.
  EXPECT_EQ(g->children[3], g->annexes[0]);
  EXPECT_EQ(g->children[4], g->annexes[1]);

  Lexing none{"feature group G features none; end G;"};
  g = readFeatureGroup(*none);
  // A node's text starts with the space before it, so the blank after G belongs to the features
  // section.
  EXPECT_EQ(getText(*g->features), " features none;");

  Lexing other{"feature group G end H;"};
  auto out = run(other, readGroup);
  ASSERT_EQ(out.errors.size(), 1u);
  // Points at the H after end, not at the group's own name in column 15.
  EXPECT_EQ(out.errors[0].position.column, 21);
  EXPECT_EQ(out.errors[0].length, 2);  // the blank and G
}

struct Failure {
  std::string_view name;
  std::string_view input;
  std::string_view message;
};

// Sections have one fixed order. After 'inverse of G1' the place for features has passed, so the
// reader looks for end and reports 'features' at column 31. Flows and modes have no place in a
// feature group and fail the same way.
TEST(FeatureGroup, Failures) {
  const Failure cases[] = {
      {"bindings without extends", "feature group G (p => data D) end G;",
       "Expecting keyword 'end' at line 1, column 17 but is '(p => data D) end G;'"},
      {"inverse before features", "feature group G inverse of G1 features a : in data port; end G;",
       "Expecting keyword 'end' at line 1, column 31 but is 'features a : in data port; end G;'"},
      {"inverse without of", "feature group G inverse G1 end G;",
       "Expecting keyword 'of' at line 1, column 25 but is 'G1 end G;'"},
      {"group missing", "feature G end G;", "Expecting keyword 'group' at line 1, column 9 but is 'G end G;'"},
      {"flows", "feature group G flows none; end G;",
       "Expecting keyword 'end' at line 1, column 17 but is 'flows none; end G;'"},
      {"modes", "feature group G modes none; end G;",
       "Expecting keyword 'end' at line 1, column 17 but is 'modes none; end G;'"},
      {"refinement without extends", "feature group G features a : refined to in data port; end G;",
       "Expecting one of keywords 'feature, prototype, data, event, parameter' at line 1, column 30 but is "
       "'refined to in data port; end G;'"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, readGroup);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(*out.failure, c.message);
  }
}

TEST(FeatureGroup, ValueEquality) {
  const std::string text = "feature group G features a : in data port; end G;";
  // The third text has a second blank after G and is otherwise the same, which is enough to make
  // its node unequal.
  Lexing a{text}, b{text}, c{"feature group G  features a : in data port; end G;"};
  const FeatureGroup* x = readFeatureGroup(*a);
  const FeatureGroup* y = readFeatureGroup(*b);
  EXPECT_TRUE(common::parser::nodeEquals(*x, *y));
  EXPECT_EQ(common::parser::nodeHash(*x), common::parser::nodeHash(*y));
  EXPECT_FALSE(common::parser::nodeEquals(*x, *readFeatureGroup(*c)));
  std::string debug = common::parser::toDebugString(*x);
  EXPECT_EQ(debug.substr(0, 23), "FeatureGroup(children=[");
  // A list without entries prints as [], a missing part as null.
  EXPECT_NE(debug.find(", inverse=null, properties=null, annexes=[])"), std::string::npos) << debug;
}

}  // namespace
