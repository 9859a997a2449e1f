// The arena: 4-byte references within and across blocks, allocations larger than a block,
// allocations one after the other to the end of a block, the context and side table that
// objects find from their own address, moves and release, and the blocks a thread keeps from
// the arenas it frees.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "utilities/arena.h"

using utilities::Arena;
using utilities::ArenaRef;

namespace {

struct Item {
  std::uint32_t value;
  ArenaRef<Item> next;
};

TEST(Arena, ReferencesResolveAcrossBlocksAndLargeAllocations) {
  // A chain of items over several blocks, with allocations larger than a block between
  // them: every link resolves from the item that holds it.
  Arena arena;
  std::vector<Item*> items;
  std::vector<char*> large;
  for (std::uint32_t i = 0; i < 600000; ++i) {
    if (i % 150000 == 0) {
      auto* big = static_cast<char*>(arena.allocate(3 * Arena::kBlockBytes + 5, 4));
      std::memset(big, 'x', 3 * Arena::kBlockBytes + 5);
      large.push_back(big);
    }
    Item* item = arena.make<Item>();
    item->value = i;
    if (!items.empty()) items.back()->next = item;
    items.push_back(item);
  }
  EXPECT_GT(arena.reserved(), 16 * Arena::kBlockBytes);
  const Item* at = items.front();
  for (std::uint32_t i = 0; i < items.size(); ++i, at = at->next) {
    ASSERT_EQ(at, items[i]);
    ASSERT_EQ(at->value, i);
  }
  EXPECT_EQ(at, nullptr);
  // A large allocation is referred to by its start, from any object of the arena.
  for (char* big : large) {
    std::uint32_t ref = Arena::refTo(big);
    EXPECT_EQ(Arena::resolve(items.back(), ref), big);
    EXPECT_EQ(Arena::resolve(items.front(), ref), big);
  }
  EXPECT_EQ(Arena::refTo(nullptr), 0u);
  EXPECT_EQ(Arena::refTo(items[7]) & Arena::kSpareBit, 0u);
}

TEST(Arena, AllocationsFollowEachOtherToTheEndOfABlock) {
  // The pages of a block are taken a stretch at a time as the allocations reach them, in
  // stretches of other sizes than the allocations: none is skipped or left unused, each
  // allocation starts where the one before ended, up to the end of the block.
  Arena arena;
  char* first = static_cast<char*>(arena.allocate(1, 1));
  const auto blockStart = reinterpret_cast<std::uintptr_t>(first) & ~(std::uintptr_t{Arena::kBlockBytes} - 1);
  const std::size_t sizes[] = {3, 4096, 100, 300000, 7, 65536, 1, 20000};
  char* end = first + 1;
  for (std::size_t i = 0;; ++i) {
    const std::size_t size = sizes[i % std::size(sizes)];
    auto* p = static_cast<char*>(arena.allocate(size, 1));
    if (arena.reserved() != Arena::kBlockBytes) {
      // The next block: this one is full to within the allocation that did not fit.
      EXPECT_GT(reinterpret_cast<std::uintptr_t>(end) + size, blockStart + Arena::kBlockBytes);
      break;
    }
    ASSERT_EQ(p, end);
    std::memset(p, 0x5A, size);
    end = p + size;
  }
  EXPECT_EQ(static_cast<unsigned char>(end[-1]), 0x5Au);
}

TEST(Arena, ContextSideTableAndTextsFollowTheirArena) {
  Arena first, second;
  int a = 0, b = 0;
  first.setContext(&a);
  second.setContext(&b);
  const Item* one = first.make<Item>();
  const Item* two = second.make<Item>();
  EXPECT_EQ(Arena::contextOf(one), &a);
  EXPECT_EQ(Arena::contextOf(two), &b);

  Arena::remember(one, two);
  EXPECT_EQ(Arena::recall(one), two);
  EXPECT_EQ(Arena::recall(two), nullptr);

  std::string temporary = "a text";
  std::string_view kept = first.intern(temporary);
  temporary.assign("gone");
  EXPECT_EQ(kept, "a text");
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(kept.data()) % 4, 0u);  // a reference can name it
  EXPECT_EQ(static_cast<const char*>(Arena::resolve(one, Arena::refTo(kept.data()))), kept.data());

  auto* beside = static_cast<char*>(Arena::allocateBeside(one, 8));
  EXPECT_EQ(Arena::contextOf(beside), &a);
  EXPECT_THROW(Arena::refTo(beside + 1), std::logic_error);
}

TEST(Arena, AMovedArenaKeepsItsObjectsAndReleaseStartsAfresh) {
  Arena arena;
  int context = 0;
  arena.setContext(&context);
  Item* item = arena.make<Item>();
  item->value = 42;
  item->next = arena.make<Item>();
  Arena moved(std::move(arena));
  EXPECT_EQ(Arena::contextOf(item), &context);
  EXPECT_EQ(item->next->value, 0u);
  Item* later = moved.make<Item>();  // the moved-to arena goes on allocating in its blocks
  later->next = item;
  EXPECT_EQ(later->next->value, 42u);

  moved.release();
  EXPECT_EQ(moved.reserved(), 0u);
  Item* fresh = moved.make<Item>();
  fresh->value = 7;
  EXPECT_EQ(Arena::contextOf(fresh), &context);
}

TEST(Arena, AFreedBlockServesTheNextArenaOfTheThreadWithAllItsRoom) {
  const char* block = nullptr;
  {
    Arena first;
    int context = 0;
    first.setContext(&context);
    block = reinterpret_cast<const char*>(first.make<Item>());  // a few of its pages taken
  }
  Arena next;
  int context = 0;
  next.setContext(&context);
  Item* items = next.make<Item>();
  EXPECT_EQ(reinterpret_cast<const char*>(items), block);
  // The block is the new arena's: its head names the new arena, references resolve, and the
  // pages the first arena left untaken serve to the end of the block.
  EXPECT_EQ(Arena::contextOf(items), &context);
  items->value = 1;
  Item* last = items;
  while (next.reserved() == Arena::kBlockBytes) {
    auto* item = next.make<Item>();
    item->value = last->value + 1;
    item->next = last;
    last = item;
  }
  std::uint32_t count = 0;
  for (const Item* item = last; item != nullptr; item = item->next.get()) ++count;
  EXPECT_EQ(count, last->value);
}

TEST(Arena, AThreadGivesItsKeptBlocksBackWhenItEnds) {
  // Each thread keeps the blocks of its freed arenas: here those of an arena of two blocks,
  // and the block of an arena of the thread's own that is freed after the thread's cleanup.
  // The sanitizer build's leak check, at the end of the test program, sees any block not
  // given back.
  for (int round = 0; round < 2; ++round) {
    std::thread([] {
      Arena arena;
      for (int i = 0; i < 12; ++i) arena.allocate(Arena::kBlockBytes / 8, 8);
      EXPECT_EQ(arena.reserved(), 2 * Arena::kBlockBytes);
      thread_local Arena late;
      late.allocate(16, 4);
    }).join();
  }
}

}  // namespace
