// Component types and implementations: names, sections in their fixed order, end names,
// bindings, refinement and the failures of misplaced parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aadl/parser/all_nodes.h"
#include "aadl/parser/classifiers.h"
#include "classifiers_test_support.h"
#include "support/lexing.h"

using namespace aadl::parser;
using classifiers_test::errorLines;
using classifiers_test::run;
using common::parser::ErrorType;
using common::parser::getPosition;
using common::parser::getText;
using common::parser::getValue;
using common::parser::isa;
using common::parser::nodeEquals;
using common::parser::nodeHash;
using testing_support::Lexing;

namespace {

// Lets run() call the reader and turn a failure into a text that the tests can compare. Types and
// implementations go through this one reader and come back as the same node type.
auto readType = [](AadlLexer& l) { return readComponentType(l); };

/// The names of the optional parts that are set, in field order.
std::string setParts(const ComponentType& t) {
  std::string s;
  // Takes any node pointer as const void*, since just its being null or not matters. The blank
  // goes in front of each name but the first, so the result has no stray space at either end.
  auto note = [&](const void* p, std::string_view name) {
    if (p != nullptr) s.append(s.empty() ? "" : " ").append(name);
  };
  // The order of these calls fixes the order of the words in the expected strings. A new field
  // needs its call at the matching place and the affected strings changed with it.
  note(t.implemented, "implemented");
  note(t.extension, "extension");
  note(t.prototypeBindings, "prototypeBindings");
  note(t.prototypes, "prototypes");
  note(t.subcomponents, "subcomponents");
  note(t.internalFeatures, "internalFeatures");
  note(t.processorFeatures, "processorFeatures");
  note(t.features, "features");
  note(t.calls, "calls");
  note(t.connections, "connections");
  note(t.flows, "flows");
  note(t.requiredModes, "requiredModes");
  note(t.modes, "modes");
  note(t.properties, "properties");
  // Annexes are a list and not a pointer, so their number is written instead, as in "annexes:2".
  // An empty list adds nothing.
  if (!t.annexes.empty()) s.append(s.empty() ? "" : " ").append("annexes:" + std::to_string(t.annexes.size()));
  return s;
}

struct Shape {
  std::string_view name;
  std::string_view input;
  bool implementation;
  std::string_view fullName;  // of the ComponentIdentifier
  std::string_view parts;     // setParts
  // A bare type has 5: category, name, end, end name and semicolon. A bare implementation has 10,
  // because the keyword implementation counts and both names split into part, dot and part. Each
  // section adds one more, so ten sections on an implementation make 20, while extends adds two,
  // the keyword and the reference.
  std::size_t children;
};

TEST(ComponentType, Shapes) {
  const Shape cases[] = {
      {"bare type", "system S end S;", false, "s", "", 5},
      {"bare implementation", "system implementation S.I end S.I;", true, "s.i", "implemented", 10},
      {"two-word category", "Thread Group TG end TG;", false, "tg", "", 5},
      {"extends", "process P extends Lib::Q.Impl end P;", false, "p", "extension", 7},
      {"none sections of a type", "device D features none; flows none; modes none; properties none; end D;", false,
       "d", "features flows modes properties", 9},
      {"none sections of an implementation",
       "system implementation S.I prototypes none; subcomponents none; internal features none; "
       "processor features none; features none; calls none; connections none; flows none; modes none; "
       "properties none; end S.I;",
       true, "s.i", "implemented prototypes subcomponents internalFeatures processorFeatures features calls "
                    "connections flows modes properties", 20},
      {"keywords in any case", "SYSTEM IMPLEMENTATION S.I FEATURES NONE; END S.I;", true, "s.i",
       "implemented features", 11},
      {"missing ; after none on its own line", "system S features none\nend S;", false, "s", "features", 6},
  };
  for (const Shape& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, readType);
    ASSERT_TRUE(out.node) << *out.failure;
    const ComponentType& t = *out.node;
    EXPECT_EQ(t.implementation, c.implementation);
    EXPECT_EQ(t.name->fullName(), c.fullName);
    EXPECT_EQ(setParts(t), c.parts);
    EXPECT_EQ(t.children.size(), c.children);
    // This holds even in the row with the missing semicolon: the recovery adds no text to the tree
    // that the input did not have.
    EXPECT_EQ(getText(t), c.input);
    EXPECT_EQ(out.rest, "");
    // The category is a single node even when it has two words, which is why "Thread Group TG" has
    // as many children as "system S".
    EXPECT_EQ(t.children.front(), t.category);
    EXPECT_EQ(common::parser::getName(t), t.name);
    for (const Node* child : t.children) EXPECT_NE(child, t.name) << "the name is a second view, not a child";
  }
}

TEST(ComponentType, NoneSectionHoldsItsSemicolon) {
  Lexing lexing{"system S features none; end S;"};
  const ComponentType* t = readComponentType(*lexing);
  ASSERT_NE(t->features, nullptr);
  // The heading is a list of keyword leaves: one here, two for a heading such as "internal
  // features" below.
  ASSERT_EQ(t->features->kind.size(), 1u);
  EXPECT_EQ(t->features->kind[0]->value(), "features");
  EXPECT_TRUE(t->features->items.empty());
  EXPECT_EQ(getText(*t->features), " features none;");
  // The heading word, the word none and the semicolon. The semicolon belongs to the section, so it
  // does not appear among the children of the component type.
  ASSERT_EQ(t->features->children.size(), 3u);

  Lexing twoWords{"system implementation S.I internal features none; end S.I;"};
  t = readComponentType(*twoWords);
  ASSERT_NE(t->internalFeatures, nullptr);
  ASSERT_EQ(t->internalFeatures->kind.size(), 2u);
  EXPECT_EQ(t->internalFeatures->kind[1]->value(), "features");
}

TEST(ComponentType, ImplementationName) {
  // The spaces around the dot tell three views of one name apart: the full name is in lower case
  // without spaces, the value keeps the case but drops the spaces, and the text keeps both.
  Lexing lexing{"system implementation Gps . Impl end Gps.Impl;"};
  const ComponentType* t = readComponentType(*lexing);
  const ComponentIdentifier& name = *t->name;
  EXPECT_EQ(name.fullName(), "gps.impl");
  EXPECT_EQ(getValue(name), "Gps.Impl");
  EXPECT_EQ(getText(name), " Gps . Impl");
  EXPECT_EQ(getPosition(name), getPosition(*t->implemented));
  ASSERT_EQ(name.children.size(), 3u);
  // The combined name reuses the leaves of the two identifiers instead of copying them, so both
  // ways of reaching a part lead to the same object.
  EXPECT_EQ(name.name, t->implemented->name);
  EXPECT_EQ(name.specifier, t->simpleName->name);
  EXPECT_EQ(t->implemented->fullName(), "gps");
  EXPECT_EQ(t->simpleName->fullName(), "impl");

  Lexing type{"bus Gps end Gps;"};
  t = readComponentType(*type);
  EXPECT_EQ(t->name->fullName(), "gps");
  EXPECT_EQ(t->name->specifier, nullptr);
  // For a type the combined name has one part, with no dot and no specifier. Code that handles
  // both forms has to test the specifier for null before using it.
  EXPECT_EQ(t->name->children.size(), 1u);
  EXPECT_EQ(t->implemented, nullptr);
}

struct EndName {
  std::string_view name;
  std::string_view input;
  std::string_view errors;  // errorLines
  // The zero defaults let the rows without errors leave out both numbers; the test compares them
  // only when an error was recorded.
  std::int32_t column = 0;  // of the first error
  std::int32_t length = 0;
};

TEST(ComponentType, EndNames) {
  // The error is placed at the end name, but its length is that of the opening name with the
  // blanks and comments in front of it. " Foo" gives 4, and " -- c", a line break, two spaces and
  // "Foo" give 11. For an implementation the part after the dot is measured, so "I" gives 1. The
  // message shows the expected name in lower case, as the comparison ignores case.
  const EndName cases[] = {
      {"same name", "system Foo end Foo;", ""},
      {"case ignored", "system Foo end foo;", ""},
      {"other name", "system Foo end Bar;", "Severe: Name isn't foo\n", 16, 4},
      {"length covers the comment in front of the name", "system -- c\n  Foo end Bar;",
       "Severe: Name isn't foo\n", 11, 11},
      {"implementation: type part not compared", "system implementation S.I end T.I;", ""},
      {"implementation: part after the dot", "system implementation S.I end S.J;", "Severe: Name isn't i\n", 33, 1},
      {"missing ; at the end of the text", "system S end S", "Severe: Expecting ; at line 1, column 15 but is 'EOL'\n",
       15, 1},
  };
  for (const EndName& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, readType);
    // A wrong end name and a missing last semicolon are both recorded without stopping the read,
    // so each row must yield a node.
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(errorLines(out.errors), c.errors);
    EXPECT_EQ(getText(*out.node), c.input);
    // Guards the access to the first error, since the rows with matching names record none.
    if (!out.errors.empty()) {
      EXPECT_EQ(out.errors[0].position.column, c.column);
      EXPECT_EQ(out.errors[0].length, c.length);
    }
  }
}

struct Failure {
  std::string_view name;
  std::string_view input;
  std::string_view message;
};

TEST(ComponentType, MisplacedPartsFailAtEnd) {
  // Sections are optional and looked for once each, in a fixed order. A section that is out of
  // place, repeated or not allowed is not reported as such: the reader finds nothing it can take
  // and asks for the word end. In "system S flows none; features none;" the place for features has
  // passed once flows is read, so the failure points at column 22, where features starts.
  const Failure cases[] = {
      {"implementation end name without its type part", "system implementation S.I end I;",
       "Expecting . at line 1, column 32 but is ';'"},
      {"subcomponents in a type", "system S subcomponents none; end S;",
       "Expecting keyword 'end' at line 1, column 10 but is 'subcomponents none; end S;'"},
      {"calls in a type", "system S calls none; end S;",
       "Expecting keyword 'end' at line 1, column 10 but is 'calls none; end S;'"},
      {"connections in a type", "system S connections none; end S;",
       "Expecting keyword 'end' at line 1, column 10 but is 'connections none; end S;'"},
      {"internal features in a type", "system S internal features none; end S;",
       "Expecting keyword 'end' at line 1, column 10 but is 'internal features none; end S;'"},
      {"processor features in a type", "system S processor features none; end S;",
       "Expecting keyword 'end' at line 1, column 10 but is 'processor features none; end S;'"},
      {"requires modes in an implementation", "system implementation S.I requires modes none; end S.I;",
       "Expecting keyword 'end' at line 1, column 27 but is 'requires modes none; end S.I;'"},
      {"flows before features", "system S flows none; features none; end S;",
       "Expecting keyword 'end' at line 1, column 22 but is 'features none; end S;'"},
      {"properties before modes", "system S properties none; modes none; end S;",
       "Expecting keyword 'end' at line 1, column 27 but is 'modes none; end S;'"},
      {"repeated section", "system S features none; features none; end S;",
       "Expecting keyword 'end' at line 1, column 25 but is 'features none; end S;'"},
      {"bindings on a type without extends", "system S (p => data D) end S;",
       "Expecting keyword 'end' at line 1, column 10 but is '(p => data D) end S;'"},
      {"internal without features", "system implementation S.I internal none; end S.I;",
       "Expecting keyword 'features' at line 1, column 36 but is 'none; end S.I;'"},
      {"input ends inside a section", "system implementation S.I calls c: { x: subprogram y; };",
       "Expecting keyword 'end' at line 1, column 57 but is 'EOF'"},
      // The first item is read without a test: an unnamed call sequence wants "{", an
      // unnamed connection an end point.
      {"calls heading followed by end", "system implementation S.I calls end S.I;",
       "Expecting { at line 1, column 33 but is 'end S.I;'"},
      {"connections heading followed by end", "system implementation S.I connections end S.I;",
       "Expecting identifier at line 1, column 39 but is 'end'"},
      {"no name", "system end S;", "Expecting identifier at line 1, column 8 but is 'end'"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, readType);
    // The node is dereferenced just when this assertion fails, that is when the read succeeded and
    // there is a node to print.
    ASSERT_TRUE(out.failure) << "parsed: " << getText(*out.node);
    EXPECT_EQ(*out.failure, c.message);
    // Must come before back(), which is undefined on an empty list.
    ASSERT_FALSE(out.errors.empty());
    // A failure reaches the caller twice, as the result of the read and as the last recorded
    // error, and both must carry the same text.
    EXPECT_EQ(out.errors.back().message, c.message);
    EXPECT_EQ(out.errors.back().errorType, ErrorType::Severe);
  }
}

TEST(ComponentType, ValueEquality) {
  const std::string text = "system implementation S.I features none; end S.I;";
  // One extra space before end is the sole difference, and it lies between two parts of the
  // component and not inside the section.
  Lexing a{text}, b{text}, c{"system implementation S.I features none;  end S.I;"};
  const ComponentType* x = readComponentType(*a);
  const ComponentType* y = readComponentType(*b);
  const ComponentType* z = readComponentType(*c);
  EXPECT_TRUE(nodeEquals(*x, *y));
  EXPECT_EQ(nodeHash(*x), nodeHash(*y));
  EXPECT_FALSE(nodeEquals(*x, *z));
  std::string debug = common::parser::toDebugString(*x);
  EXPECT_EQ(debug.substr(0, 24), "ComponentType(children=[");
  // Plain values such as the flag are printed among the node fields in a fixed order, so the
  // search text spans the flag and the field after it.
  EXPECT_NE(debug.find(", implementation=true, simpleName=ElementIdentifier("), std::string::npos) << debug;
  // An empty list is still printed, as empty brackets, and annexes is the last field before the
  // closing parenthesis.
  EXPECT_NE(debug.find(", annexes=[])"), std::string::npos) << debug;
}

// The parts below call the member, property and annex readers.

TEST(ComponentType, Members) {
  // The sections stand in the order the reader demands; swapping two of them would make the read
  // fail at end. Several sections hold more than one item, so the counts below show that a section
  // goes on until the next heading and not just for one item.
  const std::string text =
      "system implementation S.I\n"
      "  subcomponents\n"
      "    a : process P.impl;\n"
      "    b : thread T;\n"
      "  features\n"
      "    p : in data port;\n"
      "  calls\n"
      "    seq : { c : subprogram sp; };\n"
      "  connections\n"
      "    c1 : port a.p -> b.q;\n"
      "  flows\n"
      "    f1 : end to end flow a -> c1 -> b;\n"
      "  modes\n"
      "    m1 : initial mode;\n"
      "    m2 : mode;\n"
      "    m1 -[ p ]-> m2;\n"
      "  properties\n"
      "    Period => 10 ms;\n"
      "    Deadline => 5 ms;\n"
      "  annex A {** raw **};\n"
      "  annex B {** other **};\n"
      "end S.I;";
  Lexing lexing{text};
  auto out = run(lexing, readType);
  ASSERT_TRUE(out.node) << *out.failure;
  const ComponentType& t = *out.node;
  EXPECT_EQ(errorLines(out.errors), "");
  EXPECT_EQ(getText(t), text);
  // Implemented comes first because the text is an implementation; the sections it leaves out must
  // stay null.
  EXPECT_EQ(setParts(t), "implemented subcomponents features calls connections flows modes properties annexes:2");
  EXPECT_EQ(t.subcomponents->items.size(), 2u);
  EXPECT_EQ(t.features->items.size(), 1u);
  EXPECT_EQ(t.calls->items.size(), 1u);
  EXPECT_EQ(t.connections->items.size(), 1u);
  EXPECT_EQ(t.flows->items.size(), 1u);
  // The kind of flow depends on the component: an implementation gives flow implementations, while
  // the type in the next test gives flow specifications under the same heading.
  EXPECT_TRUE(isa<FlowImplementation>(t.flows->items[0]));
  // Two modes and one transition: transitions are kept in the same list as the modes, so code that
  // walks it has to check the kind of each item.
  EXPECT_EQ(t.modes->items.size(), 3u);
  // The property section keeps its entries in a list called properties, where the other sections
  // use items.
  EXPECT_EQ(t.properties->properties.size(), 2u);
  EXPECT_EQ(t.annexes[0]->name->fullName(), "a");
  EXPECT_EQ(t.annexes[1]->name->fullName(), "b");
}

TEST(ComponentType, TypeMembers) {
  const std::string text =
      "thread T\n"
      "  prototypes\n"
      "    d : data;\n"
      "  features\n"
      "    p : in event port;\n"
      "  flows\n"
      "    f : flow source p;\n"
      "  requires modes (\n"
      "    m : mode;\n"
      "  )\n"
      "end T;";
  // Covers the sections a type may have, with requires modes in its form with parentheses instead
  // of none.
  Lexing lexing{text};
  auto out = run(lexing, readType);
  ASSERT_TRUE(out.node) << *out.failure;
  EXPECT_EQ(errorLines(out.errors), "");
  EXPECT_EQ(setParts(*out.node), "prototypes features flows requiredModes");
  // The same field that holds flow implementations for an implementation holds flow specifications
  // here.
  EXPECT_TRUE(isa<FlowSpecification>(out.node->flows->items[0]));
  EXPECT_EQ(getText(*out.node), text);

  // A type with requires modes looks for no modes section.
  Lexing both{"thread T requires modes none; modes n : mode; end T;"};
  auto failed = run(both, readType);
  // The modes section is in its usual place and well formed, yet it is not taken: after requires
  // modes the reader goes on past it and fails at column 31, where modes starts.
  ASSERT_TRUE(failed.failure);
  EXPECT_EQ(*failed.failure, "Expecting keyword 'end' at line 1, column 31 but is 'modes n : mode; end T;'");
}

TEST(ComponentType, RefinementOnlyWithExtends) {
  // The two inputs of this test differ in the extends clause and in the names, so the outcome
  // shows that the clause is what lets a feature be refined.
  Lexing extended{"system S2 extends S1 features p : refined to in data port; end S2;"};
  auto ok = run(extended, readType);
  ASSERT_TRUE(ok.node) << *ok.failure;
  // The items are held as general nodes, so the cast is needed to reach the flag, and the null
  // check below also proves the kind.
  const auto* f = common::parser::dynCast<Feature>(ok.node->features->items[0]);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->refinedTo);

  Lexing plain{"system S1 features p : refined to in data port; end S1;"};
  auto failed = run(plain, readType);
  ASSERT_TRUE(failed.failure);
  // Without extends the words "refined to" are not looked for at all. The reader expects the start
  // of an ordinary feature at column 24, right after the colon, and lists the keywords that may
  // stand there.
  EXPECT_EQ(*failed.failure,
            "Expecting one of keywords 'feature, prototype, data, event, parameter' at line 1, column 24 but is "
            "'refined to in data port; end S1;'");
}

TEST(ComponentType, PrototypeBindings) {
  // On a type the bindings belong to the extends clause; the same parentheses without extends make
  // the read fail at end, as the table of misplaced parts shows.
  Lexing extended{"system S extends T (p => data D) end S;"};
  auto ok = run(extended, readType);
  ASSERT_TRUE(ok.node) << *ok.failure;
  ASSERT_NE(ok.node->prototypeBindings, nullptr);
  // As with other nodes, the space in front belongs to the text of the bindings.
  EXPECT_EQ(getText(*ok.node->prototypeBindings), " (p => data D)");

  // After an implementation name the bindings are read without extends.
  Lexing impl{"system implementation S.I (p => data D) end S.I;"};
  auto withBindings = run(impl, readType);
  ASSERT_TRUE(withBindings.node) << *withBindings.failure;
  EXPECT_NE(withBindings.node->prototypeBindings, nullptr);
  // Bindings may thus be set while the extension is null, so code must not infer the one from the
  // other.
  EXPECT_EQ(withBindings.node->extension, nullptr);
}

// Annexes come last. Once one has been read the reader looks for no further section, so the
// properties that follow are met where end is wanted, at column 29.
TEST(ComponentType, AnnexBeforePropertiesFailsAtEnd) {
  Lexing lexing{"system S annex A {** x **}; properties none; end S;"};
  auto out = run(lexing, readType);
  ASSERT_TRUE(out.failure);
  EXPECT_EQ(*out.failure, "Expecting keyword 'end' at line 1, column 29 but is 'properties none; end S;'");
}

}  // namespace
