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
  std::string_view r = rest();
  // Most tokens are followed directly by the next one or by white space only.
  bool space = !r.empty() && isWhitespace(r.front());
  if (!space && (r.empty() || !mayStartComment(r))) return {};
  Position start{getCurrent(), getCurrentLine(), getCurrentColumn()};
  std::string_view skipped;
  if (space) {
    append(skipped, skipWhitespaces());
    r = rest();
  }
  if (!r.empty() && mayStartComment(r)) {
    append(skipped, skipComments());
    r = rest();
    if (!r.empty() && isWhitespace(r.front())) append(skipped, skipWhitespaces());
  }
  if (nextEmptySpace_.empty()) spaceStart_ = start;
  append(nextEmptySpace_, skipped);
  return skipped;
}

Position Lexer::getPosition() const {
  if (!nextEmptySpace_.empty()) return spaceStart_;
  return {getCurrent(), getCurrentLine(), getCurrentColumn()};
}

std::optional<std::string_view> Lexer::token(std::string_view expected, bool ignoreCase) {
  if (!peekToken(expected, ignoreCase)) return std::nullopt;
  auto text = skip(utf16Length(expected));
  skipWhitespacesAndComments();
  return text;
}

bool Lexer::peekToken(std::string_view expected, bool ignoreCase) {
  if (expected.empty()) return false;
  std::string_view r = rest();
  if (r.size() < expected.size()) return false;
  std::string_view head = r.substr(0, expected.size());
  return ignoreCase ? equalsIgnoreCase(head, expected) : head == expected;
}

Run Lexer::cachedRun(std::string_view r, const CharClass& characterPattern, const CharClass& firstPattern) {
  // The text never changes, so the same start and length give the same run.
  for (const CachedRun& c : runCache_)
    if (c.at == r.data() && c.size == r.size() && c.characterPattern == &characterPattern && c.firstPattern == &firstPattern)
      return c.run;
  Run run = scanRun(r, characterPattern, firstPattern);
  runCache_[nextRunSlot_] = {r.data(), r.size(), &characterPattern, &firstPattern, run};
  nextRunSlot_ ^= 1;
  return run;
}

std::optional<std::string_view> Lexer::tokenWith(const CharClass& characterPattern, const CharClass& firstPattern) {
  Run run = cachedRun(rest(), characterPattern, firstPattern);
  if (run.bytes == 0) return std::nullopt;
  auto text = skip(run.units);
  skipWhitespacesAndComments();
  return text;
}

std::optional<std::string_view> Lexer::peekTokenWith(const CharClass& characterPattern, const CharClass& firstPattern) {
  std::string_view r = rest();
  Run run = cachedRun(r, characterPattern, firstPattern);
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
