// Writers of the annex frame facts.
#include "taskivar/facts_annex.h"

namespace taskivar::facts {

// Passing the text as RawAtom selects the overload that spills long text verbatim; as a plain
// string view its runs of quotes would be folded.
void isAnnex(FactEmitter& em, std::string_view package, std::string_view type,
             std::string_view implementation, std::string_view annexId, std::string_view annexName,
             RawAtom text, int line) {
  em.emit("isAnnex", package, type, implementation, annexId, annexName, text, line);
}

// No fact is written when the comment is unset, and it is dereferenced only after that test.
void isAnnexComment(FactEmitter& em, std::string_view package, std::string_view type,
                    std::string_view implementation, std::string_view annexId, const Comment& comment,
                    int line) {
  if (comment) em.emit("isAnnexComment", package, type, implementation, annexId, *comment, line);
}

}  // namespace taskivar::facts
