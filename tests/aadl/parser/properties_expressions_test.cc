// Model element paths and property values: lists, ranges, records, reference and
// classifier terms, booleans, strings, numbers with units and value references.
#include <gtest/gtest.h>

#include <string>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/properties.h"
#include "ba/parser/ba_lexer.h"
#include "properties_test_support.h"

using namespace aadl::parser;
using common::parser::getPosition;
using common::parser::getText;
using common::parser::Position;
using properties_test::Case;
using properties_test::Failure;
using properties_test::run;
using testing_support::Lexing;

namespace {

// The kind of a value depends on the text, so the tables take it as a plain Node and compare its
// shape. Tests that need fields call readPropertyValue themselves or cast the result with dynCast.
const Node* readValue(AadlLexer& l) { return readPropertyValue(l); }

// A path is a dotted name with optional indexes between the names, followed by closing indexes, an
// annex name after @, or an annex text. The rows show both where each index ends up in the tree
// and where the reader stops.
TEST(ModelElementPath, Forms) {
  // An index belongs to ModelReference only if a single dot and a name follow it. In "a[1].b" it
  // is inside the reference; in "a[1]..b" the two dots are no continuation, so the index closes
  // the path and "..b" is left for the range that may surround it. Closing indexes and an @ name
  // exclude each other: whichever comes first ends the path, and the other stays unread.
  const Case cases[] = {
      {"dotted", "a.b.c", "ModelElementPath(ModelReference(i'a' '.' i'b' '.' i'c'))"},
      {"annex name", "bhv @ ba1", "ModelElementPath(ModelReference(i'bhv') '@' ElementReference(i'ba1'))"},
      {"two index parts", "cells[1 .. n][2]",
       "ModelElementPath(ModelReference(i'cells') ArrayAccess('[' n'1' '..' i'n' ']') ArrayAccess('[' n'2' ']'))"},
      {"spaced index", "a [ 1 .. 3 ]", "ModelElementPath(ModelReference(i'a') ArrayAccess('[' n'1' '..' n'3' ']'))"},
      {"element of an array, then a name", "a[1].b",
       "ModelElementPath(ModelReference(i'a' ArrayAccess('[' n'1' ']') '.' i'b'))"},
      {"indexes between and after the names", "cores[0].runtimes [ 1 ] . p.q[2 .. n][3]",
       "ModelElementPath(ModelReference(i'cores' ArrayAccess('[' n'0' ']') '.' i'runtimes' ArrayAccess('[' n'1' ']') "
       "'.' i'p' '.' i'q') ArrayAccess('[' n'2' '..' i'n' ']') ArrayAccess('[' n'3' ']'))"},
      {"path ends before a range", "a[1]..b", "ModelElementPath(ModelReference(i'a') ArrayAccess('[' n'1' ']'))",
       "..b"},
      {"no index after an annex name", "a @ x [1]", "ModelElementPath(ModelReference(i'a') '@' ElementReference(i'x'))",
       "[1]"},
      {"no annex name after an index", "a[1] @ x", "ModelElementPath(ModelReference(i'a') ArrayAccess('[' n'1' ']'))",
       "@ x"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readModelElementPath(l); });

  // Both spellings give the same folded name, so a path written A.B can be compared with one
  // written a.b.
  Lexing a("A.B"), b("a.b");
  EXPECT_EQ(readModelElementPath(*a)->reference->fullName(), "a.b");
  const ModelElementPath* p = readModelElementPath(*b);
  EXPECT_EQ(p->reference->fullName(), "a.b");
  // Without an @ part annexName is null, so it must be tested before use.
  EXPECT_EQ(p->annexName, nullptr);
  Lexing c("x@y");
  EXPECT_EQ(readModelElementPath(*c)->annexName->fullName(), "y");

  // Right after a name a dot is taken at once, so "a..b" fails at the second dot, column 3, while
  // "a[1]..b" above stops before both dots. An index must begin with an unsigned number: a sign, a
  // keyword or nothing gives the same message at column 3. A comma doesn't separate indexes; a
  // second one needs its own brackets.
  const Failure failures[] = {
      {"keyword", "all", "Expecting identifier at line 1, column 1 but is 'all'"},
      {"double dot", "a..b", "Expecting identifier at line 1, column 3 but is '.b'"},
      {"no annex name", "a @ ;", "Expecting identifier at line 1, column 5 but is ';'"},
      {"signed index", "a[-1]", "Expecting number at line 1, column 3 but is '-1]'"},
      {"empty index", "a[]", "Expecting number at line 1, column 3 but is ']'"},
      {"keyword index", "a[all]", "Expecting number at line 1, column 3 but is 'all]'"},
      {"comma in index", "a[1,2]", "Expecting ] at line 1, column 4 but is ',2]'"},
      {"open index", "a[1", "Expecting ] at line 1, column 4 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readModelElementPath(l); });
}

// The annex of the element names a part of it in the annex's own language, kept as written.
TEST(ModelElementPath, AnnexPaths) {
  // The annex text is one node whose content the shape does not print: "{****}" and "{** x.y **}"
  // both show RawAnnexContentNode(). The content is therefore checked separately below the table.
  // The annex keyword can be in any case, and it is not looked for after an @ name, since the path
  // already has its annex part.
  const Case cases[] = {
      {"annex path", "a.b annex EMV2 {** x.y **}",
       "ModelElementPath(ModelReference(i'a' '.' i'b') k'annex' ElementReference(i'EMV2') '{**' RawAnnexContentNode() "
       "'**}')"},
      {"after index parts", "a[1].b[2] ANNEX emv2 {**x**}",
       "ModelElementPath(ModelReference(i'a' ArrayAccess('[' n'1' ']') '.' i'b') ArrayAccess('[' n'2' ']') "
       "k'ANNEX' ElementReference(i'emv2') '{**' RawAnnexContentNode() '**}')"},
      {"empty text", "a annex E {****}",
       "ModelElementPath(ModelReference(i'a') k'annex' ElementReference(i'E') '{**' RawAnnexContentNode() '**}')"},
      // A comment after the opener ends at the closer, and an inner pair stays in the text.
      {"comment and inner pair", "a annex E {** -- note **}, b annex E {**\n  {** x **} y\n**};",
       "ModelElementPath(ModelReference(i'a') k'annex' ElementReference(i'E') '{**' RawAnnexContentNode() '**}')",
       ", b annex E {**\n  {** x **} y\n**};"},
      {"no annex path after an annex name", "a @ x annex E {** **}",
       "ModelElementPath(ModelReference(i'a') '@' ElementReference(i'x'))", "annex E {** **}"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readModelElementPath(l); });

  // This text separates what comes before the content from the content itself: the comment and the
  // line break after the opener are space, while the two blanks before the closer belong to the
  // text.
  Lexing l("a.b annex EMV2 {** -- before\n  x.y  **}");
  const ModelElementPath* p = readModelElementPath(*l);
  EXPECT_EQ(p->reference->fullName(), "a.b");
  EXPECT_EQ(p->annexName->fullName(), "emv2");
  // The text is the last child but one, because the closer "**}" always comes after it.
  const Node* text = p->children[p->children.size() - 2];
  ASSERT_TRUE(isa<RawAnnexContentNode>(text));
  EXPECT_EQ(common::parser::getPreviousSpace(*text), " -- before\n  ");
  EXPECT_EQ(common::parser::getValue(*text), "x.y  ");
  EXPECT_EQ(getPosition(*text), (Position{31, 2, 3}));
  Lexing inner("a annex E {** {** x **} y **}");
  const ModelElementPath* nested = readModelElementPath(*inner);
  // The opener inside the text is matched with its own closer, so the first "**}" does not end the
  // annex. The value keeps the inner pair and the blank after y, but not the blank after the outer
  // opener.
  EXPECT_EQ(common::parser::getValue(*nested->children[nested->children.size() - 2]), "{** x **} y ");

  // An annex path needs all its parts: an element before it, an annex name, an opener and a
  // closer. The word none is no substitute for the text here. A text that is never closed is read
  // to the end of the input and reported there, at column 16 for these fifteen characters.
  const Failure failures[] = {
      {"annex path alone", "annex E {** x **}", "Expecting identifier at line 1, column 1 but is 'annex'"},
      {"no annex name", "a annex {** x **}", "Expecting identifier at line 1, column 9 but is '{** x **}'"},
      {"no text", "a annex E;", "Expecting {** at line 1, column 10 but is ';'"},
      {"none for a text", "a annex E none", "Expecting {** at line 1, column 11 but is 'none'"},
      {"text not closed", "a annex E {** x", "Expecting **} at line 1, column 16 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readModelElementPath(l); });
}

// The reader decides by the first token and then by what follows it. A number may take one name as
// its unit, and two dots after a number or a name make a range. After a string the dots are left
// unread, as they are after a complete range: "1 .. 2 .. 3" gives the range from 1 to 2 and leaves
// ".. 3".
TEST(PropertyValue, Forms) {
  // Words are compared whole and in any case: TRUE is a boolean, but truex and classifiers are
  // ordinary names. In "1..10" the first dot is not taken as a decimal point, so the bounds are
  // the integers 1 and 10, while the single dot in "-1.5" makes a RealLiteral. Brackets open a
  // record only where a value starts; after an element name in a path they are an index.
  const Case cases[] = {
      {"number with unit", "10 ms", "NumericLiteralWithUnit(IntegerLiteral(n'10') ElementReference(i'ms'))"},
      {"list of one", "( 10 ms )",
       "PropertyValueList('(' NumericLiteralWithUnit(IntegerLiteral(n'10') ElementReference(i'ms')) ')')"},
      {"empty list", "()", "PropertyValueList('(' ')')"},
      {"list of lists", "((1, 2), (3))",
       "PropertyValueList('(' PropertyValueList('(' NumericLiteralWithUnit(IntegerLiteral(n'1')) ',' "
       "NumericLiteralWithUnit(IntegerLiteral(n'2')) ')') ',' PropertyValueList('(' "
       "NumericLiteralWithUnit(IntegerLiteral(n'3')) ')') ')')"},
      {"string", "\"a b\"", "StringLiteral('\"' s'a b' '\"')"},
      {"string then range dots", "\"a\" .. \"b\"", "StringLiteral('\"' s'a' '\"')", ".. \"b\""},
      {"boolean", "TRUE", "BooleanLiteral(k'TRUE')"},
      {"boolean then more", "true and false", "BooleanLiteral(k'true')", "and false"},
      {"not a boolean word", "truex", "ValueReference(i'truex')"},
      {"qualified reference", "Pkg::Low", "ValueReference(i'Pkg' '::' i'Low')"},
      {"not the classifier word", "classifiers", "ValueReference(i'classifiers')"},
      {"classifier term", "classifier (pkg::T.impl)",
       "ClassifierTerm(k'classifier' '(' ComponentReference(i'pkg' '::' i'T' '.' i'impl') ')')"},
      {"reference term", "reference (sub1.p1)",
       "ReferenceTerm(k'reference' '(' ModelElementPath(ModelReference(i'sub1' '.' i'p1')) ')')"},
      {"integer range", "1 .. 10",
       "RangeTerm(NumericLiteralWithUnit(IntegerLiteral(n'1')) '..' NumericLiteralWithUnit(IntegerLiteral(n'10')))"},
      {"tight range", "1..10",
       "RangeTerm(NumericLiteralWithUnit(IntegerLiteral(n'1')) '..' NumericLiteralWithUnit(IntegerLiteral(n'10')))"},
      {"range with units", "0 ms .. 10 ms",
       "RangeTerm(NumericLiteralWithUnit(IntegerLiteral(n'0') ElementReference(i'ms')) '..' "
       "NumericLiteralWithUnit(IntegerLiteral(n'10') ElementReference(i'ms')))"},
      {"range of names", "Min .. Max", "RangeTerm(ValueReference(i'Min') '..' ValueReference(i'Max'))"},
      {"qualified start", "pkg::Low .. 5",
       "RangeTerm(ValueReference(i'pkg' '::' i'Low') '..' NumericLiteralWithUnit(IntegerLiteral(n'5')))"},
      // The step of a range is part of its text; no field holds it.
      {"delta part", "1 km .. 3 km delta 5",
       "RangeTerm(NumericLiteralWithUnit(IntegerLiteral(n'1') ElementReference(i'km')) '..' "
       "NumericLiteralWithUnit(IntegerLiteral(n'3') ElementReference(i'km')) k'delta' "
       "NumericLiteralWithUnit(IntegerLiteral(n'5')))"},
      {"delta by a constant", "Low .. High Delta P::Step;",
       "RangeTerm(ValueReference(i'Low') '..' ValueReference(i'High') k'Delta' ValueReference(i'P' '::' i'Step'))",
       ";"},
      {"qualified end", "0 ms .. Props::Max",
       "RangeTerm(NumericLiteralWithUnit(IntegerLiteral(n'0') ElementReference(i'ms')) '..' ValueReference(i'Props' "
       "'::' i'Max'))"},
      {"one range only", "1 .. 2 .. 3",
       "RangeTerm(NumericLiteralWithUnit(IntegerLiteral(n'1')) '..' NumericLiteralWithUnit(IntegerLiteral(n'2')))",
       ".. 3"},
      {"signed real range", "-1.5 .. +1.5",
       "RangeTerm(NumericLiteralWithUnit(RealLiteral('-' n'1' '.' n'5')) '..' "
       "NumericLiteralWithUnit(RealLiteral('+' n'1' '.' n'5')))"},
      {"number then semicolon", "10 ms;", "NumericLiteralWithUnit(IntegerLiteral(n'10') ElementReference(i'ms'))",
       ";"},
      {"record", "[ a => 1; b => (x, y); c => [ d => true; ]; ]",
       "RecordTerm('[' RecordField(ElementReference(i'a') '=>' NumericLiteralWithUnit(IntegerLiteral(n'1')) ';') "
       "RecordField(ElementReference(i'b') '=>' PropertyValueList('(' ValueReference(i'x') ',' ValueReference(i'y') "
       "')') ';') RecordField(ElementReference(i'c') '=>' RecordTerm('[' RecordField(ElementReference(i'd') '=>' "
       "BooleanLiteral(k'true') ';') ']') ';') ']')"},
  };
  properties_test::expectShapes(cases, readValue);
}

// A constant with a sign stands wherever a signed number does, and a computed term wherever a
// value does.
TEST(PropertyValue, SignedConstantsAndComputedTerms) {
  // What follows the sign decides the node. Before a number it goes into the literal, as in
  // IntegerLiteral('-' n'5'); before a name it becomes the first child of a ValueReference. Blanks
  // may separate the sign from either. Only numbers take units, so "-5 ms" is read whole while
  // "-Max ms" leaves "ms". A computed term is no range bound: after "compute (f)" the two dots
  // stay unread.
  const Case cases[] = {
      {"minus constant", "-Max", "ValueReference('-' i'Max')"},
      {"plus constant", "+Max", "ValueReference('+' i'Max')"},
      {"spaced qualified constant", "- PS :: Max", "ValueReference('-' i'PS' '::' i'Max')"},
      {"signed start", "-Max .. Max", "RangeTerm(ValueReference('-' i'Max') '..' ValueReference(i'Max'))"},
      {"signed end", "1 .. -Max",
       "RangeTerm(NumericLiteralWithUnit(IntegerLiteral(n'1')) '..' ValueReference('-' i'Max'))"},
      {"signed step", "-Lo .. +PS::Hi delta -Step",
       "RangeTerm(ValueReference('-' i'Lo') '..' ValueReference('+' i'PS' '::' i'Hi') k'delta' "
       "ValueReference('-' i'Step'))"},
      {"signed number end and step", "Lo .. -2 ms delta -1",
       "RangeTerm(ValueReference(i'Lo') '..' NumericLiteralWithUnit(IntegerLiteral('-' n'2') ElementReference(i'ms')) "
       "k'delta' NumericLiteralWithUnit(IntegerLiteral('-' n'1')))"},
      {"in a list and a record", "(-Max, [a => +Min;])",
       "PropertyValueList('(' ValueReference('-' i'Max') ',' RecordTerm('[' RecordField(ElementReference(i'a') '=>' "
       "ValueReference('+' i'Min') ';') ']') ')')"},
      // As after a name without a sign, a word after the constant is not its unit.
      {"no unit after a constant", "-Max ms", "ValueReference('-' i'Max')", "ms"},
      {"signed number stays a number", "-5 ms",
       "NumericLiteralWithUnit(IntegerLiteral('-' n'5') ElementReference(i'ms'))"},
      {"computed term", "compute (Get_Rate)", "ComputedTerm(k'compute' '(' ElementReference(i'Get_Rate') ')')"},
      {"computed term in any case", "COMPUTE(f)", "ComputedTerm(k'COMPUTE' '(' ElementReference(i'f') ')')"},
      {"computed terms in a list", "(compute (f), compute (g))",
       "PropertyValueList('(' ComputedTerm(k'compute' '(' ElementReference(i'f') ')') ',' ComputedTerm(k'compute' "
       "'(' ElementReference(i'g') ')') ')')"},
      {"computed term then range dots", "compute (f) .. 2",
       "ComputedTerm(k'compute' '(' ElementReference(i'f') ')')", ".. 2"},
  };
  properties_test::expectShapes(cases, readValue);

  Lexing signedName("-PS::Max");
  const auto* constant = dynCast<ValueReference>(readPropertyValue(*signedName));
  ASSERT_TRUE(constant);
  EXPECT_EQ(constant->fullName(), "ps::max");  // the sign is no part of the name
  // The name field is the last identifier alone, in its source spelling, while fullName() joins
  // the folded parts.
  EXPECT_EQ(constant->name->value(), "Max");
  EXPECT_EQ(common::parser::shortenText(*constant), "-PS::Max");

  Lexing computed("compute ( Get_Rate )");
  const auto* term = dynCast<ComputedTerm>(readPropertyValue(*computed));
  ASSERT_TRUE(term);
  EXPECT_EQ(term->function->fullName(), "get_rate");
  // The term must carry the same mark that the entries of a value list are checked for in the
  // Fields test, so code that asks for property values in general also finds computed terms.
  EXPECT_TRUE(term->has(common::parser::T_PROPERTY_VALUE));
  EXPECT_EQ(common::parser::shortenText(*term), "compute ( Get_Rate )");
  EXPECT_TRUE(common::parser::toDebugString(*term).starts_with("ComputedTerm(children=[KeywordNode("));
  EXPECT_NE(common::parser::toDebugString(*term).find(", function=ElementReference(children="), std::string::npos);

  // Where compute is no reserved word, in the property lists of Behavior Annex variables, it
  // stays a name.
  test_support::LexingOf<ba::parser::BaLexer> inAnnex("compute (f)");
  // The same reader function runs on the Behavior Annex lexer through its AadlLexer reference.
  // Whether compute opens a term is thus settled by the lexer's reserved words, not by the
  // spelling alone, and "(f)" is left unread as it would be after another name.
  auto out = test_support::runReader(inAnnex, [](AadlLexer& l) { return readPropertyValue(l); });
  ASSERT_TRUE(out.node) << *out.failure;
  EXPECT_EQ(properties_test::shape(*out.node), "ValueReference(i'compute')");
  EXPECT_EQ(out.rest, "(f)");

  // After a sign the message asks for a number even though a name would also do, so "-all" and "-
  // ;" read alike. The function of a computed term is one plain name: in "compute (P::f)" the P is
  // taken and the closing parenthesis is then expected at column 11, where the :: stands.
  const Failure failures[] = {
      {"sign alone", "- ;", "Expecting number at line 1, column 3 but is ';'"},
      {"sign before a reserved word", "-all", "Expecting number at line 1, column 2 but is 'all'"},
      {"two signs", "- -Max", "Expecting number at line 1, column 3 but is '-Max'"},
      {"signed string", "-\"x\"", "Expecting number at line 1, column 2 but is '\"x\"'"},
      {"signed string as range end", "1 .. -\"x\"", "Expecting number at line 1, column 7 but is '\"x\"'"},
      {"signed constant with trailing ::", "-PS::", "Expecting identifier at line 1, column 6 but is 'EOF'"},
      {"compute without parenthesis", "compute f", "Expecting ( at line 1, column 9 but is 'f'"},
      {"compute of nothing", "compute ()", "Expecting identifier at line 1, column 10 but is ')'"},
      {"compute of a qualified name", "compute (P::f)", "Expecting ) at line 1, column 11 but is '::f)'"},
      {"compute not closed", "compute (f", "Expecting ) at line 1, column 11 but is 'EOF'"},
      {"compute of a reserved word", "compute (all)", "Expecting identifier at line 1, column 10 but is 'all'"},
  };
  properties_test::expectFailures(failures, readValue);
}

// The typed fields of ranges, records, classifier terms and lists, each read from its own text.
TEST(PropertyValue, Fields) {
  Lexing l("  Min .. 5 ms");
  const auto* range = dynCast<RangeTerm>(readPropertyValue(*l));
  ASSERT_TRUE(range);
  EXPECT_EQ(getPosition(*range), (Position{2, 1, 3}));
  EXPECT_TRUE(isa<ValueReference>(range->startBound));
  // The bound is the number together with its unit, so the unit is found on the literal and not on
  // the range.
  EXPECT_EQ(dynCast<NumericLiteralWithUnit>(range->endBound)->unit->fullName(), "ms");

  Lexing r("[ Name => \"x\"; Size => 4; ]");
  const auto* record = dynCast<RecordTerm>(readPropertyValue(*r));
  ASSERT_TRUE(record);
  // Asserted, because both entries are indexed below. A record field keeps its name in reference
  // and its value in propertyValue, and the name is folded like others.
  ASSERT_EQ(record->recordFields.size(), 2u);
  EXPECT_EQ(record->recordFields[0]->reference->fullName(), "name");
  EXPECT_TRUE(isa<StringLiteral>(record->recordFields[0]->propertyValue));
  EXPECT_TRUE(isa<NumericLiteralWithUnit>(record->recordFields[1]->propertyValue));
  EXPECT_TRUE(common::parser::toDebugString(*record).starts_with("RecordTerm(children=[TokenNode("));
  // The debug text uses the label "fields" for the member recordFields.
  EXPECT_NE(common::parser::toDebugString(*record).find(", fields=[RecordField(children="), std::string::npos);

  Lexing c("classifier (P::T)");
  const auto* term = dynCast<ClassifierTerm>(readPropertyValue(*c));
  EXPECT_EQ(term->reference->fullName(), "p::t");
  EXPECT_TRUE(term->has(common::parser::T_TYPED));

  Lexing list("(1, \"a\", x)");
  // This reader is called directly when a list is required; it returns the list type, so no cast
  // is needed.
  const auto* values = readPropertyListValue(*list);
  ASSERT_EQ(values->values.size(), 3u);
  EXPECT_TRUE(isa<StringLiteral>(values->values[1]));
  // The three entries are a number, a string and a name, and all of them carry the mark of a
  // property value whatever their kind.
  for (const Node* v : values->values) EXPECT_TRUE(v->has(common::parser::T_PROPERTY_VALUE));
}

TEST(PropertyValue, Failures) {
  // A name after a number with its unit can't belong to the value, so the reader takes it for a
  // range without its dots: "10 ms foo" asks for ".." at column 7, whereas "10 ms;" simply ends.
  // In "(1 2)" the 2 is no unit, so the list expects its end. A record needs at least one field,
  // unlike a list, which may be empty. A range end asks for a number in its message, although a
  // name is accepted there too.
  const Failure failures[] = {
      {"trailing comma", "(1, )", "Expecting Property expression at line 1, column 5 but is ')'"},
      {"missing comma", "(1 2)", "Expecting ) at line 1, column 4 but is '2)'"},
      {"number then name", "10 ms foo", "Expecting .. at line 1, column 7 but is 'foo'"},
      {"string range end", "Min .. \"x\"", "Expecting number at line 1, column 8 but is '\"x\"'"},
      {"reserved word", "not true", "Expecting Property expression at line 1, column 1 but is 'not true'"},
      {"operator", "* 2", "Expecting Property expression at line 1, column 1 but is '* 2'"},
      {"end of input", "", "Expecting Property expression at line 1, column 1 but is 'EOF'"},
      {"classifier without parenthesis", "classifier pkg::T", "Expecting ( at line 1, column 12 but is 'pkg::T'"},
      {"classifier not closed", "classifier (T x)", "Expecting ) at line 1, column 15 but is 'x)'"},
      {"reference not closed", "reference (a.b c)", "Expecting ) at line 1, column 16 but is 'c)'"},
      {"empty record", "[ ]", "Expecting identifier at line 1, column 3 but is ']'"},
      {"keyword field name", "[ in => 1; ]", "Expecting identifier at line 1, column 3 but is 'in'"},
      {"field without arrow", "[ a 1; ]", "Expecting => at line 1, column 5 but is '1; ]'"},
      {"record not closed", "[ a => 1;", "Expecting ] at line 1, column 10 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, readValue);
}

// Record fields recover from a missing semicolon in the way property associations do: a line break
// is enough to end the field, but on the same line the rest goes into an error node.
TEST(PropertyValue, RecordFieldWithoutSemicolon) {
  // "]" at the start of the next line: the missing ";" is recorded and the record ends there.
  Lexing next("[ a => 1\n] x");
  auto out = run(next, readValue);
  ASSERT_TRUE(out.node) << *out.failure;
  EXPECT_EQ(properties_test::errorLines(out.errors), "Missing ; before line 2\n");
  // E'' is the empty error node in the place of the semicolon. It keeps the field's shape complete
  // although the source has nothing there.
  EXPECT_EQ(properties_test::shape(*out.node),
            "RecordTerm('[' RecordField(ElementReference(i'a') '=>' NumericLiteralWithUnit(IntegerLiteral(n'1')) E'') "
            "']')");
  EXPECT_EQ(out.rest, "x");

  // "]" on the same line: the recovery takes it with the rest of the line; the record goes on.
  Lexing same("[ a => 1 ]\nb => 2; ]");
  out = run(same, readValue);
  ASSERT_TRUE(out.node) << *out.failure;
  EXPECT_EQ(properties_test::errorLines(out.errors), "Expecting ; at line 1, column 10 but is ']'\n");
  const auto* record = dynCast<RecordTerm>(out.node);
  // The first bracket is lost to the recovery, so b is read as a second field and only the last
  // bracket closes the record.
  ASSERT_EQ(record->recordFields.size(), 2u);
  // The skipped bracket is still part of the text, held by the error node.
  EXPECT_EQ(getText(*record), "[ a => 1 ]\nb => 2; ]");
}

// Deep values fail like any syntax error instead of exhausting the stack.
TEST(PropertyValue, NestingIsBounded) {
  // One row is a way to nest: the opener is repeated, a 1 put in the middle, and the closer
  // repeated as often.
  struct Deep {
    std::string_view name, open, close;
  };
  // Each text is well formed, so depth is the only thing that can make it fail. The lists and
  // records reach 5000 levels; the mixed row opens two per repetition and reaches 10000, which
  // checks that lists and records count towards the same bound.
  const Deep deep[] = {{"lists", "(", ")"}, {"records", "[a=>", ";]"}, {"mixed", "([a=>", ";])"}};
  for (const Deep& d : deep) {
    SCOPED_TRACE(d.name);
    std::string text;
    for (int i = 0; i < 5000; ++i) text.append(d.open);
    text.append("1");
    for (int i = 0; i < 5000; ++i) text.append(d.close);
    Lexing l(text);
    auto out = run(l, readValue);
    ASSERT_FALSE(out.node);
    // Only the start of the message is compared, because the column depends on the width of the
    // opener: one character for a list, four for a record, five for both together.
    EXPECT_TRUE(out.failure->starts_with("Expecting at most 1000 levels of nesting at line 1, column "))
        << *out.failure;
  }
  // A nesting within the bound reads whole.
  std::string text(500, '(');
  // 500 levels are half of the bound. The text is 1001 characters long: 500 openers, the 1, and
  // 500 closers.
  text.append("1").append(500, ')');
  Lexing l(text);
  auto out = run(l, readValue);
  ASSERT_TRUE(out.node) << *out.failure;
  // The text is compared in place of a shape, which would be very long here; it shows that no
  // parenthesis was dropped on the way back out.
  EXPECT_EQ(getText(*out.node), text);
}

}  // namespace
