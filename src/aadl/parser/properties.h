// Readers of the property language: literals, model element paths, property expressions,
// property associations and lists, property types and owners, and property sets.
//
// The literal readers and `readPropertyList` also serve the Behavior Annex, whose lexer is
// an AADL lexer with other reserved words.
#pragma once

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/property_nodes.h"

namespace aadl::parser {

struct PropertySet;
struct BasicPropertyAssociation;
struct PropertyAssociation;
struct PropertyAssociationList;
struct AnnexIdentifier;
struct NumeralNode;

/// property set name is { with ... } { declaration } { annex } end name ;
const PropertySet* readPropertySet(AadlLexer& lexer);
/// One package-level property association through its ";".
const BasicPropertyAssociation* readBasicPropertyAssociation(AadlLexer& lexer);
/// One classifier-level property association through its ";".
const PropertyAssociation* readPropertyAssociation(AadlLexer& lexer);
/// { association { association } }, at "{".
const PropertyAssociationList* readPropertyList(AadlLexer& lexer);
/// { annex } ** word, at "{" in an owner list.
const AnnexIdentifier* readAnnexIdentifier(AadlLexer& lexer);
/// Whether a run of decimal digits follows; consumes nothing.
bool peekNumeral(AadlLexer& lexer);
/// A run of decimal digits and "_"; fails with "number" without digits.
const NumeralNode* readNumeral(AadlLexer& lexer);

}  // namespace aadl::parser
