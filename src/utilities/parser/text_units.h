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

/// Byte length announced by the lead byte of a UTF-8 sequence (1 for a stray byte).
constexpr std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 1;
}

/// One character of a UTF-8 text: its bytes and its UTF-16 units.
struct CharStep {
  std::size_t bytes;
  std::int32_t units;
};

/// The character at byte `p` (p < text.size()). A malformed sequence counts as a one-byte
/// character, so every scan, count and skip steps through a text the same way.
constexpr CharStep charAt(std::string_view text, std::size_t p) {
  auto lead = static_cast<unsigned char>(text[p]);
  if (lead < 0x80) return {1, 1};
  std::size_t len = utf8SequenceLength(lead);
  if (len == 1 || p + len > text.size()) return {1, 1};
  for (std::size_t i = 1; i < len; ++i)
    if ((static_cast<unsigned char>(text[p + i]) & 0xC0) != 0x80) return {1, 1};
  return {len, len == 4 ? 2 : 1};
}

/// Number of UTF-16 code units of a UTF-8 text.
constexpr std::int32_t utf16Length(std::string_view text) {
  std::int32_t units = 0;
  for (std::size_t p = 0; p < text.size();) {
    CharStep c = charAt(text, p);
    p += c.bytes;
    units += c.units;
  }
  return units;
}

/// A pattern of one character, matched against a single character as a whole: a set of
/// ASCII characters, and whether any non-ASCII character matches. Kept as a 256-entry table
/// indexed by the character's first byte; the entries from 0x80 on are all alike (`scanRun`
/// relies on it).
class CharClass {
 public:
  /// `chars` lists characters and ranges, as in "a-zA-Z0-9_".
  constexpr CharClass(std::string_view chars, bool negated = false, bool nonAscii = false) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (i + 2 < chars.size() && chars[i + 1] == '-') {
        for (int c = chars[i]; c <= chars[i + 2]; ++c) table_[static_cast<std::size_t>(c)] = true;
        i += 2;
      } else {
        table_[static_cast<unsigned char>(chars[i])] = true;
      }
    }
    for (std::size_t c = 0x80; c < 0x100; ++c) table_[c] = nonAscii;
    if (negated)
      for (auto& b : table_) b = !b;
  }

  /// Whether the character starting with byte `lead` matches.
  constexpr bool matches(unsigned char lead) const { return table_[lead]; }
 private:
  std::array<bool, 256> table_{};
};

/// The longest run at the start of `text` whose first character matches `first` and whose
/// other characters match `rest`.
struct Run {
  std::size_t bytes = 0;
};

inline Run scanRun(std::string_view text, const CharClass& rest, const CharClass& first) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  if (text.empty() || !first.matches(bytes[0])) return {};
  // A class answers alike for every byte from 0x80 on, lead or continuation byte: after the
  // first character, the run of matching characters is the run of matching bytes.
  std::size_t n = charAt(text, 0).bytes;
  while (n < text.size() && rest.matches(bytes[n])) ++n;
  return {n};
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
