// Array dimensions and the element implementations of subcomponent arrays.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

// "[" [ numeral | classifier reference ] "]"
const ArrayDimension* readArrayDimension(AadlLexer& lexer) {
  ArrayDimensionBuilder b;
  b.add(lexer.readToken("["));
  if (lexer.peekToken("]")) {
    // an open dimension
  } else if (peekNumeral(lexer)) {
    b.constantSize.set(readNumeral(lexer));
  } else if (lexer.peekIdentifier()) {
    b.referenceSize.set(readComponentReference(lexer, true));
  }
  // Anything else stays ahead and fails here.
  b.add(lexer.readToken("]"));
  return b.build(lexer.arena());
}

// classifier reference [ ( bindings ) ]
const ArrayElementImplementation* readArrayElementImplementation(AadlLexer& lexer) {
  ArrayElementImplementationBuilder b;
  b.reference.set(readComponentReference(lexer, true));
  if (lexer.peekToken("(")) b.bindings.set(readPrototypeBindings(lexer));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
