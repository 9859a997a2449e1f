// The Vesk readers: the forms of a subclause and of a library, the right nesting of the
// operators, the failures with their whole messages, the nodes' fields and texts, and the
// nesting limit.
#include <gtest/gtest.h>

#include <string>

#include "vesk/vesk_parser.h"
#include "vesk_test_support.h"

using common::parser::dynCast;
using common::parser::getPosition;
using common::parser::getPreviousSpace;
using common::parser::getText;
using common::parser::ParsingException;
using common::parser::Position;
using namespace vesk;
using vesk_test::dump;
using vesk_test::VeskLexing;

namespace {

struct Case {
  const char* text;
  const char* tree;  // the dump of the root
};

// Each text gets its own VeskLexing, which owns the text, the arena and the lexer, so it stays in
// scope until the last check on the tree. The reader is passed in as a function because
// parseComponent and parseLibrary share this signature, and one table form then serves both.
void expectTrees(std::initializer_list<Case> cases, const Vesk* (*parse)(VeskLexer&)) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    VeskLexing l(c.text);
    const Vesk* root = parse(*l);
    EXPECT_EQ(dump(*root), c.tree);
    // The dump drops spaces and comments, so this comparison is what proves that they are kept in
    // the tree, including those after the last token.
    EXPECT_EQ(getText(*root), c.text);  // lossless
    // parseComponent returns without looking at what follows its expression, so a half-read text
    // would go unnoticed by the reader itself.
    EXPECT_TRUE(l->getEof());
    EXPECT_TRUE(l->errors.empty());
  }
}

// A comma is an ordinary binary operator, also between arguments and list items. "foo (X, 1)"
// therefore dumps with double parentheses: the outer pair is the predicate's, the inner pair
// belongs to the single expression "X , 1".
TEST(VeskParser, SubclauseForms) {
  expectTrees(
      {
          {"foo", "foo"},
          {"foo(X)", "foo(V:X)"},
          {"foo (X, 1)", "foo((V:X , N:1))"},
          {"foo(bar(Y), [])", "foo((bar(V:Y) , []))"},
          {"!", "!"},
          {"X", "V:X"},
          {"_", "V:_"},
          {"$tmp", "$tmp"},
          {"007", "N:007"},
          {"'it''s'", "S:it''s"},
          {"''", "S:"},
          {"'two\nlines'", "S:two\nlines"},
          {"[]", "[]"},
          {"[ 1, X ]", "[(N:1 , V:X)]"},
          {"[H|T]", "[(V:H | V:T)]"},
          {"(a ; b), c", "({(a ; b)} , c)"},
          {"X >= 3", "(V:X >= N:3)"},
          {"X <= 3", "(V:X <= N:3)"},
          {"X = Y + 1", "(V:X = (V:Y + N:1))"},
          {"X \\= Y", "(V:X \\= V:Y)"},
          {"X is Y - 1", "(V:X is (V:Y - N:1))"},
          {"X isa", "(V:X is a)"},  // "is" is a prefix test, like every operator
          {"p --> [a]", "(p --> [a])"},
          {"p(X), q(X), !", "(p(V:X) , (q(V:X) , !))"},
          {"a -> b ; c", "(a -> (b ; c))"},
          {"% head\n  check(X) , X > 0 /* tail */\n", "(check(V:X) , (V:X > N:0))"},
      },
      parseComponent);
}

TEST(VeskParser, EveryOperatorIsReadWhole) {
  // Each longer operator is tried before the shorter ones it starts with.
  for (std::string_view op : binaryOperators) {
    SCOPED_TRACE(op);
    // The blanks matter for the operator spelled with letters: "XisY" would be read as one
    // variable, since a variable takes all the letters that follow.
    VeskLexing l("X " + std::string(op) + " Y");
    const auto* b = dynCast<BinaryExpression>(parseComponent(*l)->children[0]);
    ASSERT_NE(b, nullptr);
    // If ">" were tried before ">=", the right operand would have to start at "= Y", and the parse
    // would throw before reaching this check.
    EXPECT_EQ(b->operatorToken->value(), op);
    EXPECT_NE(dynCast<Variable>(b->left), nullptr);
    EXPECT_NE(dynCast<Variable>(b->right), nullptr);
  }
  // The loop runs over the table itself, so an operator dropped from it would go unnoticed without
  // this count. Adding an operator means changing the number here too.
  EXPECT_EQ(std::size(binaryOperators), 14u);
}

TEST(VeskParser, OperatorsNestToTheRight) {
  // Whatever the operators, p1 o1 p2 o2 p3 is p1 o1 (p2 o2 p3).
  VeskLexing l("A , B = C + 1 ; D");
  const auto* top = dynCast<BinaryExpression>(parseComponent(*l)->children[0]);
  ASSERT_NE(top, nullptr);
  // There is no precedence: the "+" takes all of "1 ; D" as its right operand, although ";" comes
  // later and is usually the weaker operator.
  EXPECT_EQ(dump(*top), "(V:A , (V:B = (V:C + (N:1 ; V:D))))");
  EXPECT_EQ(top->operatorToken->value(), ",");
  EXPECT_EQ(getText(*top->left), "A");
  // The blank after the comma belongs to the first token of the right operand, so it shows up in
  // that operand's text and not in the operator's.
  EXPECT_EQ(getText(*top->right), " B = C + 1 ; D");
  EXPECT_EQ(top->children.size(), 3u);
}

// A boolean word counts only when no further word character follows. Otherwise the first letter
// decides: "Trueness" becomes a variable and "falsehood" an atom, which may then take arguments as
// in "truely(X)".
TEST(VeskParser, BooleansAreWholeWords) {
  expectTrees(
      {
          {"true", "B:true"},
          {"TRUE", "B:TRUE"},
          {"False", "B:False"},
          {"true, X", "(B:true , V:X)"},
          {"[false]", "[B:false]"},
          {"Trueness", "V:Trueness"},
          {"True_1", "V:True_1"},
          {"False2", "V:False2"},
          {"falsehood", "falsehood"},
          {"truely(X)", "truely(V:X)"},
      },
      parseComponent);
}

// An empty text and one with only comments are valid libraries and dump as nothing, because the
// dump skips the final space node. The lossless check in expectTrees still covers their comments.
TEST(VeskParser, LibraryForms) {
  expectTrees(
      {
          {"", ""},
          {" % only a comment\n/* and another */\n", ""},
          {"a.", "a."},
          {"parent(tom, bob).\nparent(bob, ann).\n", "parent((tom , bob)). parent((bob , ann))."},
          {"g(X, Z) :- p(X, Y), p(Y, Z), !.", "g((V:X , V:Z)) :- (p((V:X , V:Y)) , (p((V:Y , V:Z)) , !))."},
          {"$init :- X = 'v', true.", "$init :- (V:X = (S:v , B:true))."},
          {"a. b. % end", "a. b."},
      },
      parseLibrary);
}

struct Failure {
  const char* name;
  const char* text;
  // Chooses the reader: parseLibrary when true, parseComponent when false.
  bool library;
  const char* message;
};

TEST(VeskParser, Failures) {
  // The position is that of the first unread character after spaces and comments, and the quoted
  // part is the text from there on, or EOF. In "f(X) :- X is 3.5." the numeral stops at 3, the dot
  // closes the clause, and the next clause would have to begin at the 5 in column 16.
  const Failure cases[] = {
      {"clause begins with a variable", "X :- a.", true, "Expecting identifier at line 1, column 1 but is 'X :- a.'"},
      {"clause begins with a numeral", "1.", true, "Expecting identifier at line 1, column 1 but is '1.'"},
      {"clause begins with a string", "'a'.", true, "Expecting identifier at line 1, column 1 but is ''a'.'"},
      {"clause without its dot", "a :- b", true, "Expecting . at line 1, column 7 but is 'EOF'"},
      {"arrow after a head", "s --> [a].", true, "Expecting . at line 1, column 3 but is '--> [a].'"},
      {"fraction", "f(X) :- X is 3.5.", true, "Expecting identifier at line 1, column 16 but is '5.'"},
      {"second line", "a.\n  b :- 7 c.", true, "Expecting . at line 2, column 10 but is 'c.'"},
      {"open arguments", "foo(X", false, "Expecting ) at line 1, column 6 but is 'EOF'"},
      {"open parenthesis", "(a, b", false, "Expecting ) at line 1, column 6 but is 'EOF'"},
      {"open list", "[a, b\n", false, "Expecting ] at line 2, column 1 but is 'EOF'"},
      {"open string", "X = 'abc", false, "Expecting ' at line 1, column 9 but is 'EOF'"},
      {"empty arguments", "foo()", false, "Expecting numeral, atom, variable or structure at line 1, column 5 but is ')'"},
      {"nothing", " % none\n", false, "Expecting numeral, atom, variable or structure at line 2, column 1 but is 'EOF'"},
      {"signed numeral", "X is -1", false, "Expecting numeral, atom, variable or structure at line 1, column 6 but is '-1'"},
      {"two operators", "X = = Y", false, "Expecting numeral, atom, variable or structure at line 1, column 5 but is '= Y'"},
      {"closing bracket", "]", false, "Expecting numeral, atom, variable or structure at line 1, column 1 but is ']'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskLexing l(c.text);
    try {
      c.library ? parseLibrary(*l) : parseComponent(*l);
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "parsed";
    } catch (const ParsingException& e) {
      EXPECT_EQ(e.message, c.message);
      // The exception passes through every enclosing reader on its way out, yet the error must be
      // recorded once. The assertion also guards the index on the next line.
      ASSERT_EQ(l->errors.size(), 1u);
      EXPECT_EQ(l->errors[0], e.toError());
      EXPECT_EQ(l->errors[0].errorType, common::parser::ErrorType::Severe);
    }
  }
}

// The remainders are ".", "(X)" and "b". The second shows that a boolean word takes no arguments:
// "true" is complete before the parenthesis.
TEST(VeskParser, SubclauseLeavesTheRestUnread) {
  // After the expression nothing is checked: the caller finds what is left.
  for (const char* text : {"foo(X).", "true(X)", "a b"}) {
    SCOPED_TRACE(text);
    VeskLexing l(text);
    parseComponent(*l);
    EXPECT_FALSE(l->getEof());
  }
}

TEST(VeskParser, RootsAndClauses) {
  VeskLexing two("a.\nb(1).\n");
  const Vesk* lib = parseLibrary(*two);
  // Two clauses and the final space node; only the clauses are listed a second time in the clauses
  // field.
  ASSERT_EQ(lib->children.size(), 3u);
  ASSERT_EQ(lib->clauses.size(), 2u);
  EXPECT_EQ(lib->children[0], lib->clauses[0]);
  EXPECT_EQ(lib->children[1], lib->clauses[1]);
  EXPECT_TRUE(lib->clauses[0]->right.empty());
  EXPECT_TRUE(lib->clauses[1]->right.empty());
  // Inner nodes report no space of their own. The line feed before "b" sits on the innermost leaf,
  // the name token, and appears in the clause's text through it.
  EXPECT_EQ(getPreviousSpace(*lib->clauses[1]), "");
  EXPECT_EQ(getText(*lib->clauses[1]), "\nb(1).");
  EXPECT_EQ(lib->clauses[1]->left->name->name->previousSpace(), "\n");
  EXPECT_EQ(dynCast<common::parser::SpaceAndCommentNode>(lib->children[2])->previousSpace(), "\n");

  VeskLexing rule("g :- a, b, c.");
  const Clause* c = parseLibrary(*rule)->clauses[0];
  // However many goals a body has, right holds one expression, because the commas nest. It is
  // empty for a clause without a body.
  ASSERT_EQ(c->right.size(), 1u);
  ASSERT_EQ(c->children.size(), 4u);  // head, ":-", body, "."
  const auto* body = dynCast<BinaryExpression>(c->right[0]);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(dump(*body->left), "a");
  EXPECT_EQ(dump(*body->right), "(b , c)");

  VeskLexing goal(" p(X) ");
  const Vesk* sub = parseComponent(*goal);
  ASSERT_EQ(sub->children.size(), 2u);
  EXPECT_TRUE(sub->clauses.empty());
  // The fields are the offset counted from 0, then line and column counted from 1. The leading
  // blank is not part of the position, so "p" is at offset 1, column 2.
  EXPECT_EQ(getPosition(*sub), (Position{1, 1, 2}));

  VeskLexing empty(" % c\n");
  const Vesk* none = parseLibrary(*empty);
  // The final space node is there even without clauses, and here it carries the whole text.
  ASSERT_EQ(none->children.size(), 1u);
  EXPECT_EQ(getText(*none), " % c\n");
}

TEST(VeskParser, GoalNodes) {
  VeskLexing l("p, ! , q(a, 2)");
  const auto* top = dynCast<BinaryExpression>(parseComponent(*l)->children[0]);
  ASSERT_NE(top, nullptr);
  const auto* p = dynCast<Predicate>(top->left);
  ASSERT_NE(p, nullptr);
  // A name without parentheses has the name as its only child; the dump relies on this to tell
  // whether there are arguments.
  ASSERT_EQ(p->children.size(), 1u);
  EXPECT_EQ(p->children[0], p->name);

  const auto* rest = dynCast<BinaryExpression>(top->right);
  const auto* cut = dynCast<Cut>(rest->left);
  ASSERT_NE(cut, nullptr);
  ASSERT_EQ(cut->children.size(), 1u);
  EXPECT_EQ(getPreviousSpace(*cut), "");
  EXPECT_EQ(getPosition(*cut), (Position{3, 1, 4}));
  EXPECT_EQ(getText(*cut), " !");

  const auto* q = dynCast<Predicate>(rest->right);
  // The argument expression is at index 2, where the dump looks for it. Two arguments still make
  // one child, a comma expression.
  ASSERT_EQ(q->children.size(), 4u);  // name, "(", arguments, ")"
  EXPECT_EQ(getText(*q->children[1]), "(");
  const auto* args = dynCast<BinaryExpression>(q->children[2]);
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->operatorToken->value(), ",");
  EXPECT_EQ(getText(*q->children[3]), ")");
}

TEST(VeskParser, TermNodes) {
  VeskLexing list("[1, X]");
  const auto* a = dynCast<ArrayExpression>(parseComponent(*list)->children[0]);
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->children.size(), 3u);
  ASSERT_EQ(a->items.size(), 1u);
  EXPECT_EQ(a->children[1], a->items[0]);
  const auto* pair = dynCast<BinaryExpression>(a->items[0]);
  EXPECT_EQ(dynCast<Variable>(pair->right)->name->previousSpace(), " ");
  EXPECT_EQ(getText(*a), "[1, X]");

  VeskLexing none("[ ]");
  const auto* e = dynCast<ArrayExpression>(parseComponent(*none)->children[0]);
  // Only the two brackets: an empty list has no placeholder child, so items must be checked before
  // its first element is used.
  EXPECT_EQ(e->children.size(), 2u);
  EXPECT_TRUE(e->items.empty());

  VeskLexing numeral("% n\n12");
  const auto* n = dynCast<NumeralLiteral>(parseComponent(*numeral)->children[0]);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->literal->previousSpace(), "% n\n");
  EXPECT_EQ(n->literal->value(), "12");
  EXPECT_EQ(getPreviousSpace(*n), "");
  EXPECT_EQ(getPosition(*n), (Position{4, 2, 1}));

  // The space after the opening quote goes in front of the text; the text's leaf stands
  // where the text ends, at the closing quote.
  VeskLexing str("X = ' a b'");
  const auto* s = dynCast<StringLiteral>(dynCast<BinaryExpression>(parseComponent(*str)->children[0])->right);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->children.size(), 3u);
  EXPECT_EQ(s->literal->previousSpace(), " ");
  EXPECT_EQ(s->literal->value(), "a b");
  // In "X = ' a b'" the opening quote is at offset 4, the text "a b" takes offsets 6 to 8, and the
  // closing quote is at 9, hence column 10.
  EXPECT_EQ(s->literal->position(), (Position{9, 1, 10}));
  EXPECT_EQ(getText(*s), " ' a b'");

  // The lexer's comment rule also applies right after the opening quote, so "% c" and its line
  // feed become space in front of the text and are not part of the value.
  VeskLexing comment("'% c\nx'");
  const auto* sc = dynCast<StringLiteral>(parseComponent(*comment)->children[0]);
  EXPECT_EQ(sc->literal->previousSpace(), "% c\n");
  EXPECT_EQ(sc->literal->value(), "x");

  VeskLexing paren("( a )");
  const auto* pe = dynCast<ParenthesisExpression>(parseComponent(*paren)->children[0]);
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->children.size(), 3u);
  EXPECT_EQ(pe->children[1], pe->expression);

  VeskLexing boolean("FALSE");
  const auto* b = dynCast<BooleanLiteral>(parseComponent(*boolean)->children[0]);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->literal->value(), "FALSE");
}

TEST(VeskParser, EqualityHashAndDebugText) {
  VeskLexing one("p(X, 'a')");
  VeskLexing two("p(X, 'a')");
  VeskLexing moved("\np(X, 'a')");
  const Node* a = parseComponent(*one)->children[0];
  const Node* b = parseComponent(*two)->children[0];
  const Node* c = parseComponent(*moved)->children[0];
  EXPECT_TRUE(common::parser::nodeEquals(*a, *b));
  EXPECT_EQ(common::parser::nodeHash(*a), common::parser::nodeHash(*b));
  // The leading line feed alone makes the trees unequal: equality takes in more than the kinds and
  // the token values.
  EXPECT_FALSE(common::parser::nodeEquals(*a, *c));

  VeskLexing cut("!");
  // Leaves print line and column without the offset, and inner nodes print only their children.
  EXPECT_EQ(common::parser::toDebugString(*parseComponent(*cut)->children[0]),
            "Cut(children=[TokenNode(position=[1,1], previousSpace=, value=!)])");
  VeskLexing numeral(" 7");
  EXPECT_EQ(common::parser::toDebugString(*numeral->readNumeral()),
            "NumeralNode(position=[1,2], previousSpace= , value=7)");
}

// Builds a flat list such as "[a, a, a]" for 3; the separator goes before each item but the first.
std::string listOf(int items) {
  std::string text = "[";
  for (int i = 0; i < items; ++i) text.append(i ? ", " : "").append("a");
  return text + "]";
}

TEST(VeskParser, NestingLimit) {
  // Each item of a list is one level deeper than the one before; the list itself is one.
  VeskLexing most(listOf(999));
  // 999 items plus the list itself make exactly 1000 levels, the deepest that is accepted. All of
  // them sit in one right-nested expression, hence a single item.
  EXPECT_EQ(dynCast<ArrayExpression>(parseComponent(*most)->children[0])->items.size(), 1u);

  // One level over the limit, then two texts far beyond it, the last of them inside a clause body.
  // Their brackets are never closed, so the limit has to be reported before the missing bracket
  // is.
  const std::string deep[] = {listOf(1000), std::string(100000, '('), "p :- " + std::string(50000, '[') + "."};
  for (const std::string& text : deep) {
    SCOPED_TRACE(text.substr(0, 12));
    VeskLexing l(text);
    // Only the library text starts with "p"; the other two start with a bracket.
    EXPECT_THROW(text[0] == 'p' ? parseLibrary(*l) : parseComponent(*l), ParsingException);
    ASSERT_EQ(l->errors.size(), 1u);
    // The column differs from text to text, so only the part before it is compared.
    EXPECT_TRUE(l->errors[0].message.starts_with("Expecting at most 1000 levels of nesting at line 1, column "))
        << l->errors[0].message;
  }
}

}  // namespace
