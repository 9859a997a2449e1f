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
  std::span<const ElementReference* const> modes;  ///< never empty
  auto fields() const { return std::tie(children, modes); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "modes"};
};

/// "[" [ numeral | classifier reference ] "]"; at most one of the sizes is set.
struct ArrayDimension final : Tree<ArrayDimension, NodeKind::ArrayDimension> {
  const NumeralNode* constantSize = nullptr;
  const ComponentReference* reference = nullptr;
  auto fields() const { return std::tie(children, constantSize, reference); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "constantSize", "reference"};
};

/// classifier reference [ ( bindings ) ]: one element implementation of a subcomponent array.
struct ArrayElementImplementation final : Tree<ArrayElementImplementation, NodeKind::ArrayElementImplementation> {
  const ComponentReference* reference = nullptr;
  const PrototypeBindingList* bindings = nullptr;
  auto fields() const { return std::tie(children, reference, bindings); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "reference", "bindings"};
};

/// name : [refined to] directions kind words [reference] [dimension] [{ properties }] ;
struct Feature final : Tree<Feature, NodeKind::Feature> {
  const ElementIdentifier* name = nullptr;
  bool refinedTo = false;
  Keywords types;       ///< access, port, parameter or group
  Keywords directions;  ///< requires, provides, in, out
  Keywords categories;  ///< subprogram, group, data, bus, virtual, event, feature, inverse, of, prototype
  const ComponentReference* reference = nullptr;
  const ArrayDimension* dimensions = nullptr;
  const PropertyAssociationList* properties = nullptr;
  auto fields() const {
    return std::tie(children, name, refinedTo, types, directions, categories, reference, dimensions, properties);
  }
  static constexpr std::array<std::string_view, 9> fieldNames{
      "children", "name", "refinedTo", "types", "directions", "categories", "reference", "dimensions", "properties"};
};

/// name : event [data] [reference] ;
struct InternalFeature final : Tree<InternalFeature, NodeKind::InternalFeature> {
  const ElementIdentifier* name = nullptr;
  const ComponentReference* reference = nullptr;
  auto fields() const { return std::tie(children, name, reference); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "name", "reference"};
};

/// name : ( port | subprogram ) [reference] ;
struct ProcessorFeature final : Tree<ProcessorFeature, NodeKind::ProcessorFeature> {
  const ElementIdentifier* name = nullptr;
  const ComponentReference* reference = nullptr;
  auto fields() const { return std::tie(children, name, reference); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "name", "reference"};
};

/// name : [refined to] prototype part [{ properties }] ;
struct Prototype final : Tree<Prototype, NodeKind::Prototype> {
  const ElementIdentifier* name = nullptr;
  bool refined = false;
  const Node* declaration = nullptr;  ///< ComponentPrototype, FeatureGroupTypePrototype or FeaturePrototype
  const PropertyAssociationList* properties = nullptr;
  auto fields() const { return std::tie(children, name, refined, declaration, properties); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "name", "refined", "declaration",
                                                              "properties"};
};

/// category [classifier] [ "[" "]" ]; the name is the generated empty one when none is written.
struct ComponentPrototype final : Tree<ComponentPrototype, NodeKind::ComponentPrototype> {
  const ComponentCategory* category = nullptr;
  /// An `ElementIdentifier`, or a `ComponentReference` for a qualified or implementation name.
  const Node* name = nullptr;
  bool isArray = false;
  auto fields() const { return std::tie(children, category, name, isArray); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "category", "name", "isArray"};
};

/// feature group [identifier]
struct FeatureGroupTypePrototype final : Tree<FeatureGroupTypePrototype, NodeKind::FeatureGroupTypePrototype> {
  const ElementIdentifier* name = nullptr;
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// [ in | out ] feature [classifier]; the direction word is a child only.
struct FeaturePrototype final : Tree<FeaturePrototype, NodeKind::FeaturePrototype> {
  /// An `ElementIdentifier`, or a `ComponentReference` for a qualified or implementation name.
  const Node* name = nullptr;
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

struct PrototypeBinding;

/// ( binding { , binding } )
struct PrototypeBindingList final : Tree<PrototypeBindingList, NodeKind::PrototypeBindingList> {
  std::span<const PrototypeBinding* const> bindings;  ///< never empty
  auto fields() const { return std::tie(children, bindings); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "bindings"};
};

struct ComponentPrototypeActual;
struct FeaturePrototypeActual;

/// name => ( actual | ( actual { , actual } ) | feature group reference [bindings] | feature actual )
/// Exactly one form is present.
struct PrototypeBinding final : Tree<PrototypeBinding, NodeKind::PrototypeBinding> {
  const ElementIdentifier* name = nullptr;
  std::span<const ComponentPrototypeActual* const> componentPrototypeActuals;
  const ElementReference* bindingReference = nullptr;
  const PrototypeBindingList* bindings = nullptr;
  const FeaturePrototypeActual* featurePrototypeActual = nullptr;
  auto fields() const {
    return std::tie(children, name, componentPrototypeActuals, bindingReference, bindings, featurePrototypeActual);
  }
  static constexpr std::array<std::string_view, 6> fieldNames{
      "children", "name", "componentPrototypeActuals", "bindingReference", "bindings", "featurePrototypeActual"};
};

/// category classifier reference [ ( bindings ) ]
struct ComponentPrototypeActual final : Tree<ComponentPrototypeActual, NodeKind::ComponentPrototypeActual> {
  const ComponentCategory* category = nullptr;
  const ComponentReference* reference = nullptr;
  const PrototypeBindingList* bindings = nullptr;
  auto fields() const { return std::tie(children, category, reference, bindings); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "category", "reference", "bindings"};
};

/// [ ( requires | provides ) access words access | direction port words ] classifier reference;
/// the words are children only.
struct FeaturePrototypeActual final : Tree<FeaturePrototypeActual, NodeKind::FeaturePrototypeActual> {
  /// Absent only in the port form, where the classifier may be left out.
  const ComponentReference* reference = nullptr;
  auto fields() const { return std::tie(children, reference); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "reference"};
};

/// name : [refined to] category [reference [bindings]] { dimension } [( implementations )]
/// [{ properties }] [in modes (...)] ;
struct SubComponent final : Tree<SubComponent, NodeKind::SubComponent> {
  const ElementIdentifier* name = nullptr;
  bool refinedTo = false;
  const ComponentCategory* category = nullptr;
  const ComponentReference* reference = nullptr;
  const PrototypeBindingList* bindings = nullptr;
  std::span<const ArrayDimension* const> dimensions;
  std::span<const ArrayElementImplementation* const> implementations;
  const PropertyAssociationList* properties = nullptr;
  const InModes* inModes = nullptr;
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
  const ElementIdentifier* name = nullptr;
  bool refinedTo = false;
  const KeywordNode* type = nullptr;
  // Each end is a `PartReference`, or a `ModelReference` for a feature reached through
  // feature groups (three names or more).
  const Node* source = nullptr;  ///< of a source, or the first end of a path
  const Node* target = nullptr;  ///< of a sink, or the second end of a path
  const PropertyAssociationList* properties = nullptr;
  const InModes* inModes = nullptr;
  auto fields() const { return std::tie(children, name, refinedTo, type, source, target, properties, inModes); }
  static constexpr std::array<std::string_view, 8> fieldNames{"children", "name",   "refinedTo",  "type",
                                                              "source",   "target", "properties", "inModes"};
};

/// name : [refined to] ( end to end flow | flow kind ) point { -> point } [{ properties }]
/// [in modes (...)] ;
struct FlowImplementation final : Tree<FlowImplementation, NodeKind::FlowImplementation> {
  const ElementIdentifier* name = nullptr;
  bool refinedTo = false;
  bool endToEnd = false;
  const KeywordNode* type = nullptr;  ///< absent for an end-to-end flow
  /// `PartReference` nodes, and `ModelReference` nodes for paths of three names or more.
  std::span<const Node* const> points;
  const PropertyAssociationList* properties = nullptr;
  const InModes* inModes = nullptr;
  auto fields() const { return std::tie(children, name, refinedTo, endToEnd, type, points, properties, inModes); }
  static constexpr std::array<std::string_view, 8> fieldNames{"children", "name",   "refinedTo",  "endToEnd",
                                                              "type",     "points", "properties", "inModes"};
};

/// [ ( processor | self ) . ] part reference
struct PointReference final : Tree<PointReference, NodeKind::PointReference> {
  const KeywordNode* prefix = nullptr;
  /// A `PartReference`, or a `ModelReference` for a feature reached through feature groups
  /// (three names or more).
  const Node* reference = nullptr;
  auto fields() const { return std::tie(children, prefix, reference); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "prefix", "reference"};
};

/// name : [initial] mode [{ properties }] ;
struct Mode final : Tree<Mode, NodeKind::Mode> {
  const ElementIdentifier* name = nullptr;
  bool initial = false;
  const PropertyAssociationList* properties = nullptr;
  auto fields() const { return std::tie(children, name, initial, properties); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "initial", "properties"};
};

/// [name :] source -[ trigger { , trigger } ]-> target [{ properties }] ;
struct Transition final : Tree<Transition, NodeKind::Transition> {
  const ElementIdentifier* name = nullptr;  ///< the generated empty name when unnamed
  const ElementReference* source = nullptr;
  std::span<const PointReference* const> triggers;  ///< never empty
  const ElementReference* target = nullptr;
  const PropertyAssociationList* properties = nullptr;
  auto fields() const { return std::tie(children, name, source, triggers, target, properties); }
  static constexpr std::array<std::string_view, 6> fieldNames{"children", "name",   "source",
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
  const InternalFeature* build(Arena& arena) const;
};

struct ProcessorFeatureBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<ComponentReference> reference{*this};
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
  ModelProperty<ComponentReference> reference{*this};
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
  ModelProperty<ElementReference> source{*this};
  ModelList<PointReference> trigger{*this};
  ModelProperty<ElementReference> target{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  const Transition* build(Arena& arena) const;
};

}  // namespace aadl::parser
