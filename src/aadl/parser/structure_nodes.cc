// Builders of the top-of-model nodes.
#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

const ParsedAnnexContentNode* makeParsedAnnexContent(Arena& arena, std::string_view previousSpace, Position position,
                                                      const Node* root) {
  return makeParsedAnnexContent(arena, previousSpace, position, root, arena.intern(common::parser::getText(*root)));
}

const ParsedAnnexContentNode* makeParsedAnnexContent(Arena& arena, std::string_view previousSpace, Position position,
                                                      const Node* root, std::string_view text) {
  auto* n = arena.make<ParsedAnnexContentNode>(previousSpace, position, root);
  const Node* const one[] = {root};
  n->children = arena.copy(Children(one));
  n->value = text;
  return n;
}

const Specification* SpecificationBuilder::build(Arena& arena) const {
  auto* n = makeNode<Specification>(arena);
  n->items = item.build(arena);
  return n;
}

const Package* PackageBuilder::build(Arena& arena) const {
  auto* n = makeNode<Package>(arena);
  n->name = name.get();
  n->publicSection = publicSection.get();
  n->privateSection = privateSection.get();
  n->properties = properties.get();
  return n;
}

const Declarations* DeclarationsBuilder::build(Arena& arena) const {
  auto* n = makeNode<Declarations>(arena);
  n->visibility = visibility.get();
  n->imports = importDeclaration.build(arena);
  n->declarations = declaration.build(arena);
  return n;
}

const DeclarationParts* DeclarationPartsBuilder::build(Arena& arena) const {
  auto* n = makeNode<DeclarationParts>(arena);
  n->kind = kind.build(arena);
  n->items = item.build(arena);
  return n;
}

const ImportDeclaration* ImportDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<ImportDeclaration>(arena);
  n->references = reference.build(arena);
  return n;
}

const AliasDeclaration* AliasDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<AliasDeclaration>(arena);
  n->definingIdentifier = definingIdentifier.get();
  n->category = category.get();
  n->targetReference = targetReference.get();
  n->allReference = allPackageReference.get();
  return n;
}

const AllReference* AllReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<AllReference>(arena);
  n->nameSpace = nameSpace.build(arena);
  return n;
}

const AnnexSubclause* AnnexSubclauseBuilder::build(Arena& arena) const {
  auto* n = makeNode<AnnexSubclause>(arena);
  n->name = name.get();
  n->content = content.get();
  n->inModes = inModes.get();
  return n;
}

}  // namespace aadl::parser
