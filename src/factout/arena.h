// Bump allocator for the texts and item arrays of a value list: many small pieces,
// released all at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace factout {

/// Hands out storage from blocks it owns. Pointers stay valid until `release` or the
/// arena's destruction; nothing is freed singly.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  Arena(Arena&&) noexcept = default;
  Arena& operator=(Arena&&) noexcept = default;

  /// Uninitialised storage of `size` bytes aligned to `align` (a power of two, at most
  /// alignof(std::max_align_t)).
  void* allocate(std::size_t size, std::size_t align);

  /// A copy of `text` (not NUL-terminated) living in the arena.
  std::string_view copy(std::string_view text);

  /// Frees every block; earlier pointers become invalid.
  void release();

  /// Bytes held in blocks (for the benchmark's figures).
  std::size_t reserved() const { return reserved_; }

 private:
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* cursor_ = nullptr;
  std::size_t left_ = 0;
  std::size_t nextBlock_ = kFirstBlock;
  std::size_t reserved_ = 0;

  static constexpr std::size_t kFirstBlock = 4096;
  static constexpr std::size_t kLargestBlock = 1 << 20;
};

}  // namespace factout
