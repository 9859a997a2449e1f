// Property associations, braced lists and package associations: operators, constant,
// modal values, applies-to paths, in binding, the ";" recovery and the failure texts.
#include <gtest/gtest.h>

#include "aadl/parser/member_nodes.h"
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/properties.h"
#include "properties_test_support.h"

using namespace aadl::parser;
using common::parser::getText;
using common::parser::shortenText;
using properties_test::Case;
using properties_test::Failure;
using properties_test::run;
using testing_support::Lexing;

namespace {

// Each row pairs a text with the whole tree it must give, so a moved, doubled or lost token shows
// up. In the trees i'..' is an identifier, n'..' a number and k'..' a keyword, and punctuation
// stands in bare quotes. Leaves keep the source spelling, as k'Modes' shows. The parts come in a
// fixed order: name, operator, constant, values with their modes, applies to, in binding,
// semicolon.
TEST(PropertyAssociation, Forms) {
  // Where a part hangs depends on what surrounds it. In cores[0].runtimes[1] the [0] is followed
  // by another name and sits inside ModelReference, while the final [1] sits beside it, directly
  // under ModelElementPath. Modes stand inside Assignment after the value they restrict, but in
  // binding concerns the whole association and stands outside. A platform named by a single
  // identifier is an ElementReference; with a :: or a dot it becomes a ComponentReference.
  const Case cases[] = {
      {"plain", "Period => 10 ms;",
       "PropertyAssociation(ComponentReference(i'Period') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'10') "
       "ElementReference(i'ms'))) ';')"},
      {"append", "B +=> 2;",
       "PropertyAssociation(ComponentReference(i'B') '+=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'2'))) "
       "';')"},
      {"constant", "X => constant 5;",
       "PropertyAssociation(ComponentReference(i'X') '=>' k'constant' "
       "Assignment(NumericLiteralWithUnit(IntegerLiteral(n'5'))) ';')"},
      {"property set name", "Pset::Prop => 1;",
       "PropertyAssociation(ComponentReference(i'Pset' '::' i'Prop') '=>' "
       "Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1'))) ';')"},
      {"modal values", "Prop => 1 ms in modes (m1), 2 ms in modes (m2);",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1') "
       "ElementReference(i'ms')) InModes(k'in' k'modes' '(' ElementReference(i'm1') ')') ',' "
       "NumericLiteralWithUnit(IntegerLiteral(n'2') ElementReference(i'ms')) InModes(k'in' k'modes' '(' "
       "ElementReference(i'm2') ')')) ';')"},
      {"applies to", "Prop => (1, 2) applies to a.b, c;",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(PropertyValueList('(' "
       "NumericLiteralWithUnit(IntegerLiteral(n'1')) ',' NumericLiteralWithUnit(IntegerLiteral(n'2')) ')')) "
       "k'applies' k'to' ModelElementPath(ModelReference(i'a' '.' i'b')) ',' ModelElementPath(ModelReference(i'c')) "
       "';')"},
      {"applies to and in binding", "Prop => 1 applies to p in binding (cpu1, cpu2);",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1'))) "
       "k'applies' k'to' ModelElementPath(ModelReference(i'p')) InBinding(k'in' k'binding' '(' "
       "ElementReference(i'cpu1') ',' ElementReference(i'cpu2') ')') ';')"},
      // Platforms named by a qualified classifier or an implementation name.
      {"qualified and dotted bindings", "Prop => 1 in binding (pkg::cpu, sys.cpu1, p::T.i);",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1'))) "
       "InBinding(k'in' k'binding' '(' ComponentReference(i'pkg' '::' i'cpu') ',' ComponentReference(i'sys' '.' "
       "i'cpu1') ',' ComponentReference(i'p' '::' i'T' '.' i'i') ')') ';')"},
      // An element of an array followed by further names, to any depth.
      {"applies to indexed paths", "Prop => 1 applies to cores[0].runtimes[1], a[1].b[2].c;",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1'))) "
       "k'applies' k'to' ModelElementPath(ModelReference(i'cores' ArrayAccess('[' n'0' ']') '.' i'runtimes') "
       "ArrayAccess('[' n'1' ']')) ',' ModelElementPath(ModelReference(i'a' ArrayAccess('[' n'1' ']') '.' i'b' "
       "ArrayAccess('[' n'2' ']') '.' i'c')) ';')"},
      // The annex of an element names a part of it in its own language.
      {"applies to annex paths", "Prop => compute (f) applies to a.b annex EMV2 {** x.y **}, c[1] annex E {** z **};",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(ComputedTerm(k'compute' '(' "
       "ElementReference(i'f') ')')) k'applies' k'to' ModelElementPath(ModelReference(i'a' '.' i'b') k'annex' "
       "ElementReference(i'EMV2') '{**' RawAnnexContentNode() '**}') ',' ModelElementPath(ModelReference(i'c') "
       "ArrayAccess('[' n'1' ']') k'annex' ElementReference(i'E') '{**' RawAnnexContentNode() '**}') ';')"},
      // The grammar reads on: an annex path, also at the start of the next line, where a ";"
      // and an annex subclause might have been meant.
      {"annex path on the next line", "Prop => 1 applies to a\nannex E {** x **};",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1'))) "
       "k'applies' k'to' ModelElementPath(ModelReference(i'a') k'annex' ElementReference(i'E') '{**' "
       "RawAnnexContentNode() '**}') ';')"},
      {"in binding right after the values", "Prop => 1 in binding (cpu);",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1'))) "
       "InBinding(k'in' k'binding' '(' ElementReference(i'cpu') ')') ';')"},
      {"modes then binding", "Prop => 1 in modes (m) in binding (cpu);",
       "PropertyAssociation(ComponentReference(i'Prop') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1')) "
       "InModes(k'in' k'modes' '(' ElementReference(i'm') ')')) InBinding(k'in' k'binding' '(' "
       "ElementReference(i'cpu') ')') ';')"},
      {"modes after a comment", "P => 1 in -- the modes\n  Modes (a);",
       "PropertyAssociation(ComponentReference(i'P') '=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1')) "
       "InModes(k'in' k'Modes' '(' ElementReference(i'a') ')')) ';')"},
      {"reference value", "Actual_Processor_Binding => (reference (cpu)) applies to t;",
       "PropertyAssociation(ComponentReference(i'Actual_Processor_Binding') '=>' Assignment(PropertyValueList('(' "
       "ReferenceTerm(k'reference' '(' ModelElementPath(ModelReference(i'cpu')) ')') ')')) k'applies' k'to' "
       "ModelElementPath(ModelReference(i't')) ';')"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readPropertyAssociation(l); });
}

// The shape tables show children only, so this test checks the typed fields: first on a text that
// fills them all, then on one that leaves the optional ones out.
TEST(PropertyAssociation, Fields) {
  // The second of the three values has no modes on purpose, and the two paths end differently, one
  // with an index and one with an annex name, so a shifted entry in either list would be noticed.
  Lexing l("Prop +=> constant 1 ms in modes (m1), 2 ms, 3 ms in modes (m2) applies to a.b[1], c @ x in binding (p);");
  const PropertyAssociation* a = readPropertyAssociation(*l);
  // fullName() folds case: the source says Prop, the name compares as "prop". Code that looks up
  // properties must use the folded form, and code that prints them the node's text.
  EXPECT_EQ(a->propertyName->fullName(), "prop");
  EXPECT_EQ(a->operatorToken->value(), "+=>");
  EXPECT_TRUE(a->constant);
  // The sizes are asserted, not just expected, because the lines below index into both lists. The
  // lists run in parallel: inModes[i] belongs to values[i], so they must have the same length.
  ASSERT_EQ(a->assignment->values.size(), 3u);
  ASSERT_EQ(a->assignment->inModes.size(), 3u);
  // With several modal values, propertyValue() gives the first one, here "1 ms" out of "1 ms", "2
  // ms" and "3 ms".
  EXPECT_EQ(shortenText(*a->assignment->propertyValue()), "1 ms");
  EXPECT_EQ(a->assignment->inModes[0]->modes[0]->fullName(), "m1");
  // A value without modes keeps a null entry in its place. If it were left out, the modes (m2)
  // would move to index 1 and seem to belong to "2 ms".
  EXPECT_EQ(a->assignment->inModes[1], nullptr);
  EXPECT_EQ(a->assignment->inModes[2]->modes[0]->fullName(), "m2");
  ASSERT_EQ(a->appliesTo.size(), 2u);
  // The reference stops before the closing index: for a.b[1] it covers "a.b", and the [1] is a
  // separate child of the path.
  EXPECT_EQ(shortenText(*a->appliesTo[0]->reference), "a.b");
  EXPECT_EQ(a->appliesTo[1]->annexName->fullName(), "x");
  ASSERT_TRUE(a->inBinding);
  // A binding list can hold an ElementReference or a ComponentReference, so the name is asked for
  // through the free function, which takes either kind.
  EXPECT_EQ(common::parser::getFullName(*a->inBinding->identifiers[0]), "p");
  // The debug text labels this field "operator", a reserved word in C++, so the label differs from
  // the member's name operatorToken.
  EXPECT_TRUE(common::parser::toDebugString(*a).find(", operator=TokenNode(") != std::string::npos);

  // Absent parts have different empty forms: constant is false, appliesTo is an empty list, and
  // inBinding is null. The modes list is not empty, though: it still has one null entry for the
  // single value, so index 0 can be read.
  Lexing plain("X => 5;");
  const PropertyAssociation* b = readPropertyAssociation(*plain);
  EXPECT_FALSE(b->constant);
  EXPECT_TRUE(b->appliesTo.empty());
  EXPECT_EQ(b->inBinding, nullptr);
  EXPECT_EQ(b->assignment->inModes[0], nullptr);
}

// Equality goes by content, not by address: a and b are read from separate lexings with the same
// text and must be equal. The other two each differ from a in one respect, c by a blank after the
// parenthesis and d by the missing modes.
TEST(PropertyAssociation, ValueEquality) {
  Lexing a("A => 1 ms in modes (m);"), b("A => 1 ms in modes (m);"), c("A => 1 ms in modes ( m);"),
      d("A => 1 ms;");
  const auto* x = readPropertyAssociation(*a);
  const auto* y = readPropertyAssociation(*b);
  EXPECT_TRUE(common::parser::nodeEquals(*x, *y));
  // Equal nodes must have equal hashes. Nothing is claimed about the hashes of the unequal pairs
  // below, since different trees may collide.
  EXPECT_EQ(common::parser::nodeHash(*x), common::parser::nodeHash(*y));
  // Spacing is part of the tree; so are the modes of a value.
  EXPECT_FALSE(common::parser::nodeEquals(*x, *readPropertyAssociation(*c)));
  EXPECT_FALSE(common::parser::nodeEquals(*x, *readPropertyAssociation(*d)));
  EXPECT_NE(common::parser::toDebugString(*y->assignment).find(", inModes=[InModes(children="), std::string::npos);
}

// These texts end the read with an exception, unlike a missing semicolon, which is recorded and
// read past. The position is that of the first token that doesn't fit: in "Pset::Prop.x => 1;" the
// name takes columns 1 to 10, so the dot at column 11 is reported.
TEST(PropertyAssociation, Failures) {
  // The message quotes the rest of the line, but where an identifier is expected and a reserved
  // word stands, only that word: 'end' for "end => 1;", yet '.c);' for a second dot. After a
  // value, an "in" that is not followed by "modes" is taken as the start of in binding, which is
  // why "in mode" asks for 'binding'. After the paths even a correct "in modes" is refused, since
  // modes belong to the values.
  const Failure failures[] = {
      {"dot part in the name", "Pset::Prop.x => 1;", "Expecting one of tokens '=>, +=>' at line 1, column 11 but is '.x => 1;'"},
      {"no operator", "A = 1;", "Expecting one of tokens '=>, +=>' at line 1, column 3 but is '= 1;'"},
      {"reserved name", "end => 1;", "Expecting identifier at line 1, column 1 but is 'end'"},
      {"trailing ::", "A:: => 1;", "Expecting identifier at line 1, column 5 but is '=> 1;'"},
      {"bad value", "A => ;", "Expecting Property expression at line 1, column 6 but is ';'"},
      {"applies without to", "A => 1 applies x;", "Expecting keyword 'to' at line 1, column 16 but is 'x;'"},
      {"in modes misspelt", "A => 1 in mode (a);", "Expecting keyword 'binding' at line 1, column 11 but is 'mode (a);'"},
      {"in after the paths", "A => 1 applies to x in modes (a);",
       "Expecting keyword 'binding' at line 1, column 24 but is 'modes (a);'"},
      {"binding without (", "A => 1 in binding cpu;", "Expecting ( at line 1, column 19 but is 'cpu;'"},
      {"binding with a second dot", "A => 1 in binding (a.b.c);", "Expecting ) at line 1, column 23 but is '.c);'"},
      {"binding with trailing ::", "A => 1 in binding (a::);", "Expecting identifier at line 1, column 23 but is ');'"},
      {"keyword in binding", "A => 1 in binding (none);", "Expecting identifier at line 1, column 20 but is 'none'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readPropertyAssociation(l); });
}

// A missing semicolon doesn't end the read. The reader records the error, puts an ErrorNode in the
// place of the semicolon as the last child, and still returns the association, so the caller can
// go on with the next one.
TEST(PropertyAssociation, MissingSemicolon) {
  struct Recovery {
    std::string_view name, input, errors, lastChild, rest;
  };
  const Recovery cases[] = {
      // Only a line break: recorded, nothing consumed.
      {"line break", "A => true\nB => 2;", "Missing ; before line 2\n", "", "B => 2;"},
      // A name on the next line is taken as the unit of a number before it.
      {"unit on the next line", "A => 1\nB => 2;", "Expecting ; at line 2, column 3 but is '=> 2;'\n", "=> 2;", ""},
      // Anything else: the rest of the line goes into the error node.
      {"clause out of order", "A => 1 applies to x constant;\nB", "Expecting ; at line 1, column 21 but is 'constant;'\n",
       "constant;", "B"},
      {"annex name after an indexed path", "A => 1 applies to a[1].b @ x;\nB",
       "Expecting ; at line 1, column 26 but is '@ x;'\n", "@ x;", "B"},
  };
  for (const Recovery& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, [](AadlLexer& l) { return readPropertyAssociation(l); });
    // The message after << is evaluated only when the assertion fails, that is when there is no
    // node, so the empty failure of a successful read is not dereferenced.
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(properties_test::errorLines(out.errors), c.errors);
    // dynCast gives null for a node of another kind, so the next assertion also proves that the
    // last child is an error node and not an ordinary semicolon.
    const auto* last = common::parser::dynCast<common::parser::ErrorNode>(out.node->children.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->value(), c.lastChild);
    EXPECT_EQ(out.rest, c.rest);
    // The node's text, the pending text and the unread rest must together give the input again.
    // This holds even where the recovery skipped tokens, so no character is lost or counted twice.
    EXPECT_EQ(getText(*out.node) + out.pending + out.rest, c.input);
  }
}

TEST(PropertyList, Lists) {
  // A fourth text in a row is the input that must be left unread: after the closing brace the
  // reader stops, and the "x" in the second row stays for the caller.
  const Case cases[] = {
      {"one", "{ Period => 10 ms; }",
       "PropertyAssociationList('{' PropertyAssociation(ComponentReference(i'Period') '=>' "
       "Assignment(NumericLiteralWithUnit(IntegerLiteral(n'10') ElementReference(i'ms'))) ';') '}')"},
      {"two", "{A => 1; B +=> 2;} x",
       "PropertyAssociationList('{' PropertyAssociation(ComponentReference(i'A') '=>' "
       "Assignment(NumericLiteralWithUnit(IntegerLiteral(n'1'))) ';') PropertyAssociation(ComponentReference(i'B') "
       "'+=>' Assignment(NumericLiteralWithUnit(IntegerLiteral(n'2'))) ';') '}')",
       "x"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readPropertyList(l); });

  // The same reader again, now for the typed list: associations holds the two associations without
  // the braces, which are children of the node only.
  Lexing l("{ A => 1; B => 2; }");
  const PropertyAssociationList* list = readPropertyList(*l);
  ASSERT_EQ(list->associations.size(), 2u);
  EXPECT_EQ(list->associations[1]->propertyName->fullName(), "b");

  // The list needs at least one association, so "{ }" fails at the brace where a name should be.
  // After an association the list ends only at "}"; another word is read as the next name, which
  // is why "end" gives the identifier message. At the end of the input the closing brace is asked
  // for instead, at column 10, one past the nine characters of the text.
  const Failure failures[] = {
      {"empty", "{ }", "Expecting identifier at line 1, column 3 but is '}'"},
      {"no brace", "A => 1;", "Expecting { at line 1, column 1 but is 'A => 1;'"},
      {"end of input", "{ A => 1;", "Expecting } at line 1, column 10 but is 'EOF'"},
      {"reserved word before }", "{ A => 1;\nend T;", "Expecting identifier at line 2, column 1 but is 'end'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readPropertyList(l); });
}

TEST(PropertyList, RecoveryInsideTheBraces) {
  // The "}" on the association's line goes with the rest of the line; the list goes on.
  Lexing same("{ A => 1 }\nB => 2; }");
  auto out = run(same, [](AadlLexer& l) { return readPropertyList(l); });
  ASSERT_TRUE(out.node) << *out.failure;
  EXPECT_EQ(properties_test::errorLines(out.errors), "Expecting ; at line 1, column 10 but is '}'\n");
  // Two associations show that B was read into the same list and that the last brace closed it,
  // although the first brace had gone into the error node.
  EXPECT_EQ(out.node->associations.size(), 2u);

  // The "}" at the start of the next line ends the list normally.
  Lexing next("{ A => 1\n} x");
  out = run(next, [](AadlLexer& l) { return readPropertyList(l); });
  ASSERT_TRUE(out.node) << *out.failure;
  EXPECT_EQ(properties_test::errorLines(out.errors), "Missing ; before line 2\n");
  EXPECT_EQ(out.node->associations.size(), 1u);
  EXPECT_EQ(out.rest, "x");
}

// The form for package sections has a single value and no Assignment node around it: the value is
// a direct child, next to the optional constant. That is the difference to look for when comparing
// these trees with those of readPropertyAssociation.
TEST(BasicPropertyAssociation, Forms) {
  const Case cases[] = {
      {"plain", "A => 1;",
       "BasicPropertyAssociation(ComponentReference(i'A') '=>' NumericLiteralWithUnit(IntegerLiteral(n'1')) ';')"},
      {"constant list", "P::Q +=> constant (a, b);",
       "BasicPropertyAssociation(ComponentReference(i'P' '::' i'Q') '+=>' k'constant' PropertyValueList('(' "
       "ValueReference(i'a') ',' ValueReference(i'b') ')') ';')"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readBasicPropertyAssociation(l); });

  // The value is one field here, not a list with modes beside it, so it is reached directly as
  // propertyValue.
  Lexing l("P => constant \"x\";");
  const BasicPropertyAssociation* a = readBasicPropertyAssociation(*l);
  EXPECT_TRUE(a->constant);
  EXPECT_TRUE(isa<StringLiteral>(a->propertyValue));
  EXPECT_EQ(a->propertyName->fullName(), "p");

  // No applies-to list in a package section: the rest of the line is the missing ";".
  Lexing applies("A => 1 applies to x;\nB");
  // The association itself is complete after the 1, so the reader looks for the semicolon at
  // column 8 and finds "applies". The node is still returned, and the recovery stops at the end of
  // the line, which leaves B for the next read.
  auto out = run(applies, [](AadlLexer& lx) { return readBasicPropertyAssociation(lx); });
  ASSERT_TRUE(out.node);
  EXPECT_EQ(properties_test::errorLines(out.errors), "Expecting ; at line 1, column 8 but is 'applies to x;'\n");
  EXPECT_EQ(out.rest, "B");
}

// The test does by hand what a reader of a properties section would do: it adds the keyword, then
// the associations, and builds the node. The order of the add calls becomes the order of the
// children, so it must follow the source.
TEST(PropertyListBuilders, SectionsOfBothKinds) {
  Lexing l("properties A => 1; B => 2;");
  PropertyListBuilder b;
  b.add(l->readKeyword(kw::Properties));
  // Adding through b.property puts the node both among the children and in the typed list
  // properties; the keyword, added through b itself, is a child only.
  b.property.add(readPropertyAssociation(*l));
  b.property.add(readPropertyAssociation(*l));
  // The node is built in the arena of the same lexing that its children were read from, so they
  // all live equally long.
  const PropertyList* list = b.build(l->arena());
  ASSERT_EQ(list->properties.size(), 2u);
  EXPECT_TRUE(isa<PropertyAssociation>(list->properties[0]));
  EXPECT_EQ(getText(*list), "properties A => 1; B => 2;");

  Lexing p("properties A => 1;");
  // The second builder gives the same node type, PropertyList, but its entries are of the package
  // kind and are added through association.
  PropertiesListBuilder pb;
  pb.add(p->readKeyword(kw::Properties));
  pb.association.add(readBasicPropertyAssociation(*p));
  const PropertyList* section = pb.build(p->arena());
  ASSERT_EQ(section->properties.size(), 1u);
  EXPECT_TRUE(isa<BasicPropertyAssociation>(section->properties[0]));
  // One entry in properties but two children: the keyword counts as a child and not as a property.
  EXPECT_EQ(section->children.size(), 2u);
}

}  // namespace
