// Writers of the member facts.
#include "taskivar/facts_members.h"

namespace taskivar::facts {

void isInMode(FactEmitter& em, std::string_view package, std::string_view type,
              std::string_view implementation, std::string_view element, std::string_view property,
              std::string_view classifier, std::string_view mode, int line) {
  em.emit("isInMode", package, type, implementation, element, property, classifier, mode, line);
}

}  // namespace taskivar::facts
