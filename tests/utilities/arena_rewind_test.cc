// Rewinding an arena: what it keeps for its next life and what it frees.
#include <gtest/gtest.h>

#include <cstdint>

#include "utilities/arena.h"

using utilities::Arena;

namespace {

TEST(ArenaRewind, TheFirstBlockServesTheNextLife) {
  // A converter empties its token values at the end of every member: the block stays, so the
  // next token does not map and fault in a fresh one.
  Arena arena;
  void* first = arena.allocate(16, 4);
  arena.allocate(Arena::kBlockBytes / 8, 8);
  arena.allocate(Arena::kBlockBytes / 8, 8);
  arena.allocate(Arena::kBlockBytes / 8, 8);
  arena.allocate(Arena::kBlockBytes / 8, 8);
  arena.allocate(Arena::kBlockBytes / 8, 8);
  arena.allocate(Arena::kBlockBytes / 8, 8);
  arena.allocate(Arena::kBlockBytes / 8, 8);
  arena.allocate(Arena::kBlockBytes / 8, 8);  // into a second block
  EXPECT_EQ(arena.reserved(), 2 * Arena::kBlockBytes);

  arena.rewind();
  EXPECT_EQ(arena.reserved(), Arena::kBlockBytes);
  auto* again = static_cast<std::uint32_t*>(arena.allocate(16, 4));
  EXPECT_EQ(again, first);
  // The block still names its arena: references into it resolve.
  *again = 7;
  const std::uint32_t ref = Arena::refTo(again);
  EXPECT_EQ(*static_cast<const std::uint32_t*>(Arena::resolve(again, ref)), 7u);
  EXPECT_EQ(arena.reserved(), Arena::kBlockBytes);
}

TEST(ArenaRewind, AFirstAllocationOfBlocksOfItsOwnIsFreed) {
  Arena arena;
  arena.allocate(Arena::kBlockBytes, 8);
  EXPECT_GT(arena.reserved(), Arena::kBlockBytes);
  arena.rewind();
  EXPECT_EQ(arena.reserved(), 0u);
  arena.allocate(16, 4);
  EXPECT_EQ(arena.reserved(), Arena::kBlockBytes);
}

TEST(ArenaRewind, ReleaseFreesTheFirstBlockToo) {
  Arena arena;
  arena.allocate(16, 4);
  arena.rewind();
  arena.release();
  EXPECT_EQ(arena.reserved(), 0u);
}

}  // namespace
