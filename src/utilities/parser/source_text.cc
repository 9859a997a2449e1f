// Line starts and UTF-16 counts of a parsed text.
#include "utilities/parser/source_text.h"

#include <algorithm>
#include <cstring>

#include "utilities/parser/text_units.h"

namespace utilities::parser {

namespace {

/// The length of the run of ASCII bytes at the start of `text`, looked at 32 bytes at a time
/// (the high bits of four words at once), then eight: most of a model's text is ASCII, which
/// needs no decoding.
std::size_t asciiRun(std::string_view text) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  std::size_t i = 0;
  for (; i + 32 <= text.size(); i += 32) {
    std::uint64_t w[4];
    std::memcpy(w, text.data() + i, 32);
    if (((w[0] | w[1] | w[2] | w[3]) & kHigh) != 0) break;
  }
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + i, 8);
    if ((eight & kHigh) != 0) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

/// Steps from the character at byte `p` to the first one that starts at `end` or later,
/// adding the UTF-16 units stepped over to `units`.
void walk(std::string_view text, std::size_t& p, std::int32_t& units, std::size_t end) {
  while (p < end) {
    std::size_t ascii = asciiRun(text.substr(p, end - p));
    p += ascii;
    units += static_cast<std::int32_t>(ascii);
    if (p < end) {
      CharStep c = charAt(text, p);
      p += c.bytes;
      units += c.units;
    }
  }
}

/// The line feeds and the high bits of the `n` bytes at `s`, in one loop that compilers turn
/// into wide compares and ORs (the count is byte-wide: n < 256).
struct RunScan {
  std::uint8_t feeds;
  std::uint8_t high;  ///< 0x80 is set when a byte is outside ASCII
};
inline RunScan scanRun(const unsigned char* s, std::size_t n) {
  RunScan r{0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    r.feeds = static_cast<std::uint8_t>(r.feeds + (s[i] == '\n'));
    r.high = static_cast<std::uint8_t>(r.high | s[i]);
  }
  return r;
}

/// Steps as `walk` does and returns the line feeds stepped over, in one pass over ASCII text:
/// each run of bytes is scanned once for its line feeds and whether it is ASCII, and only a
/// run that is not is walked again in characters.
std::size_t countOn(std::string_view text, std::size_t& p, std::int32_t& units, std::size_t end) {
  // A multiple of the vector widths under 256: a full run is a loop of a constant count,
  // which the compiler lays out without a tail.
  constexpr std::size_t kRun = 240;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t feeds = 0;
  while (p < end) {
    const std::size_t n = std::min(kRun, end - p);
    const RunScan r = n == kRun ? scanRun(bytes + p, kRun) : scanRun(bytes + p, n);
    feeds += r.feeds;
    if (r.high < 0x80) {
      p += n;
      units += static_cast<std::int32_t>(n);
    } else {
      // The walk may stop past the run's end, after continuation bytes only (a character of
      // several bytes never holds an ASCII byte), so no line feed is left out.
      walk(text, p, units, p + n);
    }
  }
  return feeds;
}

}  // namespace

void SourceText::indexTo(std::size_t offset) const {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  const std::size_t from = indexed_;
  const std::size_t to = std::min(size, (offset / kChunk + 1) * kChunk);
  if (lineStarts_.empty()) lineStarts_.push_back(0);
  for (const char* p = data + from; (p = static_cast<const char*>(std::memchr(p, '\n', data + to - p))) != nullptr; ++p)
    lineStarts_.push_back(static_cast<std::uint32_t>(p - data + 1));

  bool walking = !strideUnits_.empty();
  if (!walking && asciiRun(text_.substr(from, to - from)) != to - from) {
    // The first byte outside ASCII: each stretch in front holds one unit per byte.
    for (std::size_t begin = 0; begin < from; begin += kStride) {
      strideUnits_.push_back(static_cast<std::uint32_t>(begin));
      strideSkip_.push_back(0);
    }
    walkAt_ = from;
    walkUnits_ = static_cast<std::int32_t>(from);
    walking = true;
  }
  if (walking) {
    // One walk in characters (as every scan of the parsers steps), noting for each stretch
    // where its first character starts and how many units stand before it; the last stretch
    // is the one that holds the end.
    const std::size_t strides = to == size ? size / kStride + 1 : to / kStride;
    for (std::size_t stride = strideUnits_.size(); stride < strides; ++stride) {
      const std::size_t begin = stride * kStride;
      strideUnits_.push_back(static_cast<std::uint32_t>(walkUnits_));
      strideSkip_.push_back(static_cast<std::uint8_t>(walkAt_ - begin));
      walk(text_, walkAt_, walkUnits_, std::min(begin + kStride, size));
    }
  }
  indexed_ = to;
}

std::int32_t SourceText::unitsBefore(std::size_t offset) const {
  if (strideUnits_.empty()) return static_cast<std::int32_t>(offset);
  std::size_t stride = offset / kStride;
  std::size_t p = stride * kStride + strideSkip_[stride];
  auto units = static_cast<std::int32_t>(strideUnits_[stride]);
  walk(text_, p, units, offset);
  return units;
}

Position SourceText::countOnTo(std::size_t offset) const {
  Counted& c = counted_;
  std::size_t p = c.at;
  std::int32_t units = c.units;
  if (std::size_t feeds = countOn(text_, p, units, offset); feeds != 0) {
    // The last line's start is a character's start (a line feed ends no longer character):
    // its units are the ones in front of the line's own.
    std::size_t start = offset;
    while (text_[start - 1] != '\n') --start;
    std::int32_t lineUnits = 0;
    walk(text_, start, lineUnits, offset);
    c.line += static_cast<std::int32_t>(feeds);
    c.lineStartUnits = units - lineUnits;
  }
  c.at = p;
  c.units = units;
  return {units, c.line, units - c.lineStartUnits + 1};
}

Position SourceText::positionAt(std::size_t offset) const {
  if (offset >= counted_.at) return countOnTo(offset);
  if (lineStarts_.empty() || (offset >= indexed_ && indexed_ < text_.size())) indexTo(offset);
  auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin();
  std::int32_t units = unitsBefore(offset);
  std::int32_t column = units - unitsBefore(lineStarts_[line - 1]) + 1;
  return {units, static_cast<std::int32_t>(line), column};
}

}  // namespace utilities::parser
