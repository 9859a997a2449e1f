// Character classes and UTF-16 counting over UTF-8 text.
//
// Texts are held as UTF-8, but offsets, columns and lengths are UTF-16 code units (a
// character outside the Basic Multilingual Plane counts as two). These helpers walk UTF-8
// once and report both measures.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace utilities::parser {

/// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte, so a
/// malformed text still advances).
constexpr std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 1;
}

/// UTF-16 units of the character whose UTF-8 sequence starts with `lead`.
constexpr int utf16UnitsOf(unsigned char lead) { return lead >= 0xF0 && lead < 0xF8 ? 2 : 1; }

/// Number of UTF-16 code units of a UTF-8 text.
inline std::int32_t utf16Length(std::string_view text) {
  std::int32_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;   // every lead byte starts a character
    if (c >= 0xF0 && c < 0xF8) ++units;  // astral characters take a surrogate pair
  }
  return units;
}

/// A pattern of one character, matched against a single character as a whole: a set of
/// ASCII characters, and whether any non-ASCII character matches.
class CharClass {
 public:
  /// `spec` lists characters and ranges, as in "a-zA-Z0-9_".
  constexpr CharClass(std::string_view spec, bool negated = false, bool nonAscii = false)
      : nonAscii_(nonAscii) {
    for (std::size_t i = 0; i < spec.size(); ++i) {
      if (i + 2 < spec.size() && spec[i + 1] == '-') {
        for (int c = spec[i]; c <= spec[i + 2]; ++c) ascii_[static_cast<std::size_t>(c)] = true;
        i += 2;
      } else {
        ascii_[static_cast<unsigned char>(spec[i])] = true;
      }
    }
    if (negated) {
      for (auto& b : ascii_) b = !b;
      nonAscii_ = !nonAscii_;
    }
  }

  /// Whether the character starting with byte `lead` matches.
  constexpr bool matches(unsigned char lead) const { return lead < 0x80 ? ascii_[lead] : nonAscii_; }

 private:
  std::array<bool, 128> ascii_{};
  bool nonAscii_ = false;
};

/// The longest run at the start of `text` whose first character matches `first` and whose
/// other characters match `rest`.
struct Run {
  std::size_t bytes = 0;
  std::int32_t units = 0;
};

inline Run scanRun(std::string_view text, const CharClass& rest, const CharClass& first) {
  Run run;
  while (run.bytes < text.size()) {
    auto lead = static_cast<unsigned char>(text[run.bytes]);
    if (!(run.bytes == 0 ? first : rest).matches(lead)) break;
    std::size_t len = utf8SequenceLength(lead);
    if (run.bytes + len > text.size()) len = text.size() - run.bytes;
    run.bytes += len;
    run.units += utf16UnitsOf(lead);
  }
  return run;
}

/// Lower-cases ASCII letters only; every other byte is left alone, whatever the locale.
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Case-insensitive comparison of ASCII letters; other bytes must be identical.
constexpr bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

}  // namespace utilities::parser
