// Value list: grouping by predicate, counters, the empty-list atom, release and refusals.
#include "factout/value_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

namespace factout {
namespace {

using testing::CapturedDiagnostics;

// Drives the value list through its add functions and reads the result back from the stored
// predicates. Each test builds its own GlobalListe, which keeps counters and order independent
// between tests. An add names a predicate by name and arity; its value joins the matching entry or
// starts a new one at the end. A refused add must show in the returned Status and in the
// diagnostic stream while the list stays empty.
TEST(ValueList, PredicatesInFirstAddOrderWithTheirOwnCounters) {
  GlobalListe values;
  EXPECT_TRUE(values.empty());
  ASSERT_TRUE(addStringParameter(values, "p", 2, "a"));
  ASSERT_EQ(values.predicates().size(), 1u);  // the first add fills the first entry
  addIntegerParameter(values, "p", 3, 1);    // same name, other arity: another predicate
  addIntegerParameter(values, "p", 2, 7);
  addStringParameter(values, "P", 2, "b");   // names are case-sensitive
  for (int fact = 0; fact < 2; ++fact) {
    addStringParameter(values, "p", 2, "c");
    addIntegerParameter(values, "p", 2, fact);
  }
  ASSERT_EQ(values.predicates().size(), 3u);
  // By now p/2 holds a, 7, c, 0, c, 1: two values from before the loop and two from each of its
  // two passes. The reference is taken after the last add, so no later growth of the list can
  // touch it.
  const Predicate& p2 = values.predicates()[0];
  EXPECT_EQ(p2.name(), "p");
  EXPECT_EQ(p2.arity(), 2);
  EXPECT_EQ(p2.counter(), 6u);  // three facts of arity 2: values, not facts, are counted
  EXPECT_EQ(values.predicates()[1].arity(), 3);
  EXPECT_EQ(values.predicates()[1].counter(), 1u);
  EXPECT_EQ(values.predicates()[2].name(), "P");
  // Comparing addresses shows that find hands out the stored entry itself and not a copy.
  EXPECT_EQ(values.find("p", 3), &values.predicates()[1]);
  EXPECT_EQ(values.find("p", 4), nullptr);

  // Values keep their add order and content.
  EXPECT_EQ(p2.values()[0].text(), "a");
  EXPECT_EQ(p2.values()[1].integer(), 7);
  EXPECT_EQ(p2.values()[5].integer(), 1);
}

TEST(ValueList, ListsAndTheEmptyListAtom) {
  GlobalListe values;
  // The doubled quote must come back as two characters, and the empty last item must stay an item
  // of its own: only a list without items turns into the atom checked below.
  const std::vector<std::string_view> items = {"x", "it''s", ""};
  const std::vector<std::int32_t> integers = {1, -2, 2147483647};
  addStringArrayParameter(values, "l", 1, items);
  addIntegerArrayParameter(values, "l", 1, integers);
  addStringArrayParameter(values, "l", 1, {});
  addIntegerArrayParameter(values, "l", 1, {});

  // The four adds name l/1, so atom lists and integer lists share one predicate and sit at indexes
  // 0 to 3 in add order.
  const auto& stored = values.predicates()[0].values();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored[0].type(), ValueType::AtomList);
  EXPECT_EQ(std::vector<std::string_view>(stored[0].texts().begin(), stored[0].texts().end()),
            items);
  EXPECT_EQ(stored[1].type(), ValueType::IntegerList);
  EXPECT_EQ(std::vector<std::int32_t>(stored[1].integers().begin(), stored[1].integers().end()),
            integers);
  for (int i : {2, 3}) {
    // An empty list of either kind becomes the one-item atom list ["EMPTYLIST"].
    EXPECT_EQ(stored[i].type(), ValueType::AtomList);
    ASSERT_EQ(stored[i].count(), 1u);
    EXPECT_EQ(stored[i].texts()[0], "EMPTYLIST");
  }
}

TEST(ValueList, FreeValuesLeavesAnEmptyListThatTakesNewValues) {
  GlobalListe values;
  addStringParameter(values, "p", 1, "a");
  addStringParameter(values, "q", 1, "b");
  freeValues(values);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(values.find("p", 1), nullptr);
  // A name not used before the release must land at index 0 with a counter of 1, so neither old
  // entries nor old counts survive.
  addIntegerParameter(values, "r", 1, 3);
  ASSERT_EQ(values.predicates().size(), 1u);
  EXPECT_EQ(values.predicates()[0].name(), "r");
  EXPECT_EQ(values.predicates()[0].counter(), 1u);
}

TEST(ValueList, LimitsOfTheByteCodeAreRefusedAndNothingIsStored) {
  const std::string longText(256, 'x');
  const std::string maxText(255, 'x');
  const std::vector<std::string_view> tooManyItems(101, "i");
  // The acceptable first item makes sure that a refusal found later in the list still stores
  // nothing of it.
  const std::vector<std::string_view> longItem = {"a", longText};
  const std::vector<std::int32_t> tooManyIntegers(101, 0);
  struct Case {
    const char* name;
    std::function<Status(GlobalListe&)> add;
    std::string message;  // empty: accepted
  };
  const Case cases[] = {
      {"arity 0", [](GlobalListe& v) { return addIntegerParameter(v, "p", 0, 1); },
       "predicate p/0: the arity must lie in 1..255"},
      {"arity 256", [](GlobalListe& v) { return addStringParameter(v, "p", 256, "a"); },
       "predicate p/256: the arity must lie in 1..255"},
      {"arity 255", [](GlobalListe& v) { return addStringParameter(v, "p", 255, "a"); }, ""},
      {"long name", [&](GlobalListe& v) { return addIntegerParameter(v, longText, 1, 1); },
       "predicate name of 256 bytes is longer than 255 bytes"},
      {"longest name", [&](GlobalListe& v) { return addIntegerParameter(v, maxText, 1, 1); }, ""},
      {"long atom", [&](GlobalListe& v) { return addStringParameter(v, "p", 1, longText); },
       "predicate p/1: an atom of 256 bytes is longer than 255 bytes"},
      {"longest atom", [&](GlobalListe& v) { return addStringParameter(v, "p", 1, maxText); }, ""},
      {"101 atoms", [&](GlobalListe& v) { return addStringArrayParameter(v, "p", 1, tooManyItems); },
       "predicate p/1: a list of 101 items is longer than 100 items"},
      {"101 integers",
       [&](GlobalListe& v) { return addIntegerArrayParameter(v, "p", 1, tooManyIntegers); },
       "predicate p/1: a list of 101 items is longer than 100 items"},
      {"long item", [&](GlobalListe& v) { return addStringArrayParameter(v, "p", 1, longItem); },
       "predicate p/1: a list item of 256 bytes is longer than 255 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture and a new list per case keep one case's report and values out of the next; the
    // capture's destructor points the library back at std::cerr.
    CapturedDiagnostics diagnostics;
    GlobalListe values;
    Status status = c.add(values);
    if (c.message.empty()) {
      EXPECT_TRUE(status.ok()) << status.message();
      EXPECT_EQ(values.predicates().size(), 1u);
      EXPECT_EQ(diagnostics.text(), "");
    } else {
      EXPECT_FALSE(status.ok());
      EXPECT_EQ(status.message(), c.message);
      EXPECT_EQ(diagnostics.text(), c.message + "\n");
      EXPECT_TRUE(values.empty());  // not even an empty predicate is left behind
    }
  }
}

}  // namespace
}  // namespace factout
