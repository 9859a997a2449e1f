// Line starts and UTF-16 counts of a parsed text.
#include "utilities/parser/source_text.h"

#include <algorithm>
#include <cstring>

#include "utilities/parser/text_units.h"

namespace utilities::parser {

void SourceText::index() const {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  lineStarts_.push_back(0);
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', size - (p - data)))) != nullptr; ++p)
    lineStarts_.push_back(static_cast<std::uint32_t>(p - data + 1));

  bool ascii = std::none_of(text_.begin(), text_.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (!ascii) {
    // One walk in characters (as every scan of the parsers steps), noting where each stretch's
    // first character starts and how many units stand before it.
    std::size_t strides = size / kStride + 1;
    strideUnits_.resize(strides);
    strideSkip_.resize(strides);
    std::size_t next = 0;  // the stretch whose first character is looked for
    std::int32_t units = 0;
    for (std::size_t p = 0; p < size;) {
      while (next < strides && next * kStride <= p) {
        strideUnits_[next] = static_cast<std::uint32_t>(units);
        strideSkip_[next] = static_cast<std::uint8_t>(p - next * kStride);
        ++next;
      }
      CharStep c = charAt(text_, p);
      p += c.bytes;
      units += c.units;
    }
    // Stretches with no character starting in them: their counting starts at the end.
    for (; next < strides; ++next) {
      strideUnits_[next] = static_cast<std::uint32_t>(units);
      strideSkip_[next] = static_cast<std::uint8_t>(size - next * kStride);
    }
  }
  indexed_ = true;
}

std::int32_t SourceText::unitsBefore(std::size_t offset) const {
  if (strideUnits_.empty()) return static_cast<std::int32_t>(offset);
  std::size_t stride = offset / kStride;
  std::size_t p = stride * kStride + strideSkip_[stride];
  auto units = static_cast<std::int32_t>(strideUnits_[stride]);
  while (p < offset) {
    CharStep c = charAt(text_, p);
    p += c.bytes;
    units += c.units;
  }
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
