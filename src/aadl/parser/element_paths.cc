// Model element paths: the targets of applies-to lists and of reference values.
#include "aadl/parser/identifiers.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

// name | numeral
const Node* readIndex(AadlLexer& lexer) {
  if (lexer.peekIdentifier()) return lexer.readIdentifier();
  return readNumeral(lexer);
}

// "[" index [ ".." index ] "]"
const ArrayAccess* readArrayAccess(AadlLexer& lexer) {
  const Node* children[5];
  std::size_t count = 0;
  children[count++] = lexer.readToken("[");
  children[count++] = readIndex(lexer);
  if (lexer.peekToken("..")) {
    children[count++] = lexer.readToken("..");
    children[count++] = readIndex(lexer);
  }
  children[count++] = lexer.readToken("]");
  return childrenNode<ArrayAccess>(lexer.arena(), Children(children, count), Position{});
}

}  // namespace

// name { . name } ( @ annex | { index part } )
const ModelElementPath* readModelElementPath(AadlLexer& lexer) {
  ModelElementPathBuilder b;
  b.name.set(readModelReference(lexer));
  if (lexer.peekToken("@")) {
    b.add(lexer.readToken("@"));
    b.annexName.set(readElementReference(lexer));
  } else {
    while (!lexer.getEof() && lexer.peekToken("[")) b.add(readArrayAccess(lexer));
  }
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
