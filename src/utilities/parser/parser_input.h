// The character stream every parser reads through, and its implementation over a whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "utilities/parser/source_text.h"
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

  /// The input over a whole text that this one reads in the same way (itself, or the input a
  /// view reads through), so that the lexers may read that text in place; nullptr if none.
  virtual class StringParserInput* wholeText() { return nullptr; }
};

/// The four white-space characters of every grammar: blank, tab, "\n", "\r".
inline constexpr CharClass whitespaceCharacter{" \t\n\r"};

/// True for a white-space character. The space between tokens is measured byte by byte, so
/// the test is one load from a table.
constexpr bool isWhitespace(char c) { return whitespaceCharacter.matches(static_cast<unsigned char>(c)); }

/// `ParserInput` over a whole text held elsewhere (the text must outlive the input).
///
/// It keeps only the byte offset of its read point: the offset, line and column in UTF-16
/// units are worked out from the text when asked for (`SourceText`), which the parsers do
/// only for diagnostics and a few leaves, so that consuming text costs no counting.
class StringParserInput final : public ParserInput {
 public:
  explicit StringParserInput(std::string_view text)
      : text_(text), read_(text.data()), limit_(text.data() + text.size()), source_(text) {}

  std::int32_t getCurrent() const override { return source_.positionAt(offset()).offset + beyond_.offset; }
  std::int32_t getCurrentColumn() const override;
  std::int32_t getCurrentLine() const override { return source_.positionAt(offset()).line; }
  bool getEof() override { return read_ >= limit_; }
  std::optional<std::string_view> peek(std::int32_t n = 1) override;
  std::optional<std::string_view> skip(std::int32_t n = 1) override {
    // One ASCII character, the common case, without the general count.
    if (n == 1 && read_ < limit_ && static_cast<unsigned char>(*read_) < 0x80) return std::string_view(read_++, 1);
    return skipCounted(n);
  }
  std::string_view skipWhitespaces() override;
  std::string_view rest() override { return unread(); }
  void limitAhead(std::size_t bytes) override;
  void clearLimit() override { limit_ = text_.data() + text_.size(); }
  StringParserInput* wholeText() override { return this; }

  /// `rest()` without the virtual call.
  std::string_view unread() const { return {read_, static_cast<std::size_t>(limit_ - read_)}; }
  /// Consumes `bytes` bytes, which must end on a character boundary within `rest()`: the way
  /// the lexers consume what they matched in `rest()`.
  void skipBytes(std::size_t bytes) { read_ += bytes; }
  /// The end of `rest()`, and a move of the read point to a character boundary up to it: for
  /// scans that walk the text by pointer.
  const char* end() const { return limit_; }
  void skipTo(const char* point) { read_ = point; }
  /// Offset, line and column of the read point at once.
  Position position() const;

  /// The whole text.
  std::string_view text() const { return text_; }
  /// The whole text with the positions of its characters.
  const SourceText& source() const { return source_; }

 private:
  std::optional<std::string_view> skipCounted(std::int32_t n);
  /// Bytes spanned by the next n UTF-16 units, or absent when fewer are left. A surrogate
  /// pair is never split: asking for half of one takes the whole character.
  std::optional<std::size_t> bytesFor(std::int32_t n) const;

  /// Byte offset of the read point.
  std::size_t offset() const { return static_cast<std::size_t>(read_ - text_.data()); }

  std::string_view text_;
  const char* read_;   // the read point
  const char* limit_;  // the end this input shows
  SourceText source_;
  /// What skips past the end added: the offset grows for good, the column until the next
  /// line (the line itself stays where it was).
  struct Beyond {
    std::int32_t offset = 0;
    std::int32_t column = 0;
    std::int32_t line = 0;  ///< the line the column part belongs to
  } beyond_;
};

}  // namespace utilities::parser
