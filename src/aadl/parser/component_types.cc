// Component types and implementations, the shared section reader and the properties section
// of classifiers.
#include "aadl/parser/classifiers.h"

namespace aadl::parser {

const ComponentType* readComponentType(AadlLexer& lexer) { lexer.parsingFailure("component type"); }

const PropertyList* readPropertyAssociationList(AadlLexer& lexer) { lexer.parsingFailure("properties"); }

const DeclarationParts* readPart(AadlLexer& lexer, const Keyword&, ItemReader) { lexer.parsingFailure("section"); }

const DeclarationParts* readPart(AadlLexer& lexer, const Keyword&, bool, RefinableItemReader) {
  lexer.parsingFailure("section");
}

const DeclarationParts* readPart(AadlLexer& lexer, const Keyword&, const Keyword&, ItemReader) {
  lexer.parsingFailure("section");
}

}  // namespace aadl::parser
