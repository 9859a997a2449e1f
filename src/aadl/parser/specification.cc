// The top of the AADL grammar: specification, packages, sections and their declarations.
#include "aadl/parser/specification.h"

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/annex.h"
#include "aadl/parser/classifiers.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/keyword_lists.h"
#include "aadl/parser/properties.h"
#include "aadl/parser/property_nodes.h"

namespace aadl::parser {

using common::parser::ErrorType;
using utilities::parser::utf16Length;

// { package ... | property set ... } trailing-space
const Specification* parseSpecification(AadlLexer& lexer, const std::function<void(const Node&)>& itemRead) {
  SpecificationBuilder b;
  while (!lexer.getEof()) {
    const Node* item = nullptr;
    if (lexer.peekKeyword(kw::Package)) {
      item = readPackageSpecification(lexer);
    } else if (lexer.peekKeyword(kw::Property)) {
      item = readPropertySet(lexer);
    } else {
      lexer.parsingFailure("package");
    }
    b.item.add(item);
    if (itemRead) itemRead(*item);
  }
  b.add(lexer.finalNode());
  return b.build(lexer.arena());
}

namespace {

// properties ( none ; | { association } )
const PropertyList* readPackageProperties(AadlLexer& lexer) {
  PropertiesListBuilder b;
  b.add(lexer.readKeyword(kw::Properties));
  if (lexer.peekKeyword(kw::None)) {
    b.add(lexer.readKeyword(kw::None));
    b.add(lexer.readSemiColon());
  } else {
    while (!lexer.getEof() && !lexer.peekKeyword(kw::End)) b.association.add(readBasicPropertyAssociation(lexer));
  }
  return b.build(lexer.arena());
}

}  // namespace

// package name [public ...] [private ...] [properties ...] end name ;
const Package* readPackageSpecification(AadlLexer& lexer) {
  PackageBuilder b;
  b.add(lexer.readKeyword(kw::Package));
  b.name.set(readPackageIdentifier(lexer));
  if (lexer.peekKeyword(kw::Public)) b.publicSection.set(readPackageDeclarations(lexer));
  if (lexer.peekKeyword(kw::Private)) b.privateSection.set(readPackageDeclarations(lexer));
  if (lexer.peekKeyword(kw::Properties)) b.properties.set(readPackageProperties(lexer));
  b.add(lexer.readKeyword(kw::End));
  const PackageReference* endName = readPackageReference(lexer);
  const PackageIdentifier* name = b.name.get();
  if (!sameFullName(name->nameSpace, name->name, endName->nameSpace, endName->name)) {
    // The end name is only checked, never an error: the package is built as written.
    lexer.addError({common::parser::getPosition(*endName), utf16Length(common::parser::getText(*endName)),
                    "Name isn't " + std::string(name->fullName()), ErrorType::Warning});
  }
  b.add(endName);
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

namespace {
/// The words after which a section holds no further with or renames declaration: the private
/// section, the package's properties, its end; and the words that start a declaration.
constexpr const Keyword* sectionEndWords[] = {&kw::Private, &kw::Properties, &kw::End};
constexpr AadlKeywordSet sectionEndSet{sectionEndWords};
constexpr AadlKeywordSet declarationSet{detail::declarationWords};

/// The declaration at the read point, whose word spells `k` (nullptr for no keyword).
const Node* readDeclarationAt(AadlLexer& lexer, const Keyword* k) {
  if (componentCategorySet.contains(k)) return readComponentType(lexer);
  if (k == &kw::Feature) return readFeatureGroup(lexer);
  if (k == &kw::Annex) return readAnnexSubclause(lexer, true);
  lexer.parsingFailure(common::parser::keywordListText(declarationKeywords));
}
}  // namespace

// ( public | private ) { with ... | renames ... } { declaration }
const Declarations* readPackageDeclarations(AadlLexer& lexer) {
  const KeywordNode* visibility = readOneOfWholeKeywords(lexer, visibilityKeywords);
  DeclarationsBuilder b;
  b.visibility.set(visibility);
  // Asked before every declaration: the word is looked up once and tested against both sets.
  const Keyword* next = peekAadlKeyword(lexer);
  while (!lexer.getEof() && !sectionEndSet.contains(next) && !declarationSet.contains(next)) {
    b.importDeclaration.add(readNameVisibilityDeclaration(lexer));
    next = peekAadlKeyword(lexer);
  }
  while (!lexer.getEof() && declarationSet.contains(next)) {
    b.declaration.add(readDeclarationAt(lexer, next));
    next = peekAadlKeyword(lexer);
  }
  return b.build(lexer.arena());
}

// with ... | [identifier] renames ...
const Node* readNameVisibilityDeclaration(AadlLexer& lexer) {
  if (lexer.peekKeyword(kw::With)) return readImportDeclaration(lexer);
  return readAliasDeclaration(lexer);
}

// component type or implementation | feature group type | annex library
const Node* readDeclaration(AadlLexer& lexer) { return readDeclarationAt(lexer, peekAadlKeyword(lexer)); }

// with reference { , reference } ;
const ImportDeclaration* readImportDeclaration(AadlLexer& lexer) {
  ImportDeclarationBuilder b;
  b.add(lexer.readKeyword(kw::With));
  b.reference.add(readPackageReference(lexer));
  while (lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.reference.add(readPackageReference(lexer));
  }
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// [identifier] renames ( package P | category C | feature group G | P::all ) ;
const AliasDeclaration* readAliasDeclaration(AadlLexer& lexer) {
  bool startsWithRenames = lexer.peekKeyword(kw::Renames);
  AliasDeclarationBuilder b;
  if (!startsWithRenames) b.definingIdentifier.set(readElementIdentifier(lexer));
  b.add(lexer.readKeyword(kw::Renames));
  if (lexer.peekKeyword(kw::Package)) {
    b.add(lexer.readKeyword(kw::Package));
    b.targetReference.set(readComponentReference(lexer, false));
  } else if (lexer.peekOneOfKeywords(componentCategoryKeywords) != nullptr) {
    b.category.set(readComponentCategory(lexer));
    b.targetReference.set(readComponentReference(lexer, true));
  } else if (lexer.peekKeyword(kw::Feature)) {
    b.add(lexer.readKeyword(kw::Feature));
    b.add(lexer.readKeyword(kw::Group));
    b.targetReference.set(readComponentReference(lexer, true));
  } else if (startsWithRenames) {
    b.allPackageReference.set(readAllPackageReference(lexer));
  }
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// identifier :: { identifier :: } all
const AllReference* readAllPackageReference(AadlLexer& lexer) {
  AllReferenceBuilder b;
  b.nameSpace.add(lexer.readIdentifier());
  b.add(lexer.readToken("::"));
  while (!lexer.peekKeyword(kw::All)) {
    b.nameSpace.add(lexer.readIdentifier());
    b.add(lexer.readToken("::"));
  }
  b.add(lexer.readKeyword(kw::All));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
