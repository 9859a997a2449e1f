// Call sequences and subprogram calls of a calls section.
#include "aadl/parser/classifiers.h"

namespace aadl::parser {

const CallSequence* readCallSequence(AadlLexer& lexer) { lexer.parsingFailure("call sequence"); }

const Call* readCall(AadlLexer& lexer) { lexer.parsingFailure("call"); }

}  // namespace aadl::parser
