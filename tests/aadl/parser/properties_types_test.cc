// Property types, type designators, owners and annex identifiers, units and enumeration
// types, and record types.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/properties.h"
#include "properties_test_support.h"

using namespace aadl::parser;
using common::parser::getPosition;
using common::parser::getText;
using common::parser::Position;
using common::parser::shortenText;
using properties_test::Case;
using properties_test::Failure;
using properties_test::run;
using testing_support::Lexing;

namespace {

// Returns the base Node type, so the table runners can take this one reader whichever concrete
// type node comes back. The owner failures further down go through it too, because they need the
// parenthesised list around an owner.
const Node* readType(AadlLexer& l) { return readPropertyType(l); }

// Pins the tree built for the type forms. Each row also goes through the runner's lossless check,
// so a token dropped from the tree would fail even if the drawn shape looked right.
TEST(PropertyType, Forms) {
  // The optional fourth field is the text left unread; without it the row claims the whole input
  // was consumed. In a range the sign is a leaf beside the bound: "-1.5" draws as '-' followed by
  // RealLiteral(n'1' '.' n'5'). A constant bound of an integer range may carry a unit ("Max ms"),
  // while in "aadlreal Low .. High ms" the reader stops after High and leaves "ms". "range of
  // aadlboolean" does not fail: it gives an empty NumberType and leaves the word unread.
  const Case cases[] = {
      {"boolean", "aadlboolean", "AadlBooleanType(k'aadlboolean')"},
      {"string", "AadlString;", "AadlStringType(k'AadlString')", ";"},
      {"real alone", "aadlreal", "NumberType(k'aadlreal')"},
      {"integer range and units name", "aadlinteger 0 .. 10 units Time_Units",
       "NumberType(k'aadlinteger' IntegerRange(IntegerLiteral(n'0') '..' IntegerLiteral(n'10')) k'units' "
       "ComponentReference(i'Time_Units'))"},
      {"qualified units name", "aadlinteger units AADL_Project::Time_Units",
       "NumberType(k'aadlinteger' k'units' ComponentReference(i'AADL_Project' '::' i'Time_Units'))"},
      {"signed real range", "aadlreal -1.5 .. +1.5",
       "NumberType(k'aadlreal' RealRange('-' RealLiteral(n'1' '.' n'5') '..' '+' RealLiteral(n'1' '.' n'5')))"},
      {"constant bounds", "aadlinteger -Max_Prio .. Max_Prio",
       "NumberType(k'aadlinteger' IntegerRange('-' i'Max_Prio' '..' i'Max_Prio'))"},
      {"integer bounds with units", "aadlinteger 0 ms .. Max ms",
       "NumberType(k'aadlinteger' IntegerRange(IntegerLiteral(n'0') i'ms' '..' i'Max' i'ms'))"},
      {"real bounds with units", "aadlreal 0.0 ms .. 1.5 ms",
       "NumberType(k'aadlreal' RealRange(RealLiteral(n'0' '.' n'0') i'ms' '..' RealLiteral(n'1' '.' n'5') i'ms'))"},
      {"a real constant bound takes no unit", "aadlreal Low .. High ms",
       "NumberType(k'aadlreal' RealRange(i'Low' '..' i'High'))", "ms"},
      {"inline units list", "aadlinteger units (ms, sec => ms * 1000)",
       "NumberType(k'aadlinteger' k'units' UnitsList('(' UnitDeclaration(ElementIdentifier(i'ms')) ',' "
       "UnitDeclaration(ElementIdentifier(i'sec') '=>' ElementReference(i'ms') '*' IntegerLiteral(n'1000')) ')'))"},
      {"range of a number type", "range of aadlinteger 1 .. 5",
       "RangeType(k'range' k'of' NumberType(k'aadlinteger' IntegerRange(IntegerLiteral(n'1') '..' "
       "IntegerLiteral(n'5'))))"},
      {"range of a name", "range of Integer_Type", "RangeType(k'range' k'of' i'Integer_Type')"},
      {"range of a qualified name", "range of Base_Types::Integer",
       "RangeType(k'range' k'of' ValueReference(i'Base_Types' '::' i'Integer'))"},
      {"qualified constant bounds", "aadlreal 0.0 W .. Props::Max units Props::Power_Units",
       "NumberType(k'aadlreal' RealRange(RealLiteral(n'0' '.' n'0') i'W' '..' ValueReference(i'Props' '::' i'Max')) "
       "k'units' ComponentReference(i'Props' '::' i'Power_Units'))"},
      {"qualified integer bounds with units", "aadlinteger -P::Low ms .. P::High ms",
       "NumberType(k'aadlinteger' IntegerRange('-' ValueReference(i'P' '::' i'Low') i'ms' '..' ValueReference(i'P' "
       "'::' i'High') i'ms'))"},
      {"range of no number type", "range of aadlboolean", "RangeType(k'range' k'of' NumberType())", "aadlboolean"},
      {"classifier alone", "classifier;", "ClassifierType(k'classifier')", ";"},
      {"classifier owners", "classifier (processor, virtual processor)",
       "ClassifierType(k'classifier' '(' PropertyOwner(k'processor') ',' PropertyOwner(k'virtual' k'processor') ')')"},
      {"reference with no owner", "reference ( )", "ReferenceType(k'reference' '(' PropertyOwner() ')')"},
      {"reference owners", "reference (port connection, {emv2}**error type)",
       "ReferenceType(k'reference' '(' PropertyOwner(k'port' i'connection') ',' PropertyOwner(AnnexIdentifier('{' "
       "i'emv2' '}' '**' i'error') k'type') ')')"},
      {"enumeration", "enumeration (Low, Medium, High)",
       "EnumerationType(k'enumeration' '(' EnumerationElement(ElementIdentifier(i'Low')) ',' "
       "EnumerationElement(ElementIdentifier(i'Medium')) ',' EnumerationElement(ElementIdentifier(i'High')) ')')"},
      {"units type", "units ( ms )", "UnitsType(k'units' UnitsList('(' UnitDeclaration(ElementIdentifier(i'ms')) ')'))"},
      {"record type", "record ( a : aadlboolean; )",
       "RecordType(k'record' '(' RecordFieldDeclaration(ElementIdentifier(i'a') ':' AadlBooleanType(k'aadlboolean') "
       "';') ')')"},
  };
  // The runner gives each row its own lexing, so no reader state passes from one row to the next.
  properties_test::expectShapes(cases, readType);
}

// A node without children has no token to take its position from. This test fixes the rule the
// shapes cannot show: it takes the position of the next token, the one that was not read.
TEST(PropertyType, EmptyNodesKeepAPosition) {
  Lexing range("range of\n  aadlboolean");
  const auto* r = readRangeType(*range);
  // The number type is the last child, after the words "range" and "of". It is empty here because
  // aadlboolean is not a number type.
  const Node* number = r->children.back();
  EXPECT_EQ(getPosition(*number), (Position{11, 2, 3}));
  EXPECT_EQ(getText(*number), "");

  // The children are the word, "(", the empty owner and ")", so index 2 is the owner. It takes the
  // place of ")", which is at offset 12 and therefore column 13.
  Lexing reference("reference ( )");
  const auto* t = readReferenceType(*reference);
  EXPECT_EQ(getPosition(*t->children[2]), (Position{12, 1, 13}));
}

// Columns count from 1 and point at the token that could not be accepted, not at the start of the
// construct.
TEST(PropertyType, Failures) {
  // In "aadlreal 0 .. 10" the real bound has read "0" and wants its decimal point; the ".." at
  // column 12 is not split into one, so the message asks for '.' and not for "..". In "classifier
  // (a::b.c.d)" the owner ends after one implementation name, so the second dot at column 19 meets
  // a list that expects ")". At the end of the text the column is one past the last character:
  // "aadlinteger 0 .. P::" has 20 characters and reports column 21.
  const Failure failures[] = {
      {"misspelt word",
       "aadlbolean",
       "Expecting one of keywords 'aadlboolean, aadlstring, aadlreal, aadlinteger, enumeration, units, range, "
       "classifier, reference, record' at line 1, column 1 but is 'aadlbolean'"},
      {"range without of", "range aadlinteger", "Expecting keyword 'of' at line 1, column 7 but is 'aadlinteger'"},
      {"no range dots", "aadlinteger 1 10", "Expecting .. at line 1, column 15 but is '10'"},
      {"integer bound missing", "aadlinteger 1 .. ;", "Expecting number at line 1, column 18 but is ';'"},
      {"integer bound for a real", "aadlreal 0 .. 10", "Expecting '.' at line 1, column 12 but is '.. 10'"},
      {"owner list not closed", "classifier (thread;", "Expecting ) at line 1, column 19 but is ';'"},
      {"owner with a second dot", "classifier (a::b.c.d)", "Expecting ) at line 1, column 19 but is '.d)'"},
      {"qualified bound with trailing ::", "aadlinteger 0 .. P::", "Expecting identifier at line 1, column 21 but is 'EOF'"},
      {"annex identifier without }", "reference ({emv2 x)", "Expecting } at line 1, column 18 but is 'x)'"},
      {"annex identifier without **", "reference ({emv2} x)", "Expecting ** at line 1, column 19 but is 'x)'"},
      {"annex identifier without word", "reference ({emv2}** )", "Expecting identifier at line 1, column 21 but is ')'"},
      {"units neither name nor list", "aadlreal units ;", "Expecting ( at line 1, column 16 but is ';'"},
  };
  // The runner compares whole messages, so a change in wording, column or quoted text breaks these
  // rows.
  properties_test::expectFailures(failures, readType);
}

// A designator may be a plain name, so a word that starts no type is not an error here.
// "aadlbolean" becomes a ValueReference, although the property type reader rejects the same input
// with its list of keywords.
TEST(PropertyTypeDesignator, NamesOrTypes) {
  const Case cases[] = {
      {"named type", "Time", "ValueReference(i'Time')"},
      {"qualified named type", "AADL_Project::Time_Units", "ValueReference(i'AADL_Project' '::' i'Time_Units')"},
      {"misspelt word is a name", "aadlbolean", "ValueReference(i'aadlbolean')"},
      {"inline type", "aadlstring", "AadlStringType(k'aadlstring')"},
  };
  // The lambda fixes the reader to a single lexer argument, which is how the runner calls it.
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readPropertyTypeDesignator(l); });
}

// An owner is a run of words, a classifier reference, or an annex identifier with words after it.
// The reader takes as much as belongs to one owner and leaves the rest to its caller, so the
// fourth field matters most in these rows.
TEST(PropertyOwner, Words) {
  // "processor" and "features" begin with the shorter words "process" and "feature" and must still
  // be read whole. An owner may come out empty, as for "features" or the empty text, without a
  // failure. The word "sink" is accepted after an annex identifier but not after "flow", where it
  // stays unread. The comma belongs to the list, so "pkg::T, pkg::T.i, T.i)" yields only its first
  // classifier.
  const Case cases[] = {
      {"all", "all)", "PropertyOwner(k'all')", ")"},
      {"two keywords", "thread group,", "PropertyOwner(k'thread' k'group')", ","},
      {"keyword and name", "port connection", "PropertyOwner(k'port' i'connection')"},
      {"processor whole", "processor)", "PropertyOwner(k'processor')", ")"},
      {"annex with keyword", "{x}**processor", "PropertyOwner(AnnexIdentifier('{' i'x' '}' '**' k'processor'))"},
      {"annex with longer keyword", "{x}**features", "PropertyOwner(AnnexIdentifier('{' i'x' '}' '**' k'features'))"},
      {"annex then words", "{emv2}**error type",
       "PropertyOwner(AnnexIdentifier('{' i'emv2' '}' '**' i'error') k'type')"},
      {"stops at a non-owner keyword", "features", "PropertyOwner()", "features"},
      // A classifier, qualified or with its implementation name.
      {"qualified classifiers", "pkg::T, pkg::T.i, T.i)", "PropertyOwner(ComponentReference(i'pkg' '::' i'T'))",
       ", pkg::T.i, T.i)"},
      {"implementation", "pkg :: T . i)", "PropertyOwner(ComponentReference(i'pkg' '::' i'T' '.' i'i'))", ")"},
      {"annex sink", "{emv2}**error sink",
       "PropertyOwner(AnnexIdentifier('{' i'emv2' '}' '**' i'error') k'sink')"},
      {"sink outside an annex name", "flow sink", "PropertyOwner(k'flow')", "sink"},
      {"empty at the end", "", "PropertyOwner()"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readPropertyOwner(l); });

  // The shape draws a keyword as it was spelt, so it cannot tell which keyword was recognised.
  // This checks the keyword itself, with a capital letter in the input.
  Lexing l("{x}**Processor");
  const AnnexIdentifier* a = readAnnexIdentifier(*l);
  // The five children are "{", the name, "}", "**" and the word. The assertion guards the index 4
  // used next.
  ASSERT_EQ(a->children.size(), 5u);
  const auto* word = common::parser::dynCast<KeywordNode>(a->children[4]);
  ASSERT_TRUE(word);
  // Recognition ignores case while the value keeps the spelling of the source, which the lossless
  // text depends on.
  EXPECT_EQ(*word->keyword, kw::Processor);
  EXPECT_EQ(word->value(), "Processor");
}

// Every named element class of the AADL 2.2 meta model, written as an owner with a blank
// between its words, is read whole as one owner: the words that are reserved in the core
// language included (end to end flow, internal feature, property set ...).
TEST(PropertyOwner, NamedElementClassesOfTheMetaModel) {
  // Names are written with single blanks, because the loop below derives the expected number of
  // children from the blanks. The nested loops add 84 more, six kinds for each of 14 categories.
  std::vector<std::string> names = {
      // Classes of their own.
      "all", "named element", "namespace", "classifier", "type", "context", "classifier feature",
      "structural feature", "refinable element", "typed element", "behavioral feature", "modal element",
      "modal path", "feature classifier", "subcomponent type", "feature type", "directed feature", "mode feature",
      "flow feature", "flow element", "end to end flow element", "connection end", "feature connection end",
      "port connection end", "access connection end", "parameter connection end", "feature group connection end",
      "model unit", "aadl package", "package section", "public package section", "private package section",
      "package rename", "component type rename", "feature group type rename", "component classifier",
      "component type", "component implementation", "behaviored implementation", "feature group type",
      "subcomponent", "prototype", "component prototype", "feature group prototype", "feature prototype",
      "feature", "abstract feature", "port", "data port", "event port", "event data port", "feature group",
      "parameter", "access", "bus access", "data access", "subprogram access", "subprogram group access",
      "internal feature", "event source", "event data source", "processor feature", "port proxy",
      "subprogram proxy", "connection", "port connection", "access connection", "feature group connection",
      "feature connection", "parameter connection", "flow", "flow specification", "flow implementation",
      "end to end flow", "mode", "mode transition", "subprogram call sequence", "subprogram call",
      "annex library", "default annex library", "annex subclause", "default annex subclause", "property set",
      "property", "basic property", "property constant", "property type", "number type", "aadl boolean",
      "aadl string", "aadl integer", "aadl real", "enumeration type", "enumeration literal", "units type",
      "unit literal", "range type", "classifier type", "reference type", "record type", "list type",
      "modal property value"};
  // The classes of each component category.
  for (const char* category : {"abstract", "bus", "data", "device", "memory", "process", "processor", "subprogram",
                               "subprogram group", "system", "thread", "thread group", "virtual bus",
                               "virtual processor"})
    for (const char* kind : {"type", "implementation", "subcomponent", "prototype", "classifier", "subcomponent type"})
      names.push_back(std::string(category) + " " + kind);
  // The ")" put after each name stands for the end of an owner list. It must be the only text
  // left, which shows that the reader neither stopped early nor ran past the name.
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Lexing l(name + ")");
    // Going through run turns a thrown error into a failure message, so the report can show it
    // beside the name being tried.
    auto out = run(l, [](AadlLexer& lx) { return readPropertyOwner(lx); });
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(getText(*out.node), name);
    // One child per word: "end to end flow" has three blanks and so four children. This rules out
    // words that are merged into one token or grouped under a nested node.
    EXPECT_EQ(out.node->children.size(), static_cast<std::size_t>(std::count(name.begin(), name.end(), ' ') + 1));
    EXPECT_EQ(out.rest, ")");
  }

  // Words of no class name still end the owner where the list expects "," or ")".
  const Failure failures[] = {
      {"a section word", "classifier (end to end flows)", "Expecting ) at line 1, column 24 but is 'flows)'"},
      {"a flow kind", "reference (flow sink)", "Expecting ) at line 1, column 17 but is 'sink)'"},
      {"in modes", "reference (mode in modes)", "Expecting ) at line 1, column 17 but is 'in modes)'"},
      {"a reserved word in a qualified name", "classifier (aadl2::end to end flow)",
       "Expecting identifier at line 1, column 20 but is 'end'"},
  };
  // The property type reader is used because an owner alone would simply stop at the odd word. In
  // "classifier (end to end flows)" the owner takes "end to end", then the list finds "flows" at
  // column 24 where it wants ")". A qualified name fails inside the owner instead: after "aadl2::"
  // an identifier is required, and "end" is reserved.
  properties_test::expectFailures(failures, readType);
}

// Checks the typed fields of the node, which the drawn shapes do not show, and the two ways of
// getting its text back.
TEST(EnumerationType, Elements) {
  Lexing l("enumeration ( Low, -- between\n Medium, High )");
  const EnumerationType* e = readEnumerationType(*l);
  // The vector holds the elements alone; the commas and parentheses are found among the children.
  ASSERT_EQ(e->enums.size(), 3u);
  EXPECT_EQ(e->enums[0]->name->name->value(), "Low");
  // fullName gives the lower-case form, so "Medium" becomes "medium", while value on the line
  // above keeps the source spelling.
  EXPECT_EQ(e->enums[1]->name->fullName(), "medium");
  EXPECT_EQ(e->enums[2]->name->fullName(), "high");
  // Compares pointers: getName must return the element's own name node, not an equal one.
  EXPECT_EQ(common::parser::getName(*e->enums[2]), e->enums[2]->name);
  EXPECT_EQ(getText(*e), "enumeration ( Low, -- between\n Medium, High )");
  // The comment and the line break after "Low," shrink to a single blank here, while getText keeps
  // both.
  EXPECT_EQ(shortenText(*e), "enumeration ( Low, Medium, High )");

  // At least one element is needed, and a comma commits the reader to another, so "()" and "(a, )"
  // both fail for want of an identifier. When an identifier is expected and a reserved word stands
  // there, only that word is quoted ('in'); in the other rows the quote runs on, as in 'b)'.
  const Failure failures[] = {
      {"empty", "enumeration ()", "Expecting identifier at line 1, column 14 but is ')'"},
      {"trailing comma", "enumeration (a, )", "Expecting identifier at line 1, column 17 but is ')'"},
      {"no comma", "enumeration (a b)", "Expecting ) at line 1, column 16 but is 'b)'"},
      {"reserved words", "enumeration (in, out)", "Expecting identifier at line 1, column 14 but is 'in'"},
      {"no parenthesis", "enumeration a", "Expecting ( at line 1, column 13 but is 'a'"},
      {"end of input", "enumeration (a", "Expecting ) at line 1, column 15 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& lx) { return readEnumerationType(lx); });
}

// Shows how the first unit, which has no factor, is kept apart from the units defined by one. The
// reader does not resolve names: "min => sec * 60.0" is accepted although no unit "sec" is
// declared in the list.
TEST(UnitsType, Units) {
  Lexing l("units ( ps, ns => ps * 1000, us => ns * 1000, min => sec * 60.0, neg => ps * -2 )");
  const UnitsType* t = readUnitsType(*l);
  // Child 0 is the word "units" and child 1 the list, whose type is checked before its fields are
  // used.
  const auto* list = common::parser::dynCast<UnitsList>(t->children[1]);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->referenceUnit->name->fullName(), "ps");
  // The first unit has neither a reference nor a multiplier, so code that walks the units must
  // expect null in both fields.
  EXPECT_EQ(list->referenceUnit->referenceUnit, nullptr);
  EXPECT_EQ(list->referenceUnit->multiplier, nullptr);
  // Only ns, us, min and neg count as derived, so index 0 is "ns" and not the first unit written.
  ASSERT_EQ(list->derivedUnits.size(), 4u);
  EXPECT_EQ(list->derivedUnits[0]->referenceUnit->fullName(), "ps");
  EXPECT_EQ(shortenText(*list->derivedUnits[1]), "us => ns * 1000");
  // The multiplier may be a real or an integer literal, so its type must be tested before a cast.
  EXPECT_TRUE(isa<RealLiteral>(list->derivedUnits[2]->multiplier));
  // The sign of a multiplier belongs to the literal, unlike the sign of a range bound, which is a
  // separate child of the range. The cast relies on "-2" having no decimal point.
  EXPECT_EQ(static_cast<const IntegerLiteral*>(list->derivedUnits[3]->multiplier)->sign->value(), "-");

  // A list of one unit is valid: no derived units, and just "(", the declaration and ")" as
  // children.
  Lexing one("units ( ms )");
  const auto* single = common::parser::dynCast<UnitsList>(readUnitsType(*one)->children[1]);
  EXPECT_TRUE(single->derivedUnits.empty());
  EXPECT_EQ(single->children.size(), 3u);

  // The arrow is a single token, so "= >" with a blank inside is refused at the "=" in column 17.
  // Without a comma the list is taken to be over, which is why "ms sec" asks for ")".
  const Failure failures[] = {
      {"no star", "units ( ms, sec => ms 1000 )", "Expecting * at line 1, column 23 but is '1000 )'"},
      {"no arrow", "units ( ms, sec ms * 1000 )", "Expecting => at line 1, column 17 but is 'ms * 1000 )'"},
      {"arrow apart", "units ( ms, sec = > ms * 1000 )", "Expecting => at line 1, column 17 but is '= > ms * 1000 )'"},
      {"no comma", "units ( ms sec )", "Expecting ) at line 1, column 12 but is 'sec )'"},
      {"no multiplier", "units ( ms, s => ms * )", "Expecting number at line 1, column 23 but is ')'"},
      {"empty", "units ()", "Expecting identifier at line 1, column 8 but is ')'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& lx) { return readUnitsType(lx); });
}

// Covers the fields, their list flag, recovery from a missing ";" and the limit on nesting.
TEST(RecordType, Fields) {
  // Unlike an enumeration or a units list, a record may be empty. Repeated field names are
  // accepted, so uniqueness is not something this reader guarantees. "LIST" and "OF" are keywords
  // in any case and stay children of the field, beside the type.
  const Case cases[] = {
      {"empty", "record ( )", "RecordType(k'record' '(' ')')"},
      {"list field and named type", "record (Xs : LIST OF aadlinteger; T : Time;)",
       "RecordType(k'record' '(' RecordFieldDeclaration(ElementIdentifier(i'Xs') ':' k'LIST' k'OF' "
       "NumberType(k'aadlinteger') ';') RecordFieldDeclaration(ElementIdentifier(i'T') ':' ValueReference(i'Time') "
       "';') ')')"},
      {"nested record", "record (inner : record (x : aadlstring;);)",
       "RecordType(k'record' '(' RecordFieldDeclaration(ElementIdentifier(i'inner') ':' RecordType(k'record' '(' "
       "RecordFieldDeclaration(ElementIdentifier(i'x') ':' AadlStringType(k'aadlstring') ';') ')') ';') ')')"},
      {"same name twice", "record (a : aadlboolean; a : aadlboolean;)",
       "RecordType(k'record' '(' RecordFieldDeclaration(ElementIdentifier(i'a') ':' AadlBooleanType(k'aadlboolean') "
       "';') RecordFieldDeclaration(ElementIdentifier(i'a') ':' AadlBooleanType(k'aadlboolean') ';') ')')"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readRecordType(l); });

  Lexing l("record ( -- the fields\n  Xs : list of aadlreal;\n  B : aadlboolean;\n)");
  const RecordType* r = readRecordType(*l);
  ASSERT_EQ(r->recordFields.size(), 2u);
  // The flag tells a list field from a plain one. The type field holds the element type, so "list
  // of aadlreal" gives list true and a NumberType.
  EXPECT_TRUE(r->recordFields[0]->list);
  EXPECT_FALSE(r->recordFields[1]->list);
  EXPECT_TRUE(isa<NumberType>(r->recordFields[0]->type));
  EXPECT_EQ(r->recordFields[1]->name->fullName(), "b");
  EXPECT_EQ(getText(*r), "record ( -- the fields\n  Xs : list of aadlreal;\n  B : aadlboolean;\n)");
  EXPECT_EQ(shortenText(*r), "record ( Xs : list of aadlreal; B : aadlboolean; )");

  // A missing ";" is recorded and the next field is read.
  Lexing missing("record (a : aadlboolean\nb : aadlstring;)");
  // This input needs run, not a direct call, because the test looks at the recorded errors as well
  // as the node.
  auto out = run(missing, [](AadlLexer& lx) { return readRecordType(lx); });
  ASSERT_TRUE(out.node);
  // The next token is on a later line, so the message names that line instead of a column. The
  // error is recorded without a throw, and both fields survive.
  EXPECT_EQ(properties_test::errorLines(out.errors), "Missing ; before line 2\n");
  EXPECT_EQ(out.node->recordFields.size(), 2u);

  // A field must be named by an identifier, so the reserved word "range" fails at once. After a
  // complete field the reader accepts another field or ")", and the end of the text is reported as
  // a missing ")".
  const Failure failures[] = {
      {"no record word", "rec (a : aadlboolean;)", "Expecting keyword 'record' at line 1, column 1 but is 'rec (a : aadlboolean;)'"},
      {"no parenthesis", "record a", "Expecting ( at line 1, column 8 but is 'a'"},
      {"keyword field name", "record (range : aadlboolean;)", "Expecting identifier at line 1, column 9 but is 'range'"},
      {"no colon", "record (a aadlboolean;)", "Expecting : at line 1, column 11 but is 'aadlboolean;)'"},
      {"list without of", "record (a : list aadlboolean;)", "Expecting keyword 'of' at line 1, column 18 but is 'aadlboolean;)'"},
      {"end of input", "record (a : aadlboolean;", "Expecting ) at line 1, column 25 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& lx) { return readRecordType(lx); });

  // Records nest without bound in the grammar; the reader stops at the nesting limit.
  std::string deep;
  // Each piece opens a record as the type of the previous record's field, giving 5000 levels
  // against a limit of 1000. Nothing is ever closed, but the limit must be hit long before the end
  // of the text is.
  for (int i = 0; i < 5000; ++i) deep.append("record (f : ");
  Lexing d(deep);
  auto deepOut = run(d, [](AadlLexer& lx) { return readRecordType(lx); });
  ASSERT_FALSE(deepOut.node);
  // Only the start of the message is compared, so the position that stopped the reader is not
  // fixed by this test.
  EXPECT_TRUE(deepOut.failure->starts_with("Expecting at most 1000 levels of nesting")) << *deepOut.failure;
}

}  // namespace
