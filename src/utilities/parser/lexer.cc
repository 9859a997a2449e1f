// Base lexer: space bookkeeping and the basic token reads.
#include "utilities/parser/lexer.h"

#include <string>

namespace utilities::parser {

void Lexer::append(std::string_view& buffer, std::string_view piece) {
  if (piece.empty()) return;
  if (buffer.empty()) {
    buffer = piece;
  } else if (buffer.data() + buffer.size() == piece.data()) {
    buffer = std::string_view(buffer.data(), buffer.size() + piece.size());
  } else {
    std::string joined;
    joined.reserve(buffer.size() + piece.size());
    joined.append(buffer).append(piece);
    buffer = arena_.intern(joined);
  }
}

void Lexer::start() {
  // A byte order mark in front of the text is kept as part of the space before the first
  // token: the text stays lossless and the mark is no parse error.
  if (input_.rest().starts_with("\xEF\xBB\xBF")) {
    spaceStart_ = {input_.getCurrent(), input_.getCurrentLine(), input_.getCurrentColumn()};
    append(nextEmptySpace_, input_.skip(1).value_or(std::string_view{}));
  }
  skipWhitespacesAndComments();
  clearPreviousEmptySpace();
}

std::string_view Lexer::clearPreviousEmptySpace() {
  std::string_view result = previousEmptySpace_;
  previousEmptySpace_ = nextEmptySpace_;
  nextEmptySpace_ = {};
  return result;
}

std::string_view Lexer::skipWhitespacesAndComments() {
  Position start{input_.getCurrent(), input_.getCurrentLine(), input_.getCurrentColumn()};
  std::string_view skipped;
  append(skipped, input_.skipWhitespaces());
  append(skipped, skipComments());
  append(skipped, input_.skipWhitespaces());
  if (nextEmptySpace_.empty()) spaceStart_ = start;
  append(nextEmptySpace_, skipped);
  return skipped;
}

Position Lexer::getPosition() const {
  if (!nextEmptySpace_.empty()) return spaceStart_;
  return {input_.getCurrent(), input_.getCurrentLine(), input_.getCurrentColumn()};
}

std::optional<std::string_view> Lexer::token(std::string_view expected, bool ignoreCase) {
  if (!peekToken(expected, ignoreCase)) return std::nullopt;
  auto text = input_.skip(utf16Length(expected));
  skipWhitespacesAndComments();
  return text;
}

bool Lexer::peekToken(std::string_view expected, bool ignoreCase) {
  if (expected.empty()) return false;
  std::string_view r = input_.rest();
  if (r.size() < expected.size()) return false;
  std::string_view head = r.substr(0, expected.size());
  return ignoreCase ? equalsIgnoreCase(head, expected) : head == expected;
}

std::optional<std::string_view> Lexer::tokenWith(const CharClass& characterPattern, const CharClass& firstPattern) {
  Run run = scanRun(input_.rest(), characterPattern, firstPattern);
  if (run.bytes == 0) return std::nullopt;
  auto text = input_.skip(run.units);
  skipWhitespacesAndComments();
  return text;
}

std::optional<std::string_view> Lexer::peekTokenWith(const CharClass& characterPattern, const CharClass& firstPattern) {
  std::string_view r = input_.rest();
  Run run = scanRun(r, characterPattern, firstPattern);
  if (run.bytes == 0) return std::nullopt;
  return r.substr(0, run.bytes);
}

std::string Lexer::errorMessage(std::string_view expected, std::string_view actual) const {
  std::string m = "Expecting ";
  m.append(expected)
      .append(" at line ")
      .append(std::to_string(input_.getCurrentLine()))
      .append(", column ")
      .append(std::to_string(input_.getCurrentColumn()))
      .append(" but is '")
      .append(actual)
      .append("'");
  return m;
}

}  // namespace utilities::parser
