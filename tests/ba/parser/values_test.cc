// Behavior Annex values: the right-nesting operators, signs, parentheses, meta suffixes,
// literals and ranges; value references with their fragments and full names; times.
#include <gtest/gtest.h>

#include "ba/parser/ba_keyword.h"
#include "ba_test_support.h"

namespace ba_test {
namespace {

// The reader under test as a plain function, which the helpers take as an argument. Its result is
// the base node type because the tests below expect different kinds, and readWhole names the type
// each one wants.
const Node* value(BaLexer& l) { return readValue(l); }

// No binary operator binds tighter than another: each takes everything after it as its right
// operand, so "a * b + c" is a * (b + c). Prefix operators differ. "not" and "abs" take the whole
// rest, but a sign stops before a plus: "-a + b" is (- a) + b, while "-a * b + c" is -(a * (b +
// c)).
TEST(Values, GroupToTheRight) {
  // A row is a name, the input, the expected grouping and, where the reader stops early, the text
  // left unread. Round brackets are added for each operation, while square ones stand for
  // parentheses written in the input, as in ([(a * b)] + c). A meta word is matched by its front
  // only, so "x'counter" yields x'count and leaves "er".
  static constexpr Case cases[] = {
      {"times then plus", "a * b + c", "(a * (b + c))"},
      {"plus then times", "a + b * c", "(a + (b * c))"},
      {"minus chain", "a - b - c", "(a - (b - c))"},
      {"division chain", "a / b / c", "(a / (b / c))"},
      {"mod then times", "a mod b * c", "(a mod (b * c))"},
      {"times then mod", "a * b mod c", "(a * (b mod c))"},
      {"power then times", "a ** b * c", "(a ** (b * c))"},
      {"power chain", "a ** b ** c", "(a ** (b ** c))"},
      {"sign before plus", "-a + b", "((- a) + b)"},
      {"sign before times takes the rest", "-a * b + c", "(- (a * (b + c)))"},
      {"sign before power", "-a ** 2", "(- (a ** 2))"},
      {"sign after times", "a * -b", "(a * (- b))"},
      {"not takes the rest", "not a and b", "(not (a and b))"},
      {"not before a relation", "not a = b", "(not (a = b))"},
      {"abs takes the rest", "abs a + b", "(abs (a + b))"},
      {"relation then and", "a = b and c", "(a = (b and c))"},
      {"and then relation", "a and b = c", "(a and (b = c))"},
      {"and then or", "a and b or c", "(a and (b or c))"},
      {"short-circuit forms", "a and then b or else c", "(a and then (b or else c))"},
      {"relation chain", "a < b < c", "(a < (b < c))"},
      {"relation then range", "a = 1 .. 2", "(a = (1 .. 2))"},
      {"range then relation", "1 .. 2 = 3", "(1 .. (2 = 3))"},
      {"meta then plus", "x'count + 1", "(x'count + 1)"},
      {"parentheses", "(a * b) + c", "([(a * b)] + c)"},
      {"range without blanks", "1..10", "(1 .. 10)"},
      {"range of references", "lo .. hi", "(lo .. hi)"},
      {"range chain", "1 .. 2 .. 3", "(1 .. (2 .. 3))"},
      {"keywords in any case", "A AND B", "(A AND B)"},
      {"mod in capitals", "x MOD 2", "(x MOD 2)"},
      {"abs in capitals", "ABS y", "(ABS y)"},
      {"two-character relation", "a <= b", "(a <= b)"},
      {"not equal", "a != b", "(a != b)"},
      {"AADL words are names", "data + port", "(data + port)"},
      {"power without blanks", "a**b", "(a ** b)"},
      {"sign over a number", "- 5", "(- 5)"},
      {"second sign belongs to the number", "- -5", "(- -5)"},
      {"plus sign", "+x", "(+ x)"},
      {"real literal", "2.5 * x", "(2.5 * x)"},
      {"string and boolean", "\"s\" = true", "(\"s\" = true)"},
      {"meta with a blank", "x 'fresh", "x 'fresh"},
      {"meta in capitals", "x'Updated", "x'Updated"},
      {"meta of a property", "#ps::c'count", "#ps::c'count"},
      {"meta keyword read as a prefix", "x'counter", "x'count", "er"},
      {"no meta after parentheses", "(x)'count", "[x]", "'count"},
      {"no meta after a literal", "true'count", "true", "'count"},
      {"a word starting like a keyword", "trueish", "trueish"},
      {"stops before then", "a > 0 then", "(a > 0)", "then"},
      {"dequeue as an operand", "p? + 1", "(p? + 1)"},
      {"dequeue on the right", "x > p ?", "(x > p ?)"},
      {"dequeue of a path", "s.p[1]?", "s.p[1]?"},
      {"a dequeue takes no parameters", "p?(x)", "p?", "(x)"},
      {"one dequeue only", "p??", "p?", "?"},
      {"no dequeue after parentheses", "(p)?", "[p]", "?"},
      {"stops before a closing bracket", "x ]-> s", "x", "]-> s"},
  };
  // The comparison uses the bracketed form because the source text can't show the nesting: "a - b
  // - c" reads the same for either grouping, and only right nesting gives (a - (b - c)).
  expectCases(cases, value, [](const Node& n) { return bracketed(n); });
}

// An operator of two words is kept as two leaves, so "and then" must give "and|then" and not one
// joined leaf. Prefix and binary nodes both hold such a list.
TEST(Values, NodeKindsAndOperatorLeaves) {
  struct KindCase {
    std::string_view input;
    NodeKind kind;
    std::string_view operators;  // the operator leaves of the root, joined by "|"
  };
  // In "- -5" the root has one operator leaf, because the second sign is part of the number.
  // "trueish" must come out as a reference: the boolean literal needs the whole word, not just its
  // front.
  static constexpr KindCase cases[] = {
      {"a and then b", NodeKind::BaBinaryExpression, "and|then"},
      {"a or else b", NodeKind::BaBinaryExpression, "or|else"},
      {"a xor b", NodeKind::BaBinaryExpression, "xor"},
      {"a ** b", NodeKind::BaBinaryExpression, "**"},
      {"- 5", NodeKind::UnaryExpression, "-"},
      {"not x", NodeKind::UnaryExpression, "not"},
      {"true", NodeKind::BooleanLiteral, ""},
      {"trueish", NodeKind::BaValueReference, ""},
      {"\"text\"", NodeKind::StringLiteral, ""},
      {"- -5", NodeKind::UnaryExpression, "-"},
      {"7", NodeKind::IntegerLiteral, ""},
      {"1.5", NodeKind::RealLiteral, ""},
      {"x'count", NodeKind::MetaExpression, ""},
      {"(x)", NodeKind::BaParenthesisExpression, ""},
      // The dequeue is the communication of the same form, standing as a value.
      {"p?", NodeKind::CommunicationAction, ""},
      {"1 .. 2", NodeKind::RangeValue, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Lexing l{std::string(c.input)};
    // Asking for the base type accepts whatever kind the reader returns, so a wrong kind shows up
    // in the comparison below and not as a null result.
    const Node* n = readWhole<Node>(l, value);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->kind, c.kind);
    // A dequeue such as "p?" is read wherever a value may stand, yet isValue is false for it. Code
    // that takes the result of the value reader must therefore not assume that isValue holds.
    EXPECT_EQ(isValue(n), c.kind != NodeKind::CommunicationAction);
    std::string ops;
    // Joins the leaf texts with a bar, which is put in front of each leaf but the first: ops goes
    // from "" to "and" to "and|then".
    auto collect = [&](const common::parser::List<Node>& leaves) {
      for (const Node* op : leaves) ops.append(ops.empty() ? "" : "|").append(shortenText(*op));
    };
    // The cast gives null for a node of another type, so for a literal, a reference or a range
    // neither line adds anything and ops stays empty, as those rows expect.
    if (const auto* b = common::parser::dynCast<BinaryExpression>(n)) collect(b->operators);
    if (const auto* u = common::parser::dynCast<UnaryExpression>(n)) collect(u->operators);
    EXPECT_EQ(ops, c.operators);
  }
}

// Two text forms are compared on the same trees. shortenText puts one blank for a run of space and
// comments, while getValue drops the space before the direct parts and leaves the inside of each
// part as written.
TEST(Values, FieldsAndTexts) {
  Lexing l("a + b");
  const auto* sum = readWhole<BinaryExpression>(l, value);
  // The assertion ends the test on null, so the dereferences that follow are reached only with a
  // node of the expected type.
  ASSERT_NE(sum, nullptr);
  // What the fact export writes: the shortened text of an assigned value, the value text of a
  // parameter.
  EXPECT_EQ(shortenText(*sum), "a + b");
  // The parts of the sum are "a", "+" and "b". The blanks before "+" and "b" belong to those parts
  // and are dropped.
  EXPECT_EQ(getValue(*sum), "a+b");
  EXPECT_EQ(shortenText(*sum->left), "a");
  // The blank in front of "b" is stored with its leaf, but the text of a node starts at its first
  // token, so the result is "b" and not " b".
  EXPECT_EQ(shortenText(*sum->right), "b");
  // Operands and operator share one child list in source order. Space adds no child of its own,
  // since it is kept with the leaf that follows it.
  EXPECT_EQ(sum->children.size(), 3u);

  // The comment lies inside the parentheses, one level below the product, which is what separates
  // the two text forms: getValue keeps it and shortenText doesn't.
  Lexing nested("x * (y + -- why\n z)");
  const auto* product = readWhole<BinaryExpression>(nested, value);
  ASSERT_NE(product, nullptr);
  // The value text drops the space in front of each direct part only.
  EXPECT_EQ(getValue(*product), "x*(y + -- why\n z)");
  EXPECT_EQ(shortenText(*product), "x * (y + z)");

  Lexing logical("A And Then B");
  const auto* andThen = readWhole<BinaryExpression>(logical, value);
  ASSERT_NE(andThen, nullptr);
  ASSERT_EQ(andThen->operators.size(), 2u);
  // The operator list holds general nodes, so the leaf must be cast before its keyword can be
  // compared.
  const auto* first = common::parser::dynCast<KeywordNode>(andThen->operators[0]);
  ASSERT_NE(first, nullptr);
  // The leaf refers to the keyword constant however the word is written, while value() keeps the
  // spelling of the source. Compare keywords through the constant, since "And" and "and" differ as
  // text.
  EXPECT_EQ(*first->keyword, kw::And);
  EXPECT_EQ(first->value(), "And");

  Lexing meta("x 'fresh");
  const auto* m = readWhole<MetaExpression>(meta, value);
  ASSERT_NE(m, nullptr);
  // The reference in front of the quote is a node of its own, held in the inner field; the meta
  // word is held apart from it in the keyword field.
  EXPECT_TRUE(common::parser::isa<ValueReference>(m->inner));
  EXPECT_EQ(*m->keyword->keyword, kw::Fresh);
  // The blank before the quote stays with the quote.
  EXPECT_EQ(common::parser::getPreviousSpace(*m->children[1]), " ");

  Lexing dequeue("x := p ?");
  // The whole assignment goes through the action reader, to show that a dequeue is also accepted
  // on the right of ":=" and keeps its node type there.
  auto out = test_support::runReader(dequeue, [](BaLexer& l) { return readAction(l); });
  const auto* assignment = common::parser::dynCast<AssignmentAction>(out.node);
  ASSERT_NE(assignment, nullptr);
  const auto* port = common::parser::dynCast<CommunicationAction>(assignment->assignedValue);
  ASSERT_NE(port, nullptr);
  // The target is only the reference. The question mark is a separate token, so the blank before
  // it doesn't show up in the target's text.
  EXPECT_EQ(shortenText(*port->target), "p");
  EXPECT_EQ(port->operatorToken->value(), "?");
  EXPECT_TRUE(port->parameters.empty());
  // What the fact export writes for the assigned value, and for it as a parameter.
  EXPECT_EQ(shortenText(*port), "p ?");
  // The question mark is a direct part of the dequeue, so getValue drops the blank before it,
  // which shortenText keeps.
  EXPECT_EQ(getValue(*port), "p?");

  Lexing boolean("TRUE");
  const auto* literal = readWhole<aadl::parser::BooleanLiteral>(boolean, value);
  ASSERT_NE(literal, nullptr);
  // The boolean reader is the AADL one, with the AADL keyword constants.
  EXPECT_EQ(literal->literal->keyword->table, common::parser::KeywordTable::Aadl);
}

// The reader doesn't step back once it has taken an operator. In "a xor then b" the word "xor" is
// consumed, so the failure is reported at column 7, where the operand should start, and the
// message quotes what remains there.
TEST(Values, Failures) {
  // Operators are matched from the characters as they stand: "a < = b" takes "<" and then finds
  // "=" at column 5 where a value should be. After two signs only a number may follow, which is
  // why "- -x" asks for a number and not for a value. At the end of the input the column is one
  // past the last character.
  static constexpr Failure cases[] = {
      {"xor takes no then", "a xor then b", "Expecting value at line 1, column 7 but is 'then b'"},
      {"and takes no else", "a and else b", "Expecting value at line 1, column 7 but is 'else b'"},
      {"split relation", "a < = b", "Expecting value at line 1, column 5 but is '= b'"},
      {"slash equal is a division", "a /= b", "Expecting value at line 1, column 4 but is '= b'"},
      {"angle brackets", "a <> b", "Expecting value at line 1, column 4 but is '> b'"},
      {"double equal", "a == b", "Expecting value at line 1, column 4 but is '= b'"},
      {"split power", "a * * b", "Expecting value at line 1, column 5 but is '* b'"},
      {"two signs before a name", "- -x", "Expecting number at line 1, column 4 but is 'x'"},
      {"unknown meta word", "x'foo", "Expecting one of keywords 'count, fresh, updated' at line 1, column 3 but is 'foo'"},
      {"unclosed parenthesis", "(a", "Expecting ) at line 1, column 3 but is 'EOF'"},
      {"comma in parentheses", "(a, b)", "Expecting ) at line 1, column 3 but is ', b)'"},
      {"empty parentheses", "()", "Expecting value at line 1, column 2 but is ')'"},
      {"operator at the end", "a +", "Expecting value at line 1, column 4 but is 'EOF'"},
      {"not at the end", "not", "Expecting value at line 1, column 4 but is 'EOF'"},
      {"empty input", "", "Expecting value at line 1, column 1 but is 'EOF'"},
      {"a keyword as a name", "x + count", "Expecting value at line 1, column 5 but is 'count'"},
      {"a keyword first", "end", "Expecting value at line 1, column 1 but is 'end'"},
      {"a comma first", ", x", "Expecting value at line 1, column 1 but is ', x'"},
  };
  expectFailures(cases, value);
}

const ValueReference* reference(BaLexer& l) { return readValueReference(l); }

// The outline shows how the reference is split into fragments and the full name shows how it is
// compared with others. The full name is in lower case, and a comment between tokens shrinks to a
// blank: "X . -- c\n Y" gives "x . y".
TEST(ValueReferences, FormsFullNamesAndRests) {
  // The outline, then the full name.
  auto describe = [](const Node& n) {
    // The static cast is valid because the reader passed to expectCases below returns nothing but
    // value references.
    return outline(n) + " = " + std::string(static_cast<const ValueReference&>(n).fullName());
  };
  // Braces hold the text of an index value. After a bound no further selection is taken, so
  // "x.upper_bound.y" leaves ".y", though a property may still follow. Two dots are never split
  // into a selection: "x.f..y" stops after f and leaves "..y" for a range.
  static constexpr Case cases[] = {
      {"path with index", "a.b[1].c",
       "ValueReference[NameFragment[a] . IndexedFragment[b [ {1} ]] . NameFragment[c]] = a.b[1].c"},
      {"leading property with set", "#Pset::Prop", "ValueReference[# PropertyFragment[Pset :: Prop]] = #pset::prop"},
      {"leading property", "#Prop", "ValueReference[# PropertyFragment[Prop]] = #prop"},
      {"trailing property", "x#Prop", "ValueReference[NameFragment[x] # PropertyFragment[Prop]] = x#prop"},
      {"package path", "a::b::c", "ValueReference[NameFragment[a] :: NameFragment[b] :: NameFragment[c]] = a::b::c"},
      {"package path with index", "a::b[2]", "ValueReference[NameFragment[a] :: IndexedFragment[b [ {2} ]]] = a::b[2]"},
      {"bound ends the selections", "x.upper_bound.y", "ValueReference[NameFragment[x] . upper_bound] = x.upper_bound",
       ".y"},
      {"bound in capitals", "x.Upper_Bound", "ValueReference[NameFragment[x] . Upper_Bound] = x.upper_bound"},
      {"a longer word is a name", "x.upper_boundary",
       "ValueReference[NameFragment[x] . NameFragment[upper_boundary]] = x.upper_boundary"},
      {"bound then property", "x.lower_bound#P",
       "ValueReference[NameFragment[x] . lower_bound # PropertyFragment[P]] = x.lower_bound#p"},
      {"stops before a range", "x .. y", "ValueReference[NameFragment[x]] = x", ".. y"},
      {"stops before a range after a selection", "x.f..y", "ValueReference[NameFragment[x] . NameFragment[f]] = x.f",
       "..y"},
      {"blanks and comments between tokens", "X . -- c\n Y", "ValueReference[NameFragment[X] . NameFragment[Y]] = x . y"},
      {"no path after a leading property", "#p::q::r", "ValueReference[# PropertyFragment[p :: q]] = #p::q", "::r"},
      {"no set after a trailing property", "x#p::q", "ValueReference[NameFragment[x] # PropertyFragment[p]] = x#p",
       "::q"},
      {"range as index", "x[i .. j]", "ValueReference[IndexedFragment[x [ {i .. j} ]]] = x[i .. j]"},
      {"AADL words are names", "data.port", "ValueReference[NameFragment[data] . NameFragment[port]] = data.port"},
      // Several indexes belong to one fragment; selections go on after them.
      {"two indexes", "x[1][2]", "ValueReference[IndexedFragment[x [ {1} ] [ {2} ]]] = x[1][2]"},
      {"indexes on a selection", "a.b[0][1]",
       "ValueReference[NameFragment[a] . IndexedFragment[b [ {0} ] [ {1} ]]] = a.b[0][1]"},
      {"indexes with blanks, then a selection", "m [i] [j + 1] .f",
       "ValueReference[IndexedFragment[m [ {i} ] [ {j + 1} ]] . NameFragment[f]] = m [i] [j + 1] .f"},
      {"no path after indexes", "x[1][2]::b", "ValueReference[IndexedFragment[x [ {1} ] [ {2} ]]] = x[1][2]", "::b"},
      // Selections after a property, leading or trailing.
      {"bound after a leading property", "#PS::r.upper_bound",
       "ValueReference[# PropertyFragment[PS :: r] . upper_bound] = #ps::r.upper_bound"},
      {"field after a trailing property", "T#Enum.Off",
       "ValueReference[NameFragment[T] # PropertyFragment[Enum] . NameFragment[Off]] = t#enum.off"},
      {"fields after a property", "x#p.q.r[1]",
       "ValueReference[NameFragment[x] # PropertyFragment[p] . NameFragment[q] . IndexedFragment[r [ {1} ]]] = "
       "x#p.q.r[1]"},
      {"bound, property, bound", "x.lower_bound#P.upper_bound",
       "ValueReference[NameFragment[x] . lower_bound # PropertyFragment[P] . upper_bound] = x.lower_bound#p.upper_bound"},
      {"a bound still ends the selections after a property", "#p.upper_bound.y",
       "ValueReference[# PropertyFragment[p] . upper_bound] = #p.upper_bound", ".y"},
      {"one property only", "x#p.q#r", "ValueReference[NameFragment[x] # PropertyFragment[p] . NameFragment[q]] = x#p.q",
       "#r"},
      {"stops before a range after a property", "#p..q", "ValueReference[# PropertyFragment[p]] = #p", "..q"},
  };
  expectCases(cases, reference, describe);
}

TEST(ValueReferences, Fragments) {
  Lexing l("a.b[i + 1]#p");
  const auto* r = readWhole<ValueReference>(l, reference);
  ASSERT_NE(r, nullptr);
  // The fragments are a, b[i + 1] and p. The dot and the hash between them are not counted.
  ASSERT_EQ(r->fragments.size(), 3u);
  const auto* indexed = common::parser::dynCast<IndexedFragment>(r->fragments[1]);
  ASSERT_NE(indexed, nullptr);
  EXPECT_EQ(indexed->name->value(), "b");
  ASSERT_EQ(indexed->indexes.size(), 1u);
  // An index is a complete value, not just a number or a name, so the sum inside the brackets has
  // its own expression tree.
  EXPECT_EQ(bracketed(*indexed->indexes[0]), "(i + 1)");
  const auto* property = common::parser::dynCast<PropertyFragment>(r->fragments[2]);
  ASSERT_NE(property, nullptr);
  // The set is null when no "::" follows the first name. After a leading hash, "#Pset::Prop" would
  // fill it, but after a trailing hash only one name is read.
  EXPECT_EQ(property->propertySet, nullptr);
  EXPECT_EQ(property->name->value(), "p");
  EXPECT_EQ(common::parser::getFullName(*r), "a.b[i + 1]#p");

  Lexing two("m[i][j + 1]");
  const auto* m = readWhole<ValueReference>(two, reference);
  ASSERT_NE(m, nullptr);
  // Both pairs of brackets belong to the one fragment named m; a second index doesn't open a new
  // fragment.
  ASSERT_EQ(m->fragments.size(), 1u);
  const auto* both = common::parser::dynCast<IndexedFragment>(m->fragments[0]);
  ASSERT_NE(both, nullptr);
  ASSERT_EQ(both->indexes.size(), 2u);
  EXPECT_EQ(shortenText(*both->indexes[0]), "i");
  EXPECT_EQ(bracketed(*both->indexes[1]), "(j + 1)");
  // The indexes are children of the fragment, between their brackets.
  EXPECT_EQ(both->indexes[1], both->children[5]);
  // For "m[i][j + 1]" the name is child 0, the brackets are 1, 3, 4 and 6, and the index values
  // are 2 and 5.
  EXPECT_EQ(both->children.size(), 7u);
}

// Once a separator or an opening bracket is taken, the part after it is required. "x." is a
// failure and doesn't give the reference x with "." left over, unlike "x..y", where the two dots
// are left alone.
TEST(ValueReferences, Failures) {
  // Keywords are refused in every name position, after a dot, a hash or "::". The column is that
  // of the refused word: in "T#Enum.state" the dot is character 7, so the failure is at column 8.
  static constexpr Failure cases[] = {
      {"keyword after a dot", "x.count", "Expecting identifier at line 1, column 3 but is 'count'"},
      {"nothing after a dot", "x.", "Expecting identifier at line 1, column 3 but is 'EOF'"},
      {"number after a dot", "x.5", "Expecting identifier at line 1, column 3 but is '5'"},
      {"lone hash", "#", "Expecting identifier at line 1, column 2 but is 'EOF'"},
      {"keyword after a hash", "#state", "Expecting identifier at line 1, column 2 but is 'state'"},
      {"keyword after ::", "a::in", "Expecting identifier at line 1, column 4 but is 'in'"},
      {"unclosed index", "x[1 ;", "Expecting ] at line 1, column 5 but is ';'"},
      {"empty index", "x[]", "Expecting value at line 1, column 3 but is ']'"},
      {"unclosed second index", "x[1][2 ;", "Expecting ] at line 1, column 8 but is ';'"},
      {"empty second index", "x[1][]", "Expecting value at line 1, column 6 but is ']'"},
      {"nothing after a dot after a property", "#p.", "Expecting identifier at line 1, column 4 but is 'EOF'"},
      {"keyword after a dot after a property", "T#Enum.state", "Expecting identifier at line 1, column 8 but is 'state'"},
  };
  expectFailures(cases, reference);
}

const Time* time(BaLexer& l) { return readTime(l); }

// The value reader runs first and takes as much as it can, so a range or relation belongs to the
// value as a whole: "1 .. 2 ms" is the range 1 .. 2 with one unit, not 1 up to 2 ms.
TEST(Times, Forms) {
  // No blank is needed before the unit, because the number ends at the first letter of "1ms". The
  // unit is a single identifier, so "5 p::q" stops after p.
  static constexpr Case cases[] = {
      {"number and unit", "10 ms", "Time[{10} {ms}]"},
      {"range before the unit", "1 .. 2 ms", "Time[{1 .. 2} {ms}]"},
      {"relation before the unit", "a < b sec", "Time[{a < b} {sec}]"},
      {"expression", "period * 2 sec", "Time[{period * 2} {sec}]"},
      {"unit written without a blank", "1ms", "Time[{1} {ms}]"},
      {"unit in capitals", "5 MS", "Time[{5} {MS}]"},
      {"one word of unit", "5 p::q", "Time[{5} {p}]", "::q"},
  };
  expectOutlines(cases, time);

  Lexing l("10  ms");
  const auto* t = readWhole<Time>(l, time);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->timeValue->kind, NodeKind::IntegerLiteral);
  EXPECT_EQ(t->unit->fullName(), "ms");
  // The source has two blanks before the unit and the shortened text has one.
  EXPECT_EQ(shortenText(*t), "10 ms");
  // The blanks before the unit belong to the unit's leaf.
  EXPECT_EQ(common::parser::getPreviousSpace(*t->unit->name), "  ");
}

TEST(Times, Failures) {
  // In "ms)" the word is taken as the value, since a name is a valid value, and the unit is then
  // missing at column 3. A time without a number thus fails on its unit, not on its value.
  static constexpr Failure cases[] = {
      {"a unit alone", "ms)", "Expecting identifier at line 1, column 3 but is ')'"},
      {"keyword as unit", "5 timeout", "Expecting identifier at line 1, column 3 but is 'timeout'"},
      {"no value", ") ms", "Expecting value at line 1, column 1 but is ') ms'"},
  };
  expectFailures(cases, time);
}

}  // namespace
}  // namespace ba_test
