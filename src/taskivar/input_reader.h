// How taskivar's scanner reads its input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace taskivar {

/// Reads one input for the scanner with its zero bytes masked.
///
/// Flex ends its buffer with a zero byte, so on meeting a zero byte of the input inside a
/// token it scans that token again from its first byte before going on: a long string or
/// comment holding many zero bytes would cost quadratic time. The reader hands the scanner
/// byte 1 in place of each zero byte (no rule of the scanner tells the two apart) and
/// `restore` puts the zero bytes back into each matched text, so every text the scanner
/// gives away is the input's own.
///
/// A UTF-8 byte order mark at the very start of the input is dropped: it marks the encoding
/// and is no text of the model. Offsets count the bytes handed to the scanner.
class InputReader {
 public:
  /// Fills at most `capacity` bytes from `file` (at most a line from a terminal) and returns
  /// their number; 0 only at the end of the input. A read failure throws
  /// `factout::FatalScannerError`.
  std::size_t read(std::FILE* file, char* buffer, std::size_t capacity, bool interactive);

  /// Puts back the zero bytes of a matched text that starts `offset` bytes into the input.
  /// Texts are matched in input order.
  void restore(char* text, std::size_t length, std::uint64_t offset) {
    if (next_ != masked_.size()) restoreMasked(text, length, offset);
  }

  /// The number of bytes read so far.
  std::uint64_t bytesRead() const { return bytesRead_; }

  /// Forgets the input read so far, for the next input.
  void reset();

 private:
  void restoreMasked(char* text, std::size_t length, std::uint64_t offset);
  std::size_t fill(std::FILE* file, char* buffer, std::size_t capacity, bool interactive);

  std::vector<std::uint64_t> masked_;  // offsets of the masked zero bytes, in input order
  std::size_t next_ = 0;               // the first of them not yet put back
  std::uint64_t bytesRead_ = 0;
  bool atStart_ = true;  // no byte of the input read yet
};

}  // namespace taskivar
