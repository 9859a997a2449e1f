// A point of a parsed text: offset, line and column, counted in UTF-16 code units.
#pragma once

#include <cstdint>
#include <string>

namespace utilities::parser {

struct Position {
  std::int32_t offset = 0;  ///< from the start of the text, from 0
  std::int32_t line = 1;    ///< from 1
  std::int32_t column = 1;  ///< from 1

  friend bool operator==(const Position&, const Position&) = default;

  /// (offset * 31 + line) * 31 + column, in wrapping 32-bit arithmetic.
  std::int32_t hashValue() const {
    std::uint32_t h = static_cast<std::uint32_t>(offset);
    h = h * 31u + static_cast<std::uint32_t>(line);
    h = h * 31u + static_cast<std::uint32_t>(column);
    return static_cast<std::int32_t>(h);
  }

  /// "[line,column]"; the offset is not shown.
  std::string toString() const {
    return "[" + std::to_string(line) + "," + std::to_string(column) + "]";
  }
};

}  // namespace utilities::parser
