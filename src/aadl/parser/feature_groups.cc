// Feature group types.
#include "aadl/parser/classifiers.h"

namespace aadl::parser {

const FeatureGroup* readFeatureGroup(AadlLexer& lexer) { lexer.parsingFailure("feature group"); }

}  // namespace aadl::parser
