// Nodes of the top of an AADL model: the specification, packages and their sections, the
// sections of classifiers, with/renames declarations and annex subclauses with their content.
#pragma once

#include "aadl/parser/identifier_nodes.h"
#include "aadl/parser/keyword_node.h"
#include "common/parser/node.h"

namespace aadl::parser {

using common::parser::AnnexContentLayout;

struct PropertyList;       // a properties section
struct ComponentCategory;  // a component category word or word pair
struct InModes;            // an "in modes ( ... )" clause
struct Declarations;

using Nodes = std::span<const Node* const>;

/// The root of one parsed text: the units, then the trailing space and comments.
struct Specification final : Tree<Specification, NodeKind::Specification> {
  List<Node> items{this};  ///< packages and property sets (SpecificationPart)
  auto fields() const { return std::tie(children, items); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "items"};
};

/// package name [public] [private] [properties] end name ;
struct Package final : Tree<Package, NodeKind::Package> {
  Field<PackageIdentifier> name{this};
  Field<Declarations> publicSection{this};
  Field<Declarations> privateSection{this};
  Field<PropertyList> properties{this};
  auto fields() const { return std::tie(children, name, publicSection, privateSection, properties); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "name", "public", "private", "properties"};
};

/// One public or private section of a package.
struct Declarations final : Tree<Declarations, NodeKind::Declarations> {
  Field<KeywordNode> visibility{this};
  List<Node> imports{this};       ///< ImportDeclaration or AliasDeclaration
  List<Node> declarations{this};  ///< component types and implementations, feature group types, annex libraries
  auto fields() const { return std::tie(children, visibility, imports, declarations); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "visibility", "imports", "declarations"};
};

/// One section of a component type, implementation or feature group type.
struct DeclarationParts final : Tree<DeclarationParts, NodeKind::DeclarationParts> {
  List<KeywordNode> kind{this};  ///< the section keyword(s)
  List<Node> items{this};                               ///< the members (DeclarationPart)
  auto fields() const { return std::tie(children, kind, items); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "kind", "items"};
};

/// with reference { "," reference } ;
struct ImportDeclaration final : Tree<ImportDeclaration, NodeKind::ImportDeclaration> {
  List<PackageReference> references{this};
  auto fields() const { return std::tie(children, references); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "references"};
};

/// The package name of an alias of all of a package's contents, with its "::" and `all`.
struct AllReference final : Tree<AllReference, NodeKind::AllReference> {
  List<IdentifierNode> nameSpace{this};
  auto fields() const { return std::tie(children, nameSpace); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "nameSpace"};
};

/// [identifier] renames target ;
struct AliasDeclaration final : Tree<AliasDeclaration, NodeKind::AliasDeclaration> {
  Field<ElementIdentifier> definingIdentifier{this};
  Field<ComponentCategory> category{this};
  Field<ComponentReference> targetReference{this};
  Field<AllReference> allReference{this};
  auto fields() const { return std::tie(children, definingIdentifier, category, targetReference, allReference); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "definingIdentifier", "category",
                                                              "targetReference", "allReference"};
};

/// annex name ( "{**" content "**}" | none ) [in modes (...)] ;
struct AnnexSubclause final : Tree<AnnexSubclause, NodeKind::AnnexSubclause> {
  Field<ElementIdentifier> name{this};
  Field<Node> content{this};  ///< RawAnnexContentNode or ParsedAnnexContentNode; absent for none
  Field<InModes> inModes{this};
  auto fields() const { return std::tie(children, name, content, inModes); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "content", "inModes"};
};

/// Annex text that no sub-language parsed, kept verbatim; it has no children.
struct RawAnnexContentNode final : AnnexContentLayout {
  static constexpr NodeKind staticKind = NodeKind::RawAnnexContentNode;
  /// `at` points where the content starts in the parsed text.
  RawAnnexContentNode(std::string_view space, const char* at, std::string_view text) : AnnexContentLayout(staticKind) {
    previousSpace = space;
    position = at;
    value = text;
  }
  auto fields() const { return std::tie(previousSpace, position, value); }
  static constexpr std::array<std::string_view, 3> fieldNames{"previousSpace", "position", "value"};
};

/// The root of a sub-language tree (its only child); its value is that tree's text.
struct ParsedAnnexContentNode final : AnnexContentLayout {
  static constexpr NodeKind staticKind = NodeKind::ParsedAnnexContentNode;
  /// `at` points where the content starts in the parsed text.
  ParsedAnnexContentNode(std::string_view space, const char* at) : AnnexContentLayout(staticKind) {
    previousSpace = space;
    position = at;
  }
  Field<Node> content{this};
  auto fields() const { return std::tie(previousSpace, position, content); }
  static constexpr std::array<std::string_view, 3> fieldNames{"previousSpace", "position", "content"};
};

/// Makes a parsed annex content node; its value is the root's text at this moment.
/// `at` points where the content starts in the parsed text.
const ParsedAnnexContentNode* makeParsedAnnexContent(Arena& arena, std::string_view previousSpace, const char* at,
                                                      const Node* root);
/// The same when the root's text is known: `text` (a view that lives as long as the arena)
/// becomes the value without walking the tree.
const ParsedAnnexContentNode* makeParsedAnnexContent(Arena& arena, std::string_view previousSpace, const char* at,
                                                      const Node* root, std::string_view text);

// Builders.

struct SpecificationBuilder : BuilderBase {
  ModelList<Node> item{*this};
  const Specification* build(Arena& arena) const;
};

struct PackageBuilder : BuilderBase {
  ModelProperty<PackageIdentifier> name{*this};
  ModelOptional<Declarations> publicSection{*this};
  ModelOptional<Declarations> privateSection{*this};
  ModelOptional<PropertyList> properties{*this};
  const Package* build(Arena& arena) const;
};

struct DeclarationsBuilder : BuilderBase {
  ModelProperty<KeywordNode> visibility{*this};
  ModelList<Node> importDeclaration{*this};  ///< the `import` collector
  ModelList<Node> declaration{*this};
  const Declarations* build(Arena& arena) const;
};

struct DeclarationPartsBuilder : BuilderBase {
  ModelList<KeywordNode> kind{*this};
  ModelList<Node> item{*this};
  const DeclarationParts* build(Arena& arena) const;
};

struct ImportDeclarationBuilder : BuilderBase {
  ModelList<PackageReference> reference{*this};
  const ImportDeclaration* build(Arena& arena) const;
};

struct AliasDeclarationBuilder : BuilderBase {
  ModelOptional<ElementIdentifier> definingIdentifier{*this};
  ModelOptional<ComponentCategory> category{*this};
  ModelOptional<ComponentReference> targetReference{*this};
  ModelOptional<AllReference> allPackageReference{*this};
  const AliasDeclaration* build(Arena& arena) const;
};

struct AllReferenceBuilder : BuilderBase {
  ModelList<IdentifierNode> nameSpace{*this};
  const AllReference* build(Arena& arena) const;
};

struct AnnexSubclauseBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<Node> content{*this};
  ModelOptional<InModes> inModes{*this};
  const AnnexSubclause* build(Arena& arena) const;
};

}  // namespace aadl::parser
