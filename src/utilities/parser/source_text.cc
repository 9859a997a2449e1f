// Line starts and UTF-16 counts of a parsed text.
#include "utilities/parser/source_text.h"

#include <algorithm>
#include <cstring>

#include "utilities/parser/text_units.h"

namespace utilities::parser {

namespace {

/// The length of the run of ASCII bytes at the start of `text`, looked at eight bytes at a
/// time: most of a model's text, which needs no decoding.
std::size_t asciiRun(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + i, 8);
    if ((eight & 0x8080808080808080ull) != 0) break;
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

}  // namespace

void SourceText::index() const {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  lineStarts_.push_back(0);
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', size - (p - data)))) != nullptr; ++p)
    lineStarts_.push_back(static_cast<std::uint32_t>(p - data + 1));

  if (asciiRun(text_) != size) {
    // One walk in characters (as every scan of the parsers steps), noting for each stretch
    // where its first character starts and how many units stand before it.
    std::size_t strides = size / kStride + 1;
    strideUnits_.resize(strides);
    strideSkip_.resize(strides);
    std::size_t p = 0;  // the first character that starts in the stretch or later
    std::int32_t units = 0;
    for (std::size_t stride = 0; stride < strides; ++stride) {
      const std::size_t begin = stride * kStride;
      strideUnits_[stride] = static_cast<std::uint32_t>(units);
      strideSkip_[stride] = static_cast<std::uint8_t>(p - begin);
      walk(text_, p, units, std::min(begin + kStride, size));
    }
  }
  indexed_ = true;
}

std::int32_t SourceText::unitsBefore(std::size_t offset) const {
  if (strideUnits_.empty()) return static_cast<std::int32_t>(offset);
  std::size_t stride = offset / kStride;
  std::size_t p = stride * kStride + strideSkip_[stride];
  auto units = static_cast<std::int32_t>(strideUnits_[stride]);
  walk(text_, p, units, offset);
  return units;
}

Position SourceText::positionAt(std::size_t offset) const {
  if (!indexed_) index();
  auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin();
  std::int32_t units = unitsBefore(offset);
  std::int32_t column = units - unitsBefore(lineStarts_[line - 1]) + 1;
  return {units, static_cast<std::int32_t>(line), column};
}

}  // namespace utilities::parser
