// Call sequences and calls: named and unnamed sequences, references, property lists, the
// in-modes clause kept as text, and the failure texts.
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
using common::parser::isa;
using testing_support::Lexing;

namespace {

// Wraps the reader in a callable for run(), which hands back the node or the failure text together
// with the recorded errors. Tests that need just the tree of well-formed input call
// readCallSequence directly.
auto readSequence = [](AadlLexer& l) { return readCallSequence(l); };

TEST(CallSequence, CallsPropertiesAndModes) {
  // Just the second call has a property list, and nothing but the modes clause follows the closing
  // brace, so the checks below can tell the list of a call from the list of the sequence.
  const std::string text = "seq1 : { c1 : subprogram sp1; c2 : subprogram sub.sp2 {P => 1;}; } in modes (m1);";
  Lexing lexing{text};
  auto out = run(lexing, readSequence);
  ASSERT_TRUE(out.node) << *out.failure;
  const CallSequence& s = *out.node;
  EXPECT_TRUE(out.errors.empty()) << errorLines(out.errors);
  // Getting the whole input back shows that each character, spaces and punctuation included,
  // belongs to some leaf of the tree.
  EXPECT_EQ(getText(s), text);
  EXPECT_EQ(s.name->fullName(), "seq1");
  ASSERT_EQ(s.calls.size(), 2u);
  EXPECT_EQ(s.calls[0]->name->fullName(), "c1");
  EXPECT_EQ(common::parser::getFullName(*s.calls[0]->reference), "sp1");
  EXPECT_EQ(s.calls[0]->properties, nullptr);
  EXPECT_EQ(common::parser::getFullName(*s.calls[1]->reference), "sub.sp2");
  ASSERT_NE(s.calls[1]->properties, nullptr);
  EXPECT_EQ(s.calls[1]->properties->associations.size(), 1u);
  EXPECT_EQ(s.properties, nullptr);
  // The modes clause is the last child but one, and no field holds it.
  ASSERT_GE(s.children.size(), 2u);
  // The closing semicolon is the last child. The size check above has to come first: with fewer
  // than two children the unsigned subtraction would wrap round and index far outside the vector.
  EXPECT_TRUE(isa<InModes>(s.children[s.children.size() - 2]));
  // These two checks compare pointers, so getName must return the very node held in the field and
  // not an equal one.
  EXPECT_EQ(common::parser::getName(s), s.name);
  EXPECT_EQ(common::parser::getName(*s.calls[0]), s.calls[0]->name);
}

TEST(CallSequence, PropertiesAfterTheBraceBelongToTheSequence) {
  Lexing lexing{"seq1 : { c1 : subprogram sp1; } {P => 1;};"};
  const CallSequence* s = readCallSequence(*lexing);
  // The same {P => 1;} that belongs to a call when it stands before the call's semicolon belongs
  // to the sequence once the brace has closed, so the call's own field stays null.
  ASSERT_NE(s->properties, nullptr);
  EXPECT_EQ(s->calls[0]->properties, nullptr);
}

// A missing name is a warning and reading goes on. The sequence still gets a name node, with empty
// text, so code that uses the name needs no null check for this case.
TEST(CallSequence, Unnamed) {
  Lexing lexing{"  { c1 : subprogram sp1; };"};
  auto out = run(lexing, readSequence);
  ASSERT_TRUE(out.node) << *out.failure;
  EXPECT_EQ(errorLines(out.errors), "Warning: Call sequence should have an identifier\n");
  EXPECT_EQ(out.errors[0].length, 10);
  EXPECT_EQ(out.errors[0].position, (common::parser::Position{2, 1, 3}));
  EXPECT_EQ(out.node->name->fullName(), "");
  EXPECT_EQ(getText(*out.node->name), "");
  // The empty name has no text of its own to take a position from, so it shares that of the brace
  // behind it.
  EXPECT_EQ(getPosition(*out.node->name), getPosition(*out.node->children[1]));  // the "{"
  EXPECT_EQ(out.node->calls.size(), 1u);
  // The empty name adds nothing to the text, and the two leading spaces are kept.
  EXPECT_EQ(getText(*out.node), "  { c1 : subprogram sp1; };");
}

// One row of the table below. The errors are written as errorLines prints them: the severity, a
// colon, the message and a line break for each one, in the order they were recorded.
struct Case {
  std::string_view name;
  std::string_view input;
  std::string_view errors;  // every recorded error, a failure last
  bool fails;
};

TEST(CallSequence, ErrorsAndFailures) {
  const Case cases[] = {
      {"keywords in any case", "seq1 : { c1 : SUBPROGRAM sp1; } In Modes (m1);", "", false},
      {"empty braces", "seq1 : { };", "Severe: Expecting identifier at line 1, column 10 but is '};'\n", true},
      {"unnamed and empty", "{ };",
       "Warning: Call sequence should have an identifier\n"
       "Severe: Expecting identifier at line 1, column 3 but is '};'\n",
       true},
      {"no colon after the name", "seq1 { c : subprogram s; };",
       "Severe: Expecting : at line 1, column 6 but is '{ c : subprogram s; };'\n", true},
      {"no brace", "seq1 : c : subprogram s;", "Severe: Expecting { at line 1, column 8 but is 'c : subprogram s;'\n",
       true},
      {"no colon in the call", "seq1 : { c subprogram s; };",
       "Severe: Expecting : at line 1, column 12 but is 'subprogram s; };'\n", true},
      {"no subprogram", "seq1 : { c : s; };", "Severe: Expecting keyword 'subprogram' at line 1, column 14 but is 's; };'\n",
       true},
      {"no reference", "seq1 : { c : subprogram ; };",
       "Severe: Expecting identifier at line 1, column 25 but is '; };'\n", true},
      {"end of input inside the braces", "seq1 : { c : subprogram s;",
       "Severe: Expecting } at line 1, column 27 but is 'EOF'\n", true},
      {"trailing ::", "seq1 : { c1 : subprogram pkg::; };",
       "Severe: Expecting identifier at line 1, column 31 but is '; };'\n", true},
      // Neither form takes a further dot: the semicolon recovery takes the rest of the line.
      {"part reference with a second dot", "seq1 : {\n  c1 : subprogram a.b.c;\n};",
       "Severe: Expecting ; at line 2, column 22 but is '.c;'\n", false},
      {"classifier with a second dot", "seq1 : {\n  c1 : subprogram p::T.i.j;\n};",
       "Severe: Expecting ; at line 2, column 25 but is '.j;'\n", false},
      {"missing ; after a call", "seq : {\n  c : subprogram s\n};", "Severe: Missing ; before line 3\n", false},
      {"modes clause that does not close", "seq : { c : subprogram s; } in modes (m1;",
       "Severe: Expecting ) at line 1, column 41 but is ';'\n", true},
      {"processor without dot", "seq : { c : subprogram processor sp; };",
       "Severe: Expecting . at line 1, column 34 but is 'sp; };'\n", true},
      {"processor without name", "seq : { c : subprogram processor.; };",
       "Severe: Expecting identifier at line 1, column 34 but is '; };'\n", true},
      {"self is no call target", "seq : { c : subprogram self.sp; };",
       "Severe: Expecting identifier at line 1, column 24 but is 'self'\n", true},
      // One name after the processor: a further dot goes to the semicolon recovery.
      {"a path after the processor", "seq : {\n  c : subprogram processor.a.b;\n};",
       "Severe: Expecting ; at line 2, column 29 but is '.b;'\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, readSequence);
    EXPECT_EQ(out.failure.has_value(), c.fails);
    // Comparing the joined lines checks severity, text, order and number of errors at once. For an
    // unnamed and empty sequence the warning must come before the failure, since the name is dealt
    // with before the first call is read.
    EXPECT_EQ(errorLines(out.errors), c.errors);
    // A failed read gives no node. In the rows that recover, the text must still equal the input,
    // so the part skipped by the semicolon recovery, such as ".c;", has to stay in the tree.
    if (out.node) {
      EXPECT_EQ(getText(*out.node), c.input);
    }
  }
}

TEST(CallSequence, CallTargets) {
  // The called subprogram: a part reference, or, once "::" follows its first name, the
  // classifier reference of a subprogram type or implementation; after the word processor
  // and a dot, a subprogram access of the processor the thread runs on, as the end point with
  // that prefix (it has no full name of its own).
  struct Target {
    std::string_view text;
    // Compared with kindName of the reference node, because the three kinds of target are all held
    // in the same field of Call.
    std::string_view kind;
    // Full names are in lower case and without the spaces around "::" and ".", so "a::b :: T . i"
    // becomes "a::b::t.i".
    std::string_view fullName;
  };
  // The choice rests on "::" and not on how a name looks: "T.impl" could name an implementation
  // but is read as a part reference. "processors.sp" guards the keyword test, which must not take
  // the first nine letters of a longer name for the word processor.
  const Target cases[] = {
      {"sp1", "PartReference", "sp1"},
      {"sub.sp2", "PartReference", "sub.sp2"},
      {"T.impl", "PartReference", "t.impl"},
      {"pkg::sub", "ComponentReference", "pkg::sub"},
      {"Pkg::T.Impl", "ComponentReference", "pkg::t.impl"},
      {"a::b :: T . i", "ComponentReference", "a::b::t.i"},
      {"processors.sp", "PartReference", "processors.sp"},
      {"processor.sp", "PointReference", ""},
      {"Processor . Get_Time", "PointReference", ""},
  };
  for (const Target& c : cases) {
    SCOPED_TRACE(c.text);
    // The property list after the target shows that the reference reader stops at the right place.
    // If it took too much or too little, the list would not end up in the call's properties.
    const std::string text = "seq : { c : subprogram " + std::string(c.text) + " {P => 1;}; };";
    Lexing lexing{text};
    auto out = run(lexing, readSequence);
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(errorLines(out.errors), "");
    EXPECT_EQ(getText(*out.node), text);
    const Call& call = *out.node->calls[0];
    EXPECT_EQ(common::parser::kindName(call.reference->kind), c.kind);
    EXPECT_EQ(common::parser::getFullName(*call.reference), c.fullName);
    // The space in front of the target belongs to the reference node, hence the added blank.
    // Spaces inside the target are kept as written, unlike in the full name.
    EXPECT_EQ(getText(*call.reference), " " + std::string(c.text));
    EXPECT_NE(call.properties, nullptr);
    // The cast gives null for the other two kinds, so the block runs for the rows that start with
    // the word processor and a dot.
    if (const auto* point = common::parser::dynCast<PointReference>(call.reference)) {
      ASSERT_NE(point->prefix, nullptr);
      // This must hold for "Processor" as well, so the comparison of a leaf with a keyword ignores
      // case.
      EXPECT_TRUE(*point->prefix->keyword == kw::Processor);
      const auto* part = common::parser::dynCast<PartReference>(point->reference);
      ASSERT_NE(part, nullptr);
      // What follows the dot is a single name, so the part reference inside has no second half.
      EXPECT_EQ(part->specifier, nullptr);
    }
  }
}

TEST(CallSequence, ValueEquality) {
  const std::string text = "s : { c : subprogram p; };";
  // The third text differs by one extra space before p. Equality covers the text of the leaves
  // with their spaces, so that is enough to make the trees unequal.
  Lexing a{text}, b{text}, c{"s : { c : subprogram  p; };"};
  const CallSequence* x = readCallSequence(*a);
  const CallSequence* y = readCallSequence(*b);
  EXPECT_TRUE(common::parser::nodeEquals(*x, *y));
  // Equal trees must hash alike, or a hashed container would miss a node that is equal to a stored
  // one. Nothing is asked of the hashes of unequal trees.
  EXPECT_EQ(common::parser::nodeHash(*x), common::parser::nodeHash(*y));
  EXPECT_FALSE(common::parser::nodeEquals(*x, *readCallSequence(*c)));
  std::string debug = common::parser::toDebugString(*x);
  EXPECT_EQ(debug.substr(0, 23), "CallSequence(children=[");
  // The debug text lists the children first and then the named fields, so a call is printed under
  // calls as well.
  EXPECT_NE(debug.find(", calls=[Call(children=["), std::string::npos) << debug;
  EXPECT_NE(debug.find(", reference=PartReference("), std::string::npos) << debug;
}

}  // namespace
