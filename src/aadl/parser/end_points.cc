// End points of connections and triggers of mode transitions.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"

namespace aadl::parser {

// [ ( processor | self ) . ] name { . name }
const PointReference* readPointReference(AadlLexer& lexer, bool allowPrefix) {
  PointReferenceBuilder b;
  for (const Keyword* prefix : {&kw::Processor, &kw::Self}) {
    if (allowPrefix && lexer.peekKeyword(*prefix)) {
      b.prefix.set(lexer.readKeyword(*prefix));
      b.add(lexer.readToken("."));
      break;
    }
  }
  b.reference.set(readPartOrPathReference(lexer));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
