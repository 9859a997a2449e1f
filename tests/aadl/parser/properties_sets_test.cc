// Property sets and their declarations: type declarations, constants, definitions, the
// order of with declarations, declarations and annexes; whole models with properties.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/properties.h"
#include "properties_test_support.h"
#include "support/parsing.h"

using namespace aadl::parser;
using common::parser::getChildren;
using common::parser::getText;
using common::parser::shortenText;
using properties_test::Case;
using properties_test::Failure;
using properties_test::run;
using test_support::Lexing;

namespace {

// Gives the shape table and the failure table of the next test the same reader.
const PropertySet* readSet(AadlLexer& l) { return readPropertySet(l); }

TEST(PropertySet, Layout) {
  // The clauses come in a fixed order: with clauses, declarations, annexes, then end. Keywords
  // match in any case but only as whole words, so Ending_Time is a declaration name although it
  // begins with "End". The name after end is kept as written and not compared, so S may close with
  // T.
  const Case cases[] = {
      {"empty", "property set Empty is end Empty;",
       "PropertySet(k'property' k'set' ElementIdentifier(i'Empty') k'is' k'end' ElementReference(i'Empty') ';')"},
      {"with, declaration, annex", "property set S is with A, B; with C; X : aadlboolean applies to (all); "
       "annex a {** x **}; end S;",
       "PropertySet(k'property' k'set' ElementIdentifier(i'S') k'is' ImportDeclaration(k'with' PackageReference(i'A') "
       "',' PackageReference(i'B') ';') ImportDeclaration(k'with' PackageReference(i'C') ';') "
       "PropertyDeclaration(ElementIdentifier(i'X') ':' PropertyDefinitionDeclaration(AadlBooleanType(k'aadlboolean') "
       "k'applies' k'to' '(' PropertyOwner(k'all') ')' ';')) AnnexSubclause(k'annex' ElementIdentifier(i'a') '{**' "
       "RawAnnexContentNode() '**}' ';') k'end' ElementReference(i'S') ';')"},
      {"words in any case", "PROPERTY Set S IS Ending_Time : aadlboolean applies to (all); Annex a {** **}; END S;",
       "PropertySet(k'PROPERTY' k'Set' ElementIdentifier(i'S') k'IS' PropertyDeclaration(ElementIdentifier("
       "i'Ending_Time') ':' PropertyDefinitionDeclaration(AadlBooleanType(k'aadlboolean') k'applies' k'to' '(' "
       "PropertyOwner(k'all') ')' ';')) AnnexSubclause(k'Annex' ElementIdentifier(i'a') '{**' RawAnnexContentNode() "
       "'**}' ';') k'END' ElementReference(i'S') ';')"},
      {"end name not compared", "property set S is end T;",
       "PropertySet(k'property' k'set' ElementIdentifier(i'S') k'is' k'end' ElementReference(i'T') ';')"},
  };
  properties_test::expectShapes(cases, readSet);

  Lexing l("property set S is with A, B; with C; X : aadlboolean applies to (all); annex a {** x **}; end S;");
  const PropertySet* s = readPropertySet(*l);
  // fullName gives the lower-case form, "s" for S and "x" for X, while the shapes above keep the
  // spelling of the source. Code that looks a name up has to use the lower-case form.
  EXPECT_EQ(s->name->fullName(), "s");
  // The count is one per with clause, not per package: "with A, B;" is a single import with two
  // references, and "with C;" is the second.
  ASSERT_EQ(s->imports.size(), 2u);
  EXPECT_EQ(s->imports[0]->references.size(), 2u);
  ASSERT_EQ(s->declarations.size(), 1u);
  EXPECT_EQ(s->declarations[0]->name->fullName(), "x");
  ASSERT_EQ(s->annexes.size(), 1u);
  EXPECT_EQ(common::parser::getName(*s), s->name);
  EXPECT_TRUE(common::parser::toDebugString(*s).starts_with("PropertySet(children=["));

  // The message shows how far the reader had got. After a declaration, "with" is tried as the name
  // of another one and fails as an identifier at column 53. After an annex no declaration can
  // start, so X fails where "end" is expected. Input that stops after "is" also asks for "end",
  // since an empty set is allowed.
  const Failure failures[] = {
      {"with after a declaration", "property set S is X : aadlboolean applies to (all); with A; end S;",
       "Expecting identifier at line 1, column 53 but is 'with'"},
      {"declaration after an annex", "property set S is annex a {** **}; X : aadlboolean applies to (all); end S;",
       "Expecting keyword 'end' at line 1, column 36 but is 'X : aadlboolean applies to (all); end S;'"},
      {"no set", "property S is end S;", "Expecting keyword 'set' at line 1, column 10 but is 'S is end S;'"},
      {"no is", "property set S end S;", "Expecting keyword 'is' at line 1, column 16 but is 'end S;'"},
      {"keyword name", "property set type is end type;", "Expecting identifier at line 1, column 14 but is 'type'"},
      {"end of input", "property set S is", "Expecting keyword 'end' at line 1, column 18 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, readSet);
}

TEST(PropertyDeclaration, Bodies) {
  // One word after the colon selects the body: "type" gives a type declaration, "constant" a
  // constant, and otherwise a definition is read, with its optional inherit, list and default. In
  // the owner list, {emv2}**error type is an annex identifier followed by the keyword type; in
  // {x}**processor the keyword is itself the name after the stars.
  const Case cases[] = {
      {"definition of a named type", "Period : Time applies to (thread);",
       "PropertyDeclaration(ElementIdentifier(i'Period') ':' PropertyDefinitionDeclaration(ValueReference(i'Time') "
       "k'applies' k'to' '(' PropertyOwner(k'thread') ')' ';'))"},
      {"integer applying to all", "Max : aadlinteger applies to (all);",
       "PropertyDeclaration(ElementIdentifier(i'Max') ':' PropertyDefinitionDeclaration(NumberType(k'aadlinteger') "
       "k'applies' k'to' '(' PropertyOwner(k'all') ')' ';'))"},
      {"inherit list with default", "Rates : inherit list of Time => (1 ms, 2 ms) applies to (thread, process);",
       "PropertyDeclaration(ElementIdentifier(i'Rates') ':' PropertyDefinitionDeclaration(k'inherit' k'list' k'of' "
       "ValueReference(i'Time') '=>' PropertyValueList('(' NumericLiteralWithUnit(IntegerLiteral(n'1') "
       "ElementReference(i'ms')) ',' NumericLiteralWithUnit(IntegerLiteral(n'2') ElementReference(i'ms')) ')') "
       "k'applies' k'to' '(' PropertyOwner(k'thread') ',' PropertyOwner(k'process') ')' ';'))"},
      {"list of list", "M : list of list of aadlreal applies to (all);",
       "PropertyDeclaration(ElementIdentifier(i'M') ':' PropertyDefinitionDeclaration(k'list' k'of' k'list' k'of' "
       "NumberType(k'aadlreal') k'applies' k'to' '(' PropertyOwner(k'all') ')' ';'))"},
      {"constant", "Pi : constant aadlreal => 3.14;",
       "PropertyDeclaration(ElementIdentifier(i'Pi') ':' PropertyConstant(k'constant' NumberType(k'aadlreal') '=>' "
       "NumericLiteralWithUnit(RealLiteral(n'3' '.' n'14')) ';'))"},
      {"list constant", "L : constant list of aadlinteger => (1);",
       "PropertyDeclaration(ElementIdentifier(i'L') ':' PropertyConstant(k'constant' k'list' k'of' "
       "NumberType(k'aadlinteger') '=>' PropertyValueList('(' NumericLiteralWithUnit(IntegerLiteral(n'1')) ')') ';'))"},
      {"type declaration", "Time : type aadlinteger units Time_Units;",
       "PropertyDeclaration(ElementIdentifier(i'Time') ':' PropertyTypeDeclaration(k'type' NumberType(k'aadlinteger' "
       "k'units' ComponentReference(i'Time_Units')) ';'))"},
      {"annex owner", "E : aadlboolean applies to ({emv2}**error type, {x}**processor);",
       "PropertyDeclaration(ElementIdentifier(i'E') ':' PropertyDefinitionDeclaration(AadlBooleanType(k'aadlboolean') "
       "k'applies' k'to' '(' PropertyOwner(AnnexIdentifier('{' i'emv2' '}' '**' i'error') k'type') ',' "
       "PropertyOwner(AnnexIdentifier('{' i'x' '}' '**' k'processor')) ')' ';'))"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readPropertyDeclaration(l); });

  Lexing l("Rates : inherit list of Time => (1 ms, 2 ms) applies to (thread, process);");
  const auto* d = readPropertyDeclaration(*l);
  // The body hangs on part under a general type, so it has to be cast before its own fields can be
  // reached. The cast gives null for another kind of body, which the assertion stops before the
  // fields are used.
  const auto* def = common::parser::dynCast<PropertyDefinitionDeclaration>(d->part);
  ASSERT_TRUE(def);
  // The flag records that "list of" was written. The designator is then the element type, here the
  // reference to Time, and the default is a value list of two entries.
  EXPECT_TRUE(def->multiple);
  EXPECT_TRUE(isa<ValueReference>(def->designator));
  EXPECT_TRUE(isa<PropertyValueList>(def->propertyValue));
  EXPECT_EQ(def->owners.size(), 2u);

  Lexing m("Max : aadlinteger applies to (all);");
  const auto* plain = common::parser::dynCast<PropertyDefinitionDeclaration>(readPropertyDeclaration(*m)->part);
  // Without "list of" the flag is false, and without "=>" the default is null. The word all still
  // counts as one owner, so the owner list has one entry and is not empty.
  EXPECT_FALSE(plain->multiple);
  EXPECT_EQ(plain->propertyValue, nullptr);
  ASSERT_EQ(plain->owners.size(), 1u);

  Lexing c("Pi : constant aadlreal => 3.14;");
  const auto* constant = common::parser::dynCast<PropertyConstant>(readPropertyDeclaration(*c)->part);
  EXPECT_FALSE(constant->multiple);
  EXPECT_TRUE(isa<NumberType>(constant->designator));
  // A number used as a property value is wrapped in a NumericLiteralWithUnit even when it has no
  // unit, as with 3.14 here.
  EXPECT_TRUE(isa<NumericLiteralWithUnit>(constant->propertyValue));

  // Whether a value list is accepted depends on the declared type: "(1)" is read for "list of
  // aadlinteger" in the table above, but for a plain aadlinteger it fails at its parenthesis,
  // column 29. A definition cannot do without its "applies to" and the parentheses around the
  // owners.
  const Failure failures[] = {
      {"number body", "X : 42;",
       "Expecting 'type', 'constant', 'inherit', a type declaration or constant identifier at line 1, column 5 but "
       "is '42;'"},
      {"no colon", "X aadlboolean;", "Expecting : at line 1, column 3 but is 'aadlboolean;'"},
      {"constant without =>", "S : constant aadlstring \"x\";", "Expecting => at line 1, column 25 but is '\"x\";'"},
      // Without "=>" a number after a number type is read as the start of its range.
      {"real constant without =>", "Pi : constant aadlreal 3.14;", "Expecting .. at line 1, column 28 but is ';'"},
      {"no applies", "X : aadlboolean;", "Expecting keyword 'applies' at line 1, column 16 but is ';'"},
      {"applies without to", "X : aadlboolean applies (all);",
       "Expecting keyword 'to' at line 1, column 25 but is '(all);'"},
      {"no owner parenthesis", "X : aadlboolean applies to all;", "Expecting ( at line 1, column 28 but is 'all;'"},
      {"owner list not closed", "X : aadlboolean applies to (all;", "Expecting ) at line 1, column 32 but is ';'"},
      {"list without of", "X : list aadlboolean applies to (all);",
       "Expecting keyword 'of' at line 1, column 10 but is 'aadlboolean applies to (all);'"},
      {"list value for a single constant", "X : constant aadlinteger => (1);",
       "Expecting Property expression at line 1, column 29 but is '(1);'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& lx) { return readPropertyDeclaration(lx); });

  // A body without its ";" still gives its node; the error is recorded.
  Lexing missing("T : type aadlboolean\nU : type aadlstring;");
  auto out = run(missing, [](AadlLexer& lx) { return readPropertyDeclaration(lx); });
  ASSERT_TRUE(out.node);
  EXPECT_EQ(properties_test::errorLines(out.errors), "Missing ; before line 2\n");
  EXPECT_TRUE(isa<common::parser::ErrorNode>(getChildren(*out.node->part).back()));
  EXPECT_EQ(out.rest, "U : type aadlstring;");
}

// Binary mode keeps carriage returns as they are in the file, which the byte comparison of the
// CRLF fixture needs. A file that cannot be opened gives an empty string and no error, so callers
// have to notice that themselves.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(BRENHOLD_TEST_DATA) + "/aadl/properties/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whole files: every text parses without a recorded error and gives its bytes back.
TEST(PropertyModels, FixturesParse) {
  struct Model {
    std::string_view file;
    std::size_t items;
  };
  // The number is the count of top-level items in the file, so it has to change when a package or
  // property set is added to a fixture or removed from it.
  const Model models[] = {{"timing_properties.aadl", 1}, {"associations.aadl", 2}, {"crlf_properties.aadl", 1}};
  for (const Model& m : models) {
    SCOPED_TRACE(m.file);
    std::string text = readFixture(std::string(m.file));
    // An unopened fixture reads as empty text; stopping here names the real cause instead of a
    // wrong item count.
    ASSERT_FALSE(text.empty());
    auto parsed = test_support::parseText(text);
    ASSERT_TRUE(parsed->spec()) << parsed->errorText();
    EXPECT_EQ(parsed->errorText(), "");
    EXPECT_EQ(parsed->spec()->items.size(), m.items);
    // Comparing with the source text covers spaces, comments and line ends, which the item count
    // would not show.
    EXPECT_EQ(getText(*parsed->spec()), text);
  }
}

TEST(PropertyModels, PropertySetContents) {
  auto parsed = test_support::parseText(readFixture("timing_properties.aadl"));
  ASSERT_TRUE(parsed->spec()) << parsed->errorText();
  const auto* set = common::parser::dynCast<PropertySet>(parsed->spec()->items[0]);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->name->fullName(), "timing_properties");
  EXPECT_EQ(set->imports.size(), 1u);
  EXPECT_EQ(set->annexes.size(), 1u);
  // Each isa result adds 0 or 1, so one pass sorts the declarations by the kind of their body. The
  // expected counts, 7, 3 and 8, describe the fixture and must be changed together with it.
  std::size_t types = 0, constants = 0, definitions = 0;
  for (const PropertyDeclaration* d : set->declarations) {
    types += isa<PropertyTypeDeclaration>(d->part);
    constants += isa<PropertyConstant>(d->part);
    definitions += isa<PropertyDefinitionDeclaration>(d->part);
  }
  EXPECT_EQ(types, 7u);
  EXPECT_EQ(constants, 3u);
  EXPECT_EQ(definitions, 8u);
}

// Each wider form files in the identifier index the very entries that a narrow form in its
// place files: computed terms, signed constants, annex paths and owners of several words
// hold no named element.
TEST(PropertyModels, WiderFormsFileWhatNarrowFormsFile) {
  // Both forms have to name the same elements; the wide one only adds the syntax under test, such
  // as a sign, a compute call or an annex path.
  struct Pair {
    std::string_view name, wide, narrow;
    bool declaration = false;  // a declaration of the property set, else an association
  };
  const Pair pairs[] = {
      {"computed term", "P => compute (f);", "P => f;"},
      {"signed constants", "P => -Max .. +PS::Max delta -PS::Step;", "P => Max .. PS::Max delta PS::Step;"},
      {"annex path", "P => 1 applies to a.b annex EMV2 {** x **}, a annex E {** {** y **} **};",
       "P => 1 applies to a.b, a;"},
      {"owners", "X : aadlboolean applies to (end to end flow, internal feature, property set);",
       "X : aadlboolean applies to (flow, feature, set);", true},
      {"signed constant", "C : constant aadlinteger => -Max;", "C : constant aadlinteger => Max;", true},
      {"computed default", "R : aadlreal => compute (r) applies to (all);", "R : aadlreal => r applies to (all);",
       true},
  };
  // The association goes in twice, in the braces of subcomponent a and in the properties section
  // of the implementation, so one pair covers both places. The declaration goes into the property
  // set PS behind the package.
  auto model = [](std::string_view association, std::string_view declaration) {
    return "package P\npublic\n  system S\n  end S;\n  system implementation S.impl\n  subcomponents\n"
           "    a : system S { " + std::string(association) + " };\n  properties\n    " + std::string(association) +
           "\n  end S.impl;\nend P;\nproperty set PS is\n  " + std::string(declaration) + "\nend PS;\n";
  };
  // An entry becomes its key and the kind name of its node. The two parses build separate nodes,
  // often at different offsets, so addresses or positions could not be compared.
  auto entries = [](const test_support::Parsed& parsed) {
    std::string lines;
    parsed.context.identifierIndex().forEach([&](std::string_view key, const auto& value) {
      lines.append(key).append(" ").append(common::parser::kindName(value.node->kind)).append("\n");
    });
    return lines;
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    // The form under test fills its own slot and a fixed, plain Q fills the other. The wide and
    // narrow models therefore differ in the form alone, and a difference between their indexes
    // must come from it.
    auto whole = [&](std::string_view form) {
      return p.declaration ? model("Q => 1;", form) : model(form, "Q : aadlboolean applies to (all);");
    };
    const std::string wide = whole(p.wide), narrow = whole(p.narrow);
    auto w = test_support::parseText(wide);
    auto n = test_support::parseText(narrow);
    ASSERT_TRUE(w->spec()) << w->errorText();
    ASSERT_TRUE(n->spec()) << n->errorText();
    EXPECT_EQ(w->errorText(), "");
    EXPECT_EQ(getText(*w->spec()), wide);
    // Two empty indexes would also be equal. Finding the subcomponent a under its lower-case path
    // shows that the index was filled before the two lists are compared.
    EXPECT_NE(entries(*n).find("p::s.impl.a Sub"), std::string::npos);
    // The comparison covers the whole text, so an extra, missing or reordered entry fails, as does
    // the same key filed for another kind of node.
    EXPECT_EQ(entries(*w), entries(*n));
  }
}

// An annex path in the property list of a Behavior Annex variable is read inside the body of
// that annex, which still ends at its own closer afterwards: a comment on its last line stops
// there.
TEST(PropertyModels, AnnexPathInsideABehaviorAnnex) {
  // The text has two places where a closer could be mistaken. The one after y ends only the inner
  // annex E, and the reader must then go on to the states of the outer body. The other stands
  // behind "--" on the last line; if the comment ran to the end of the line it would swallow the
  // closer, and the thread's end would be read as annex content.
  const std::string text =
      "package P\npublic\n  thread T\n  annex behavior_specification {**\n    variables\n"
      "      v : Base_Types::Integer { Prop => \"a\" applies to x annex E {** y **}; };\n    states\n"
      "      s : initial complete final state; -- the last state **};\n  end T;\nend P;\n";
  auto parsed = test_support::parseText(text);
  ASSERT_TRUE(parsed->spec()) << parsed->errorText();
  EXPECT_EQ(parsed->errorText(), "");
  EXPECT_EQ(getText(*parsed->spec()), text);
  // State s is declared after the inner annex, so its entry shows that the body was read on past
  // the first closer and that its names were filed under the thread and the annex.
  EXPECT_TRUE(parsed->context.identifierIndex().find("p::t.behavior_specification.s"));
}

TEST(PropertyModels, AssociationsInAModel) {
  auto parsed = test_support::parseText(readFixture("associations.aadl"));
  ASSERT_TRUE(parsed->spec()) << parsed->errorText();
  // The package is the second of the two items in this fixture, hence index 1. The cast gives null
  // if that order changes, and the assertion stops the test there.
  const auto* package = common::parser::dynCast<Package>(parsed->spec()->items[1]);
  ASSERT_TRUE(package);
  ASSERT_TRUE(package->properties);
  // The outer properties is the section of the package, which can be null, and the inner one is
  // the list of associations in it.
  ASSERT_EQ(package->properties->properties.size(), 2u);
  const auto* first = common::parser::dynCast<BasicPropertyAssociation>(package->properties->properties[0]);
  ASSERT_TRUE(first);
  // Shortening evens out the space between number and unit, so the check does not depend on the
  // layout of the fixture.
  EXPECT_EQ(shortenText(*first->propertyValue), "10 ms");
}

}  // namespace
