// Arena blocks, their heads and the 4-byte references between objects of one arena.
#include "utilities/arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) static_cast<void>(0)
#define ASAN_UNPOISON_MEMORY_REGION(address, size) static_cast<void>(0)
#endif

namespace utilities {

namespace {

constexpr std::size_t kMaxBlocks = std::size_t{1} << 12;  // what a reference can number (31 - kOffsetBits bits)
constexpr std::size_t kHeadBytes = 32;
constexpr std::size_t kPageBytes = 4096;
// The pages of a block are taken a stretch at a time, as the allocations reach them: a fault
// per page costs more than one call for many. The stretches double from the first to the
// last size, so that a small arena stays small and a large one takes few calls; at most one
// stretch is taken ahead of its use.
constexpr std::size_t kFirstStretch = std::size_t{16} << 10;
constexpr std::size_t kLastStretch = std::size_t{256} << 10;

/// The blocks a thread keeps (see `Arena::kKeptBlocks`). It has no destructor, so that an
/// arena freed after the thread's cleanup (one of static or thread duration) still finds it:
/// `KeptBlocksCleanup` gives the blocks back when the thread ends and closes it.
struct KeptBlocks {
  std::array<char*, Arena::kKeptBlocks> blocks;
  std::size_t count;
  bool closed;
};
thread_local KeptBlocks kept{};

void freeBlock(char* block, std::size_t bytes) {
  ::operator delete(block, bytes, std::align_val_t{Arena::kBlockBytes});
}

struct KeptBlocksCleanup {
  ~KeptBlocksCleanup() {
    while (kept.count > 0) {
      char* block = kept.blocks[--kept.count];
      ASAN_UNPOISON_MEMORY_REGION(block, Arena::kBlockBytes);
      freeBlock(block, Arena::kBlockBytes);
    }
    kept.closed = true;
  }
};
thread_local KeptBlocksCleanup keptCleanup;

/// Keeps an ordinary block for a later arena, or frees it when the thread keeps enough.
void keepOrFree(char* block) {
  if (kept.closed || kept.count == kept.blocks.size()) return freeBlock(block, Arena::kBlockBytes);
  static_cast<void>(&keptCleanup);  // makes sure the thread's cleanup runs
  // A stale pointer into the block is then still an error under the address sanitizer.
  ASAN_POISON_MEMORY_REGION(block, Arena::kBlockBytes);
  kept.blocks[kept.count++] = block;
}

/// A kept block, or nullptr.
char* keptBlock() {
  if (kept.count == 0) return nullptr;
  char* block = kept.blocks[--kept.count];
  ASAN_UNPOISON_MEMORY_REGION(block, Arena::kBlockBytes);
  return block;
}

}  // namespace

Arena::Arena() : state_(std::make_unique<State>()) { state_->arena = this; }

Arena::Arena(Arena&& other) noexcept
    : next_(std::exchange(other.next_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      context_(std::exchange(other.context_, nullptr)),
      state_(std::exchange(other.state_, std::make_unique<State>())) {
  state_->arena = this;
  other.state_->arena = &other;
}

Arena& Arena::operator=(Arena&& other) noexcept {
  if (this != &other) {
    release();
    next_ = std::exchange(other.next_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    context_ = std::exchange(other.context_, nullptr);
    std::swap(state_, other.state_);
    state_->arena = this;
    other.state_->arena = &other;
    other.state_->context = nullptr;
  }
  return *this;
}

Arena::~Arena() { release(); }

void Arena::freeBlocks(std::size_t first) {
  if (!state_) return;
  if (state_->blocks.size() > first) noteTakenPages();
  for (std::size_t i = first; i < state_->blocks.size(); ++i) {
    if (state_->sizes[i] == kBlockBytes)
      keepOrFree(state_->blocks[i]);
    else
      freeBlock(state_->blocks[i], state_->sizes[i]);
  }
  state_->blocks.resize(first);
  state_->sizes.resize(first);
  state_->side.clear();
  state_->reserved = 0;
  for (std::size_t bytes : state_->sizes) state_->reserved += bytes;
  state_->blockEnd = nullptr;
  state_->stretch = 0;
  next_ = end_ = nullptr;
}

void Arena::release() { freeBlocks(0); }

void Arena::rewind() {
  const bool keepFirst = state_ && !state_->blocks.empty() && state_->sizes[0] == kBlockBytes;
  freeBlocks(keepFirst ? 1 : 0);
  if (keepFirst) {
    next_ = state_->blocks[0] + kHeadBytes;
    end_ = state_->blockEnd = state_->blocks[0] + kBlockBytes;
  }
}

std::size_t Arena::reserved() const { return state_ ? state_->reserved : 0; }

void Arena::setContext(const void* context) {
  context_ = context;
  state_->context = context;
  for (char* block : state_->blocks) reinterpret_cast<BlockHead*>(block)->context = context;
}

void* Arena::allocateSlow(std::size_t size, std::size_t align) {
  if (next_ != nullptr && end_ != state_->blockEnd) {
    // The current block has pages left to take.
    auto p = (reinterpret_cast<std::uintptr_t>(next_) + (align - 1)) & ~(static_cast<std::uintptr_t>(align) - 1);
    if (p + size <= reinterpret_cast<std::uintptr_t>(state_->blockEnd)) {
      takePages(reinterpret_cast<char*>(p + size));
      next_ = reinterpret_cast<char*>(p + size);
      return reinterpret_cast<void*>(p);
    }
  }
  // An allocation that would waste much of a fresh block gets blocks of its own; the current
  // block goes on serving small ones.
  bool large = size + align + kHeadBytes > kBlockBytes / 4;
  std::size_t bytes = large ? (size + align + kHeadBytes + kBlockBytes - 1) / kBlockBytes * kBlockBytes : kBlockBytes;
  if (state_->blocks.size() >= kMaxBlocks) throw std::bad_alloc();
  char* block = large ? nullptr : keptBlock();
  // The pages of a kept block are taken as far as its last arena took them.
  char* taken = block != nullptr ? reinterpret_cast<BlockHead*>(block)->taken : nullptr;
  if (block == nullptr) block = static_cast<char*>(::operator new(bytes, std::align_val_t{kBlockBytes}));
  if (!large) noteTakenPages();  // of the block left behind
  new (block) BlockHead{state_.get(), state_->context, static_cast<std::uint32_t>(state_->blocks.size()), nullptr};
  state_->blocks.push_back(block);
  state_->sizes.push_back(bytes);
  state_->reserved += bytes;
  auto p = (reinterpret_cast<std::uintptr_t>(block) + kHeadBytes + (align - 1)) & ~(static_cast<std::uintptr_t>(align) - 1);
  if (large) return reinterpret_cast<void*>(p);
  next_ = reinterpret_cast<char*>(p + size);
  end_ = std::max(block + kPageBytes, taken);  // the head's page is taken already
  state_->blockEnd = block + bytes;
  if (next_ > end_) takePages(next_);
  return reinterpret_cast<void*>(p);
}

void Arena::noteTakenPages() {
  if (next_ != nullptr) reinterpret_cast<BlockHead*>(state_->blockEnd - kBlockBytes)->taken = end_;
}

void Arena::takePages(char* needed) {
  const std::size_t stretch = std::max(state_->stretch, kFirstStretch);
  const auto from = reinterpret_cast<std::uintptr_t>(end_);
  auto to = std::max(from + stretch, reinterpret_cast<std::uintptr_t>(needed));
  to = std::min((to + kPageBytes - 1) & ~(kPageBytes - 1), reinterpret_cast<std::uintptr_t>(state_->blockEnd));
#ifdef MADV_POPULATE_WRITE
  madvise(end_, to - from, MADV_POPULATE_WRITE);  // where it fails, the pages fault in as they are used
#endif
  end_ = reinterpret_cast<char*>(to);
  state_->stretch = std::min(2 * stretch, kLastStretch);
}

void Arena::misalignedReference() { throw std::logic_error("an arena reference must name a 4-byte aligned object"); }

void* Arena::allocateBeside(const void* object, std::size_t size, std::size_t align) {
  return headOf(object).state->arena->allocate(size, align);
}

void Arena::remember(const void* at, const void* value) { headOf(at).state->side[at] = value; }

const void* Arena::recall(const void* at) {
  const auto& side = headOf(at).state->side;
  auto found = side.find(at);
  return found == side.end() ? nullptr : found->second;
}

}  // namespace utilities
