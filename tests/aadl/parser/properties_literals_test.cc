// Numerals, integer and real literals, numbers with units, strings and booleans: forms,
// fields, positions and failure texts.
#include <gtest/gtest.h>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/properties.h"
#include "properties_test_support.h"

using namespace aadl::parser;
using common::parser::getPosition;
using common::parser::getText;
using common::parser::nodeEquals;
using common::parser::nodeHash;
using common::parser::Position;
using common::parser::shortenText;
using common::parser::toDebugString;
using properties_test::Case;
using properties_test::Failure;
using properties_test::run;
using testing_support::Lexing;

namespace {

// The last field of a case is the text left after the node and defaults to empty. The blank behind
// a numeral is not counted in it, so "1_000 x" leaves "x". A run needs no digit at all: "__" is a
// numeral, while "12ab" stops before the "a".
TEST(Numeral, Runs) {
  const Case cases[] = {
      {"digits", "42;", "n'42'", ";"},
      {"underscores kept", "1_000 x", "n'1_000'", "x"},
      {"leading underscore", "_1", "n'_1'"},
      {"underscores only", "__ ", "n'__'"},
      {"space and comment before", "  -- c\n 7", "n'7'"},
      {"letters end the run", "12ab", "n'12'", "ab"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readNumeral(l); });

  const Failure failures[] = {
      {"letter", "x1", "Expecting number at line 1, column 1 but is 'x1'"},
      {"end of input", "", "Expecting number at line 1, column 1 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readNumeral(l); });
}

TEST(Numeral, PeekLooksAtOneCharacter) {
  // A sign or a point does not start a numeral, so "-1" and ".5" give false, as does empty input.
  // An underscore alone does start one, in line with the "_1" and "__" runs that readNumeral
  // accepts.
  const std::pair<std::string_view, bool> cases[] = {
      {"0", true}, {"_", true}, {"9x", true}, {"x9", false}, {"-1", false}, {"", false}, {".5", false}};
  for (auto [input, expected] : cases) {
    SCOPED_TRACE(input);
    Lexing l{std::string(input)};
    EXPECT_EQ(peekNumeral(*l), expected);
    // The cursor has to stay at 0 after the peek, because a caller that gets false must still be
    // able to read the same character as something else.
    EXPECT_EQ(l->getCurrent(), 0);
  }
}

TEST(Numeral, LeafFieldsAndEquality) {
  Lexing l(" -- c\n  1_0");
  const NumeralNode* n = readNumeral(*l);
  EXPECT_EQ(n->position(), (Position{8, 2, 3}));
  EXPECT_EQ(n->previousSpace(), " -- c\n  ");
  EXPECT_EQ(n->value(), "1_0");
  EXPECT_FALSE(n->hexa);
  // The debug text gives line and column without the offset, and prints the previous space raw, so
  // the newline of the comment appears in the middle of the expected string.
  EXPECT_EQ(toDebugString(*n), "NumeralNode(position=[2,3], previousSpace= -- c\n  , value=1_0, hexa=false)");

  // Equality and hash work on the spelling, not on the number: 16#FF# and 16#ff# both mean 255 but
  // are different nodes. Equal nodes must also have equal hashes.
  Lexing a("16#FF#"), b("16#FF#"), c("16#ff#");
  const auto* x = readIntegerLiteral(*a);
  const auto* y = readIntegerLiteral(*b);
  const auto* z = readIntegerLiteral(*c);
  EXPECT_TRUE(x->integerPart->hexa);
  EXPECT_TRUE(nodeEquals(*x, *y));
  EXPECT_EQ(nodeHash(*x), nodeHash(*y));
  EXPECT_FALSE(nodeEquals(*x, *z));
}

TEST(IntegerLiteral, Forms) {
  // Whether an E belongs to the number depends on what follows it. A digit or underscore makes it
  // an exponent, so "10 e_x" takes "e" and the numeral "_" and leaves "x". With another letter, as
  // in "10 Em", the E is left in the input for a later reader.
  const Case cases[] = {
      {"plain", "10", "IntegerLiteral(n'10')"},
      {"minus", "-7", "IntegerLiteral('-' n'7')"},
      {"plus and blank", "+ 7", "IntegerLiteral('+' n'7')"},
      {"based", "16#ff_FF#", "IntegerLiteral(n'16' '#' h'ff_FF' '#')"},
      {"based with exponent", "2#1010#E3", "IntegerLiteral(n'2' '#' h'1010' '#' 'E' n'3')"},
      {"exponent", "1E3", "IntegerLiteral(n'1' 'E' n'3')"},
      {"lower-case exponent with plus", "1e+3", "IntegerLiteral(n'1' 'e' '+' n'3')"},
      {"exponent after a blank", "12 E5", "IntegerLiteral(n'12' 'E' n'5')"},
      {"blank before the exponent digits", "12E 5", "IntegerLiteral(n'12' 'E' n'5')"},
      {"an underscore is an exponent", "10 e_x", "IntegerLiteral(n'10' 'e' n'_')", "x"},
      {"a letter after E is no exponent", "10 Em", "IntegerLiteral(n'10')", "Em"},
      {"range follows", "1 .. 10", "IntegerLiteral(n'1')", ".. 10"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readIntegerLiteral(l); });

  // An E that is followed by neither a numeral nor a letter is taken as an exponent and then fails
  // at the character behind it: "10 E;" at column 5, "1e-3" at column 3. An integer exponent may
  // carry a plus but no minus.
  const Failure failures[] = {
      {"E and a semicolon", "10 E;", "Expecting number at line 1, column 5 but is ';'"},
      {"negative exponent", "1e-3", "Expecting number at line 1, column 3 but is '-3'"},
      {"no based digits", "16##", "Expecting number at line 1, column 4 but is '#'"},
      {"based without closing #", "16#FF", "Expecting # at line 1, column 6 but is 'EOF'"},
      {"sign alone", "- x", "Expecting number at line 1, column 3 but is 'x'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readIntegerLiteral(l); });
}

TEST(IntegerLiteral, FieldsAndPositions) {
  // This input uses a sign, a base, based digits and a signed exponent at once. Only the digits
  // between the # marks are flagged hexa; the base 16 is an ordinary numeral, and the exponent's
  // value is "2" without its plus.
  Lexing l("- 16#A#e+2");
  const IntegerLiteral* n = readIntegerLiteral(*l);
  ASSERT_TRUE(n->sign);
  EXPECT_EQ(n->sign->value(), "-");
  EXPECT_EQ(n->base->value(), "16");
  EXPECT_FALSE(n->base->hexa);
  EXPECT_EQ(n->integerPart->value(), "A");
  EXPECT_TRUE(n->integerPart->hexa);
  EXPECT_EQ(n->exponent->value(), "2");
  // The literal starts at its sign; the blank is the numeral's space.
  EXPECT_EQ(getPosition(*n), (Position{0, 1, 1}));
  EXPECT_EQ(n->base->previousSpace(), " ");

  Lexing e("12 E5");
  const IntegerLiteral* m = readIntegerLiteral(*e);
  // Parts that are not written are null, so code that uses sign or base has to test them first.
  EXPECT_EQ(m->sign, nullptr);
  EXPECT_EQ(m->base, nullptr);
  EXPECT_EQ(m->exponent->value(), "5");
  // Absent parts take no slot in children either: for "12 E5" index 1 is the "E" itself. The blank
  // belongs to that leaf, which keeps the source text complete.
  EXPECT_EQ(static_cast<const common::parser::LeafNode*>(m->children[1])->previousSpace(), " ");
}

TEST(RealLiteral, Forms) {
  // Unlike an integer, a real accepts a minus in its exponent. Blanks around the point are allowed
  // too, so "1 . 5" gives the same shape as "1.5" would.
  const Case cases[] = {
      {"plain", "1.5", "RealLiteral(n'1' '.' n'5')"},
      {"signed", "-0.25", "RealLiteral('-' n'0' '.' n'25')"},
      {"negative exponent", "1.0e-3", "RealLiteral(n'1' '.' n'0' 'e' '-' n'3')"},
      {"positive exponent", "2.5E+10", "RealLiteral(n'2' '.' n'5' 'E' '+' n'10')"},
      {"unsigned exponent", "2.5E10 ms", "RealLiteral(n'2' '.' n'5' 'E' n'10')", "ms"},
      {"spaced", "1 . 5", "RealLiteral(n'1' '.' n'5')"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readRealLiteral(l); });

  // The two signs are stored apart from the digits: the integer part is "1" and the exponent "3",
  // each without its minus. Whoever computes the value has to apply sign and exponentSign
  // separately.
  Lexing l("-1.0e-3");
  const RealLiteral* r = readRealLiteral(*l);
  EXPECT_EQ(r->sign->value(), "-");
  EXPECT_EQ(r->integerPart->value(), "1");
  EXPECT_EQ(r->decimalPart->value(), "0");
  EXPECT_EQ(r->exponentSign->value(), "-");
  EXPECT_EQ(r->exponent->value(), "3");

  // Two dots are a range and not a decimal point, so "0 .. 1.5" is refused at column 3, with a
  // quoted '.' in the message. Another token in that place gives the unquoted form. Digits are
  // required after the point, hence "1.e3" fails at the "e".
  const Failure failures[] = {
      {"integer bound", "0 .. 1.5", "Expecting '.' at line 1, column 3 but is '.. 1.5'"},
      {"no point", "10 ms", "Expecting . at line 1, column 4 but is 'ms'"},
      {"no decimals", "1.e3", "Expecting number at line 1, column 3 but is 'e3'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readRealLiteral(l); });
}

TEST(NumericLiteral, ChoosesByTheTokenAfterTheNumeral) {
  // Only a single point makes the literal real. A "#", an E or the ".." of a range leaves it an
  // integer, so "1E3" is an integer and "1..10" stops after the 1 with the range untouched.
  const Case cases[] = {
      {"integer", "5;", "IntegerLiteral(n'5')", ";"},
      {"real", "1.5E-3", "RealLiteral(n'1' '.' n'5' 'E' '-' n'3')"},
      {"based is an integer", "16#FF#", "IntegerLiteral(n'16' '#' h'FF' '#')"},
      {"exponent is an integer", "1E3", "IntegerLiteral(n'1' 'E' n'3')"},
      {"range after an integer", "1..10", "IntegerLiteral(n'1')", "..10"},
      {"signed", "-2.0", "RealLiteral('-' n'2' '.' n'0')"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readNumericLiteral(l); });
}

TEST(NumericLiteralWithUnit, Units) {
  // The unit is optional, and a keyword is never taken for one; otherwise "10 applies to x" would
  // lose its "applies". The exponent rule comes first: "10 Em" has the unit Em, but "10 e_x" is 10
  // with exponent "_" and unit x.
  const Case cases[] = {
      {"unit", "10 ms", "NumericLiteralWithUnit(IntegerLiteral(n'10') ElementReference(i'ms'))"},
      {"no unit", "10;", "NumericLiteralWithUnit(IntegerLiteral(n'10'))", ";"},
      {"a keyword is no unit", "10 applies to x", "NumericLiteralWithUnit(IntegerLiteral(n'10'))", "applies to x"},
      {"real with unit", "2.5 Kbyte", "NumericLiteralWithUnit(RealLiteral(n'2' '.' n'5') ElementReference(i'Kbyte'))"},
      {"letter after E is a unit", "10 Em", "NumericLiteralWithUnit(IntegerLiteral(n'10') ElementReference(i'Em'))"},
      {"exponent then unit", "10 e_x",
       "NumericLiteralWithUnit(IntegerLiteral(n'10' 'e' n'_') ElementReference(i'x'))"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readNumericLiteralWithUnit(l); });

  // The input has two blanks, and shortenText reduces them to one. A missing unit would leave no
  // second child, as the "10;" case above shows.
  Lexing l("10  ms");
  const auto* n = readNumericLiteralWithUnit(*l);
  EXPECT_EQ(shortenText(*n), "10 ms");
  EXPECT_EQ(n->unit->fullName(), "ms");
  EXPECT_TRUE(isa<IntegerLiteral>(n->literal));
}

TEST(StringLiteral, Characters) {
  struct StringCase {
    std::string_view name, input, characters, rest;
  };
  // The value is the raw text between the outer quotes. Nothing is unescaped: a doubled quote
  // stays two characters, so four quotes in a row give a value of two, and a backslash before the
  // closing quote does not protect it.
  const StringCase cases[] = {
      {"empty", R"("")", "", ""},
      {"blanks kept", R"("  a b  ")", "  a b  ", ""},
      {"hyphens are characters", R"("-- not a comment" x)", "-- not a comment", "x"},
      {"doubled quotes stay two characters", R"("say ""hi""")", R"(say ""hi"")", ""},
      {"four quotes", R"("""")", R"("")", ""},
      {"backslash is ordinary", R"("a\")", R"(a\)", ""},
      {"space and comment before", "  -- c\n\"x\"", "x", ""},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, [](AadlLexer& l) { return readStringLiteral(l); });
    // The failure text is read only when there is no node, so a case that does not parse reports
    // why.
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_EQ(out.node->literal->value(), c.characters);
    // Blanks after the opening quote belong to the value. If they were skipped as space, "  a b  "
    // would lose its first two characters and this field would hold them.
    EXPECT_EQ(out.node->literal->previousSpace(), "");
    // The children are the two quotes and the characters between them; an empty string still has
    // its middle leaf.
    EXPECT_EQ(out.node->children.size(), 3u);
    EXPECT_EQ(out.rest, c.rest);
    // The node's text, the space already read but not yet owned by a node, and the rest must add
    // up to the input. This catches characters that are dropped or counted twice.
    EXPECT_EQ(getText(*out.node) + out.pending + out.rest, c.input);
  }

  // The literal starts at its opening quote, offset 2, and the characters one further on, at
  // offset 3 and column 4.
  Lexing l("  \"ab\"");
  const StringLiteral* s = readStringLiteral(*l);
  EXPECT_EQ(getPosition(*s), (Position{2, 1, 3}));
  EXPECT_EQ(s->literal->position(), (Position{3, 1, 4}));
  EXPECT_EQ(shortenText(*s), "\"ab\"");
  // Shortening leaves the blanks inside a string alone, since they are value and not space between
  // tokens.
  Lexing blanks("\" a  b \"");
  EXPECT_EQ(shortenText(*readStringLiteral(*blanks)), "\" a  b \"");

  // A string has to close on its own line. At a line end the message says 'EOF' even though
  // another line follows; column 5 is the place just behind the quote and the three letters.
  const Failure failures[] = {
      {"no quote", "abc", "Expecting \" at line 1, column 1 but is 'abc'"},
      {"open at the line end", "\"abc\nx\"", "Expecting \" at line 1, column 5 but is 'EOF'"},
      {"open at the end", "\"abc", "Expecting \" at line 1, column 5 but is 'EOF'"},
  };
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readStringLiteral(l); });
}

TEST(BooleanLiteral, Words) {
  // Case is ignored when the word is matched, but the leaf keeps the spelling of the source.
  const Case cases[] = {
      {"true", "true", "BooleanLiteral(k'true')"},
      {"upper case", "TRUE;", "BooleanLiteral(k'TRUE')", ";"},
      {"false", "False", "BooleanLiteral(k'False')"},
  };
  properties_test::expectShapes(cases, [](AadlLexer& l) { return readBooleanLiteral(l); });
  Lexing l("false");
  EXPECT_EQ(*readBooleanLiteral(*l)->literal->keyword, kw::False);

  const Failure failures[] = {
      {"other word", "yes", "Expecting one of keywords 'true, false' at line 1, column 1 but is 'yes'"}};
  properties_test::expectFailures(failures, [](AadlLexer& l) { return readBooleanLiteral(l); });
}

}  // namespace
