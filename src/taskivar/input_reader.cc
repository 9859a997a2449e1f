#include "taskivar/input_reader.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "factout/converter_driver.h"

namespace taskivar {

namespace {
constexpr char kMask = '\1';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::size_t InputReader::read(std::FILE* file, char* buffer, std::size_t capacity,
                              bool interactive) {
  std::size_t got = fill(file, buffer, capacity, interactive);
  if (atStart_) {
    atStart_ = false;
    // The first read holds the whole mark: a file or pipe fills the buffer unless it ends
    // first, and a terminal line holds no line feed inside the mark.
    if (std::string_view(buffer, got).starts_with(kByteOrderMark)) {
      got -= kByteOrderMark.size();
      std::memmove(buffer, buffer + kByteOrderMark.size(), got);
      if (got == 0) got = fill(file, buffer, capacity, interactive);
    }
  }
  for (char* at = buffer; (at = static_cast<char*>(std::memchr(at, '\0', got - (at - buffer)))) != nullptr;
       ++at) {
    masked_.push_back(bytesRead_ + static_cast<std::uint64_t>(at - buffer));
    *at = kMask;
  }
  bytesRead_ += got;
  return got;
}

std::size_t InputReader::fill(std::FILE* file, char* buffer, std::size_t capacity, bool interactive) {
  std::size_t got = 0;
  if (interactive) {
    // A terminal is read a line at a time, so that each line is scanned once typed.
    int c = 0;
    while (got < capacity && (c = std::getc(file)) != EOF) {
      buffer[got++] = static_cast<char>(c);
      if (c == '\n') break;
    }
    if (c == EOF && std::ferror(file)) throw factout::FatalScannerError("input in flex scanner failed");
  } else {
    errno = 0;
    // A read cut short by a signal is tried again.
    while ((got = std::fread(buffer, 1, capacity, file)) == 0 && std::ferror(file)) {
      if (errno != EINTR) throw factout::FatalScannerError("input in flex scanner failed");
      errno = 0;
      std::clearerr(file);
    }
  }
  return got;
}

void InputReader::restoreMasked(char* text, std::size_t length, std::uint64_t offset) {
  const std::uint64_t end = offset + length;
  for (; next_ < masked_.size() && masked_[next_] < end; ++next_) {
    if (masked_[next_] >= offset) text[masked_[next_] - offset] = '\0';
  }
  if (next_ == masked_.size()) {
    masked_.clear();
    next_ = 0;
  }
}

void InputReader::reset() {
  masked_.clear();
  next_ = 0;
  bytesRead_ = 0;
  atStart_ = true;
}

}  // namespace taskivar
