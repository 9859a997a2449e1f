// Measuring console text as a reader sees it: user-perceived characters, with terminal colour
// sequences taking no room.
#pragma once

#include <cstddef>
#include <string_view>

namespace aadl::cli {

/// One step through console text: the bytes [start, end) form one user-perceived character
/// (visible) or one colour sequence ESC "[" parameters "m" (not visible).
struct TextStep {
  std::size_t end;
  bool visible;
};

/// The step starting at byte `start` (< text.size()). A character is a code point with the
/// marks that attach to it (combining marks, variation selectors, emoji modifiers and tags,
/// joiner sequences, regional-indicator pairs, "\r\n"); bytes that are not UTF-8 count one
/// each, so any input makes progress.
TextStep nextTextStep(std::string_view text, std::size_t start);

/// The number of user-perceived characters of `text`, colour sequences not counted.
std::size_t perceivedLength(std::string_view text);

}  // namespace aadl::cli
