// Writers of the Error Model version 1 facts, and the one text rule of its values that the
// grammar cannot express.
#include "taskivar/facts_emv1.h"

#include "factout/emitter.h"
#include "taskivar/facts_structure.h"

namespace taskivar::facts {

void isEAVersion(FactEmitter& em) {
  em.emit("isEAVersion", "EMV1-1.0", kToolText, factout::kMakersNotice, kReleaseDate);
}

void isEAProperty(FactEmitter& em, std::string_view package, std::string_view type,
                  std::string_view implementation, std::string_view annexId, std::string_view property,
                  std::string_view value, int line) {
  em.emit("isEAProperty", package, type, implementation, annexId, property, value, line);
}

}  // namespace taskivar::facts

namespace taskivar::emv1 {

void openIndex(TextAccumulator& text, std::size_t start) {
  constexpr std::string_view kSelf = "self";
  const std::string_view operand = text.from(start);
  bool self = operand.size() == kSelf.size();
  for (std::size_t i = 0; self && i < kSelf.size(); ++i) {
    self = (operand[i] | 0x20) == kSelf[i];
  }
  if (self) {
    text.cut(start);
    text.append("SELF");
  }
  text.append("[");
}

}  // namespace taskivar::emv1
