// A monotonic arena: every syntax-tree node and every computed text of one parse lives in it
// and is released at once with the arena.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory_resource>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace utilities {

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  /// Constructs a T in the arena. T must be trivially destructible: nothing is ever
  /// destroyed singly, the memory goes with the arena.
  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    void* p = resource_.allocate(sizeof(T), alignof(T));
    return ::new (p) T(std::forward<Args>(args)...);
  }

  /// Copies a sequence into the arena; the result lives as long as the arena.
  template <class T>
  std::span<const T> copy(std::span<const T> items) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (items.empty()) return {};
    void* p = resource_.allocate(items.size_bytes(), alignof(T));
    std::memcpy(p, items.data(), items.size_bytes());
    return {static_cast<const T*>(p), items.size()};
  }

  /// Copies a text into the arena, so that a view of it outlives the temporary it came from.
  std::string_view intern(std::string_view text) {
    if (text.empty()) return {};
    char* p = static_cast<char*>(resource_.allocate(text.size(), 1));
    std::memcpy(p, text.data(), text.size());
    return {p, text.size()};
  }

 private:
  std::pmr::monotonic_buffer_resource resource_{64 * 1024};
};

}  // namespace utilities
