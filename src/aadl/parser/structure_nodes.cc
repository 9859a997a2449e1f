// Builders of the top-of-model nodes.
#include "aadl/parser/structure_nodes.h"
#include "aadl/parser/all_nodes.h"

namespace aadl::parser {

// Turns what the parser has collected into finished tree nodes in the arena. Each builder's
// `build` creates its node with `makeNode` and then copies the builder's typed slots into the
// node's fields, so a slot the reader never filled leaves its field empty. Parsed annex content
// has no builder: this overload interns the root's text and hands it to the one below, which makes
// the node.
const ParsedAnnexContentNode* makeParsedAnnexContent(Arena& arena, std::string_view previousSpace, const char* at,
                                                      const Node* root) {
  return makeParsedAnnexContent(arena, previousSpace, at, root, arena.intern(common::parser::getText(*root)));
}

const ParsedAnnexContentNode* makeParsedAnnexContent(Arena& arena, std::string_view previousSpace, const char* at,
                                                      const Node* root, std::string_view text) {
  const Node* const one[] = {root};
  auto* n = common::parser::makeTree<ParsedAnnexContentNode>(arena, Children(one), Position{}, previousSpace, at);
  // `content` names the same node as the only child, so typed access and a walk over the children
  // meet the same root.
  n->content = root;
  // The constructor leaves `value` unset and `fields()` doesn't list it, so this assignment is
  // what supplies the text.
  n->value = text;
  return n;
}

const Specification* SpecificationBuilder::build(Arena& arena) const {
  auto* n = makeNode<Specification>(arena);
  n->items = item;
  return n;
}

const Package* PackageBuilder::build(Arena& arena) const {
  auto* n = makeNode<Package>(arena);
  n->name = name;
  n->publicSection = publicSection;
  n->privateSection = privateSection;
  n->properties = properties;
  return n;
}

const Declarations* DeclarationsBuilder::build(Arena& arena) const {
  auto* n = makeNode<Declarations>(arena);
  n->visibility = visibility;
  n->imports = importDeclaration;
  n->declarations = declaration;
  return n;
}

const DeclarationParts* DeclarationPartsBuilder::build(Arena& arena) const {
  auto* n = makeNode<DeclarationParts>(arena);
  n->kind = kind;
  n->items = item;
  return n;
}

const ImportDeclaration* ImportDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<ImportDeclaration>(arena);
  n->references = reference;
  return n;
}

const AliasDeclaration* AliasDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<AliasDeclaration>(arena);
  n->definingIdentifier = definingIdentifier;
  n->category = category;
  n->targetReference = targetReference;
  // `readAliasDeclaration` fills at most one of `targetReference` and `allReference`, so code that
  // uses an alias must test which one is present.
  n->allReference = allPackageReference;
  return n;
}

const AllReference* AllReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<AllReference>(arena);
  // For `A::B::all` the list holds `A` and `B`; the `::` tokens and `all` have no field of their
  // own.
  n->nameSpace = nameSpace;
  return n;
}

const AnnexSubclause* AnnexSubclauseBuilder::build(Arena& arena) const {
  auto* n = makeNode<AnnexSubclause>(arena);
  n->name = name;
  n->content = content;
  n->inModes = inModes;
  return n;
}

}  // namespace aadl::parser
