// Character input over a whole text.
#include "utilities/parser/parser_input.h"

#include <algorithm>

namespace utilities::parser {

std::string_view ParserInput::skipWhitespaces() {
  std::string_view r = rest();
  // Counts bytes but is passed to `skip` as UTF-16 units; the two agree because all four
  // white-space characters are ASCII.
  std::int32_t n = 0;
  while (static_cast<std::size_t>(n) < r.size() && isWhitespace(r[static_cast<std::size_t>(n)])) ++n;
  if (n == 0) return {};
  return skip(n).value_or(std::string_view{});
}

std::int32_t StringParserInput::getCurrentColumn() const { return position().column; }

Position StringParserInput::position() const {
  Position p = source_.positionAt(offset());
  p.offset += beyond_.offset;
  // `beyond_.line` starts at 0 and lines at 1, so nothing is added to the column before a skip has
  // run past the end.
  if (beyond_.line == p.line) p.column += beyond_.column;
  return p;
}

std::optional<std::size_t> StringParserInput::bytesFor(std::int32_t n) const {
  if (n < 1) return std::nullopt;
  std::string_view shown = unread();
  if (n == 1 && !shown.empty() && static_cast<unsigned char>(shown[0]) < 0x80) return 1;
  std::size_t p = 0;
  std::int32_t units = 0;
  while (units < n) {
    if (p >= shown.size()) return std::nullopt;
    if (static_cast<unsigned char>(shown[p]) < 0x80) {
      ++p;
      ++units;
      continue;
    }
    // A character outside ASCII advances bytes and units by different amounts: with n = 2 before
    // "a" and a four-byte character of two units, the loop ends at 3 units and returns 5 bytes.
    CharStep c = charAt(shown, p);
    p += c.bytes;
    units += c.units;
  }
  return p;
}

std::optional<std::string_view> StringParserInput::peek(std::int32_t n) {
  auto bytes = bytesFor(n);
  if (!bytes) return std::nullopt;
  return std::string_view(read_, *bytes);
}

std::optional<std::string_view> StringParserInput::skipCounted(std::int32_t n) {
  auto bytes = bytesFor(n);
  if (!bytes) {
    // Past the end (or a count below 1): nothing is taken, but the offset and the column move
    // on by n so that the parsers see the end of the input from here.
    if (n >= 1) {
      std::int32_t line = getCurrentLine();
      // On a new line the column part restarts at 0 while the offset part is kept. Two failed
      // `skip(3)` calls at column 5 report column 8, then 11, and `read_` stays put.
      if (beyond_.line != line) beyond_ = {beyond_.offset, 0, line};
      beyond_.offset += n;
      beyond_.column += n;
    }
    return std::nullopt;
  }
  std::string_view s(read_, *bytes);
  read_ += *bytes;
  return s;
}

std::string_view StringParserInput::skipWhitespaces() {
  const char* p = read_;
  while (p < limit_ && isWhitespace(*p)) ++p;
  std::string_view s(read_, static_cast<std::size_t>(p - read_));
  read_ = p;
  return s;
}

void StringParserInput::limitAhead(std::size_t bytes) {
  // Clamped to the end of the whole text, not to the current `limit_`, so a later call can widen
  // an earlier limit as well as narrow it.
  limit_ = read_ + std::min(bytes, static_cast<std::size_t>(text_.data() + text_.size() - read_));
}

}  // namespace utilities::parser
