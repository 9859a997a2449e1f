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

/// [identifier]: a prototype part written without a name gets the empty generated one.
const ElementIdentifier* readPartName(AadlLexer& lexer) {
  return lexer.peekIdentifier() ? readElementIdentifier(lexer) : unnamedIdentifier(lexer);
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
  if (lexer.peekOneOfKeywords(componentCategoryKeywords) != nullptr)
    b.declaration.set(readComponentPrototype(lexer));
  else if (lexer.peekKeyword(kw::Feature))
    b.declaration.set(readFeatureGroupTypePrototype(lexer));
  else if (lexer.peekOneOfKeywords(portDirections) != nullptr)
    b.declaration.set(readFeaturePrototype(lexer));
  else
    lexer.parsingFailure(common::parser::keywordListText(prototypePartWords));
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// category [identifier] [ "[" "]" ]
const ComponentPrototype* readComponentPrototype(AadlLexer& lexer) {
  ComponentPrototypeBuilder b;
  b.category.set(readComponentCategory(lexer));
  b.name.set(readPartName(lexer));
  if (lexer.peekToken("[")) {
    b.isArray = true;
    b.add(lexer.readToken("["));
    b.add(lexer.readToken("]"));
  }
  return b.build(lexer.arena());
}

// feature group [identifier]
const FeatureGroupTypePrototype* readFeatureGroupTypePrototype(AadlLexer& lexer) {
  FeatureGroupTypePrototypeBuilder b;
  b.add(lexer.readKeyword(kw::Feature));
  b.add(lexer.readKeyword(kw::Group));
  b.name.set(readPartName(lexer));
  return b.build(lexer.arena());
}

// ( in | out ) feature [identifier]
const FeaturePrototype* readFeaturePrototype(AadlLexer& lexer) {
  FeaturePrototypeBuilder b;
  b.add(lexer.readOneOfKeywords(portDirections));
  b.add(lexer.readKeyword(kw::Feature));
  b.name.set(readPartName(lexer));
  return b.build(lexer.arena());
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
//         | feature actual )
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
    b.add(lexer.readKeyword(kw::Feature));
    b.add(lexer.readKeyword(kw::Group));
    b.bindingReference.set(readElementReference(lexer));
    if (lexer.peekToken("(")) b.bindings.set(readPrototypeBindings(lexer));
  } else {
    b.featurePrototypeActual.set(readFeaturePrototypeActual(lexer));
  }
  return b.build(lexer.arena());
}

// category classifier reference [ ( bindings ) ]
const ComponentPrototypeActual* readComponentPrototypeActual(AadlLexer& lexer) {
  ComponentPrototypeActualBuilder b;
  b.category.set(readComponentCategory(lexer));
  b.reference.set(readComponentReference(lexer, true));
  if (lexer.peekToken("(")) b.bindings.set(readPrototypeBindings(lexer));
  return b.build(lexer.arena());
}

// [ ( requires | provides ) ( bus | virtual bus | data | subprogram [group] ) access ]
// classifier reference
const FeaturePrototypeActual* readFeaturePrototypeActual(AadlLexer& lexer) {
  FeaturePrototypeActualBuilder b;
  if (lexer.peekOneOfKeywords(accessDirections) != nullptr) {
    b.add(lexer.readOneOfKeywords(accessDirections));
    const KeywordNode* category = lexer.readOneOfKeywords(featureActualAccessWords);
    b.add(category);
    if (*category->keyword == kw::Virtual)
      b.add(lexer.readKeyword(kw::Bus));
    else if (*category->keyword == kw::Subprogram && lexer.peekKeyword(kw::Group))
      b.add(lexer.readKeyword(kw::Group));
    b.add(lexer.readKeyword(kw::Access));
  }
  b.reference.set(readComponentReference(lexer, true));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
