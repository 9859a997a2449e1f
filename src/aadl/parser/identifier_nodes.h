// Defining names and references of the AADL tree, with their lower-cased full names.
//
// A full name is worked out when first asked for: the identifier itself when it is one word
// without capitals, else a lower-cased copy made in the arena once (see `keptText`). It takes
// no part in equality, hash or the diagnostic text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/parser/builder.h"
#include "common/parser/node.h"

namespace aadl::parser {

using common::parser::Arena;
using common::parser::ArenaRef;
using common::parser::BuilderBase;
using common::parser::Children;
using common::parser::Field;
using common::parser::IdentifierNode;
using common::parser::List;
using common::parser::ModelList;
using common::parser::ModelOptional;
using common::parser::ModelProperty;
using common::parser::Node;
using common::parser::NodeKind;
using common::parser::Position;
using common::parser::TextRef;
using common::parser::Tree;

/// The full name of `owner` made of `words` (if any), `last` and `specifier` as `setFullName`
/// joins them: the value of `last` itself when it stands alone and holds no capital, else
/// a text kept for `owner`.
std::string_view fullNameOf(const Node& owner, const List<IdentifierNode>* words, const IdentifierNode* last,
                            const IdentifierNode* specifier = nullptr);
/// Whether two names made of words joined by "::" have the same full name (the same words,
/// ASCII case aside), without making either.
bool sameFullName(const List<IdentifierNode>& words, const IdentifierNode* last, const List<IdentifierNode>& otherWords,
                  const IdentifierNode* otherLast);
/// Sets `fullName` to the values of `words` (if any) and `last` joined, "::" after each word, then "."
/// and `specifier` when present; the whole lower-cased.
void setFullName(TextRef& fullName, const List<IdentifierNode>* words, const IdentifierNode* last,
                 const IdentifierNode* specifier = nullptr);
/// Appends the full name of a defining name to `out` before lower-casing (lower-casing the
/// bytes appended gives the full name). Those of `ElementIdentifier`, `PackageIdentifier` and
/// `ComponentIdentifier` (every defining name of the index) are joined straight from their
/// leaves and not kept: the identifier index reads each defining name once, and keeping them
/// would make a copy in the arena of each one that holds a capital. The index lowers the name
/// in the same pass that hashes it.
void appendUnloweredName(const Node& identifier, std::string& out);
/// Whether two defining names of the same kind give the same full name, compared word by word
/// in place (case aside) rather than joined and lower-cased.
bool sameDefiningName(const Node& identifier, const Node& other);
/// Sets `fullName` to the values of `words` joined with `separator`, lower-cased.
void setFullName(TextRef& fullName, const List<IdentifierNode>& words, std::string_view separator);

/// A defining name of one word.
struct ElementIdentifier final : Tree<ElementIdentifier, NodeKind::ElementIdentifier> {
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// The defining name of a package: words joined by "::".
struct PackageIdentifier final : Tree<PackageIdentifier, NodeKind::PackageIdentifier> {
  List<IdentifierNode> nameSpace{this};
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, nameSpace, name); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "nameSpace", "name"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// An annex-qualified owner class: "{" annex "}" "**" word.
struct AnnexIdentifier final : Tree<AnnexIdentifier, NodeKind::AnnexIdentifier> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// identifier { "::" identifier } [ "." identifier ]
struct ComponentReference final : Tree<ComponentReference, NodeKind::ComponentReference> {
  List<IdentifierNode> nameSpace{this};
  Field<IdentifierNode> name{this};
  Field<IdentifierNode> specifier{this};
  auto fields() const { return std::tie(children, nameSpace, name, specifier); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "nameSpace", "name", "specifier"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// identifier
struct ElementReference final : Tree<ElementReference, NodeKind::ElementReference> {
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// identifier { "::" identifier }
struct PackageReference final : Tree<PackageReference, NodeKind::PackageReference> {
  List<IdentifierNode> nameSpace{this};
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, nameSpace, name); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "nameSpace", "name"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// identifier [ "." identifier ]
struct PartReference final : Tree<PartReference, NodeKind::PartReference> {
  Field<IdentifierNode> name{this};
  Field<IdentifierNode> specifier{this};
  auto fields() const { return std::tie(children, name, specifier); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "name", "specifier"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// identifier { "::" identifier }: a property constant or a named property type.
struct ValueReference final : Tree<ValueReference, NodeKind::ValueReference> {
  List<IdentifierNode> nameSpace{this};
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, nameSpace, name); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "nameSpace", "name"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// identifier { "." identifier }
struct ModelReference final : Tree<ModelReference, NodeKind::ModelReference> {
  List<IdentifierNode> fragments{this};
  auto fields() const { return std::tie(children, fragments); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "fragments"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

// Builders. Each builds from a snapshot of its children and its slots.

struct ElementIdentifierBuilder : BuilderBase {
  ModelProperty<IdentifierNode> name{*this};
  const ElementIdentifier* build(Arena& arena) const;
};

struct PackageIdentifierBuilder : BuilderBase {
  ModelList<IdentifierNode> nameSpace{*this};
  ModelProperty<IdentifierNode> name{*this};
  const PackageIdentifier* build(Arena& arena) const;
};

struct ComponentReferenceBuilder : BuilderBase {
  ModelList<IdentifierNode> nameSpace{*this};
  ModelProperty<IdentifierNode> name{*this};
  ModelOptional<IdentifierNode> specifier{*this};
  const ComponentReference* build(Arena& arena) const;
};

struct ElementReferenceBuilder : BuilderBase {
  ModelProperty<IdentifierNode> name{*this};
  const ElementReference* build(Arena& arena) const;
};

struct PackageReferenceBuilder : BuilderBase {
  ModelList<IdentifierNode> nameSpace{*this};
  ModelProperty<IdentifierNode> name{*this};
  const PackageReference* build(Arena& arena) const;
};

struct PartReferenceBuilder : BuilderBase {
  ModelProperty<IdentifierNode> name{*this};
  ModelOptional<IdentifierNode> specifier{*this};
  const PartReference* build(Arena& arena) const;
};

struct ValueReferenceBuilder : BuilderBase {
  ModelList<IdentifierNode> nameSpace{*this};
  ModelProperty<IdentifierNode> name{*this};
  const ValueReference* build(Arena& arena) const;
};

struct ModelReferenceBuilder : BuilderBase {
  ModelList<IdentifierNode> fragment{*this};
  const ModelReference* build(Arena& arena) const;
};

}  // namespace aadl::parser
