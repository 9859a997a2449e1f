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

std::optional<std::string_view> StringParserInput::skip(std::int32_t n) {
  // One pass takes the characters and counts their lines and columns.
  std::size_t p = pos_;
  std::int32_t units = 0;
  std::int32_t lines = 0;
  std::int32_t unitsToBreak = -1;  // units up to and including the last line feed, -1 when none
  std::string_view shown = text_.substr(0, limit_);
  while (units < n) {
    if (p >= limit_) {
      // Past the end: nothing is returned, but the counters move on so that the parsers see
      // the end of the input from here.
      offset_ += n;
      column_ += n;
      return std::nullopt;
    }
    if (shown[p] == '\n') {
      ++lines;
      unitsToBreak = units + 1;
    }
    CharStep c = charAt(shown, p);
    p += c.bytes;
    units += c.units;
  }
  if (n < 1) return std::nullopt;
  std::string_view s = text_.substr(pos_, p - pos_);
  line_ += lines;
  column_ = unitsToBreak < 0 ? column_ + units : units - unitsToBreak + 1;
  offset_ += units;
  pos_ = p;
  return s;
}

std::string_view StringParserInput::skipWhitespaces() {
  std::size_t p = pos_;
  std::int32_t lines = 0;
  std::size_t lastBreak = std::string_view::npos;
  while (p < limit_ && isWhitespace(text_[p])) {
    if (text_[p] == '\n') {
      ++lines;
      lastBreak = p;
    }
    ++p;
  }
  std::size_t count = p - pos_;
  line_ += lines;
  column_ = lastBreak == std::string_view::npos ? column_ + static_cast<std::int32_t>(count)
                                                : static_cast<std::int32_t>(p - lastBreak);
  offset_ += static_cast<std::int32_t>(count);
  std::string_view s = text_.substr(pos_, count);
  pos_ = p;
  return s;
}

void StringParserInput::limitAhead(std::size_t bytes) { limit_ = std::min(text_.size(), pos_ + bytes); }

}  // namespace utilities::parser
