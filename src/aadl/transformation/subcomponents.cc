// Subcomponent facts.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

void toProlog(const parser::SubComponent& subcomponent, const ClassifierIdentity& classifier, Facts& facts) {
  const std::string name = text(*subcomponent.name);
  std::string dimensions;
  // All dimensions share one argument of the fact, joined by a comma and a space in source order.
  for (const parser::ArrayDimension* dimension : subcomponent.dimensions) {
    if (!dimensions.empty()) dimensions.append(", ");
    dimensions.append(text(*dimension));
  }
  // Set only after the loop: the separator test needs an empty start, or the first dimension would
  // follow "NIL, ".
  if (dimensions.empty()) dimensions = kNil;
  facts.add("isSubcomponent", classifier.packageName, classifier.componentName, classifier.componentSpecifier, name,
            facts.upperWords(subcomponent.category->categoryKeywords), textOrNil(subcomponent.reference), dimensions,
            subcomponent.refinedTo ? "REFINED TO" : kNil, line(subcomponent));
  // A null list adds nothing; an association with an applies to clause goes under its own paths,
  // not under `name`.
  toProlog(subcomponent.properties, classifier, name, facts);
}

}  // namespace aadl::transformation
