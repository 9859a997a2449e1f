// Builders of the member nodes.
#include "aadl/parser/member_nodes.h"

#include <type_traits>

#include "aadl/parser/all_nodes.h"

namespace aadl::parser {

namespace {

template <class N>
const PropertyAssociationList* propertiesAs(const Node& n) {
  if constexpr (requires { static_cast<const N&>(n).properties; }) {
    using Field = std::remove_cvref_t<decltype(static_cast<const N&>(n).properties)>;
    if constexpr (std::is_same_v<Field, const PropertyAssociationList*>) return static_cast<const N&>(n).properties;
  }
  return nullptr;
}

}  // namespace

const PropertyAssociationList* getProperties(const Node& member) {
  if (!member.has(common::parser::T_DECLARATION_PART)) return nullptr;
  switch (member.kind) {
#define NODE(ns, type, kind, traits)    \
  case common::parser::NodeKind::kind: \
    return propertiesAs<ns::type>(member);
#include "common/parser/nodes.def"
#undef NODE
  }
  return nullptr;
}

const InModes* InModesBuilder::build(Arena& arena) const {
  auto* n = makeNode<InModes>(arena);
  n->modes = mode.build(arena);
  return n;
}

const ArrayDimension* ArrayDimensionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ArrayDimension>(arena);
  n->constantSize = constantSize.get();
  n->reference = referenceSize.get();
  return n;
}

const ArrayElementImplementation* ArrayElementImplementationBuilder::build(Arena& arena) const {
  auto* n = makeNode<ArrayElementImplementation>(arena);
  n->reference = reference.get();
  n->bindings = bindings.get();
  return n;
}

const Feature* FeatureBuilder::build(Arena& arena) const {
  auto* n = makeNode<Feature>(arena);
  n->name = name.get();
  n->refinedTo = refinedTo;
  n->types = type.build(arena);
  n->directions = direction.build(arena);
  n->categories = category.build(arena);
  n->reference = reference.get();
  n->dimensions = dimensions.get();
  n->properties = properties.get();
  return n;
}

const InternalFeature* InternalFeatureBuilder::build(Arena& arena) const {
  auto* n = makeNode<InternalFeature>(arena);
  n->name = name.get();
  n->reference = reference.get();
  return n;
}

const ProcessorFeature* ProcessorFeatureBuilder::build(Arena& arena) const {
  auto* n = makeNode<ProcessorFeature>(arena);
  n->name = name.get();
  n->reference = reference.get();
  return n;
}

const Prototype* PrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<Prototype>(arena);
  n->name = name.get();
  n->refined = refined;
  n->declaration = declaration.get();
  n->properties = properties.get();
  return n;
}

const ComponentPrototype* ComponentPrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComponentPrototype>(arena);
  n->category = category.get();
  n->name = name.get();
  n->isArray = isArray;
  return n;
}

const FeatureGroupTypePrototype* FeatureGroupTypePrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeatureGroupTypePrototype>(arena);
  n->name = name.get();
  return n;
}

const FeaturePrototype* FeaturePrototypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeaturePrototype>(arena);
  n->name = name.get();
  return n;
}

const PrototypeBindingList* PrototypeBindingListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PrototypeBindingList>(arena);
  n->bindings = binding.build(arena);
  return n;
}

const PrototypeBinding* PrototypeBindingBuilder::build(Arena& arena) const {
  auto* n = makeNode<PrototypeBinding>(arena);
  n->name = identifier.get();
  n->componentPrototypeActuals = componentPrototypeActual.build(arena);
  n->bindingReference = bindingReference.get();
  n->bindings = bindings.get();
  n->featurePrototypeActual = featurePrototypeActual.get();
  return n;
}

const ComponentPrototypeActual* ComponentPrototypeActualBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComponentPrototypeActual>(arena);
  n->category = category.get();
  n->reference = reference.get();
  n->bindings = bindings.get();
  return n;
}

const FeaturePrototypeActual* FeaturePrototypeActualBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeaturePrototypeActual>(arena);
  n->reference = reference.get();
  return n;
}

const SubComponent* SubComponentBuilder::build(Arena& arena) const {
  auto* n = makeNode<SubComponent>(arena);
  n->name = name.get();
  n->refinedTo = refinedTo;
  n->category = category.get();
  n->reference = reference.get();
  n->bindings = bindings.get();
  n->dimensions = dimension.build(arena);
  n->implementations = implementation.build(arena);
  n->properties = properties.get();
  n->inModes = inModes.get();
  return n;
}

const FlowSpecification* FlowSpecificationBuilder::build(Arena& arena) const {
  auto* n = makeNode<FlowSpecification>(arena);
  n->name = name.get();
  n->refinedTo = refinedTo;
  n->type = type.get();
  n->source = source.get();
  n->target = target.get();
  n->properties = properties.get();
  n->inModes = inModes.get();
  return n;
}

const FlowImplementation* FlowImplementationBuilder::build(Arena& arena) const {
  auto* n = makeNode<FlowImplementation>(arena);
  n->name = name.get();
  n->refinedTo = refinedTo;
  n->endToEnd = endToEnd;
  n->type = type.get();
  n->points = point.build(arena);
  n->properties = properties.get();
  n->inModes = inModes.get();
  return n;
}

const PointReference* PointReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<PointReference>(arena);
  n->prefix = prefix.get();
  n->reference = reference.get();
  return n;
}

const Mode* ModeBuilder::build(Arena& arena) const {
  auto* n = makeNode<Mode>(arena);
  n->name = name.get();
  n->initial = initial;
  n->properties = properties.get();
  return n;
}

const Transition* TransitionBuilder::build(Arena& arena) const {
  auto* n = makeNode<Transition>(arena);
  n->name = name.get();
  n->source = source.get();
  n->triggers = trigger.build(arena);
  n->target = target.get();
  n->properties = properties.get();
  return n;
}

}  // namespace aadl::parser
