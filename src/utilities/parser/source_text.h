// A whole text being parsed, and the positions (offset, line, column in UTF-16 code units) of
// its characters, answered from byte offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "utilities/parser/position.h"

namespace utilities::parser {

/// The text a `StringParserInput` reads. The syntax tree's leaves keep byte offsets into it and
/// ask it for their positions, so that no leaf has to store one. Most parses ask none; those
/// that warn ask in text order, as they read, and are answered by counting on from the last
/// question. Any other question goes to tables built as far as the questions reach, a stretch
/// of `kChunk` bytes at a time.
class SourceText {
 public:
  /// `text` must outlive this object.
  explicit SourceText(std::string_view text) : text_(text) {}
  SourceText(const SourceText&) = delete;
  SourceText& operator=(const SourceText&) = delete;

  std::string_view text() const { return text_; }
  /// Whether `p` points into the text (its end included).
  bool holds(const char* p) const { return p >= text_.data() && p <= text_.data() + text_.size(); }

  /// The position of the character that starts at byte `offset` (at most the text's size),
  /// counted as `StringParserInput` counts: lines by line feeds only, offsets and columns in
  /// UTF-16 code units.
  Position positionAt(std::size_t offset) const;

 private:
  static constexpr std::size_t kStride = 256;
  static constexpr std::size_t kChunk = 256 * kStride;
  /// The position at `offset`, at or after the last one counted on to, from that one.
  Position countOnTo(std::size_t offset) const;
  /// Extends the tables over the chunk that holds byte `offset`.
  void indexTo(std::size_t offset) const;
  /// UTF-16 units of the characters in front of byte `offset`.
  std::int32_t unitsBefore(std::size_t offset) const;

  std::string_view text_;
  /// Where the last count on stopped (a character's start), with its units and line, and the
  /// units in front of the start of that line.
  struct Counted {
    std::size_t at = 0;
    std::int32_t units = 0;
    std::int32_t line = 1;
    std::int32_t lineStartUnits = 0;
  };
  mutable Counted counted_;
  /// The tables cover the bytes in front of this one (a multiple of `kChunk`, or the size).
  mutable std::size_t indexed_ = 0;
  /// Byte offset of the start of each line; the first is 0.
  mutable std::vector<std::uint32_t> lineStarts_;
  /// Only once a byte outside ASCII is seen: for every stretch of `kStride` bytes, the first
  /// character that starts in it or later (as a distance from the stretch's start) and the
  /// UTF-16 units in front of that character. A position then needs at most one stretch of
  /// counting, however long its line.
  mutable std::vector<std::uint32_t> strideUnits_;
  mutable std::vector<std::uint8_t> strideSkip_;
  /// Where the walk over the characters that fills those stretches stands, and the units in
  /// front of it.
  mutable std::size_t walkAt_ = 0;
  mutable std::int32_t walkUnits_ = 0;
};

}  // namespace utilities::parser
