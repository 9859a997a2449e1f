// Features of component types and feature group types, internal features and processor
// features of component implementations.
#include "aadl/parser/identifiers.h"
#include "aadl/parser/keyword_lists.h"
#include "aadl/parser/member_keyword_lists.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

using members::accessDirections;
using common::parser::keywordListText;

constexpr const Keyword* portKindWords[] = {&kw::Feature, &kw::Prototype, &kw::Data, &kw::Event, &kw::Parameter};
constexpr const Keyword* accessCategoryWords[] = {&kw::Subprogram, &kw::Data, &kw::Bus, &kw::Virtual};
constexpr const Keyword* processorFeatureWords[] = {&kw::Port, &kw::Subprogram};
constexpr AadlKeywordSet portKindSet{portKindWords};

void readReference(AadlLexer& lexer, FeatureBuilder& b) { b.reference.set(readComponentReference(lexer, true)); }

void readOptionalReference(AadlLexer& lexer, FeatureBuilder& b) {
  if (lexer.peekIdentifier()) readReference(lexer, b);
}

// ( requires | provides ) ( subprogram [group] | data | bus | virtual bus ) access [reference]
void readAccess(AadlLexer& lexer, FeatureBuilder& b) {
  if (lexer.peekKeyword(kw::Requires))
    b.direction.add(lexer.readKeyword(kw::Requires));
  else if (lexer.peekKeyword(kw::Provides))
    b.direction.add(lexer.readKeyword(kw::Provides));
  if (lexer.peekOneOfKeywords(accessCategoryWords) == nullptr) lexer.parsingFailure(keywordListText(accessCategoryWords));
  const KeywordNode* category = readOneOfWholeKeywords(lexer, accessCategoryWords);
  b.category.add(category);
  const Keyword& word = *category->keyword;
  if (word == kw::Subprogram) {
    if (lexer.peekKeyword(kw::Group)) b.category.add(lexer.readKeyword(kw::Group));
    b.type.add(lexer.readKeyword(kw::Access));
    readOptionalReference(lexer, b);
  } else if (word == kw::Data || word == kw::Bus) {
    b.type.add(lexer.readKeyword(kw::Access));
    readOptionalReference(lexer, b);
  } else {  // virtual
    b.category.add(lexer.readKeyword(kw::Bus));
    b.type.add(lexer.readKeyword(kw::Access));
    readOptionalReference(lexer, b);
  }
}

// [in] [out] ( data port | event [data] port | parameter | feature [group [inverse of]] ) [reference]
// | [in] [out] prototype reference
void readPortOrOther(AadlLexer& lexer, FeatureBuilder& b, const Keyword* next) {
  // `next` is the keyword the word at the read point spells, looked up once per read point.
  if (next == &kw::In) {
    b.direction.add(lexer.readKeyword(kw::In));
    next = peekAadlKeyword(lexer);
  }
  if (next == &kw::Out) {
    b.direction.add(lexer.readKeyword(kw::Out));
    next = peekAadlKeyword(lexer);
  }
  // No kind word stands in front of a later one: a kind word read whole is what the prefix
  // read over the list takes.
  static_assert(noneInFrontOfALaterOne(portKindWords));
  const KeywordNode* kind = readOneOfWholeKeywords(lexer, portKindWords, portKindSet, next);
  const Keyword& word = *kind->keyword;
  if (word == kw::Parameter)
    b.type.add(kind);
  else
    b.category.add(kind);
  if (word == kw::Data) {
    b.type.add(lexer.readKeyword(kw::Port));
    readOptionalReference(lexer, b);
  } else if (word == kw::Event) {
    if (lexer.peekKeyword(kw::Data)) b.category.add(lexer.readKeyword(kw::Data));
    b.type.add(lexer.readKeyword(kw::Port));
    readOptionalReference(lexer, b);
  } else if (word == kw::Feature) {
    if (lexer.peekKeyword(kw::Group)) {
      b.type.add(lexer.readKeyword(kw::Group));
      if (lexer.peekKeyword(kw::Inverse)) {
        b.category.add(lexer.readKeyword(kw::Inverse));
        b.category.add(lexer.readKeyword(kw::Of));
      }
    }
    readOptionalReference(lexer, b);
  } else if (word == kw::Parameter) {
    readOptionalReference(lexer, b);
  } else {  // prototype
    readReference(lexer, b);
  }
}

/// [reference] [{ properties }] ; of an internal or a processor feature, after its kind words.
template <class Builder>
void readImplementationFeatureEnd(AadlLexer& lexer, Builder& b) {
  if (lexer.peekIdentifier()) b.reference.set(readComponentReference(lexer, true));
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  b.add(lexer.readSemiColon());
}

}  // namespace

// name : [refined to] ( access | port or other ) [dimension] [{ properties }] ;
const Feature* readFeature(AadlLexer& lexer, bool refinementAllowed) {
  FeatureBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  if (refinementAllowed && lexer.peekKeyword(kw::Refined)) {
    b.add(lexer.readKeyword(kw::Refined));
    b.add(lexer.readKeyword(kw::To));
    b.refinedTo = true;
  }
  const Keyword* next = peekAadlKeyword(lexer);
  if (next == &kw::Requires || next == &kw::Provides)
    readAccess(lexer, b);
  else
    readPortOrOther(lexer, b, next);
  if (lexer.peekToken("[")) b.dimensions.set(readArrayDimension(lexer));
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// name : event [data] [reference] [{ properties }] ;
const InternalFeature* readInternalFeature(AadlLexer& lexer) {
  InternalFeatureBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  b.add(lexer.readKeyword(kw::Event));
  if (lexer.peekKeyword(kw::Data)) b.add(lexer.readKeyword(kw::Data));
  readImplementationFeatureEnd(lexer, b);
  return b.build(lexer.arena());
}

// name : ( port | subprogram ) [reference] [{ properties }] ;
const ProcessorFeature* readProcessorFeature(AadlLexer& lexer) {
  ProcessorFeatureBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  b.add(readOneOfWholeKeywords(lexer, processorFeatureWords));
  readImplementationFeatureEnd(lexer, b);
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
