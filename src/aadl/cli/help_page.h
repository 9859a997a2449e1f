// The usage line, the help page and the page width they are laid out for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace aadl::cli {

/// The widest page laid out, and the width when COLUMNS is unset or not a number.
inline constexpr std::size_t kMaxPageWidth = 78;

/// The narrowest page laid out: the indented longest names column, so that an option name is
/// never cut. Smaller, zero and negative COLUMNS values are raised to it.
std::size_t minPageWidth();

/// The page width for the COLUMNS value: 78, or the value when it is a number below 78,
/// raised to `minPageWidth()`. A value that is not a decimal integer counts as unset.
std::size_t pageWidth(const std::optional<std::string>& columns);

/// "Usage: brenhold [OPTIONS] INPUT", wrapped to `width`, without a final line break.
std::string usageLine(std::size_t width);

/// The whole help page laid out for `width`, ending with a line break.
std::string helpPage(std::size_t width);

/// Appends `text` (words separated by blanks) to `out`, whose current line already holds
/// `used` counted characters. Lines break between words so that no line counts more than
/// `width`; continuation lines start with `indent`, which counts. A word longer than a whole
/// line is cut between characters. Lengths are user-perceived characters.
void appendWrapped(std::string& out, std::string_view text, std::size_t width, std::size_t used,
                   std::string_view indent);

}  // namespace aadl::cli
