// Property types, type designators, units and enumeration types, and property owners.
#include <vector>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/keyword_lists.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

/// The words that start an inline property type, in the order failure texts name them.
constexpr const Keyword* propertyTypeWords[] = {&kw::Aadlboolean, &kw::Aadlstring, &kw::Aadlreal, &kw::Aadlinteger,
                                                &kw::Enumeration, &kw::Units,      &kw::Range,    &kw::Classifier,
                                                &kw::Reference,   &kw::Record};

/// The meta-class words of an owner list; `processor` before `process` so that the prefix
/// read takes the whole word. After the first 29, the reserved words that the other named
/// element classes of the meta model hold in their names: end to end flow, connection end,
/// internal feature, annex subclause and annex library, property set, property type and
/// property constant, public and private package section, and the enumeration, units, range,
/// reference, record and list types with enumeration literal.
constexpr const Keyword* ownerWords[] = {
    &kw::All,     &kw::Classifier, &kw::Bus,           &kw::Data,       &kw::Access,         &kw::Thread,
    &kw::Group,   &kw::Abstract,   &kw::Processor,     &kw::Process,    &kw::Memory,         &kw::Port,
    &kw::System,  &kw::Implementation, &kw::Virtual,   &kw::Device,     &kw::Subcomponents,  &kw::Subprogram,
    &kw::Feature, &kw::Type,       &kw::Event,         &kw::Package,    &kw::Mode,           &kw::Flow,
    &kw::Set,     &kw::Path,       &kw::Source,        &kw::Parameter,  &kw::Prototype,
    &kw::End,     &kw::To,         &kw::Internal,      &kw::Annex,      &kw::Property,       &kw::Public,
    &kw::Private, &kw::Enumeration, &kw::Units,        &kw::Range,      &kw::Reference,      &kw::Record,
    &kw::List,    &kw::Constant};
static_assert(std::size(ownerWords) == 43);
static_assert(noneInFrontOfALaterOne(ownerWords));
constexpr AadlKeywordSet ownerSet{ownerWords};

/// Every AADL keyword, in table order.
constexpr auto allKeywords = [] {
  std::array<const Keyword*, std::size(aadlKeywords)> list{};
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = &aadlKeywords[i];
  return list;
}();

using ChildList = std::vector<const Node*>;

template <class T>
const T* fromChildren(AadlLexer& lexer, const ChildList& children) {
  // Only a node without children answers the read point as its position: the position is
  // worked out for that one.
  return childrenNode<T>(lexer.arena(), Children(children), children.empty() ? lexer.getPosition() : Position{});
}

bool peekRangeStart(AadlLexer& lexer) {
  return lexer.peekOneOfTokens(signs) || lexer.peekIdentifier() || peekNumeral(lexer);
}

/// identifier, or a qualified name (read as the value reference it is) when "::" follows.
const Node* readNameOrValueReference(AadlLexer& lexer) {
  const IdentifierNode* first = lexer.readIdentifier();
  if (lexer.peekToken("::")) return readValueReference(lexer, first);
  return first;
}

/// The sign of a range bound, if one is written.
void readBoundSign(AadlLexer& lexer, ChildList& children) {
  if (const TokenNode* sign = readOptionalSign(lexer)) children.push_back(sign);
}

// [sign] ( constant | integer literal ) [unit]
void readIntegerBound(AadlLexer& lexer, ChildList& children) {
  readBoundSign(lexer, children);
  if (lexer.peekIdentifier())
    children.push_back(readNameOrValueReference(lexer));
  else
    children.push_back(readIntegerLiteral(lexer));
  if (lexer.peekIdentifier()) children.push_back(lexer.readIdentifier());
}

// [sign] ( constant | real literal [unit] )
void readRealBound(AadlLexer& lexer, ChildList& children) {
  readBoundSign(lexer, children);
  if (lexer.peekIdentifier()) {
    children.push_back(readNameOrValueReference(lexer));
    return;
  }
  children.push_back(readRealLiteral(lexer));
  if (lexer.peekIdentifier()) children.push_back(lexer.readIdentifier());
}

// keyword [ ( owner { , owner } ) ]
template <class T>
const T* readOwnerListType(AadlLexer& lexer, const Keyword& keyword) {
  ChildList children{lexer.readKeyword(keyword)};
  if (lexer.peekToken("(")) {
    children.push_back(lexer.readToken("("));
    children.push_back(readPropertyOwner(lexer));
    while (!lexer.getEof() && lexer.peekToken(",")) {
      children.push_back(lexer.readToken(","));
      children.push_back(readPropertyOwner(lexer));
    }
    children.push_back(lexer.readToken(")"));
  }
  return fromChildren<T>(lexer, children);
}

}  // namespace

// aadlboolean | aadlstring | enumeration | units | number type | range | classifier | reference | record
const Node* readPropertyType(AadlLexer& lexer) {
  if (lexer.peekKeyword(kw::Aadlboolean)) return readBooleanType(lexer);
  if (lexer.peekKeyword(kw::Aadlstring)) return readStringType(lexer);
  if (lexer.peekKeyword(kw::Enumeration)) return readEnumerationType(lexer);
  if (lexer.peekKeyword(kw::Units)) return readUnitsType(lexer);
  if (lexer.peekKeyword(kw::Aadlreal) || lexer.peekKeyword(kw::Aadlinteger)) return readNumberType(lexer);
  if (lexer.peekKeyword(kw::Range)) return readRangeType(lexer);
  if (lexer.peekKeyword(kw::Classifier)) return readClassifierType(lexer);
  if (lexer.peekKeyword(kw::Reference)) return readReferenceType(lexer);
  if (lexer.peekKeyword(kw::Record)) return readRecordType(lexer);
  std::string expected = "one of keywords '";
  for (std::size_t i = 0; i < std::size(propertyTypeWords); ++i)
    expected.append(i ? ", " : "").append(common::parser::expecting(*propertyTypeWords[i]));
  expected.append("'");
  lexer.parsingFailure(expected);
}

// name { :: name } | property type
const Node* readPropertyTypeDesignator(AadlLexer& lexer) {
  if (lexer.peekIdentifier()) return readValueReference(lexer);
  return readPropertyType(lexer);
}

// aadlboolean
const AadlBooleanType* readBooleanType(AadlLexer& lexer) {
  return fromChildren<AadlBooleanType>(lexer, {lexer.readKeyword(kw::Aadlboolean)});
}

// aadlstring
const AadlStringType* readStringType(AadlLexer& lexer) {
  return fromChildren<AadlStringType>(lexer, {lexer.readKeyword(kw::Aadlstring)});
}

// ( aadlreal [real range] | aadlinteger [integer range] ) [ units ( name { :: name } | units list ) ]
const NumberType* readNumberType(AadlLexer& lexer) {
  ChildList children;
  bool real = lexer.peekKeyword(kw::Aadlreal);
  if (real)
    children.push_back(lexer.readKeyword(kw::Aadlreal));
  else if (lexer.peekKeyword(kw::Aadlinteger))
    children.push_back(lexer.readKeyword(kw::Aadlinteger));
  else
    return fromChildren<NumberType>(lexer, children);  // range of <not a number type>
  if (peekRangeStart(lexer)) {
    if (real)
      children.push_back(readRealRange(lexer));
    else
      children.push_back(readIntegerRange(lexer));
  }
  if (lexer.peekKeyword(kw::Units)) {
    children.push_back(lexer.readKeyword(kw::Units));
    if (lexer.peekIdentifier())
      children.push_back(readComponentReference(lexer, false));
    else
      children.push_back(readUnitsList(lexer));
  }
  return fromChildren<NumberType>(lexer, children);
}

// bound .. bound
const IntegerRange* readIntegerRange(AadlLexer& lexer) {
  ChildList children;
  readIntegerBound(lexer, children);
  children.push_back(lexer.readToken(".."));
  readIntegerBound(lexer, children);
  return fromChildren<IntegerRange>(lexer, children);
}

// bound .. bound
const RealRange* readRealRange(AadlLexer& lexer) {
  ChildList children;
  readRealBound(lexer, children);
  children.push_back(lexer.readToken(".."));
  readRealBound(lexer, children);
  return fromChildren<RealRange>(lexer, children);
}

// range of ( name { :: name } | number type )
const RangeType* readRangeType(AadlLexer& lexer) {
  ChildList children{lexer.readKeyword(kw::Range)};
  children.push_back(lexer.readKeyword(kw::Of));
  if (lexer.peekIdentifier())
    children.push_back(readNameOrValueReference(lexer));
  else
    children.push_back(readNumberType(lexer));
  return fromChildren<RangeType>(lexer, children);
}

// classifier [ ( owner { , owner } ) ]
const ClassifierType* readClassifierType(AadlLexer& lexer) {
  return readOwnerListType<ClassifierType>(lexer, kw::Classifier);
}

// reference [ ( owner { , owner } ) ]
const ReferenceType* readReferenceType(AadlLexer& lexer) {
  return readOwnerListType<ReferenceType>(lexer, kw::Reference);
}

// { owner keyword | name | classifier reference | annex identifier | sink (after an annex identifier) }
const PropertyOwner* readPropertyOwner(AadlLexer& lexer) {
  ChildList children;
  bool inAnnex = false;
  while (!lexer.getEof()) {
    // Most words here are keywords of the list: the word is looked up once. No keyword of the
    // list stands in front of a later one, so the word read whole is what a prefix read takes.
    if (const Keyword* k = peekAadlKeyword(lexer); ownerSet.contains(k)) {
      children.push_back(lexer.readKeyword(*k));
    } else if (lexer.peekIdentifier()) {
      const IdentifierNode* word = lexer.readIdentifier();
      if (peekClassifierContinuation(lexer))
        children.push_back(readComponentReference(lexer, word, true));
      else
        children.push_back(word);
    } else if (lexer.peekToken("{")) {
      children.push_back(readAnnexIdentifier(lexer));
      inAnnex = true;
    } else if (inAnnex && lexer.peekKeyword(kw::Sink)) {
      // An annex's meta-class names may use the word (error sink, next to error source).
      children.push_back(lexer.readKeyword(kw::Sink));
    } else {
      break;
    }
  }
  return fromChildren<PropertyOwner>(lexer, children);
}

// { name } ** ( keyword | name )
const AnnexIdentifier* readAnnexIdentifier(AadlLexer& lexer) {
  const Node* children[5];
  children[0] = lexer.readToken("{");
  children[1] = lexer.readIdentifier();
  children[2] = lexer.readToken("}");
  children[3] = lexer.readToken("**");
  // The keyword found as a whole word is read itself, so that `processor` or `features`
  // is not cut to a shorter keyword that begins it.
  if (const Keyword* k = lexer.peekOneOfKeywords(allKeywords))
    children[4] = lexer.readKeyword(*k);
  else
    children[4] = lexer.readIdentifier();
  return childrenNode<AnnexIdentifier>(lexer.arena(), Children(children), Position{});
}

// enumeration ( literal { , literal } )
const EnumerationType* readEnumerationType(AadlLexer& lexer) {
  EnumerationTypeBuilder b;
  b.add(lexer.readKeyword(kw::Enumeration));
  b.add(lexer.readToken("("));
  b.enumElement.add(readEnumerationElement(lexer));
  while (lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.enumElement.add(readEnumerationElement(lexer));
  }
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// identifier
const EnumerationElement* readEnumerationElement(AadlLexer& lexer) {
  EnumerationElementBuilder b;
  b.name.set(readElementIdentifier(lexer));
  return b.build(lexer.arena());
}

// units units-list
const UnitsType* readUnitsType(AadlLexer& lexer) {
  const Node* keyword = lexer.readKeyword(kw::Units);
  return fromChildren<UnitsType>(lexer, {keyword, readUnitsList(lexer)});
}

// ( name { , derived unit } )
const UnitsList* readUnitsList(AadlLexer& lexer) {
  UnitsListBuilder b;
  b.add(lexer.readToken("("));
  UnitDeclarationBuilder reference;
  reference.name.set(readElementIdentifier(lexer));
  b.referenceUnit.set(reference.build(lexer.arena()));
  while (lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.derived.add(readDerivedUnit(lexer));
  }
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// name => unit * numeric literal
const UnitDeclaration* readDerivedUnit(AadlLexer& lexer) {
  UnitDeclarationBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken("=>"));
  b.referenceUnit.set(readElementReference(lexer));
  b.add(lexer.readToken("*"));
  b.multiplier.set(readNumericLiteral(lexer));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
