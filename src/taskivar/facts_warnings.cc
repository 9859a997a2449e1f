// The table of warning codes and messages.
#include "taskivar/facts_warnings.h"

namespace taskivar::facts {
namespace {

// Pairs warning codes with messages and writes them as isWarning facts. Table and Warning enum
// both expand warnings.def, so an enumerator's value is the index of its row.
struct WarningText {
  std::string_view code, message;
};

constexpr WarningText kWarnings[] = {
#define WARNING(name, code, message) {code, message},
#include "taskivar/warnings.def"
#undef WARNING
};
static_assert(std::size(kWarnings) == 25);

}  // namespace

void isWarning(FactEmitter& em, Warning warning, std::string_view context, int line) {
  const WarningText& w = kWarnings[static_cast<int>(warning)];
  em.emit("isWarning", w.code, w.message, context, line);
}

}  // namespace taskivar::facts
