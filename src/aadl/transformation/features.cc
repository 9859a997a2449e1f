// Feature facts.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

void toProlog(const parser::Feature& feature, const ClassifierIdentity& classifier, Facts& facts) {
  const std::string name = text(*feature.name);
  // The kind and the direction stay empty texts when no word is written; only the category
  // becomes "NIL".
  facts.add("isFeature", facts.upperWords(feature.types), classifier.packageName, classifier.componentName, name,
            facts.upperWords(feature.directions), facts.upperWordsOrNil(feature.categories),
            textOrNil(feature.reference), textOrNil(feature.dimensions),
            feature.refinedTo ? "REFINED TO" : kNil, line(feature));
  toProlog(feature.properties, classifier, name, facts);
}

}  // namespace aadl::transformation
