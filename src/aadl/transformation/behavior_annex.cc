// Behavior Annex facts: variables, states, transitions, conditions and actions.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

void behaviorAnnexToProlog(const ba::parser::BehaviorAnnex&, const ClassifierIdentity&, std::string_view, Facts&) {
  // No facts yet: the variables, states and transitions are written by writers still to come.
}

}  // namespace aadl::transformation
