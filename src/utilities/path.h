// Path values made from the text the user gave, with the name rules that derive unit ids and
// output file names, and the two file-system queries brenhold makes on them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace utilities {

/// A path text kept exactly as written (never normalised), with the platform path for the
/// same text made once. The name operations know "/" as the only separator, so a text
/// written with backslashes is a single name. A text the platform cannot use as a path (one
/// holding a NUL character) behaves as a missing file everywhere.
class Path {
 public:
  /// Makes a path over `path`; the only way the program makes one.
  static Path get(std::string path);

  /// The text after the last "/", or the whole text when it has none.
  std::string_view name() const;
  /// The part of `name` from its first dot to its end, or the whole `name` without a dot.
  std::string_view extension() const;
  /// `name` before its first dot; the empty text when `name` has no dot.
  std::string_view nameWithoutExtension() const;
  /// A path over this text + "/" + `child`, or over `child` alone when this text is empty.
  /// No separator is removed or merged.
  Path resolve(std::string_view child) const;

  /// The path text, unchanged.
  const std::string& toString() const { return path_; }

  /// The platform path for the text; empty when the platform cannot use the text.
  const std::filesystem::path& internalPath() const { return internalPath_; }
  /// False when the text cannot name a file on this platform.
  bool usable() const { return usable_; }

 private:
  explicit Path(std::string path);

  std::string path_;
  std::filesystem::path internalPath_;
  bool usable_ = false;
};

/// True when a file or directory exists at the path, symbolic links followed (a dangling
/// link does not exist).
bool exists(const Path& path);

/// Creates exactly one directory level. False when it already exists, when its parent is
/// missing, or when the file system refuses.
bool createDirectory(const Path& path);

}  // namespace utilities
