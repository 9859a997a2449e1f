// The reserved words of Behavior Annex text.
#include "ba/parser/ba_lexer.h"

#include "ba/parser/ba_keyword.h"

namespace ba::parser {

bool BaLexer::isKeyword(std::string_view word) const { return findBaKeyword(word) != nullptr; }

}  // namespace ba::parser
