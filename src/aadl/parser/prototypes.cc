// Prototype declarations and prototype bindings.
#include "aadl/parser/classifier_nodes.h"
#include "aadl/parser/classifiers.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/keyword_lists.h"
#include "aadl/parser/member_keyword_lists.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

using common::parser::NestingGuard;
using members::accessDirections;
using members::portDirections;

/// The words that start a prototype part, in the order of the failure text.
constexpr const Keyword* prototypePartWords[] = {
    &kw::Abstract, &kw::Data,   &kw::Subprogram, &kw::Thread,  &kw::Processor, &kw::Process, &kw::Memory,
    &kw::Bus,      &kw::Device, &kw::Virtual,    &kw::System,  &kw::In,        &kw::Out,     &kw::Feature};
constexpr const Keyword* featureActualAccessWords[] = {&kw::Bus, &kw::Virtual, &kw::Data, &kw::Subprogram};
constexpr const Keyword* featureActualPortWords[] = {&kw::Data, &kw::Event};
/// After a single direction word: a port, or a feature.
constexpr const Keyword* featureActualKindWords[] = {&kw::Data, &kw::Event, &kw::Feature};

/// [identifier]: a prototype part written without a name gets the empty generated one.
const ElementIdentifier* readPartName(AadlLexer& lexer) {
  return lexer.peekIdentifier() ? readElementIdentifier(lexer) : unnamedIdentifier(lexer);
}

/// [classifier]: the name of a component or feature prototype part. A single identifier stays
/// a name; a qualified or implementation name is read as the classifier reference it is.
const Node* readPartClassifier(AadlLexer& lexer) {
  if (!lexer.peekIdentifier()) return unnamedIdentifier(lexer);
  const IdentifierNode* first = lexer.readIdentifier();
  if (peekClassifierContinuation(lexer)) return readComponentReference(lexer, first, true);
  return elementIdentifier(lexer.arena(), first);
}

// group [identifier], after `feature`
const FeatureGroupTypePrototype* readFeatureGroupTypePrototype(AadlLexer& lexer, const KeywordNode* feature) {
  FeatureGroupTypePrototypeBuilder b;
  b.add(feature);
  b.add(lexer.readKeyword(kw::Group));
  b.name.set(readPartName(lexer));
  return b.build(lexer.arena());
}

// [classifier], after [direction] `feature`
const FeaturePrototype* readFeaturePrototype(AadlLexer& lexer, const KeywordNode* direction,
                                             const KeywordNode* feature) {
  FeaturePrototypeBuilder b;
  if (direction != nullptr) b.add(direction);
  b.add(feature);
  b.name.set(readPartClassifier(lexer));
  return b.build(lexer.arena());
}

/// [classifier reference]: where a feature actual may leave its classifier out.
void readOptionalClassifier(AadlLexer& lexer, FeaturePrototypeActualBuilder& b) {
  if (lexer.peekIdentifier()) b.reference.set(readComponentReference(lexer, true));
}

// [classifier reference], after `feature` and the direction before it, if any
const FeaturePrototypeActual* readFeatureActual(AadlLexer& lexer, FeaturePrototypeActualBuilder& b,
                                                const KeywordNode* feature) {
  b.add(feature);
  readOptionalClassifier(lexer, b);
  return b.build(lexer.arena());
}

}  // namespace

// name : [refined to] ( component | feature group | feature ) part [{ properties }] ;
const Prototype* readPrototype(AadlLexer& lexer, bool refinementAllowed) {
  PrototypeBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  if (refinementAllowed && lexer.peekKeyword(kw::Refined)) {
    b.refined = true;
    b.add(lexer.readKeyword(kw::Refined));
    b.add(lexer.readKeyword(kw::To));
  }
  if (lexer.peekOneOfKeywords(componentCategoryKeywords) != nullptr) {
    b.declaration.set(readComponentPrototype(lexer));
  } else if (lexer.peekKeyword(kw::Feature)) {
    // feature group starts a feature group prototype part, feature alone a feature prototype
    // part without a direction. The test is the prefix test of the read of `group` itself, so
    // every text that read accepts goes on as a feature group prototype part.
    const KeywordNode* feature = lexer.readKeyword(kw::Feature);
    if (lexer.peekToken(kw::Group.text, true))
      b.declaration.set(readFeatureGroupTypePrototype(lexer, feature));
    else
      b.declaration.set(readFeaturePrototype(lexer, nullptr, feature));
  } else if (lexer.peekOneOfKeywords(portDirections) != nullptr) {
    b.declaration.set(readFeaturePrototype(lexer));
  } else {
    lexer.parsingFailure(common::parser::keywordListText(prototypePartWords));
  }
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// category [classifier] [ "[" "]" ]
const ComponentPrototype* readComponentPrototype(AadlLexer& lexer) {
  ComponentPrototypeBuilder b;
  b.category.set(readComponentCategory(lexer));
  b.name.set(readPartClassifier(lexer));
  if (lexer.peekToken("[")) {
    b.isArray = true;
    b.add(lexer.readToken("["));
    b.add(lexer.readToken("]"));
  }
  return b.build(lexer.arena());
}

// feature group [identifier]
const FeatureGroupTypePrototype* readFeatureGroupTypePrototype(AadlLexer& lexer) {
  return readFeatureGroupTypePrototype(lexer, lexer.readKeyword(kw::Feature));
}

// ( in | out ) feature [classifier]
const FeaturePrototype* readFeaturePrototype(AadlLexer& lexer) {
  const KeywordNode* direction = readOneOfWholeKeywords(lexer, portDirections);
  return readFeaturePrototype(lexer, direction, lexer.readKeyword(kw::Feature));
}

// ( binding { , binding } )
const PrototypeBindingList* readPrototypeBindings(AadlLexer& lexer) {
  // Lists nest through component actuals and feature group bindings, without bound.
  NestingGuard guard(lexer);
  PrototypeBindingListBuilder b;
  b.add(lexer.readToken("("));
  b.binding.add(readPrototypeBinding(lexer));
  while (!lexer.getEof() && lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.binding.add(readPrototypeBinding(lexer));
  }
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// name => ( component actual | ( actual { , actual } ) | feature group name [bindings]
//         | feature [classifier] | feature actual )
const PrototypeBinding* readPrototypeBinding(AadlLexer& lexer) {
  PrototypeBindingBuilder b;
  b.identifier.set(readElementIdentifier(lexer));
  b.add(lexer.readToken("=>"));
  if (lexer.peekOneOfKeywords(componentCategoryKeywords) != nullptr) {
    b.componentPrototypeActual.add(readComponentPrototypeActual(lexer));
  } else if (lexer.peekToken("(")) {
    b.add(lexer.readToken("("));
    b.componentPrototypeActual.add(readComponentPrototypeActual(lexer));
    while (!lexer.getEof() && lexer.peekToken(",")) {
      b.add(lexer.readToken(","));
      b.componentPrototypeActual.add(readComponentPrototypeActual(lexer));
    }
    b.add(lexer.readToken(")"));
  } else if (lexer.peekKeyword(kw::Feature)) {
    // feature group binds a feature group prototype, feature alone a feature prototype. The
    // test is the prefix test of the read of `group` itself, so every text that read accepts
    // goes on as a feature group binding.
    const KeywordNode* feature = lexer.readKeyword(kw::Feature);
    if (lexer.peekToken(kw::Group.text, true)) {
      b.add(feature);
      b.add(lexer.readKeyword(kw::Group));
      b.bindingReference.set(readElementReference(lexer));
      if (lexer.peekToken("(")) b.bindings.set(readPrototypeBindings(lexer));
    } else {
      FeaturePrototypeActualBuilder actual;
      b.featurePrototypeActual.set(readFeatureActual(lexer, actual, feature));
    }
  } else {
    b.featurePrototypeActual.set(readFeaturePrototypeActual(lexer));
  }
  return b.build(lexer.arena());
}

// category [classifier reference [ ( bindings ) ]]
const ComponentPrototypeActual* readComponentPrototypeActual(AadlLexer& lexer) {
  ComponentPrototypeActualBuilder b;
  b.category.set(readComponentCategory(lexer));
  // The category alone leaves the classifier open; bindings belong to a classifier.
  if (lexer.peekIdentifier()) {
    b.reference.set(readComponentReference(lexer, true));
    if (lexer.peekToken("(")) b.bindings.set(readPrototypeBindings(lexer));
  }
  return b.build(lexer.arena());
}

// ( requires | provides ) ( bus | virtual bus | data | subprogram [group] ) access
// [classifier reference]
// | ( in [out] | out ) ( data | event [data] ) port [classifier reference]
// | ( in | out ) feature [classifier reference]
// | classifier reference
const FeaturePrototypeActual* readFeaturePrototypeActual(AadlLexer& lexer) {
  FeaturePrototypeActualBuilder b;
  if (lexer.peekOneOfKeywords(portDirections) != nullptr) {
    // A port may name both directions, a feature one.
    bool both = false;
    if (lexer.peekKeyword(kw::In)) {
      b.add(lexer.readKeyword(kw::In));
      both = lexer.peekKeyword(kw::Out);
      if (both) b.add(lexer.readKeyword(kw::Out));
    } else {
      b.add(lexer.readKeyword(kw::Out));
    }
    const KeywordNode* kind = both ? readOneOfWholeKeywords(lexer, featureActualPortWords)
                                   : readOneOfWholeKeywords(lexer, featureActualKindWords);
    if (*kind->keyword == kw::Feature) return readFeatureActual(lexer, b, kind);
    b.add(kind);
    if (*kind->keyword == kw::Event && lexer.peekKeyword(kw::Data)) b.add(lexer.readKeyword(kw::Data));
    b.add(lexer.readKeyword(kw::Port));
    // An event port has no classifier, and a data port may leave it out.
    readOptionalClassifier(lexer, b);
    return b.build(lexer.arena());
  }
  if (lexer.peekOneOfKeywords(accessDirections) != nullptr) {
    b.add(readOneOfWholeKeywords(lexer, accessDirections));
    const KeywordNode* category = readOneOfWholeKeywords(lexer, featureActualAccessWords);
    b.add(category);
    if (*category->keyword == kw::Virtual)
      b.add(lexer.readKeyword(kw::Bus));
    else if (*category->keyword == kw::Subprogram && lexer.peekKeyword(kw::Group))
      b.add(lexer.readKeyword(kw::Group));
    b.add(lexer.readKeyword(kw::Access));
    // An access actual may name the kind of access alone.
    readOptionalClassifier(lexer, b);
    return b.build(lexer.arena());
  }
  b.reference.set(readComponentReference(lexer, true));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
