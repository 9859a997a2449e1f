// Model element paths: the targets of applies-to lists and of reference values.
#include <vector>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/annex.h"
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

// name { . name } ( @ annex | { index part } [ . name { . name } { index part } ... ] [ annex path ] )
// annex path: annex name {** text **}, the text kept as written
const ModelElementPath* readModelElementPath(AadlLexer& lexer) {
  ModelElementPathBuilder b;
  // The names, with the index parts of every element but the last one: an element of an
  // array followed by a further name (cores[0].runtimes) stays one dotted reference, whose
  // full name joins the names. The index parts after the last name are the path's own.
  ModelReferenceBuilder reference;
  std::vector<const ArrayAccess*> indexes;
  bool indexed = false;  // an annex name stands only after a path without index parts
  for (;;) {
    reference.fragment.add(lexer.readIdentifier());
    while (lexer.peekToken(".")) {
      reference.add(lexer.readToken("."));
      reference.fragment.add(lexer.readIdentifier());
    }
    if (!indexed && lexer.peekToken("@")) break;
    while (!lexer.getEof() && lexer.peekToken("[")) indexes.push_back(readArrayAccess(lexer));
    if (indexes.empty() || !lexer.peekToken(".") || lexer.peekToken("..")) break;
    indexed = true;
    for (const ArrayAccess* index : indexes) reference.add(index);
    indexes.clear();
    reference.add(lexer.readToken("."));
  }
  b.name.set(reference.build(lexer.arena()));
  if (!indexed && indexes.empty() && lexer.peekToken("@")) {
    b.add(lexer.readToken("@"));
    b.annexName.set(readElementReference(lexer));
    return b.build(lexer.arena());
  }
  for (const ArrayAccess* index : indexes) b.add(index);
  // The element's annex names a part of it in its own language, after any index parts.
  if (lexer.peekKeyword(kw::Annex)) {
    b.add(lexer.readKeyword(kw::Annex));
    b.annexName.set(readElementReference(lexer));
    readKeptAnnexBody(lexer, b);
  }
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
