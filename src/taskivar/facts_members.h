// Facts of the members of classifiers: subcomponents, prototypes and bindings, features,
// connections, flows, calls, modes and the in modes clauses.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

/// isInMode/8: one per mode of an in modes clause, with the element, property and
/// classifier slots as they stand.
void isInMode(FactEmitter& em, std::string_view package, std::string_view type,
              std::string_view implementation, std::string_view element, std::string_view property,
              std::string_view classifier, std::string_view mode, int line);

}  // namespace taskivar::facts
