// Facts of the property language: property types, definitions and constants, associations,
// record fields, bindings and property references.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

}  // namespace taskivar::facts
