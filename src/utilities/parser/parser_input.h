// The character stream every parser reads through, and its implementation over a whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "utilities/parser/text_units.h"

namespace utilities::parser {

/// A stream of characters that knows the offset, line and column of its read point.
/// Counts are UTF-16 code units. Every text handed out is a view into the text that the
/// underlying `StringParserInput` was made over, and stays valid as long as that text.
class ParserInput {
 public:
  virtual ~ParserInput() = default;

  /// Offset of the next unread character (0 at the start).
  virtual std::int32_t getCurrent() const = 0;
  /// Column of the next unread character (1 at the start of a line).
  virtual std::int32_t getCurrentColumn() const = 0;
  /// Line of the next unread character (1 at the start).
  virtual std::int32_t getCurrentLine() const = 0;
  /// True when no character is left.
  virtual bool getEof() = 0;
  /// The next n characters without consuming them; absent when n < 1 or fewer are left.
  virtual std::optional<std::string_view> peek(std::int32_t n = 1) = 0;
  /// Consumes the next n characters and returns them; absent when fewer are left.
  virtual std::optional<std::string_view> skip(std::int32_t n = 1) = 0;
  /// Consumes the white space ([ \t\n\r]) at the read point and returns it ("" when none).
  virtual std::string_view skipWhitespaces();

  /// The unread text up to the end this input shows, for single forward scans. Not part of
  /// the character model: a shortcut that saves peeking one character at a time.
  virtual std::string_view rest() = 0;

  /// Shows the end of the input `bytes` bytes ahead of the read point (nothing clears it but
  /// `clearLimit`). Used to keep every read inside an annex body short of its closer.
  virtual void limitAhead(std::size_t bytes) = 0;
  virtual void clearLimit() = 0;
};

/// True for the four white-space characters of every grammar: blank, tab, "\n", "\r".
constexpr bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// `ParserInput` over a whole text held elsewhere (the text must outlive the input).
class StringParserInput final : public ParserInput {
 public:
  explicit StringParserInput(std::string_view text) : text_(text), limit_(text.size()) {}

  std::int32_t getCurrent() const override { return offset_; }
  std::int32_t getCurrentColumn() const override { return column_; }
  std::int32_t getCurrentLine() const override { return line_; }
  bool getEof() override { return pos_ >= limit_; }
  std::optional<std::string_view> peek(std::int32_t n = 1) override;
  std::optional<std::string_view> skip(std::int32_t n = 1) override;
  std::string_view skipWhitespaces() override;
  std::string_view rest() override { return text_.substr(pos_, limit_ - pos_); }
  void limitAhead(std::size_t bytes) override;
  void clearLimit() override { limit_ = text_.size(); }

  /// The whole text.
  std::string_view text() const { return text_; }

 private:
  /// Bytes spanned by the next n UTF-16 units, or absent when fewer are left. A surrogate
  /// pair is never split: asking for half of one takes the whole character.
  std::optional<std::size_t> bytesFor(std::int32_t n) const;

  std::string_view text_;
  std::size_t pos_ = 0;    // byte offset of the read point
  std::size_t limit_;      // byte offset of the end this input shows
  std::int32_t line_ = 1;
  std::int32_t column_ = 1;
  std::int32_t offset_ = 0;
};

}  // namespace utilities::parser
