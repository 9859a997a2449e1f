// The warning fact: isWarning(code, message, context, line).
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"

namespace taskivar {

/// The model warnings, one per entry of warnings.def.
enum class Warning {
#define WARNING(name, code, message) name,
#include "taskivar/warnings.def"
#undef WARNING
};

namespace facts {

/// isWarning/4: the warning's code and message, the context text, the line.
void isWarning(FactEmitter& em, Warning warning, std::string_view context, int line);

}  // namespace facts
}  // namespace taskivar
