// Values of the Behavior Annex: operators, literals, value references with their fragments,
// and times.
#include "aadl/parser/identifiers.h"
#include "aadl/parser/properties.h"
#include "ba/parser/ba_keyword.h"
#include "ba/parser/readers.h"

namespace ba::parser {

using common::parser::NestingGuard;

namespace {

// The word lists, in the order they are tried.
constexpr const Keyword* booleanWords[] = {&kw::True, &kw::False};
constexpr std::string_view relationalOperators[] = {"!=", "<=", ">=", ">", "<", "="};
constexpr const Keyword* logicalWords[] = {&kw::And, &kw::Or, &kw::Xor};
constexpr std::string_view additiveOperators[] = {"+", "-"};
constexpr const Keyword* multiplicativeWords[] = {&kw::Mod, &kw::Rem};
constexpr std::string_view multiplicativeOperators[] = {"*", "/"};
constexpr const Keyword* unaryWords[] = {&kw::Abs, &kw::Not};
constexpr const Keyword* metaWords[] = {&kw::Count, &kw::Fresh, &kw::Updated};
constexpr const Keyword* boundWords[] = {&kw::LowerBound, &kw::UpperBound};

// Each form is built by a helper of its own, so that the frames on a deep recursion path hold
// only the builders of the forms actually nested there.

/// left operator value, the operator already read.
const BinaryExpression* binary(BaLexer& lexer, const Node* left, const Node* op) {
  BinaryExpressionBuilder b;
  b.left.set(left);
  b.operators.add(op);
  b.right.set(readValue(lexer));
  return b.build(lexer.arena());
}

/// left ( and [then] | or [else] | xor ) value, at the keyword.
const BinaryExpression* logical(BaLexer& lexer, const Node* left) {
  BinaryExpressionBuilder b;
  b.left.set(left);
  const KeywordNode* op = lexer.readOneOfKeywords(logicalWords);
  b.operators.add(op);
  if (*op->keyword == kw::And && lexer.peekKeyword(kw::Then)) b.operators.add(lexer.readKeyword(kw::Then));
  if (*op->keyword == kw::Or && lexer.peekKeyword(kw::Else)) b.operators.add(lexer.readKeyword(kw::Else));
  b.right.set(readValue(lexer));
  return b.build(lexer.arena());
}

/// start .. value, at "..".
const RangeValue* range(BaLexer& lexer, const Node* start) {
  RangeValueBuilder b;
  b.start.set(start);
  b.add(lexer.readToken(".."));
  b.end.set(readValue(lexer));
  return b.build(lexer.arena());
}

/// The operator already read, then its operand.
template <class ReadOperand>
const UnaryExpression* unary(BaLexer& lexer, const Node* op, ReadOperand readOperand) {
  UnaryExpressionBuilder b;
  b.operators.add(op);
  b.inner.set(readOperand(lexer));
  return b.build(lexer.arena());
}

// ( value )
const ParenthesisExpression* parenthesis(BaLexer& lexer) {
  NestingGuard guard(lexer);
  ParenthesisExpressionBuilder b;
  b.add(lexer.readToken("("));
  b.inner.set(readValue(lexer));
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// reference ' ( count | fresh | updated ), at "'"
const MetaExpression* meta(BaLexer& lexer, const ValueReference* reference) {
  MetaExpressionBuilder b;
  b.inner.set(reference);
  b.add(lexer.readToken("'"));
  b.keyword.set(lexer.readOneOfKeywords(metaWords));
  return b.build(lexer.arena());
}

const NameFragment* nameFragment(BaLexer& lexer, const IdentifierNode* name) {
  NameFragmentBuilder b;
  b.name.set(name);
  return b.build(lexer.arena());
}

// name "[" value "]" { "[" value "]" }
const IndexedFragment* indexedFragment(BaLexer& lexer, const IdentifierNode* name) {
  NestingGuard guard(lexer);
  IndexedFragmentBuilder b;
  b.name.set(name);
  do {
    b.add(lexer.readToken("["));
    b.index.add(readValue(lexer));
    b.add(lexer.readToken("]"));
  } while (lexer.peekToken("["));
  return b.build(lexer.arena());
}

/// identifier { "[" value "]" }: an indexed fragment or a plain name.
const Node* readNameOrIndexed(BaLexer& lexer, const IdentifierNode* name) {
  if (lexer.peekToken("[")) return indexedFragment(lexer, name);
  return nameFragment(lexer, name);
}

/// [ set :: ] name of a property; the set only where `withSet` allows it.
const PropertyFragment* propertyFragment(BaLexer& lexer, bool withSet) {
  PropertyFragmentBuilder b;
  const IdentifierNode* first = lexer.readIdentifier();
  if (withSet && lexer.peekToken("::")) {
    b.propertySet.set(first);
    b.add(lexer.readToken("::"));
    b.name.set(lexer.readIdentifier());
  } else {
    b.name.set(first);
  }
  return b.build(lexer.arena());
}

/// { . ( name [indexes] | bound ) }: a bound ends the selections, and a range's ".." ends
/// the reference. Inlined: most references are a name alone, and come here on every value.
[[gnu::always_inline]] inline void readSelections(BaLexer& lexer, ValueReferenceBuilder& b) {
  while (lexer.peekToken(".") && !lexer.peekToken("..")) {
    b.add(lexer.readToken("."));
    if (lexer.peekOneOfKeywords(boundWords)) {
      b.add(lexer.readOneOfKeywords(boundWords));
      return;
    }
    b.fragment.add(readNameOrIndexed(lexer, lexer.readIdentifier()));
  }
}

}  // namespace

// relation [ ( != | <= | >= | > | < | = ) value | .. value ]
const Node* readValue(BaLexer& lexer) {
  // Every operator's right operand nests through here.
  NestingGuard guard(lexer);
  const Node* first = readRelation(lexer);
  if (lexer.peekOneOfTokens(relationalOperators)) return binary(lexer, first, lexer.readOneOfTokens(relationalOperators));
  if (lexer.peekToken("..")) return range(lexer, first);
  return first;
}

// addition [ ( and [then] | or [else] | xor ) value ]
const Node* readRelation(BaLexer& lexer) {
  const Node* first = readAddition(lexer);
  if (lexer.peekOneOfKeywords(logicalWords)) return logical(lexer, first);
  return first;
}

// [ + | - ] multiplication [ ( + | - ) value ]
const Node* readAddition(BaLexer& lexer) {
  const Node* first = lexer.peekOneOfTokens(additiveOperators)
                          ? unary(lexer, lexer.readOneOfTokens(additiveOperators), readMultiplication)
                          : readMultiplication(lexer);
  if (lexer.peekOneOfTokens(additiveOperators)) return binary(lexer, first, lexer.readOneOfTokens(additiveOperators));
  return first;
}

// factor [ ( mod | rem | * | / ) value ]
const Node* readMultiplication(BaLexer& lexer) {
  const Node* first = readFactor(lexer);
  if (lexer.peekOneOfKeywords(multiplicativeWords))
    return binary(lexer, first, lexer.readOneOfKeywords(multiplicativeWords));
  if (lexer.peekOneOfTokens(multiplicativeOperators))
    return binary(lexer, first, lexer.readOneOfTokens(multiplicativeOperators));
  return first;
}

// ( abs | not ) value | leaf [ ** value ]
const Node* readFactor(BaLexer& lexer) {
  if (lexer.peekOneOfKeywords(unaryWords)) return unary(lexer, lexer.readOneOfKeywords(unaryWords), readValue);
  const Node* first = readLeaf(lexer);
  if (lexer.peekToken("**")) return binary(lexer, first, lexer.readToken("**"));
  return first;
}

// ( value ) | reference [ ' ( count | fresh | updated ) | ? ] | true | false | string | number
const Node* readLeaf(BaLexer& lexer) {
  if (lexer.peekToken("(")) return parenthesis(lexer);
  if (lexer.peekToken("#") || lexer.peekIdentifier()) {
    const ValueReference* reference = readValueReference(lexer);
    if (lexer.peekToken("'")) return meta(lexer, reference);
    if (lexer.peekToken("?")) return readDequeueValue(lexer, reference);
    return reference;
  }
  if (lexer.peekOneOfKeywords(booleanWords)) return aadl::parser::readBooleanLiteral(lexer);
  if (lexer.peekToken("\"")) return aadl::parser::readStringLiteral(lexer);
  if (lexer.peekOneOfTokens(additiveOperators) || aadl::parser::peekNumeral(lexer))
    return aadl::parser::readNumericLiteral(lexer);
  lexer.parsingFailure("value");
}

// # name [ :: name ] selections | name { :: name } [indexes] selections [ # name selections ]
const ValueReference* readValueReference(BaLexer& lexer) {
  ValueReferenceBuilder b;
  if (lexer.peekToken("#")) {
    // Only selections follow a leading property.
    b.add(lexer.readToken("#"));
    b.fragment.add(propertyFragment(lexer, true));
    readSelections(lexer, b);
    return b.build(lexer.arena());
  }
  const IdentifierNode* current = lexer.readIdentifier();
  while (lexer.peekToken("::")) {
    b.fragment.add(nameFragment(lexer, current));
    b.add(lexer.readToken("::"));
    current = lexer.readIdentifier();
  }
  b.fragment.add(readNameOrIndexed(lexer, current));
  readSelections(lexer, b);
  // Also after a bound: x.lower_bound#p.
  if (lexer.peekToken("#")) {
    b.add(lexer.readToken("#"));
    b.fragment.add(propertyFragment(lexer, false));
    readSelections(lexer, b);
  }
  return b.build(lexer.arena());
}

// value unit
const Time* readTime(BaLexer& lexer) {
  TimeBuilder b;
  b.timeValue.set(readValue(lexer));
  b.unit.set(aadl::parser::readElementReference(lexer));
  return b.build(lexer.arena());
}

// true | false | string | reference | number, with no sign
const Node* readValueConstant(BaLexer& lexer) {
  if (lexer.peekOneOfKeywords(booleanWords)) return aadl::parser::readBooleanLiteral(lexer);
  if (lexer.peekToken("\"")) return aadl::parser::readStringLiteral(lexer);
  if (lexer.peekIdentifier()) return readValueReference(lexer);
  if (aadl::parser::peekNumeral(lexer)) return aadl::parser::readNumericLiteral(lexer);
  lexer.parsingFailure("constant value");
}

}  // namespace ba::parser
