// Builders of the classifier nodes.
#include "aadl/parser/classifier_nodes.h"

#include <iterator>
#include <stdexcept>
#include <vector>

namespace aadl::parser {

using common::parser::dynCast;

const ComponentIdentifier* makeComponentIdentifier(Arena& arena, const IdentifierNode* name,
                                                   const common::parser::TokenNode* dot,
                                                   const IdentifierNode* specifier) {
  auto* n = arena.make<ComponentIdentifier>();
  if (specifier == nullptr) {
    const Node* const one[] = {name};
    n->children = arena.copy(Children(one));
  } else {
    const Node* const three[] = {name, dot, specifier};
    n->children = arena.copy(Children(three));
  }
  n->name = name;
  n->specifier = specifier;
  n->fullName = joinedFullName(arena, {}, name, specifier);
  return n;
}

const ComponentCategory* ComponentCategoryBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComponentCategory>(arena);
  // A category has one or two words; the general case only guards odd builders.
  const KeywordNode* few[4];
  std::vector<const KeywordNode*> many;
  std::size_t count = 0;
  for (const Node* child : n->children) {
    const auto* k = dynCast<KeywordNode>(child);
    if (k == nullptr) continue;
    if (count < std::size(few)) {
      few[count] = k;
    } else {
      if (many.empty()) many.assign(few, few + count);
      many.push_back(k);
    }
    ++count;
  }
  n->categoryKeywords = arena.copy(many.empty() ? std::span<const KeywordNode* const>(few, count)
                                                : std::span<const KeywordNode* const>(many));
  return n;
}

const ComponentType* ComponentTypeBuilder::build(Arena& arena) const {
  if (name == nullptr) throw std::logic_error("Property name has not been initialized");
  auto* n = makeNode<ComponentType>(arena);
  n->category = category.get();
  n->implementation = implementation;
  n->simpleName = simpleName.get();
  n->implemented = implemented.get();
  n->name = name;
  n->extension = extension.get();
  n->prototypeBindings = prototypeBindings.get();
  n->prototypes = prototypes.get();
  n->subcomponents = subcomponents.get();
  n->internalFeatures = internalFeatures.get();
  n->processorFeatures = processorFeatures.get();
  n->features = features.get();
  n->calls = calls.get();
  n->connections = connections.get();
  n->flows = flows.get();
  n->requiredModes = requiredModes.get();
  n->modes = modes.get();
  n->properties = properties.get();
  n->annexes = annex.build(arena);
  return n;
}

const FeatureGroup* FeatureGroupBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeatureGroup>(arena);
  n->name = name.get();
  n->extension = extension.get();
  n->prototypeBindings = prototypeBindings.get();
  n->prototypes = prototypes.get();
  n->features = features.get();
  n->inverse = inverse.get();
  n->properties = properties.get();
  n->annexes = annex.build(arena);
  return n;
}

const CallSequence* CallSequenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<CallSequence>(arena);
  n->name = name.get();
  n->calls = call.build(arena);
  n->properties = properties.get();
  return n;
}

const Call* CallBuilder::build(Arena& arena) const {
  auto* n = makeNode<Call>(arena);
  n->name = name.get();
  n->reference = reference.get();
  n->properties = properties.get();
  return n;
}

const Connection* ConnectionBuilder::build(Arena& arena) const {
  auto* n = makeNode<Connection>(arena);
  n->name = name.get();
  n->refined = refined;
  n->types = type.build(arena);
  n->categories = category.build(arena);
  n->source = source.get();
  n->direction = direction.get();
  n->target = target.get();
  n->properties = properties.get();
  n->inModes = inModes.get();
  return n;
}

}  // namespace aadl::parser
