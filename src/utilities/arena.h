// A monotonic arena: every syntax-tree node and every computed text of one parse lives in it
// and is released at once with the arena.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace utilities {

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  /// Raw storage for `size` bytes aligned to `align` (a power of two).
  void* allocate(std::size_t size, std::size_t align) {
    auto p = (reinterpret_cast<std::uintptr_t>(next_) + (align - 1)) & ~(static_cast<std::uintptr_t>(align) - 1);
    if (p + size > reinterpret_cast<std::uintptr_t>(end_)) return allocateInNewBlock(size, align);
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
  std::string_view intern(std::string_view text) {
    if (text.empty()) return {};
    char* p = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(p, text.data(), text.size());
    return {p, text.size()};
  }

 private:
  void* allocateInNewBlock(std::size_t size, std::size_t align);

  std::vector<void*> blocks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::size_t nextBlockSize_ = 64 * 1024;
};

}  // namespace utilities
