// Prototype and prototype binding facts.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

using common::parser::dynCast;

void toProlog(const parser::Prototype& prototype, const ClassifierIdentity& classifier, Facts& facts) {
  const std::string name = text(*prototype.name);
  std::string kind;
  if (const auto* component = dynCast<parser::ComponentPrototype>(prototype.declaration)) {
    kind = facts.upperWords(component->category->categoryKeywords);
  } else if (dynCast<parser::FeatureGroupTypePrototype>(prototype.declaration) != nullptr) {
    kind = "FEATURE GROUP";
  } else {
    kind = "FEATURE";
  }
  // The classifier that constrains the prototype; a prototype without one has an empty name.
  const Node* constraint = common::parser::getName(*prototype.declaration);
  std::string constrainedBy = constraint != nullptr ? text(*constraint) : std::string();
  if (constrainedBy.empty()) constrainedBy = kNil;
  // The direction of a feature prototype, the brackets of a component prototype and the
  // refinement are not written.
  facts.add("isPrototype", kind, classifier.packageName, classifier.componentName, classifier.componentSpecifier,
            name, kNil, constrainedBy, kNil, kNil, line(prototype));
  toProlog(prototype.properties, classifier, name, facts);
}

void toProlog(const parser::PrototypeBinding& binding, const ClassifierIdentity& classifier, Facts& facts) {
  if (binding.componentPrototypeActuals.empty()) return;
  const std::string name = text(*binding.name);
  const std::int32_t at = line(binding);
  for (const parser::ComponentPrototypeActual* actual : binding.componentPrototypeActuals)
    facts.add("isPrototypeBinding", classifier.packageName, classifier.componentName, classifier.componentSpecifier,
              kNil, name, facts.upperWords(actual->category->categoryKeywords), textOrNil(actual->reference), kNil, at);
}

}  // namespace aadl::transformation
