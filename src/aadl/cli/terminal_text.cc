// User-perceived characters of console text. The grapheme rule is the part that matters for
// help-page layout (marks, joiners and flags do not widen a line), not full segmentation.
#include "aadl/cli/terminal_text.h"

namespace aadl::cli {
namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

/// Decodes one code point; a byte that starts no well-formed sequence decodes alone.
Decoded decodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return {lead, 1};
  char32_t value = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(at + k);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    value = (value << 6) | (next & 0x3F);
  }
  return {value, length};
}

bool extendsPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

/// Length of a colour sequence ESC "[" digits-and-semicolons "m" at `at`, or 0.
std::size_t colourSequenceLength(std::string_view text, std::size_t at) {
  if (text[at] != '\x1b' || at + 1 >= text.size() || text[at + 1] != '[') return 0;
  for (std::size_t i = at + 2; i < text.size(); ++i) {
    const char c = text[i];
    if (c == 'm') return i + 1 - at;
    if (c != ';' && (c < '0' || c > '9')) return 0;
  }
  return 0;
}

}  // namespace

TextStep nextTextStep(std::string_view text, std::size_t start) {
  if (const std::size_t colour = colourSequenceLength(text, start); colour != 0) {
    return {start + colour, false};
  }
  if (text[start] == '\r' && start + 1 < text.size() && text[start + 1] == '\n') {
    return {start + 2, true};
  }
  const Decoded first = decodeAt(text, start);
  std::size_t end = start + first.length;
  bool joinNext = false;
  while (end < text.size()) {
    const Decoded next = decodeAt(text, end);
    if (joinNext || extendsPrevious(next.codePoint)) {
      joinNext = false;
    } else if (next.codePoint == kZeroWidthJoiner) {
      joinNext = true;
    } else if (isRegionalIndicator(first.codePoint) && isRegionalIndicator(next.codePoint) &&
               end == start + first.length) {
      // A flag is two regional indicators; a third starts the next flag.
    } else {
      break;
    }
    end += next.length;
  }
  return {end, true};
}

std::size_t perceivedLength(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const TextStep step = nextTextStep(text, at);
    if (step.visible) ++count;
    at = step.end;
  }
  return count;
}

}  // namespace aadl::cli
