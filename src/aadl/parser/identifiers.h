// Readers of defining names and references. They take any common lexer, so the AADL and the
// Behavior Annex grammars share them; reserved words are those of the lexer in use.
#pragma once

#include "aadl/parser/identifier_nodes.h"
#include "common/parser/common_lexer.h"

namespace aadl::parser {

using common::parser::CommonLexer;

/// identifier
const ElementIdentifier* readElementIdentifier(CommonLexer& lexer);
/// identifier { "::" identifier }
const PackageIdentifier* readPackageIdentifier(CommonLexer& lexer);
/// The empty name of an item written without one, at the read point; consumes nothing.
const ElementIdentifier* unnamedIdentifier(CommonLexer& lexer);
/// Wraps a word already read as a defining name.
const ElementIdentifier* elementIdentifier(Arena& arena, const IdentifierNode* word);
/// Wraps a word already read as a reference.
const ElementReference* elementReference(Arena& arena, const IdentifierNode* word);

/// identifier { "::" identifier } [ "." identifier ]; the dot part only with `allowSpecifier`
/// (and never before "..").
const ComponentReference* readComponentReference(CommonLexer& lexer, bool allowSpecifier = false);
/// identifier
const ElementReference* readElementReference(CommonLexer& lexer);
/// identifier { "::" identifier }
const PackageReference* readPackageReference(CommonLexer& lexer);
/// identifier [ "." identifier ]
const PartReference* readPartReference(CommonLexer& lexer);
/// identifier { "::" identifier }
const ValueReference* readValueReference(CommonLexer& lexer);
/// identifier { "." identifier }
const ModelReference* readModelReference(CommonLexer& lexer);

}  // namespace aadl::parser
