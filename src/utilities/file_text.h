// Whole-file text: strict UTF-8 reading and exact writing. Failures are results, never
// exceptions, and nothing is printed here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "utilities/path.h"

namespace utilities {

/// The whole file at `path` as UTF-8 text, bytes unchanged (a byte-order mark stays the first
/// character, line ends stay as written). Absent when the file is missing, is a directory,
/// cannot be read, or is not well-formed UTF-8.
std::optional<std::string> readAllContent(const Path& path);

/// Writes `content` exactly (no byte-order mark, no line-end conversion), creating the file
/// or truncating it. The directory holding it is not created. False on any failure,
/// including content that is not well-formed UTF-8, in which case the file is left alone.
bool writeAllContent(const Path& path, std::string_view content);

/// A file written in pieces that replaces the file at its path only once all of it has been
/// written: the pieces go through a bounded buffer into a temporary file of a fresh name in
/// the same directory (created exclusively, mode 0666 less the umask), which `commit` renames
/// onto the path. Until then, and for good after any failure, the file at the path stays as
/// it was; a temporary that is not committed is removed by the destructor.
class ReplacingFile {
 public:
  /// Creates the temporary file; `good` tells whether that worked.
  explicit ReplacingFile(const Path& path);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  /// Appends `text`; after a failure nothing more is written.
  void write(std::string_view text);
  /// Writes what is buffered, closes the temporary and renames it onto the path. False when
  /// any step since the creation failed; the temporary is gone either way.
  bool commit();
  /// False once something failed.
  bool good() const { return fd_ >= 0; }
  /// Why the first failed step failed (no file system to put the temporary in, a directory
  /// in the way, a full disk ...); no error while nothing has failed.
  std::error_code error() const { return {error_, std::generic_category()}; }

 private:
  void flush();
  /// Keeps `errno` as the reason of the failure, unless an earlier one is kept, and discards.
  void fail();
  void discard();

  std::string target_;
  std::string temporary_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
};

/// True when `text` is well-formed UTF-8: no stray continuation bytes, no truncated
/// sequences, no overlong forms, no surrogates and nothing above U+10FFFF.
bool isWellFormedUtf8(std::string_view text);

}  // namespace utilities
