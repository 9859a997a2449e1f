// AADL comments and reserved words.
#include "aadl/parser/aadl_lexer.h"

#include "aadl/parser/aadl_keyword.h"

namespace aadl::parser {

std::size_t AadlLexer::commentLength(std::string_view text) const {
  std::size_t p = 0;
  // A comment runs from "--" to the line feed (a "\r" before it belongs to the comment);
  // the white space after it is taken too, so one call eats a whole block of comments.
  while (p + 1 < text.size() && text[p] == '-' && text[p + 1] == '-') {
    std::size_t eol = text.find('\n', p);
    p = eol == std::string_view::npos ? text.size() : eol;
    while (p < text.size() && utilities::parser::isWhitespace(text[p])) ++p;
  }
  return p;
}

bool AadlLexer::isKeyword(std::string_view word) const { return findAadlKeyword(word) != nullptr; }

}  // namespace aadl::parser
