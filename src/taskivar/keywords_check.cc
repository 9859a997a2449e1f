// Binds the grammar's keyword tokens to keywords.def: each keyword's token code must be the
// one its place in the table gives.
#include "grammar.hh"
#include "taskivar/keywords.h"

namespace taskivar {
namespace {

enum KeywordIndex {
#define KEYWORD(name, aadl, ba, emv1, emv2) kKeyword##name,
#include "taskivar/keywords.def"
#undef KEYWORD
};

#define KEYWORD(name, aadl, ba, emv1, emv2) \
  static_assert(TK_##name == kFirstKeywordCode + kKeyword##name, #name);
#include "taskivar/keywords.def"
#undef KEYWORD

}  // namespace
}  // namespace taskivar
