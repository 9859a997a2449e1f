// AADL comments and reserved words.
#include "aadl/parser/aadl_lexer.h"

#include "aadl/parser/aadl_keyword.h"

namespace aadl::parser {

std::string_view AadlLexer::skipComments() {
  std::string_view r = rest();
  std::size_t p = 0;
  // A comment runs from "--" to the line feed (a "\r" before it belongs to the comment);
  // the white space after it is taken too, so one call eats a whole block of comments.
  while (p + 1 < r.size() && r[p] == '-' && r[p + 1] == '-') {
    std::size_t eol = r.find('\n', p);
    p = eol == std::string_view::npos ? r.size() : eol;
    while (p < r.size() && utilities::parser::isWhitespace(r[p])) ++p;
  }
  if (p == 0) return {};
  return skip(utilities::parser::utf16Length(r.substr(0, p))).value_or(std::string_view{});
}

bool AadlLexer::isKeyword(std::string_view word) const { return findAadlKeyword(word) != nullptr; }

}  // namespace aadl::parser
