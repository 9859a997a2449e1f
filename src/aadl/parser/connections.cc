// Connections of a connections section.
#include "aadl/parser/classifiers.h"

namespace aadl::parser {

const Connection* readConnection(AadlLexer& lexer, bool) { lexer.parsingFailure("connection"); }

}  // namespace aadl::parser
