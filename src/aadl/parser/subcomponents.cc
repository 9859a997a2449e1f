// Subcomponents of component implementations.
#include "aadl/parser/classifier_nodes.h"
#include "aadl/parser/classifiers.h"
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

// name : [refined to] category [reference [bindings]] { dimension } [( implementation
// { , implementation } )] [{ properties }] [in modes ( mode [=> mode] { , mode [=> mode] } )] ;
const SubComponent* readSubcomponent(AadlLexer& lexer, bool refinementAllowed) {
  SubComponentBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  if (refinementAllowed) {
    // The word is tested only where refinement is allowed; otherwise `refined` is left for the
    // category read below.
    b.refinedTo = lexer.peekKeyword(kw::Refined);
    if (b.refinedTo) {
      b.add(lexer.readKeyword(kw::Refined));
      b.add(lexer.readKeyword(kw::To));
    }
  }
  b.category.set(readComponentCategory(lexer));
  if (lexer.peekIdentifier()) {
    b.reference.set(readComponentReference(lexer, true));
    // The place of a "(" decides its meaning: right after the classifier it opens prototype
    // bindings, after the dimensions it opens element implementations. So `s : system S.i (p =>
    // data D) [2] (S.a, S.b);` gives one set of bindings, one dimension and two implementations.
    if (lexer.peekToken("(")) b.bindings.set(readPrototypeBindings(lexer));
  }
  if (lexer.peekToken("[")) {
    do {
      // Each pass reads one bracket pair, so `[2][3]` gives two entries.
      b.dimension.add(readArrayDimension(lexer));
    } while (!lexer.getEof() && lexer.peekToken("["));
    // The element implementations of the array.
    if (lexer.peekToken("(")) {
      b.add(lexer.readToken("("));
      // Read before the loop, because the parentheses must hold at least one implementation.
      b.implementation.add(readArrayElementImplementation(lexer));
      while (!lexer.getEof() && lexer.peekToken(",")) {
        b.add(lexer.readToken(","));
        b.implementation.add(readArrayElementImplementation(lexer));
      }
      b.add(lexer.readToken(")"));
    }
  }
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  // Tested after the properties, so the two clauses are accepted only in this order.
  if (lexer.peekKeyword(kw::In)) b.inModes.set(readSubcomponentInModes(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
