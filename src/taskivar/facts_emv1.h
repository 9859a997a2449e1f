// Facts of Error Model version 1 subclauses: one property fact per association, then the
// version fact. Libraries are parsed for their syntax only and give no fact here.
#pragma once

#include <cstddef>
#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

/// isEAVersion/4: closes the facts of every Error Model version 1 subclause.
void isEAVersion(FactEmitter& em);

/// isEAProperty/7: the property name ("MODEL" for the model property), the value text with
/// its applies-to part.
void isEAProperty(FactEmitter& em, std::string_view package, std::string_view type,
                  std::string_view implementation, std::string_view annexId, std::string_view property,
                  std::string_view value, int line);

}  // namespace taskivar::facts

namespace taskivar::emv1 {

/// The "[" that indexes the operand whose text starts at `start`: appended to the value
/// text. Self is a plain identifier among the version 1 words; as an operand it is written
/// SELF.
void openIndex(TextAccumulator& text, std::size_t start);

}  // namespace taskivar::emv1
