// Block-wise bump allocation.
#include "factout/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace factout {

void* Arena::allocate(std::size_t size, std::size_t align) {
  auto padding = [&](std::byte* p) {
    auto address = reinterpret_cast<std::uintptr_t>(p);
    return static_cast<std::size_t>((align - address % align) % align);
  };
  if (cursor_ == nullptr || padding(cursor_) + size > left_) {
    // A piece larger than the next block gets a block of its own size; blocks grow
    // geometrically so that a large list needs few of them.
    std::size_t blockSize = std::max(nextBlock_, size + align);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize));
    reserved_ += blockSize;
    cursor_ = blocks_.back().get();
    left_ = blockSize;
    nextBlock_ = std::min(nextBlock_ * 2, kLargestBlock);
  }
  std::size_t pad = padding(cursor_);
  std::byte* result = cursor_ + pad;
  cursor_ = result + size;
  left_ -= pad + size;
  return result;
}

std::string_view Arena::copy(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  auto* storage = static_cast<char*>(allocate(text.size(), 1));
  std::memcpy(storage, text.data(), text.size());
  return {storage, text.size()};
}

void Arena::release() {
  blocks_.clear();
  cursor_ = nullptr;
  left_ = 0;
  nextBlock_ = kFirstBlock;
  reserved_ = 0;
}

}  // namespace factout
