// Builders of the member nodes.
#include "aadl/parser/member_nodes.h"

#include <type_traits>

#include "aadl/parser/all_nodes.h"

namespace aadl::parser {

namespace {

// Typed half of `getProperties`: the cast to `N` is unchecked, so `n` must really be an `N`, which
// the switch on `kind` below ensures. It is instantiated for each entry of the node table, whether
// or not the type has a property list.
template <class N>
const PropertyAssociationList* propertiesAs(const Node& n) {
  // Decided at compile time, so a type without `properties`, such as `InModes`, drops this branch
  // and still compiles.
  if constexpr (requires { static_cast<const N&>(n).properties; }) {
    using Field = std::remove_cvref_t<decltype(static_cast<const N&>(n).properties)>;
    // A member that is merely named `properties` but has another type does not count; the result
    // is then nullptr.
    if constexpr (std::is_same_v<Field, common::parser::Field<PropertyAssociationList>>)
      return static_cast<const N&>(n).properties;
  }
  return nullptr;
}

}  // namespace

const PropertyAssociationList* getProperties(const Node& member) {
  // The trait is tested before the type, so a node with a matching field but without the trait
  // also yields nullptr.
  if (!member.has(common::parser::T_DECLARATION_PART)) return nullptr;
  switch (member.kind) {
// Each table entry becomes one case that restores the static type from the kind. This needs the
// complete node types, hence the include of `all_nodes.h`; `traits` is unused because the test
// above has read them from the node.
#define NODE(ns, type, kind, traits)    \
  case common::parser::NodeKind::kind: \
    return propertiesAs<ns::type>(member);
#include "common/parser/nodes.def"
#undef NODE
  }
  return nullptr;
}

// As in the other builders, only the typed fields are assigned here. Commas and brackets have no
// field and are found through `children` alone.
const InModes* InModesBuilder::build(Arena& arena) const {
  auto* n = makeNode<InModes>(arena);
  n->modes = mode;
  return n;
}

// For `[4]` only `constantSize` is set, for `[]` neither field.
const ArrayDimension* ArrayDimensionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ArrayDimension>(arena);
  n->constantSize = constantSize;
  n->reference = referenceSize;
  return n;
}

const ArrayElementImplementation* ArrayElementImplementationBuilder::build(Arena& arena) const {
  auto* n = makeNode<ArrayElementImplementation>(arena);
  n->reference = reference;
  n->bindings = bindings;
  return n;
}

// The words are sorted into three lists: `in out event data port` gives directions `in`, `out`,
// categories `event`, `data` and type `port`. Their order across the lists survives only in
// `children`.
const Feature* FeatureBuilder::build(Arena& arena) const {
  auto* n = makeNode<Feature>(arena);
  n->name = name;
  n->refinedTo = refinedTo;
  n->types = type;
  n->directions = direction;
  n->categories = category;
  n->reference = reference;
  n->dimensions = dimensions;
  n->properties = properties;
  return n;
}

const InternalFeature* InternalFeatureBuilder::build(Arena& arena) const {
  auto* n = makeNode<InternalFeature>(arena);
  n->name = name;
  n->reference = reference;
  n->properties = properties;
  return n;
}

const ProcessorFeature* ProcessorFeatureBuilder::build(Arena& arena) const {
  auto* n = makeNode<ProcessorFeature>(arena);
  n->name = name;
  n->reference = reference;
  n->properties = properties;
  return n;
}

const Prototype* PrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<Prototype>(arena);
  n->name = name;
  n->refined = refined;
  n->declaration = declaration;
  n->properties = properties;
  return n;
}

const ComponentPrototype* ComponentPrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComponentPrototype>(arena);
  n->category = category;
  n->name = name;
  n->isArray = isArray;
  return n;
}

const FeatureGroupTypePrototype* FeatureGroupTypePrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeatureGroupTypePrototype>(arena);
  n->name = name;
  return n;
}

const FeaturePrototype* FeaturePrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeaturePrototype>(arena);
  n->name = name;
  return n;
}

const PrototypeBindingList* PrototypeBindingListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PrototypeBindingList>(arena);
  n->bindings = binding;
  return n;
}

// The fields left null or empty tell which form was written: a feature group binding sets
// `bindingReference`, and `bindings` if it has any.
const PrototypeBinding* PrototypeBindingBuilder::build(Arena& arena) const {
  auto* n = makeNode<PrototypeBinding>(arena);
  n->name = identifier;
  n->componentPrototypeActuals = componentPrototypeActual;
  n->bindingReference = bindingReference;
  n->bindings = bindings;
  n->featurePrototypeActual = featurePrototypeActual;
  return n;
}

const ComponentPrototypeActual* ComponentPrototypeActualBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComponentPrototypeActual>(arena);
  n->category = category;
  n->reference = reference;
  n->bindings = bindings;
  return n;
}

const FeaturePrototypeActual* FeaturePrototypeActualBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeaturePrototypeActual>(arena);
  n->reference = reference;
  return n;
}

const SubComponent* SubComponentBuilder::build(Arena& arena) const {
  auto* n = makeNode<SubComponent>(arena);
  n->name = name;
  n->refinedTo = refinedTo;
  n->category = category;
  n->reference = reference;
  n->bindings = bindings;
  n->dimensions = dimension;
  n->implementations = implementation;
  n->properties = properties;
  n->inModes = inModes;
  return n;
}

// A flow sink fills only `target`, so `source` stays null; a path fills both.
const FlowSpecification* FlowSpecificationBuilder::build(Arena& arena) const {
  auto* n = makeNode<FlowSpecification>(arena);
  n->name = name;
  n->refinedTo = refinedTo;
  n->type = type;
  n->source = source;
  n->target = target;
  n->properties = properties;
  n->inModes = inModes;
  return n;
}

const FlowImplementation* FlowImplementationBuilder::build(Arena& arena) const {
  auto* n = makeNode<FlowImplementation>(arena);
  n->name = name;
  n->refinedTo = refinedTo;
  n->endToEnd = endToEnd;
  n->type = type;
  n->points = point;
  n->properties = properties;
  n->inModes = inModes;
  return n;
}

const PointReference* PointReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<PointReference>(arena);
  n->prefix = prefix;
  n->reference = reference;
  return n;
}

// `readMode` accepts a required mode without the word `mode`; its `initial` is false, just as for
// `m : mode;`.
const Mode* ModeBuilder::build(Arena& arena) const {
  auto* n = makeNode<Mode>(arena);
  n->name = name;
  n->initial = initial;
  n->properties = properties;
  return n;
}

const Transition* TransitionBuilder::build(Arena& arena) const {
  auto* n = makeNode<Transition>(arena);
  n->name = name;
  // Needs at least one source mode; `readTransition` ensures it by adding its `source` argument
  // before it looks for a comma. For `a, b -[ t ]-> c` this is `a`, while `sources` holds `a` and
  // `b`.
  n->source = source[0];
  n->sources = source;
  n->triggers = trigger;
  n->target = target;
  n->properties = properties;
  return n;
}

}  // namespace aadl::parser
