// Character input over a whole text.
#include "utilities/parser/parser_input.h"

#include <algorithm>

namespace utilities::parser {

std::string_view ParserInput::skipWhitespaces() {
  std::string_view r = rest();
  std::int32_t n = 0;
  while (static_cast<std::size_t>(n) < r.size() && isWhitespace(r[static_cast<std::size_t>(n)])) ++n;
  if (n == 0) return {};
  return skip(n).value_or(std::string_view{});
}

std::optional<std::size_t> StringParserInput::bytesFor(std::int32_t n) const {
  if (n < 1) return std::nullopt;
  std::size_t p = pos_;
  std::int32_t units = 0;
  std::string_view shown = text_.substr(0, limit_);
  while (units < n) {
    if (p >= limit_) return std::nullopt;
    CharStep c = charAt(shown, p);
    p += c.bytes;
    units += c.units;
  }
  return p - pos_;
}

std::optional<std::string_view> StringParserInput::peek(std::int32_t n) {
  auto bytes = bytesFor(n);
  if (!bytes) return std::nullopt;
  return text_.substr(pos_, *bytes);
}

std::string_view StringParserInput::consume(std::size_t bytes) {
  std::string_view s = text_.substr(pos_, bytes);
  std::int32_t units = 0;
  std::int32_t unitsAfterBreak = -1;  // units up to and including the last line feed, -1 when none
  for (std::size_t p = 0; p < s.size();) {
    CharStep c = charAt(s, p);
    if (s[p] == '\n') {
      ++line_;
      unitsAfterBreak = units + 1;
    }
    p += c.bytes;
    units += c.units;
  }
  column_ = unitsAfterBreak < 0 ? column_ + units : units - unitsAfterBreak + 1;
  offset_ += units;
  pos_ += bytes;
  return s;
}

std::optional<std::string_view> StringParserInput::skip(std::int32_t n) {
  auto bytes = bytesFor(n);
  if (!bytes) {
    // Past the end: nothing is returned, but the counters move on so that the parsers see
    // the end of the input from here.
    if (n > 0) {
      offset_ += n;
      column_ += n;
    }
    return std::nullopt;
  }
  return consume(*bytes);
}

std::string_view StringParserInput::skipWhitespaces() {
  std::size_t p = pos_;
  while (p < limit_ && isWhitespace(text_[p])) ++p;
  return consume(p - pos_);
}

void StringParserInput::limitAhead(std::size_t bytes) { limit_ = std::min(text_.size(), pos_ + bytes); }

}  // namespace utilities::parser
