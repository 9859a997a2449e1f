// Vesk comments and numerals.
#include "vesk/vesk_lexer.h"

#include "utilities/parser/text_units.h"

namespace vesk {

using utilities::parser::isWhitespace;
using utilities::parser::utf16Length;

std::size_t VeskLexer::commentLength(std::string_view r) const {
  // Inside an annex the input ends at the closer, so no comment can run past it.
  std::size_t p = 0;
  while (p < r.size()) {
    if (r[p] == '%') {
      // To the line feed, which is white space; a "\r" in front of it belongs to the comment.
      std::size_t eol = r.find('\n', p);
      p = eol == std::string_view::npos ? r.size() : eol;
    } else if (r.compare(p, 2, "/*") == 0) {
      // The closer is looked for from the opener's "/" on, so "/*/" is a whole comment;
      // comments do not nest. An open comment runs to the end of the input.
      std::size_t close = r.find("*/", p + 1);
      p = close == std::string_view::npos ? r.size() : close + 2;
    } else {
      break;
    }
    while (p < r.size() && isWhitespace(r[p])) ++p;
  }
  return p;
}

bool VeskLexer::peekNumeral() {
  std::string_view r = rest();
  return !r.empty() && digitRegex.matches(static_cast<unsigned char>(r.front()));
}

// [0-9]+
const NumeralNode* VeskLexer::readNumeral() {
  auto digits = tokenWith(digitRegex);
  if (!digits) parsingFailure("numeral");
  return makeLeaf<NumeralNode>(digits->data(), clearPreviousEmptySpace(), *digits);
}

}  // namespace vesk
