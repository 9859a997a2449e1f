// Facts of the Behavior Annex: variables, states, transitions, conditions, trigger nodes and
// actions.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

}  // namespace taskivar::facts
