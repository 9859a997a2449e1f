// Call sequence facts: the calls, the sequence, its properties.
#include <string>

#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

void toProlog(const parser::CallSequence& sequence, std::int32_t position, const ClassifierIdentity& classifier,
              Facts& facts) {
  // A sequence written without a name (the reader warns about it) is named by its place, as
  // an unnamed connection is, so that its facts and properties stay its own.
  std::string name = sequence.name != nullptr ? text(*sequence.name) : std::string();
  if (name.empty()) name = "unnamed_S" + std::to_string(position);
  // Every fact of the sequence carries the line of its name, not those of the calls.
  const std::int32_t at = line(sequence);
  for (const parser::Call* call : sequence.calls)
    facts.add("isCall", classifier.packageName, classifier.componentName, classifier.componentSpecifier, name,
              text(*call->name), text(*call->reference), at);
  facts.add("isCallSequence", classifier.packageName, classifier.componentName, classifier.componentSpecifier, name,
            at);
  toProlog(sequence.properties, classifier, name, facts);
}

}  // namespace aadl::transformation
