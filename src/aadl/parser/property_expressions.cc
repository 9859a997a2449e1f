// Property values: lists, ranges, records, reference, classifier and computed terms,
// booleans, strings, numbers with units and value references, signed or not.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

using common::parser::NestingGuard;

namespace {

constexpr const Keyword* booleanWords[] = {&kw::True, &kw::False};

// "(" list | expression
const Node* readListElement(AadlLexer& lexer) {
  if (lexer.peekToken("(")) return readPropertyListValue(lexer);
  return readPropertyExpression(lexer);
}

// sign constant | [sign] number [unit], after the sign (or nullptr): the token after a sign
// tells a signed constant from a number.
const Node* readSignedConstantOrNumber(AadlLexer& lexer, const TokenNode* sign) {
  if (sign != nullptr && lexer.peekIdentifier()) return readSignedValueReference(lexer, sign);
  return readNumericLiteralWithUnit(lexer, sign);
}

// constant | [+|-] constant | [+|-] number [unit]
const Node* readConstantOrNumber(AadlLexer& lexer) {
  if (lexer.peekIdentifier()) return readValueReference(lexer);
  return readSignedConstantOrNumber(lexer, readOptionalSign(lexer));
}

}  // namespace

// list value | expression
const Node* readPropertyValue(AadlLexer& lexer) { return readListElement(lexer); }

// string | boolean | classifier term | reference term | record | [sign] constant [range]
// | computed term | number [range]
const Node* readPropertyExpression(AadlLexer& lexer) {
  if (lexer.peekToken("\"")) return readStringLiteral(lexer);
  if (lexer.peekOneOfKeywords(booleanWords)) return readBooleanLiteral(lexer);
  if (lexer.peekKeyword(kw::Classifier)) return readClassifierTerm(lexer);
  if (lexer.peekKeyword(kw::Reference)) return readReferenceTerm(lexer);
  if (lexer.peekToken("[")) return readRecordTerm(lexer);
  if (lexer.peekIdentifier()) {
    const ValueReference* reference = readValueReference(lexer);
    if (lexer.peekToken("..")) return readRange(lexer, reference);
    return reference;
  }
  // A sign is read here whatever follows it: nothing but a number or a constant may.
  if (const TokenNode* sign = readOptionalSign(lexer); sign != nullptr || peekNumeral(lexer)) {
    const Node* start = readSignedConstantOrNumber(lexer, sign);
    // A signed constant goes on as a name does; a name after a number and its unit can only
    // begin a range, which then fails on "..".
    if (lexer.peekToken("..") || (isa<NumericLiteralWithUnit>(start) && lexer.peekIdentifier()))
      return readRange(lexer, start);
    return start;
  }
  // After the names: where `compute` is no reserved word (the property lists of Behavior
  // Annex variables) it stays a name.
  if (lexer.peekKeyword(kw::Compute)) return readComputedTerm(lexer);
  lexer.parsingFailure("Property expression");
}

// ( [ element { , element } ] )
const PropertyValueList* readPropertyListValue(AadlLexer& lexer) {
  NestingGuard guard(lexer);
  PropertyValueListBuilder b;
  b.add(lexer.readToken("("));
  if (!lexer.peekToken(")")) {
    b.value.add(readListElement(lexer));
    while (lexer.peekToken(",")) {
      b.add(lexer.readToken(","));
      b.value.add(readListElement(lexer));
    }
  }
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// start .. end [ delta step ]; the step is part of the text only
const RangeTerm* readRange(AadlLexer& lexer, const Node* startBound) {
  RangeTermBuilder b;
  b.start.set(startBound);
  b.add(lexer.readToken(".."));
  b.endBound.set(readConstantOrNumber(lexer));
  if (lexer.peekKeyword(kw::Delta)) {
    b.add(lexer.readKeyword(kw::Delta));
    b.add(readConstantOrNumber(lexer));
  }
  return b.build(lexer.arena());
}

// [ field { field } ]
const RecordTerm* readRecordTerm(AadlLexer& lexer) {
  NestingGuard guard(lexer);
  RecordTermBuilder b;
  b.add(lexer.readToken("["));
  b.field.add(readRecordField(lexer));
  while (!lexer.getEof() && !lexer.peekToken("]")) b.field.add(readRecordField(lexer));
  b.add(lexer.readToken("]"));
  return b.build(lexer.arena());
}

// name => value ;
const RecordField* readRecordField(AadlLexer& lexer) {
  RecordFieldBuilder b;
  b.reference.set(readElementReference(lexer));
  b.add(lexer.readToken("=>"));
  b.value.set(readPropertyValue(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

namespace {

/// word ( inner ): a term that holds one reference between parentheses after its word, in
/// the builder's `slot`.
template <class Builder, class Slot, class ReadInner>
auto readParenthesizedTerm(AadlLexer& lexer, const Keyword& word, Slot Builder::*slot, ReadInner&& readInner) {
  Builder b;
  b.add(lexer.readKeyword(word));
  b.add(lexer.readToken("("));
  (b.*slot).set(readInner(lexer));
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

}  // namespace

// reference ( path )
const ReferenceTerm* readReferenceTerm(AadlLexer& lexer) {
  return readParenthesizedTerm(lexer, kw::Reference, &ReferenceTermBuilder::reference,
                               [](AadlLexer& l) { return readModelElementPath(l); });
}

// compute ( function )
const ComputedTerm* readComputedTerm(AadlLexer& lexer) {
  return readParenthesizedTerm(lexer, kw::Compute, &ComputedTermBuilder::function,
                               [](AadlLexer& l) { return readElementReference(l); });
}

// classifier ( name { :: name } [ . name ] )
const ClassifierTerm* readClassifierTerm(AadlLexer& lexer) {
  return readParenthesizedTerm(lexer, kw::Classifier, &ClassifierTermBuilder::reference,
                               [](AadlLexer& l) { return readComponentReference(l, true); });
}

}  // namespace aadl::parser
