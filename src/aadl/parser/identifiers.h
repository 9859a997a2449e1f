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
/// The same after its first identifier, which the caller has read to see what follows it.
const ComponentReference* readComponentReference(CommonLexer& lexer, const IdentifierNode* first, bool allowSpecifier);
/// identifier
const ElementReference* readElementReference(CommonLexer& lexer);
/// identifier { "::" identifier }
const PackageReference* readPackageReference(CommonLexer& lexer);
/// identifier [ "." identifier ]
const PartReference* readPartReference(CommonLexer& lexer);
/// identifier { "::" identifier }
const ValueReference* readValueReference(CommonLexer& lexer);
/// The same after its first identifier, which the caller has read to see what follows it.
const ValueReference* readValueReference(CommonLexer& lexer, const IdentifierNode* first);
/// sign identifier { "::" identifier }: a signed constant, after its sign, which stands first
/// among the children (the names alone give the full name).
const ValueReference* readSignedValueReference(CommonLexer& lexer, const common::parser::TokenNode* sign);
/// identifier { "." identifier }
const ModelReference* readModelReference(CommonLexer& lexer);

// Readers of the places where a single name or a part reference may also be written as a
// wider reference. Each gives the narrow node for the narrow form, so that a text that fits it
// keeps its tree, and otherwise the node that holds the wider form; it decides on the token
// after each name.

/// identifier [ "." identifier ] as a `PartReference`; a third name or more after further
/// dots (a feature reached through feature groups) makes it a `ModelReference`.
const Node* readPartOrPathReference(CommonLexer& lexer);
/// identifier [ "." identifier ] as a `PartReference`; a "::" after the first identifier makes
/// it a qualified classifier, a `ComponentReference` with its implementation part.
const Node* readPartOrClassifierReference(CommonLexer& lexer);
/// identifier as an `ElementReference`; a "::" or "." after it makes it a classifier, a
/// `ComponentReference` with its implementation part.
const Node* readElementOrClassifierReference(CommonLexer& lexer);
/// Whether the token after a name continues it as a classifier reference: "::", or "." that
/// is not "..".
bool peekClassifierContinuation(CommonLexer& lexer);

}  // namespace aadl::parser
