// In-modes clauses.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"

namespace aadl::parser {

// in modes ( mode { , mode } )
const InModes* readInModes(AadlLexer& lexer) {
  InModesBuilder b;
  b.add(lexer.readKeyword(kw::In));
  b.add(lexer.readKeyword(kw::Modes));
  b.add(lexer.readToken("("));
  b.mode.add(readElementReference(lexer));
  while (!lexer.getEof() && lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.mode.add(readElementReference(lexer));
  }
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// The same form: mode transitions are not accepted here either.
const InModes* readInModesAndTransitions(AadlLexer& lexer) { return readInModes(lexer); }

}  // namespace aadl::parser
