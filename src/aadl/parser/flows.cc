// Flow specifications of component types, flow implementations and end-to-end flows of
// component implementations.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/keyword_lists.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

constexpr const Keyword* flowKindWords[] = {&kw::Source, &kw::Sink, &kw::Path};

/// [refined to], looked for only where refinement is allowed.
template <class Builder>
void readRefinedTo(AadlLexer& lexer, Builder& b, bool refinementAllowed) {
  if (!refinementAllowed) return;
  b.refinedTo = lexer.peekKeyword(kw::Refined);
  if (b.refinedTo) {
    b.add(lexer.readKeyword(kw::Refined));
    b.add(lexer.readKeyword(kw::To));
  }
}

/// [{ properties }] [in modes (...)] ;
template <class Builder>
void readFlowEnd(AadlLexer& lexer, Builder& b) {
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  if (lexer.peekKeyword(kw::In)) b.inModes.set(readInModesAndTransitions(lexer));
  b.add(lexer.readSemiColon());
}

}  // namespace

// name : [refined to] flow ( source end | sink end | path end -> end ) [{ properties }]
// [in modes (...)] ;
const FlowSpecification* readFlowSpecification(AadlLexer& lexer, bool refinementAllowed) {
  FlowSpecificationBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  readRefinedTo(lexer, b, refinementAllowed);
  b.add(lexer.readKeyword(kw::Flow));
  const KeywordNode* type = readOneOfWholeKeywords(lexer, flowKindWords);
  b.type.set(type);
  // A refinement may leave the end points out.
  if (!refinementAllowed || lexer.peekIdentifier()) {
    if (*type->keyword == kw::Source) {
      b.source.set(readPartOrPathReference(lexer));
    } else if (*type->keyword == kw::Sink) {
      b.target.set(readPartOrPathReference(lexer));
    } else {
      b.source.set(readPartOrPathReference(lexer));
      b.add(lexer.readToken("->"));
      b.target.set(readPartOrPathReference(lexer));
    }
  }
  readFlowEnd(lexer, b);
  return b.build(lexer.arena());
}

// name : [refined to] ( end to end flow | flow kind ) point { -> point } [{ properties }]
// [in modes (...)] ;  (a refinement may leave the points out)
const FlowImplementation* readFlowImplementation(AadlLexer& lexer, bool refinementAllowed) {
  FlowImplementationBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  readRefinedTo(lexer, b, refinementAllowed);
  b.endToEnd = lexer.peekKeyword(kw::End);
  if (b.endToEnd) {
    b.add(lexer.readKeyword(kw::End));
    b.add(lexer.readKeyword(kw::To));
    b.add(lexer.readKeyword(kw::End));
  }
  b.add(lexer.readKeyword(kw::Flow));
  if (!b.endToEnd) b.type.set(readOneOfWholeKeywords(lexer, flowKindWords));
  // A refinement adds properties or modes to the flow it refines, whose points stand in the
  // extended implementation.
  if (!b.refinedTo || lexer.peekIdentifier()) {
    b.point.add(readPartOrPathReference(lexer));
    while (lexer.peekToken("->")) {
      b.add(lexer.readToken("->"));
      b.point.add(readPartOrPathReference(lexer));
    }
  }
  readFlowEnd(lexer, b);
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
