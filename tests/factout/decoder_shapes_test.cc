// Files of many shapes read back by the decoder: every size field and offset must match
// the bytes, and the clauses must give back exactly the values that were added.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "byte_code_decoder.h"
#include "factout/generate_sbprolog_binary.h"
#include "test_support.h"

namespace factout {
namespace {

using namespace factout::testing;

// Builds lists of facts from fixed random seeds, has generate write each one to disk and compares
// what the decoder reads from those bytes with what expectedPredicates took from the list. That
// reading of the list has to come before generate, because a successful generate empties it. Each
// seed gets its own ShapeMaker, whose single random engine decides counts, lengths and values in
// the order of the calls, so one more or one fewer draw changes what follows. A second test
// damages a good fixture to show that the decoder does reject wrong bytes.
const std::vector<std::string> kAtoms = {"a", "b", "it''s", "", "EMPTYLIST", "x y",
                                         "\xC3\xA9t\xC3\xA9", std::string(255, 'z'), "p", "q1"};

class ShapeMaker {
 public:
  explicit ShapeMaker(unsigned seed) : random_(seed) {}

  // Both ends are included, and low must not exceed high. The standard leaves the algorithm of the
  // distribution open, so a seed may give other shapes with another standard library.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Fact counts around the chunk boundaries of the arity, and some at random.
  int factCount(int arity) {
    const int perChunk = 1000 / arity;
    switch (pick(0, 6)) {
      case 0: return 1;
      case 1: return 2;
      case 2: return perChunk;
      case 3: return perChunk + 1;
      // With arity 12 a chunk takes 1000 / 12 = 83 facts, so this gives 167 to 169 facts: two full
      // chunks and a third of 1 to 3.
      case 4: return 2 * perChunk + pick(1, 3);
      default: return pick(3, 120);
    }
  }

  // List lengths favour the short lengths whose registers differ, up to the limit of 100.
  int listLength() {
    switch (pick(0, 3)) {
      case 0: return pick(0, 5);
      case 1: return pick(1, 3);
      case 2: return pick(4, 12);
      default: return pick(1, 100);
    }
  }

  void addValue(GlobalListe& values, const std::string& name, int arity) {
    switch (pick(0, 3)) {
      case 0:
        // The largest product is 1000000 * 2147 = 2147000000, just under the int limit of
        // 2147483647, so the multiplication cannot overflow.
        addIntegerParameter(values, name, arity, pick(-1000000, 1000000) * (pick(0, 1) ? 1 : 2147));
        break;
      case 1:
        addStringParameter(values, name, arity, atom());
        break;
      case 2: {
        std::vector<std::int32_t> items(static_cast<std::size_t>(listLength()));
        for (auto& item : items) item = pick(-50, 50);
        addIntegerArrayParameter(values, name, arity, items);
        break;
      }
      default: {
        std::vector<std::string> texts(static_cast<std::size_t>(listLength()));
        for (auto& text : texts) text = atom();
        // The views point into texts, which has to stay alive and unchanged until the add call
        // returns.
        std::vector<std::string_view> items(texts.begin(), texts.end());
        addStringArrayParameter(values, name, arity, items);
      }
    }
  }

 private:
  std::string atom() {
    if (pick(0, 4) == 0) {
      return std::string("fresh") + std::to_string(pick(0, 5000));  // many distinct atoms in a chunk
    }
    return kAtoms[static_cast<std::size_t>(pick(0, static_cast<int>(kAtoms.size()) - 1))];
  }

  std::mt19937 random_;
};

TEST(DecoderShapes, EveryShapeReadsBackAsTheValuesAdded) {
  TempDir dir;
  const std::string path = dir.file("shape.sbp");
  std::size_t segmentsSeen = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(std::string("seed ") + std::to_string(seed));
    ShapeMaker shape(seed);
    GlobalListe values;
    const int predicates = shape.pick(1, 4);
    // Facts of different predicates interleave, as a converter's writers would add them.
    std::vector<std::pair<std::string, int>> rules;
    std::vector<int> factsLeft;
    for (int p = 0; p < predicates; ++p) {
      const int arity = seed <= 12 ? static_cast<int>(seed) : shape.pick(1, 12);
      // With four predicates the fourth is pred0 again. For seeds up to 12 it has the same arity
      // too, so its facts join those of the first.
      rules.emplace_back(std::string("pred") + std::to_string(p % 3), arity);  // a name may repeat
      factsLeft.push_back(shape.factCount(arity));
    }
    for (bool more = true; more;) {
      more = false;
      for (std::size_t p = 0; p < rules.size(); ++p) {
        for (int burst = shape.pick(1, 40); burst > 0 && factsLeft[p] > 0; --burst, --factsLeft[p]) {
          // A turn adds complete facts, so another predicate, or a second one of the same name and
          // arity, cannot slip a value into the middle of a fact.
          for (int a = 0; a < rules[p].second; ++a) {
            shape.addValue(values, rules[p].first, rules[p].second);
          }
        }
        more = more || factsLeft[p] > 0;
      }
    }
    const std::vector<DecodedPredicate> expected = expectedPredicates(values);
    ASSERT_TRUE(generate(values, path).ok());
    const DecodedFile file = decode(readFile(path));
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.predicates.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
      EXPECT_EQ(file.predicates[p].name, expected[p].name);
      EXPECT_EQ(file.predicates[p].arity, expected[p].arity);
      EXPECT_TRUE(file.predicates[p].clauses == expected[p].clauses) << "predicate " << p;
    }
    segmentsSeen += file.segments.size();
  }
  // Sixty files of one segment each would give 60 and fail here, so the seeds must keep producing
  // predicates that need several chunks.
  EXPECT_GT(segmentsSeen, 100u);
}

// The decoder itself must notice damaged files, or the checks above prove nothing.
TEST(DecoderShapes, DamagedFilesAreRejected) {
  const std::string good = readHexFixture(kTestData / "multi_predicate.hex");
  ASSERT_EQ(decode(good).error, "");
  struct Damage {
    const char* name;
    std::size_t at;
    char byte;
  };
  // The offsets belong to the bytes of this one fixture and have to be worked out again if it
  // changes.
  const Damage damages[] = {
      {"symbol table size", 7, 0x16},
      {"code size", 11, 0x35},
      {"index size", 15, 0x19},
      {"try offset", 56, 0x1D},
      {"index offset", 105, 0x29},
      {"trailer", 116, 0x01},
      {"unknown opcode", 182, 0x33},
      {"unitvar into a pending argument register", 196, 0x02},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::string bytes = good;
    ASSERT_LT(damage.at, bytes.size());
    // A replacement equal to the byte already there would leave the file intact, and the rejection
    // expected below would then fail for the wrong reason.
    ASSERT_NE(bytes[damage.at], damage.byte);
    bytes[damage.at] = damage.byte;
    EXPECT_NE(decode(bytes).error, "");
  }
  EXPECT_NE(decode(good.substr(0, good.size() - 1)).error, "");
}

}  // namespace
}  // namespace factout
