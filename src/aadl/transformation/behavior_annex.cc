// Behavior Annex facts: variables, states, transitions, conditions and actions.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

void behaviorAnnexToProlog(const Node&, const ClassifierIdentity&, std::string_view, Facts&) {
  // No facts yet: the writers of the Behavior Annex tree come with its node types.
}

}  // namespace aadl::transformation
