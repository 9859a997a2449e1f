// The top of the AADL grammar: the specification, packages, their sections and declarations.
#pragma once

#include <functional>

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

/// The whole text: packages and property sets until the end, then the trailing space.
/// `itemRead`, when given, sees each package and property set as soon as it is read.
const Specification* parseSpecification(AadlLexer& lexer, const std::function<void(const Node&)>& itemRead = {});
/// package name [public ...] [private ...] [properties ...] end name ;
const Package* readPackageSpecification(AadlLexer& lexer);
/// One public or private section.
const Declarations* readPackageDeclarations(AadlLexer& lexer);
/// One with or renames declaration.
const Node* readNameVisibilityDeclaration(AadlLexer& lexer);
/// One declaration of a section: a classifier, a feature group type or an annex library.
const Node* readDeclaration(AadlLexer& lexer);
/// with reference { , reference } ;
const ImportDeclaration* readImportDeclaration(AadlLexer& lexer);
/// [identifier] renames target ;
const AliasDeclaration* readAliasDeclaration(AadlLexer& lexer);
/// identifier :: { identifier :: } all
const AllReference* readAllPackageReference(AadlLexer& lexer);

}  // namespace aadl::parser
