// Nodes and builders of the members of classifier sections: in-modes clauses, array
// dimensions and element implementations, features, prototypes and prototype bindings,
// subcomponents, flows, end points, modes and mode transitions.
//
// Every node lives in the parse's arena and is valid while the parsed unit lives; its typed
// fields point at entries of its own children (the generated empty name of an unnamed
// element is a child too, it just adds no text).
#pragma once

#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

struct ComponentCategory;        // a component category word or word pair
struct PropertyAssociationList;  // { association { association } }
struct NumeralNode;              // a run of decimal digits and "_"
struct PrototypeBindingList;

using common::parser::TokenNode;
using Keywords = std::span<const KeywordNode* const>;

/// in modes ( mode { , mode } )
struct InModes final : Tree<InModes, NodeKind::InModes> {
  List<ElementReference> modes{this};  ///< never empty
  auto fields() const { return std::tie(children, modes); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "modes"};
};

/// "[" [ numeral | classifier reference ] "]"; at most one of the sizes is set.
struct ArrayDimension final : Tree<ArrayDimension, NodeKind::ArrayDimension> {
  Field<NumeralNode> constantSize{this};
  Field<ComponentReference> reference{this};
  auto fields() const { return std::tie(children, constantSize, reference); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "constantSize", "reference"};
};

/// classifier reference [ ( bindings ) ]: one element implementation of a subcomponent array.
struct ArrayElementImplementation final : Tree<ArrayElementImplementation, NodeKind::ArrayElementImplementation> {
  Field<ComponentReference> reference{this};
  Field<PrototypeBindingList> bindings{this};
  auto fields() const { return std::tie(children, reference, bindings); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "reference", "bindings"};
};

/// name : [refined to] directions kind words [reference] [dimension] [{ properties }] ;
struct Feature final : Tree<Feature, NodeKind::Feature> {
  Field<ElementIdentifier> name{this};
  bool refinedTo = false;
  List<KeywordNode> types{this};       ///< access, port, parameter or group
  List<KeywordNode> directions{this};  ///< requires, provides, in, out
  List<KeywordNode> categories{this};  ///< subprogram, group, data, bus, virtual, event, feature, inverse, of, prototype
  Field<ComponentReference> reference{this};
  Field<ArrayDimension> dimensions{this};
  Field<PropertyAssociationList> properties{this};
  auto fields() const {
    return std::tie(children, name, refinedTo, types, directions, categories, reference, dimensions, properties);
  }
  static constexpr std::array<std::string_view, 9> fieldNames{
      "children", "name", "refinedTo", "types", "directions", "categories", "reference", "dimensions", "properties"};
};

/// name : event [data] [reference] [{ properties }] ;
struct InternalFeature final : Tree<InternalFeature, NodeKind::InternalFeature> {
  Field<ElementIdentifier> name{this};
  Field<ComponentReference> reference{this};
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, name, reference, properties); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "reference", "properties"};
};

/// name : ( port | subprogram ) [reference] [{ properties }] ;
struct ProcessorFeature final : Tree<ProcessorFeature, NodeKind::ProcessorFeature> {
  Field<ElementIdentifier> name{this};
  Field<ComponentReference> reference{this};
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, name, reference, properties); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "reference", "properties"};
};

/// name : [refined to] prototype part [{ properties }] ;
struct Prototype final : Tree<Prototype, NodeKind::Prototype> {
  Field<ElementIdentifier> name{this};
  bool refined = false;
  Field<Node> declaration{this};  ///< ComponentPrototype, FeatureGroupTypePrototype or FeaturePrototype
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, name, refined, declaration, properties); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "name", "refined", "declaration",
                                                              "properties"};
};

/// category [classifier] [ "[" "]" ]; the name is the generated empty one when none is written.
struct ComponentPrototype final : Tree<ComponentPrototype, NodeKind::ComponentPrototype> {
  Field<ComponentCategory> category{this};
  /// An `ElementIdentifier`, or a `ComponentReference` for a qualified or implementation name.
  Field<Node> name{this};
  bool isArray = false;
  auto fields() const { return std::tie(children, category, name, isArray); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "category", "name", "isArray"};
};

/// feature group [identifier]
struct FeatureGroupTypePrototype final : Tree<FeatureGroupTypePrototype, NodeKind::FeatureGroupTypePrototype> {
  Field<ElementIdentifier> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// [ in | out ] feature [classifier]; the direction word is a child only.
struct FeaturePrototype final : Tree<FeaturePrototype, NodeKind::FeaturePrototype> {
  /// An `ElementIdentifier`, or a `ComponentReference` for a qualified or implementation name.
  Field<Node> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

struct PrototypeBinding;

/// ( binding { , binding } )
struct PrototypeBindingList final : Tree<PrototypeBindingList, NodeKind::PrototypeBindingList> {
  List<PrototypeBinding> bindings{this};  ///< never empty
  auto fields() const { return std::tie(children, bindings); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "bindings"};
};

struct ComponentPrototypeActual;
struct FeaturePrototypeActual;

/// name => ( actual | ( actual { , actual } ) | feature group reference [bindings] | feature actual )
/// Exactly one form is present.
struct PrototypeBinding final : Tree<PrototypeBinding, NodeKind::PrototypeBinding> {
  Field<ElementIdentifier> name{this};
  List<ComponentPrototypeActual> componentPrototypeActuals{this};
  Field<ElementReference> bindingReference{this};
  Field<PrototypeBindingList> bindings{this};
  Field<FeaturePrototypeActual> featurePrototypeActual{this};
  auto fields() const {
    return std::tie(children, name, componentPrototypeActuals, bindingReference, bindings, featurePrototypeActual);
  }
  static constexpr std::array<std::string_view, 6> fieldNames{
      "children", "name", "componentPrototypeActuals", "bindingReference", "bindings", "featurePrototypeActual"};
};

/// category [classifier reference [ ( bindings ) ]]
struct ComponentPrototypeActual final : Tree<ComponentPrototypeActual, NodeKind::ComponentPrototypeActual> {
  Field<ComponentCategory> category{this};
  Field<ComponentReference> reference{this};  ///< absent when the category stands alone
  Field<PrototypeBindingList> bindings{this};
  auto fields() const { return std::tie(children, category, reference, bindings); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "category", "reference", "bindings"};
};

/// [ ( requires | provides ) access words access | direction port words | [direction] feature ]
/// classifier reference; the words are children only.
struct FeaturePrototypeActual final : Tree<FeaturePrototypeActual, NodeKind::FeaturePrototypeActual> {
  /// Absent where the words stand alone: in the port, access and feature forms the classifier
  /// may be left out.
  Field<ComponentReference> reference{this};
  auto fields() const { return std::tie(children, reference); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "reference"};
};

/// name : [refined to] category [reference [bindings]] { dimension } [( implementations )]
/// [{ properties }] [in modes (...)] ;
struct SubComponent final : Tree<SubComponent, NodeKind::SubComponent> {
  Field<ElementIdentifier> name{this};
  bool refinedTo = false;
  Field<ComponentCategory> category{this};
  Field<ComponentReference> reference{this};
  Field<PrototypeBindingList> bindings{this};
  List<ArrayDimension> dimensions{this};
  List<ArrayElementImplementation> implementations{this};
  Field<PropertyAssociationList> properties{this};
  Field<InModes> inModes{this};
  auto fields() const {
    return std::tie(children, name, refinedTo, category, reference, bindings, dimensions, implementations, properties,
                    inModes);
  }
  static constexpr std::array<std::string_view, 10> fieldNames{
      "children", "name",        "refinedTo",       "category",   "reference",
      "bindings", "dimensions", "implementations", "properties", "inModes"};
};

/// name : [refined to] flow ( source | sink | path ) end points [{ properties }] [in modes (...)] ;
struct FlowSpecification final : Tree<FlowSpecification, NodeKind::FlowSpecification> {
  Field<ElementIdentifier> name{this};
  bool refinedTo = false;
  Field<KeywordNode> type{this};
  // Each end is a `PartReference`, or a `ModelReference` for a feature reached through
  // feature groups (three names or more).
  Field<Node> source{this};  ///< of a source, or the first end of a path
  Field<Node> target{this};  ///< of a sink, or the second end of a path
  Field<PropertyAssociationList> properties{this};
  Field<InModes> inModes{this};
  auto fields() const { return std::tie(children, name, refinedTo, type, source, target, properties, inModes); }
  static constexpr std::array<std::string_view, 8> fieldNames{"children", "name",   "refinedTo",  "type",
                                                              "source",   "target", "properties", "inModes"};
};

/// name : [refined to] ( end to end flow | flow kind ) point { -> point } [{ properties }]
/// [in modes (...)] ;
struct FlowImplementation final : Tree<FlowImplementation, NodeKind::FlowImplementation> {
  Field<ElementIdentifier> name{this};
  bool refinedTo = false;
  bool endToEnd = false;
  Field<KeywordNode> type{this};  ///< absent for an end-to-end flow
  /// `PartReference` nodes, and `ModelReference` nodes for paths of three names or more; empty
  /// only for a refinement that leaves them out.
  List<Node> points{this};
  Field<PropertyAssociationList> properties{this};
  Field<InModes> inModes{this};
  auto fields() const { return std::tie(children, name, refinedTo, endToEnd, type, points, properties, inModes); }
  static constexpr std::array<std::string_view, 8> fieldNames{"children", "name",   "refinedTo",  "endToEnd",
                                                              "type",     "points", "properties", "inModes"};
};

/// [ ( processor | self ) . ] part reference
struct PointReference final : Tree<PointReference, NodeKind::PointReference> {
  Field<KeywordNode> prefix{this};
  /// A `PartReference`, or a `ModelReference` for a feature reached through feature groups
  /// (three names or more).
  Field<Node> reference{this};
  auto fields() const { return std::tie(children, prefix, reference); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "prefix", "reference"};
};

/// name : [initial] mode [{ properties }] ;
struct Mode final : Tree<Mode, NodeKind::Mode> {
  Field<ElementIdentifier> name{this};
  bool initial = false;
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, name, initial, properties); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "initial", "properties"};
};

/// [name :] source { , source } -[ trigger { , trigger } ]-> target [{ properties }] ;
struct Transition final : Tree<Transition, NodeKind::Transition> {
  Field<ElementIdentifier> name{this};  ///< the generated empty name when unnamed
  Field<ElementReference> source{this};  ///< the first source mode
  List<ElementReference> sources{this};  ///< every source mode in source order, `source` first
  List<PointReference> triggers{this};   ///< never empty
  Field<ElementReference> target{this};
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, name, source, sources, triggers, target, properties); }
  static constexpr std::array<std::string_view, 7> fieldNames{"children", "name",   "source",    "sources",
                                                              "triggers", "target", "properties"};
};

/// The braced property list of a member of a classifier section (a node with the
/// `T_DECLARATION_PART` trait: features, prototypes, subcomponents, flows, modes, transitions,
/// connections, call sequences); nullptr when none is written or for any other node.
const PropertyAssociationList* getProperties(const Node& member);

// Builders. Each builds from a snapshot of its children and its slots.

struct InModesBuilder : BuilderBase {
  ModelList<ElementReference> mode{*this};
  const InModes* build(Arena& arena) const;
};

struct ArrayDimensionBuilder : BuilderBase {
  ModelOptional<NumeralNode> constantSize{*this};
  ModelOptional<ComponentReference> referenceSize{*this};
  const ArrayDimension* build(Arena& arena) const;
};

struct ArrayElementImplementationBuilder : BuilderBase {
  ModelProperty<ComponentReference> reference{*this};
  ModelOptional<PrototypeBindingList> bindings{*this};
  const ArrayElementImplementation* build(Arena& arena) const;
};

struct FeatureBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<ComponentReference> reference{*this};
  ModelOptional<ArrayDimension> dimensions{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  ModelList<KeywordNode> direction{*this};
  ModelList<KeywordNode> category{*this};
  ModelList<KeywordNode> type{*this};
  bool refinedTo = false;
  const Feature* build(Arena& arena) const;
};

struct InternalFeatureBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<ComponentReference> reference{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  const InternalFeature* build(Arena& arena) const;
};

struct ProcessorFeatureBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<ComponentReference> reference{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  const ProcessorFeature* build(Arena& arena) const;
};

struct PrototypeBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelProperty<Node> declaration{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  bool refined = false;
  const Prototype* build(Arena& arena) const;
};

struct ComponentPrototypeBuilder : BuilderBase {
  ModelProperty<ComponentCategory> category{*this};
  ModelProperty<Node> name{*this};
  bool isArray = false;
  const ComponentPrototype* build(Arena& arena) const;
};

struct FeatureGroupTypePrototypeBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  const FeatureGroupTypePrototype* build(Arena& arena) const;
};

struct FeaturePrototypeBuilder : BuilderBase {
  ModelProperty<Node> name{*this};
  const FeaturePrototype* build(Arena& arena) const;
};

struct PrototypeBindingListBuilder : BuilderBase {
  ModelList<PrototypeBinding> binding{*this};
  const PrototypeBindingList* build(Arena& arena) const;
};

struct PrototypeBindingBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> identifier{*this};
  ModelList<ComponentPrototypeActual> componentPrototypeActual{*this};
  ModelOptional<ElementReference> bindingReference{*this};
  ModelOptional<PrototypeBindingList> bindings{*this};
  ModelOptional<FeaturePrototypeActual> featurePrototypeActual{*this};
  const PrototypeBinding* build(Arena& arena) const;
};

struct ComponentPrototypeActualBuilder : BuilderBase {
  ModelProperty<ComponentCategory> category{*this};
  ModelOptional<ComponentReference> reference{*this};
  ModelOptional<PrototypeBindingList> bindings{*this};
  const ComponentPrototypeActual* build(Arena& arena) const;
};

struct FeaturePrototypeActualBuilder : BuilderBase {
  ModelOptional<ComponentReference> reference{*this};
  const FeaturePrototypeActual* build(Arena& arena) const;
};

struct SubComponentBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelProperty<ComponentCategory> category{*this};
  ModelOptional<ComponentReference> reference{*this};
  ModelOptional<PrototypeBindingList> bindings{*this};
  ModelList<ArrayDimension> dimension{*this};
  ModelList<ArrayElementImplementation> implementation{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  ModelOptional<InModes> inModes{*this};
  bool refinedTo = false;
  const SubComponent* build(Arena& arena) const;
};

struct FlowSpecificationBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelProperty<KeywordNode> type{*this};
  ModelOptional<Node> source{*this};
  ModelOptional<Node> target{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  ModelOptional<InModes> inModes{*this};
  bool refinedTo = false;
  const FlowSpecification* build(Arena& arena) const;
};

struct FlowImplementationBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<KeywordNode> type{*this};
  ModelList<Node> point{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  ModelOptional<InModes> inModes{*this};
  bool refinedTo = false;
  bool endToEnd = false;
  const FlowImplementation* build(Arena& arena) const;
};

struct PointReferenceBuilder : BuilderBase {
  ModelOptional<KeywordNode> prefix{*this};
  ModelProperty<Node> reference{*this};
  const PointReference* build(Arena& arena) const;
};

struct ModeBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  bool initial = false;
  const Mode* build(Arena& arena) const;
};

struct TransitionBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelList<ElementReference> source{*this};  ///< the first is the node's `source`
  ModelList<PointReference> trigger{*this};
  ModelProperty<ElementReference> target{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  const Transition* build(Arena& arena) const;
};

}  // namespace aadl::parser
