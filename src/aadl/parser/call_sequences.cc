// Call sequences and subprogram calls of a calls section.
#include "aadl/parser/classifiers.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/member_nodes.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"
#include "aadl/parser/property_nodes.h"

namespace aadl::parser {

using common::parser::ErrorType;

// [name :] { call { call } } [{ properties }] [in modes ( ... )] ;
const CallSequence* readCallSequence(AadlLexer& lexer) {
  CallSequenceBuilder b;
  if (lexer.peekIdentifier()) {
    b.name.set(readElementIdentifier(lexer));
    b.add(lexer.readToken(":"));
  } else {
    // Parsing goes on with an empty name that adds nothing to the text.
    lexer.addError({lexer.getPosition(), 10, "Call sequence should have an identifier", ErrorType::Warning});
    b.name.set(unnamedIdentifier(lexer));
  }
  b.add(lexer.readToken("{"));
  b.call.add(readCall(lexer));
  while (!lexer.getEof() && !lexer.peekToken("}")) b.call.add(readCall(lexer));
  b.add(lexer.readToken("}"));
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  // The modes clause is kept in the text only; no field holds it.
  if (lexer.peekKeyword(kw::In)) b.add(readInModes(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// name : subprogram ( part_reference | classifier_reference | processor . name ) [{ properties }] ;
const Call* readCall(AadlLexer& lexer) {
  CallBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  b.add(lexer.readKeyword(kw::Subprogram));
  b.reference.set(lexer.peekKeyword(kw::Processor) ? readProcessorSubprogramAccess(lexer)
                                                   : readPartOrClassifierReference(lexer));
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
