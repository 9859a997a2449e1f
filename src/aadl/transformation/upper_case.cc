// ASCII upper-casing in place, everything else through ICU's case map of the root locale.
#include "aadl/transformation/upper_case.h"

#include <unicode/ucasemap.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace aadl::transformation {

UpperCaser::~UpperCaser() {
  if (map_ != nullptr) ucasemap_close(map_);
}

void UpperCaser::appendTo(std::string& out, std::string_view text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii || text.size() > INT_MAX / 4) {
    // Beyond ICU's 32-bit lengths nothing but ASCII letters change; no model text is that long.
    for (char c : text) out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return;
  }
  UErrorCode status = U_ZERO_ERROR;
  if (map_ == nullptr) {
    // "" is the root locale: the language-independent mapping.
    map_ = ucasemap_open("", 0, &status);
    if (U_FAILURE(status)) {
      map_ = nullptr;
      throw std::runtime_error(std::string("cannot open the Unicode case map: ") + u_errorName(status));
    }
  }
  const std::size_t start = out.size();
  // Upper-casing grows a UTF-8 text by at most a factor of three; most texts do not grow.
  std::size_t room = text.size() + 16;
  for (;;) {
    out.resize(start + room);
    status = U_ZERO_ERROR;
    const int32_t length = ucasemap_utf8ToUpper(map_, out.data() + start, static_cast<int32_t>(room), text.data(),
                                                static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      room = static_cast<std::size_t>(length);
      continue;
    }
    if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot upper-case a text: ") + u_errorName(status));
    out.resize(start + static_cast<std::size_t>(length));
    return;
  }
}

}  // namespace aadl::transformation
