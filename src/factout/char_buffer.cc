// Growth, appending and trimming of character buffers.
#include "factout/char_buffer.h"

#include <algorithm>
#include <cstring>

namespace factout {

namespace {
// White space as the C locale classifies it; the buffer never depends on the locale.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

CharBuffer::CharBuffer(std::size_t capacity)
    : storage_(capacity == 0 ? nullptr : std::make_unique_for_overwrite<char[]>(capacity)),
      capacity_(capacity) {}

void CharBuffer::reallocate(std::size_t capacity) {
  auto storage = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ != 0) {
    std::memcpy(storage.get(), storage_.get(), size_);
  }
  storage_ = std::move(storage);
  capacity_ = capacity;
}

void CharBuffer::reserve(std::size_t n) {
  if (size_ + n > capacity_) {
    reallocate(std::max(capacity_ + n, 2 * capacity_));
  }
}

void CharBuffer::appendChar(char c) {
  if (size_ == 0 && isBlank(c)) {
    return;
  }
  const std::size_t n = c == '\'' ? 2 : 1;
  reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    storage_[size_++] = c;
  }
}

void CharBuffer::appendString(std::string_view text) {
  for (char c : text) {
    appendChar(c);
  }
}

void CharBuffer::appendCollected(std::string_view text) {
  while (size_ == 0 && !text.empty() && isBlank(text.front())) text.remove_prefix(1);
  if (text.empty()) return;
  reserve(text.size());
  std::memcpy(storage_.get() + size_, text.data(), text.size());
  size_ += text.size();
}

const char* CharBuffer::trim() {
  while (size_ > 0 && isBlank(storage_[size_ - 1])) {
    --size_;
  }
  // The terminator needs one byte; a full buffer grows by exactly that one.
  if (size_ == capacity_) {
    reallocate(capacity_ + 1);
  }
  storage_[size_] = '\0';
  return storage_.get();
}

}  // namespace factout
