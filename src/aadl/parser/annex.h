// Annex subclauses and libraries: the text between "{**" and "**}" goes to the Behavior Annex
// or Vesk sub-parser by the annex name, or is kept verbatim.
#pragma once

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

/// annex name ( "{**" text "**}" | none ) [ in modes ( ... ) ] ;
/// `isLibrary` is true for the declarations of a package section.
const AnnexSubclause* readAnnexSubclause(AadlLexer& lexer, bool isLibrary);

}  // namespace aadl::parser
