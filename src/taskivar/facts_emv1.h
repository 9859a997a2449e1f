// Facts of Error Model version 1 subclauses.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

}  // namespace taskivar::facts
