// In-modes clauses.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"

namespace aadl::parser {

namespace {

// in modes ( mode [ => mode ] { , mode [ => mode ] } ), the mappings only where allowed
const InModes* readInModes(AadlLexer& lexer, bool mappingsAllowed) {
  InModesBuilder b;
  b.add(lexer.readKeyword(kw::In));
  b.add(lexer.readKeyword(kw::Modes));
  b.add(lexer.readToken("("));
  for (;;) {
    b.mode.add(readElementReference(lexer));
    // The mode of the subcomponent that the implementation's mode maps to is part of the
    // text only: the modes list names the implementation's modes, as without a mapping.
    if (mappingsAllowed && lexer.peekToken("=>")) {
      b.add(lexer.readToken("=>"));
      b.add(readElementReference(lexer));
    }
    if (lexer.getEof() || !lexer.peekToken(",")) break;
    b.add(lexer.readToken(","));
  }
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

}  // namespace

// in modes ( mode { , mode } )
const InModes* readInModes(AadlLexer& lexer) { return readInModes(lexer, false); }

// in modes ( mode [ => mode ] { , mode [ => mode ] } )
const InModes* readSubcomponentInModes(AadlLexer& lexer) { return readInModes(lexer, true); }

// The same form: mode transitions are not accepted here either.
const InModes* readInModesAndTransitions(AadlLexer& lexer) { return readInModes(lexer); }

}  // namespace aadl::parser
