// Builders of the classifier nodes.
#include "aadl/parser/classifier_nodes.h"
#include "aadl/parser/all_nodes.h"

#include <stdexcept>

namespace aadl::parser {

using common::parser::dynCast;

// The parts count as children in text order: a type such as `a` passes one part, an implementation
// such as `a.b` passes three. The specifier alone decides which, so a specifier must come with its
// dot, and a dot without a specifier is left out.
const ComponentIdentifier* makeComponentIdentifier(Arena& arena, const IdentifierNode* name,
                                                   const common::parser::TokenNode* dot,
                                                   const IdentifierNode* specifier) {
  const Node* const parts[] = {name, dot, specifier};
  auto* n = common::parser::makeTree<ComponentIdentifier>(arena, Children(parts, specifier == nullptr ? 1 : 3),
                                                          Position{});
  n->name = name;
  n->specifier = specifier;
  return n;
}

std::string_view ComponentIdentifier::fullName() const {
  return fullNameOf(*this, nullptr, name, specifier);
}

// The builder has no typed fields, so the keywords are picked out of the children that `makeNode`
// has already filled in.
const ComponentCategory* ComponentCategoryBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComponentCategory>(arena);
  common::parser::SmallVector<const KeywordNode*, 4> keywords;
  common::parser::SmallVector<std::uint32_t, 4> places;
  for (std::size_t i = 0; i < n->children.size(); ++i) {
    if (const auto* k = dynCast<KeywordNode>(n->children[i])) {
      keywords.push_back(k);
      // The place is an index into `children`, not into the keywords: children of other kinds are
      // skipped but still counted.
      places.push_back(static_cast<std::uint32_t>(i));
    }
  }
  n->categoryKeywords.assign(std::span<const KeywordNode* const>(keywords.data(), keywords.size()),
                             std::span<const std::uint32_t>(places.data(), places.size()));
  return n;
}

const ComponentType* ComponentTypeBuilder::build(Arena& arena) const {
  // The name is not a child, so reading the children never supplies it. Checking before `makeNode`
  // means a forgotten name leaves no half-filled node.
  if (name == nullptr) throw std::logic_error("Property name has not been initialized");
  auto* n = makeNode<ComponentType>(arena);
  n->category = category;
  n->implementation = implementation;
  n->simpleName = simpleName;
  n->implemented = implemented;
  n->name = name;
  n->extension = extension;
  n->prototypeBindings = prototypeBindings;
  n->prototypes = prototypes;
  n->subcomponents = subcomponents;
  n->internalFeatures = internalFeatures;
  n->processorFeatures = processorFeatures;
  n->features = features;
  n->calls = calls;
  n->connections = connections;
  n->flows = flows;
  n->requiredModes = requiredModes;
  n->modes = modes;
  n->properties = properties;
  n->annexes = annex;
  return n;
}

// The name is an ordinary child here, so unlike `ComponentType` it needs no separate check.
const FeatureGroup* FeatureGroupBuilder::build(Arena& arena) const {
  auto* n = makeNode<FeatureGroup>(arena);
  n->name = name;
  n->extension = extension;
  n->prototypeBindings = prototypeBindings;
  n->prototypes = prototypes;
  n->features = features;
  n->inverse = inverse;
  n->properties = properties;
  n->annexes = annex;
  return n;
}

const CallSequence* CallSequenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<CallSequence>(arena);
  n->name = name;
  // An in-modes clause reaches the node only through the children copied by `makeNode`.
  n->calls = call;
  n->properties = properties;
  return n;
}

const Call* CallBuilder::build(Arena& arena) const {
  auto* n = makeNode<Call>(arena);
  n->name = name;
  n->reference = reference;
  n->properties = properties;
  return n;
}

const Connection* ConnectionBuilder::build(Arena& arena) const {
  auto* n = makeNode<Connection>(arena);
  n->name = name;
  n->refined = refined;
  // Kind words are split over two lists: `bus access` gives the category `bus` and the type
  // `access`. Their order relative to each other survives only in the children.
  n->types = type;
  n->categories = category;
  n->source = source;
  n->direction = direction;
  n->target = target;
  n->properties = properties;
  n->inModes = inModes;
  return n;
}

}  // namespace aadl::parser
