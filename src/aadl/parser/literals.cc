// Numerals, integer and real literals, numbers with a unit, string and boolean literals.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/keyword_lists.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

// The underscore counts as a digit character in any place, so a run may also begin or end with it.
constexpr CharClass decimalCharacter{"0-9_"};
constexpr CharClass basedCharacter{"0-9abcdefABCDEF_"};
constexpr CharClass exponentLetter{"eE"};
constexpr CharClass asciiLetter{"a-zA-Z"};

/// An "E" or "e" followed by any one character but an ASCII letter.
bool peekExponent(AadlLexer& lexer) {
  // Both characters are needed to tell an exponent from a unit: `E3` and `E+` pass, `Em` does not
  // and is left for the unit. With fewer than two characters left there is no exponent.
  auto two = lexer.peek(2);
  if (!two || two->size() < 2) return false;
  auto first = static_cast<unsigned char>((*two)[0]);
  auto second = static_cast<unsigned char>((*two)[1]);
  return exponentLetter.matches(first) && !asciiLetter.matches(second);
}

// Shared by plain and based numerals. `hexa` is stored in the leaf, since the characters alone may
// not show it: `10` fits both classes.
const NumeralNode* readRun(AadlLexer& lexer, const CharClass& characters, bool hexa) {
  auto run = lexer.tokenWith(characters);
  // The run is dereferenced just below, so this relies on `parsingFailure` not returning.
  if (!run) lexer.parsingFailure("number");
  return lexer.makeLeaf<NumeralNode>(run->data(), lexer.clearPreviousEmptySpace(), *run, hexa);
}

}  // namespace

bool peekNumeral(AadlLexer& lexer) {
  auto next = lexer.peek(1);
  return next && !next->empty() && decimalCharacter.matches(static_cast<unsigned char>(next->front()));
}

// [0-9_]+
const NumeralNode* readNumeral(AadlLexer& lexer) { return readRun(lexer, decimalCharacter, false); }

// [0-9a-fA-F_]+
const NumeralNode* readHexaNumeral(AadlLexer& lexer) { return readRun(lexer, basedCharacter, true); }

// [+|-] numeral ...
const IntegerLiteral* readIntegerLiteral(AadlLexer& lexer) {
  // The sign is read in its own statement, since it must be consumed before the numeral and the
  // order of arguments is not fixed.
  const TokenNode* sign = readOptionalSign(lexer);
  return readIntegerLiteral(lexer, sign, readNumeral(lexer));
}

// numeral [ # digits # ] [ E [+] numeral ]
const IntegerLiteral* readIntegerLiteral(AadlLexer& lexer, const TokenNode* sign, const NumeralNode* numeral) {
  IntegerLiteralBuilder b;
  b.sign.set(sign);
  // The first numeral is the base only if "#" follows. `16#FF#E2` gives base `16`, integer part
  // `FF` and exponent `2`; `12` gives integer part `12` and no base.
  if (lexer.peekToken("#")) {
    b.base.set(numeral);
    b.add(lexer.readToken("#"));
    // Between the "#" signs an `E` is a digit, so `16#1E2#` has no exponent; one can follow only
    // after the closing "#".
    b.integerPart.set(readHexaNumeral(lexer));
    b.add(lexer.readToken("#"));
  } else {
    b.integerPart.set(numeral);
  }
  if (peekExponent(lexer)) {
    b.add(lexer.readToken("E", true));
    // A "+" is kept as a plain child. A "-" is not accepted in an integer's exponent, so `1E-2`
    // fails when the numeral is read.
    if (lexer.peekToken("+")) b.add(lexer.readToken("+"));
    b.exponent.set(readNumeral(lexer));
  }
  return b.build(lexer.arena());
}

// [+|-] numeral ...
const RealLiteral* readRealLiteral(AadlLexer& lexer) {
  const TokenNode* sign = readOptionalSign(lexer);
  return readRealLiteral(lexer, sign, readNumeral(lexer));
}

// numeral . numeral [ E [+|-] numeral ]
const RealLiteral* readRealLiteral(AadlLexer& lexer, const TokenNode* sign, const NumeralNode* numeral) {
  RealLiteralBuilder b;
  b.sign.set(sign);
  b.integerPart.set(numeral);
  // An integer bound where a real one is required (0 .. 10): the ".." is no decimal point.
  if (lexer.peekToken("..")) lexer.parsingFailure("'.'");
  b.add(lexer.readToken("."));
  b.decimalPart.set(readNumeral(lexer));
  if (peekExponent(lexer)) {
    b.add(lexer.readToken("E", true));
    // Unlike in an integer, either sign is accepted and kept in its own member, because a "-"
    // changes the value.
    if (lexer.peekOneOfTokens(signs)) b.exponentSign.set(lexer.readOneOfTokens(signs));
    b.exponent.set(readNumeral(lexer));
  }
  return b.build(lexer.arena());
}

// [+|-] numeral ( . numeral ... | ... )
const Node* readNumericLiteral(AadlLexer& lexer) { return readNumericLiteral(lexer, readOptionalSign(lexer)); }

// numeral ( . numeral ... | ... ), after the sign
const Node* readNumericLiteral(AadlLexer& lexer, const TokenNode* sign) {
  const NumeralNode* numeral = readNumeral(lexer);
  // This test comes before the one for "." because ".." starts with a dot too. `1..5` gives the
  // integer `1` and leaves the range token unread, while `1.5` goes on as a real.
  if (lexer.peekToken("..")) return readIntegerLiteral(lexer, sign, numeral);
  if (lexer.peekToken(".")) return readRealLiteral(lexer, sign, numeral);
  return readIntegerLiteral(lexer, sign, numeral);
}

// numeric literal [unit]
const NumericLiteralWithUnit* readNumericLiteralWithUnit(AadlLexer& lexer) {
  return readNumericLiteralWithUnit(lexer, readOptionalSign(lexer));
}

// numeral ... [unit], after the sign
const NumericLiteralWithUnit* readNumericLiteralWithUnit(AadlLexer& lexer, const TokenNode* sign) {
  NumericLiteralWithUnitBuilder b;
  b.literal.set(readNumericLiteral(lexer, sign));
  // The literal has taken any exponent by now, so `5E3` has no unit, while in `5 Em` the word is
  // left to be read as one.
  if (lexer.peekIdentifier()) b.unit.set(readElementReference(lexer));
  return b.build(lexer.arena());
}

// " { character | "" } "
const StringLiteral* readStringLiteral(AadlLexer& lexer) {
  auto quote = lexer.peek(1);
  if (!quote || *quote != "\"") lexer.parsingFailure("\"");
  // The opening quote is taken alone from the raw input: blanks and "--" after it are
  // characters of the literal, not space.
  auto opening = lexer.skip(1);
  StringLiteralBuilder b;
  b.add(lexer.makeLeaf<TokenNode>(opening->data(), lexer.clearPreviousEmptySpace(), *opening));

  // The position is taken before the text is skipped, so the leaf starts at its first character,
  // and an empty literal still has a place.
  const char* at = lexer.positionPointer();
  std::string_view rest = lexer.rest();
  std::size_t end = 0;
  while (end < rest.size()) {
    // A doubled quote must be tested before a single one, or it would end the literal. For `a""b"`
    // the index goes 0, 1, 3, 4 and stops at the last quote. Both quotes stay in the stored text.
    if (rest[end] == '"' && end + 1 < rest.size() && rest[end + 1] == '"') {
      end += 2;
      continue;
    }
    // A line end also stops the scan, so the characters of a literal lie on one line.
    if (rest[end] == '"' || rest[end] == '\n' || rest[end] == '\r') break;
    ++end;
  }
  std::string_view characters = rest.substr(0, end);
  if (!characters.empty()) lexer.skipText(characters);
  // No preceding space is recorded, because blanks after the opening quote are already part of the
  // characters.
  b.literal.set(lexer.makeLeaf<StringNode>(at, {}, characters));
  b.add(lexer.readToken("\""));
  return b.build(lexer.arena());
}

// true | false
const BooleanLiteral* readBooleanLiteral(AadlLexer& lexer) {
  static constexpr const Keyword* booleans[] = {&kw::True, &kw::False};
  BooleanLiteralBuilder b;
  // Neither word is the front of the other, as `readOneOfWholeKeywords` requires of its list.
  b.literal.set(readOneOfWholeKeywords(lexer, booleans));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
