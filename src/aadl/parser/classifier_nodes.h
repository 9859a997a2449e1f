// Nodes and builders of classifiers: component types and implementations, feature group
// types, component categories and classifier names, call sequences and calls, connections.
//
// Every node lives in the parse's arena and is valid while the parsed unit lives; its typed
// fields point at entries of its own children (except `ComponentType::name`, a second view
// over leaves that stand among the children).
#pragma once

#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

struct PrototypeBindingList;     // ( binding { , binding } )
struct PropertyAssociationList;  // { association { association } }
struct PointReference;           // a connection end point
struct Call;

/// One category word, or one of the pairs thread group, subprogram group, virtual bus,
/// virtual processor. Its children are the keyword leaves.
struct ComponentCategory final : Tree<ComponentCategory, NodeKind::ComponentCategory> {
  /// The keyword leaves among the children, in order; derived, not a field.
  List<KeywordNode> categoryKeywords{this};
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// The defining name of a component type (one word) or implementation (type "." impl). It is
/// made over leaves that the classifier already holds among its own children.
struct ComponentIdentifier final : Tree<ComponentIdentifier, NodeKind::ComponentIdentifier> {
  Field<IdentifierNode> name{this};
  Field<IdentifierNode> specifier{this};  ///< the implementation part; absent for a type
  auto fields() const { return std::tie(children, name, specifier); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "name", "specifier"};
  /// Lower-cased, worked out on first use.
  std::string_view fullName() const;
};

/// Makes the name of a type (`dot` and `specifier` absent) or of an implementation.
const ComponentIdentifier* makeComponentIdentifier(Arena& arena, const IdentifierNode* name,
                                                   const common::parser::TokenNode* dot = nullptr,
                                                   const IdentifierNode* specifier = nullptr);

/// A component type or a component implementation, from its category to its ";".
struct ComponentType final : Tree<ComponentType, NodeKind::ComponentType> {
  Field<ComponentCategory> category{this};
  bool implementation = false;
  Field<ElementIdentifier> simpleName{this};   ///< type name, or the part after the dot
  Field<ElementReference> implemented{this};   ///< type part of an implementation name
  ArenaRef<ComponentIdentifier> name;          ///< not one of the children
  Field<ComponentReference> extension{this};
  Field<PrototypeBindingList> prototypeBindings{this};
  Field<DeclarationParts> prototypes{this};
  Field<DeclarationParts> subcomponents{this};
  Field<DeclarationParts> internalFeatures{this};
  Field<DeclarationParts> processorFeatures{this};
  Field<DeclarationParts> features{this};
  Field<DeclarationParts> calls{this};
  Field<DeclarationParts> connections{this};
  Field<DeclarationParts> flows{this};
  Field<DeclarationParts> requiredModes{this};
  Field<DeclarationParts> modes{this};
  Field<PropertyList> properties{this};
  List<AnnexSubclause> annexes{this};
  auto fields() const {
    return std::tie(children, category, implementation, simpleName, implemented, name, extension, prototypeBindings,
                    prototypes, subcomponents, internalFeatures, processorFeatures, features, calls, connections,
                    flows, requiredModes, modes, properties, annexes);
  }
  static constexpr std::array<std::string_view, 20> fieldNames{
      "children", "category", "implementation", "simpleName", "implemented", "name", "extension",
      "prototypeBindings", "prototypes", "subcomponents", "internalFeatures", "processorFeatures",
      "features", "calls", "connections", "flows", "requiredModes", "modes", "properties", "annexes"};
};

/// feature group name [extends ref [bindings]] [prototypes] [features] [inverse of ref]
/// [properties] {annex} end name ;
struct FeatureGroup final : Tree<FeatureGroup, NodeKind::FeatureGroup> {
  Field<ElementIdentifier> name{this};
  Field<ComponentReference> extension{this};
  Field<PrototypeBindingList> prototypeBindings{this};
  Field<DeclarationParts> prototypes{this};
  Field<DeclarationParts> features{this};
  Field<ComponentReference> inverse{this};
  Field<PropertyList> properties{this};
  List<AnnexSubclause> annexes{this};
  auto fields() const {
    return std::tie(children, name, extension, prototypeBindings, prototypes, features, inverse, properties, annexes);
  }
  static constexpr std::array<std::string_view, 9> fieldNames{
      "children", "name", "extension", "prototypeBindings", "prototypes", "features", "inverse", "properties",
      "annexes"};
};

/// [name :] { call { call } } [{ properties }] [in modes (...)] ;
/// The in-modes clause stands among the children only.
struct CallSequence final : Tree<CallSequence, NodeKind::CallSequence> {
  Field<ElementIdentifier> name{this};  ///< the empty generated name when unnamed
  List<Call> calls{this};
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, name, calls, properties); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "calls", "properties"};
};

/// name : subprogram reference [{ properties }] ;
struct Call final : Tree<Call, NodeKind::Call> {
  Field<ElementIdentifier> name{this};
  /// A `PartReference`, a `ComponentReference` for a package-qualified classifier, or a
  /// `PointReference` with the prefix `processor` for a subprogram access of the processor.
  Field<Node> reference{this};
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, name, reference, properties); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "reference", "properties"};
};

/// [name :] [refined to] [kind words] [source direction target] [{ properties }]
/// [in modes (...)] ;
struct Connection final : Tree<Connection, NodeKind::Connection> {
  Field<ElementIdentifier> name{this};  ///< the empty generated name when unnamed
  bool refined = false;
  List<KeywordNode> types{this};       ///< port, parameter or access
  List<KeywordNode> categories{this};  ///< feature, group, bus, virtual, subprogram, data
  Field<PointReference> source{this};
  Field<common::parser::TokenNode> direction{this};  ///< "->" or "<->"
  Field<PointReference> target{this};
  Field<PropertyAssociationList> properties{this};
  Field<InModes> inModes{this};
  auto fields() const {
    return std::tie(children, name, refined, types, categories, source, direction, target, properties, inModes);
  }
  static constexpr std::array<std::string_view, 10> fieldNames{
      "children", "name", "refined", "types", "categories", "source", "direction", "target", "properties",
      "inModes"};
};

// Builders.

struct ComponentCategoryBuilder : BuilderBase {
  const ComponentCategory* build(Arena& arena) const;
};

struct ComponentTypeBuilder : BuilderBase {
  ModelProperty<ComponentCategory> category{*this};
  ModelProperty<ElementIdentifier> simpleName{*this};
  ModelOptional<ElementReference> implemented{*this};
  ModelOptional<ComponentReference> extension{*this};
  ModelOptional<PrototypeBindingList> prototypeBindings{*this};
  ModelOptional<DeclarationParts> prototypes{*this};
  ModelOptional<DeclarationParts> subcomponents{*this};
  ModelOptional<DeclarationParts> internalFeatures{*this};
  ModelOptional<DeclarationParts> processorFeatures{*this};
  ModelOptional<DeclarationParts> features{*this};
  ModelOptional<DeclarationParts> calls{*this};
  ModelOptional<DeclarationParts> connections{*this};
  ModelOptional<DeclarationParts> flows{*this};
  ModelOptional<DeclarationParts> requiredModes{*this};
  ModelOptional<DeclarationParts> modes{*this};
  ModelOptional<PropertyList> properties{*this};
  ModelList<AnnexSubclause> annex{*this};
  bool implementation = false;
  /// Not a child; must be set before `build`.
  const ComponentIdentifier* name = nullptr;
  const ComponentType* build(Arena& arena) const;
};

struct FeatureGroupBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<ComponentReference> extension{*this};
  ModelOptional<PrototypeBindingList> prototypeBindings{*this};
  ModelOptional<DeclarationParts> prototypes{*this};
  ModelOptional<DeclarationParts> features{*this};
  ModelOptional<ComponentReference> inverse{*this};
  ModelOptional<PropertyList> properties{*this};
  ModelList<AnnexSubclause> annex{*this};
  const FeatureGroup* build(Arena& arena) const;
};

struct CallSequenceBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelList<Call> call{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  const CallSequence* build(Arena& arena) const;
};

struct CallBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelProperty<Node> reference{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  const Call* build(Arena& arena) const;
};

struct ConnectionBuilder : BuilderBase {
  bool refined = false;
  ModelProperty<ElementIdentifier> name{*this};
  ModelList<KeywordNode> type{*this};
  ModelList<KeywordNode> category{*this};
  ModelOptional<PointReference> source{*this};
  ModelOptional<common::parser::TokenNode> direction{*this};
  ModelOptional<PointReference> target{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  ModelOptional<InModes> inModes{*this};
  const Connection* build(Arena& arena) const;
};

}  // namespace aadl::parser
