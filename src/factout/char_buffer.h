// A growable character buffer that collects text with the rules of the comment collector:
// leading white space dropped, single quotes doubled, trailing white space trimmed.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace factout {

/// Owns its storage; the text is the bytes from the start to the end of text and is
/// NUL-terminated only after `trim`. The capacity grows on demand and never shrinks.
class CharBuffer {
 public:
  /// An empty buffer with room for `capacity` bytes (the `newCharBuffer` of the C form).
  explicit CharBuffer(std::size_t capacity = 0);

  std::string_view text() const { return {storage_.get(), size_}; }
  /// Number of bytes of text (`charBufferSize`).
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }

  /// Empties the text and keeps the storage (`resetCharBuffer`).
  void reset() { size_ = 0; }
  /// Ensures room for `n` more bytes: when they don't fit, the storage becomes
  /// max(capacity + n, 2 * capacity) bytes, keeping the text (`reserveCharBuffer`).
  void reserve(std::size_t n);
  /// Appends one character: nothing for white space while the buffer is empty; a single
  /// quote twice.
  void appendChar(char c);
  /// `appendChar` for each character, in order.
  void appendString(std::string_view text);
  /// Appends text that this buffer collected before (its quotes already doubled), dropping
  /// its leading white space while the buffer is empty, as `appendChar` would have.
  void appendCollected(std::string_view text);
  /// Keeps the first `n` bytes of the text (all of it when it is shorter).
  void truncate(std::size_t n) { size_ = n < size_ ? n : size_; }
  /// Drops the trailing white space and NUL-terminates the text (`trimCharBuffer`);
  /// returns the text, whose terminator is not part of it.
  const char* trim();

 private:
  void reallocate(std::size_t capacity);

  std::unique_ptr<char[]> storage_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace factout
