// Whole-file text: strict UTF-8 reading and exact writing. Failures are results, never
// exceptions, and nothing is printed here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

/// True when `text` is well-formed UTF-8: no stray continuation bytes, no truncated
/// sequences, no overlong forms, no surrogates and nothing above U+10FFFF.
bool isWellFormedUtf8(std::string_view text);

}  // namespace utilities
