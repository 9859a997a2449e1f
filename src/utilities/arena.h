// A monotonic arena: many small objects and texts, released all at once. The syntax tree of a
// parse lives in one, and so do the texts and item arrays of a fact value list.
//
// Memory comes in blocks of `kBlockBytes` that start at multiples of that size, each with a
// small head naming its arena. This lets an object in the arena find its arena from its own
// address, which is what the 4-byte references of the syntax tree (`ArenaRef`) rely on: an
// object of a block refers to any other object of the same arena by block number and offset,
// half the size of a pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace utilities {

class Arena {
 public:
  /// Size and alignment of a block (an allocation larger than a block gets a run of blocks of
  /// its own).
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 21;
  /// Ordinary blocks that a thread keeps from the arenas it frees, for the arenas it makes
  /// next: mapping a block afresh and faulting its pages in again costs more than filling
  /// them, so a thread that parses one model after another pays for its pages once. Blocks
  /// beyond these go back to the system at once.
  static constexpr std::size_t kKeptBlocks = 32;

  Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  Arena(Arena&& other) noexcept;
  Arena& operator=(Arena&& other) noexcept;
  ~Arena();

  /// Uninitialised storage of `size` bytes aligned to `align` (a power of two, at most 16).
  void* allocate(std::size_t size, std::size_t align) {
    // Without a block both ends are null, so that the test below sends the first allocation
    // to the slow path too.
    auto p = (reinterpret_cast<std::uintptr_t>(next_) + (align - 1)) & ~(static_cast<std::uintptr_t>(align) - 1);
    if (p + size > reinterpret_cast<std::uintptr_t>(end_)) return allocateSlow(size, align);
    next_ = reinterpret_cast<char*>(p + size);
    return reinterpret_cast<void*>(p);
  }

  /// Constructs a T in the arena. T must be trivially destructible: nothing is ever
  /// destroyed singly, the memory goes with the arena.
  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    return ::new (allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
  }

  /// Copies a sequence into the arena; the result lives as long as the arena.
  template <class T>
  std::span<const T> copy(std::span<const T> items) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (items.empty()) return {};
    void* p = allocate(items.size_bytes(), alignof(T));
    std::memcpy(p, items.data(), items.size_bytes());
    return {static_cast<const T*>(p), items.size()};
  }

  /// Copies a text into the arena, so that a view of it outlives the temporary it came from.
  /// The copy starts on a 4-byte boundary, so an `ArenaRef` can name it.
  std::string_view intern(std::string_view text) {
    if (text.empty()) return {};
    char* p = static_cast<char*>(allocate(text.size(), 4));
    std::memcpy(p, text.data(), text.size());
    return {p, text.size()};
  }

  /// Frees every block; earlier pointers become invalid and the arena starts afresh. The
  /// thread keeps some ordinary blocks, pages and all, for the arenas it makes next (see
  /// `kKeptBlocks`).
  void release();
  /// The same, but an ordinary first block stays to serve again. For arenas emptied often (a
  /// converter's token values, emptied at the end of every member), which would otherwise map
  /// a fresh block and fault in its pages each time.
  void rewind();

  /// Bytes held in blocks.
  std::size_t reserved() const;

  /// What the objects of this arena belong to, for objects that need it (the syntax tree's
  /// leaves find their text through it); set by the owner, nullptr by default.
  void setContext(const void* context);
  const void* context() const { return context_; }
  /// The context of the arena that holds `object` (which must live in an arena).
  static const void* contextOf(const void* object) { return headOf(object).context; }

  /// A 4-byte reference to `target`, an object of an arena that starts on a 4-byte boundary
  /// within the first block of its allocation; 0 for nullptr. References use the low 31 bits
  /// (`kSpareBit` is left to their holders), which bounds an arena to 4096 blocks.
  static std::uint32_t refTo(const void* target) {
    if (target == nullptr) return 0;
    const BlockHead& head = headOf(target);
    auto offset = static_cast<std::uint32_t>(static_cast<const char*>(target) - reinterpret_cast<const char*>(&head));
    if (offset % 4 != 0) misalignedReference();
    return (head.number << kOffsetBits) | (offset >> 2);
  }
  /// The object `ref` names (not 0), resolved from `from`: an object of the same arena that
  /// starts within the first block of its allocation.
  static const void* resolve(const void* from, std::uint32_t ref);
  /// The bit of a reference that is never set, for its holders to use.
  static constexpr std::uint32_t kSpareBit = 1u << 31;

  /// Storage in the arena that holds `object`, for objects that must make more of themselves
  /// (the same as `allocate` on that arena).
  static void* allocateBeside(const void* object, std::size_t size, std::size_t align = 4);

  /// A side table for the rare values that do not fit the compact fields of arena objects:
  /// `remember` files a value under an address of the arena, `recall` finds it (nullptr when
  /// none was filed).
  static void remember(const void* at, const void* value);
  static const void* recall(const void* at);

 private:
  static constexpr std::size_t kOffsetBits = 19;  // offsets in 4-byte units within a block
  static constexpr std::uint32_t kOffsetMask = (1u << kOffsetBits) - 1;

  struct State;
  /// The head at the start of every block: its arena, its number and the arena's context
  /// (kept here too, for the leaves of a syntax tree read it at every text they give).
  struct BlockHead {
    State* state;
    const void* context;
    std::uint32_t number;
    /// Of an ordinary block the arena has left for a later one: the end of its pages taken.
    char* taken;
  };
  static const BlockHead& headOf(const void* p) {
    auto block = reinterpret_cast<std::uintptr_t>(p) & ~(static_cast<std::uintptr_t>(kBlockBytes) - 1);
    return *reinterpret_cast<const BlockHead*>(block);
  }
  [[noreturn]] static void misalignedReference();
  void* allocateSlow(std::size_t size, std::size_t align);
  /// Notes in the head of the block serving allocations, if any, how far its pages are taken,
  /// for a later arena that gets the block.
  void noteTakenPages();
  /// Takes the pages of the current block from `end_` on, a stretch or up to `needed`.
  void takePages(char* needed);
  /// Frees the blocks from number `first` on and empties the side table; no block serves
  /// allocations until the caller says so.
  void freeBlocks(std::size_t first);

  char* next_ = nullptr;
  char* end_ = nullptr;  ///< the end of the pages taken in the current block
  const void* context_ = nullptr;  ///< also in the state, for the objects' heads
  std::unique_ptr<State> state_;
};

/// What the blocks' heads point to (it stays put when the arena object moves).
struct Arena::State {
  Arena* arena = nullptr;          // the object that owns this state (it follows moves)
  std::vector<char*> blocks;       // by block number; 0 is never handed out as a reference
  std::vector<std::size_t> sizes;  // bytes of each block (a large allocation takes several)
  std::size_t reserved = 0;
  char* blockEnd = nullptr;        // the end of the block that serves allocations
  std::size_t stretch = 0;         // the next stretch of pages to take (0: the first)
  const void* context = nullptr;
  std::unordered_map<const void*, const void*> side;
};

inline const void* Arena::resolve(const void* from, std::uint32_t ref) {
  const BlockHead& head = headOf(from);
  // Nearly every reference points into the block of the object it is read from, whose start
  // is at hand without going through the arena's list of blocks.
  const std::uint32_t number = ref >> kOffsetBits;
  const char* block = number == head.number ? reinterpret_cast<const char*>(&head) : head.state->blocks[number];
  return block + (static_cast<std::size_t>(ref & kOffsetMask) << 2);
}

/// A reference to a T of the same arena, four bytes wide. It resolves from its own address,
/// so it only works inside the arena: it can be neither copied nor moved out of it.
template <class T>
class ArenaRef {
 public:
  using Target = T;
  ArenaRef() = default;
  ArenaRef(const ArenaRef&) = delete;
  ArenaRef& operator=(const ArenaRef&) = delete;

  ArenaRef& operator=(const T* target) {
    ref_ = Arena::refTo(target);
    return *this;
  }
  const T* get() const { return ref_ == 0 ? nullptr : static_cast<const T*>(Arena::resolve(this, ref_)); }
  operator const T*() const { return get(); }
  const T* operator->() const { return get(); }
  const T& operator*() const { return *get(); }

 private:
  std::uint32_t ref_ = 0;
};

}  // namespace utilities
