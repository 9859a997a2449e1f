// End points of connections and triggers of mode transitions.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"

namespace aadl::parser {

namespace {

// prefix .
void readPrefix(AadlLexer& lexer, PointReferenceBuilder& b, const Keyword& prefix) {
  b.prefix.set(lexer.readKeyword(prefix));
  b.add(lexer.readToken("."));
}

}  // namespace

// [ ( processor | self ) . ] name { . name }
const PointReference* readPointReference(AadlLexer& lexer, bool allowPrefix) {
  PointReferenceBuilder b;
  for (const Keyword* prefix : {&kw::Processor, &kw::Self}) {
    if (allowPrefix && lexer.peekKeyword(*prefix)) {
      readPrefix(lexer, b, *prefix);
      break;
    }
  }
  b.reference.set(readPartOrPathReference(lexer));
  return b.build(lexer.arena());
}

// processor . name
const PointReference* readProcessorSubprogramAccess(AadlLexer& lexer) {
  PointReferenceBuilder b;
  readPrefix(lexer, b, kw::Processor);
  // The processor's own access feature: one name, never a path into it.
  PartReferenceBuilder name;
  name.name.set(lexer.readIdentifier());
  b.reference.set(name.build(lexer.arena()));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
