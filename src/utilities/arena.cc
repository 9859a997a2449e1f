// Arena blocks: they double in size up to a bound, so a big parse needs few of them.
#include "utilities/arena.h"

#include <algorithm>

namespace utilities {

namespace {

constexpr std::size_t kLargestBlock = 64u * 1024u * 1024u;

}  // namespace

Arena::~Arena() {
  for (void* block : blocks_) ::operator delete(block);
}

void* Arena::allocateInNewBlock(std::size_t size, std::size_t align) {
  std::size_t blockSize = std::max(nextBlockSize_, size + align);
  nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
  void* block = ::operator new(blockSize);
  blocks_.push_back(block);
  next_ = static_cast<char*>(block);
  end_ = next_ + blockSize;
  return allocate(size, align);
}

}  // namespace utilities
