// Component categories: the one- and two-word forms, prefix reads and their failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aadl/parser/classifiers.h"
#include "aadl/parser/classifier_nodes.h"
#include "classifiers_test_support.h"
#include "support/lexing.h"

using namespace aadl::parser;
using classifiers_test::run;
using common::parser::getText;
using testing_support::Lexing;

namespace {

struct Case {
  std::string_view name;
  std::string_view input;
  // The values keep the case of the input: "SYSTEM" stays in capitals.
  std::vector<std::string_view> words;  // the keyword leaves' values
  // Besides being compared with what is left over, its length tells the test how much of the input
  // the category must cover.
  std::string_view rest;                // what the reader leaves
};

TEST(ComponentCategory, Forms) {
  // Prefix reading makes the order of the keywords matter. "process" is also the start of
  // "processor", so the longer word has to be tried first; otherwise "processor P" would give
  // process and leave "or P" behind.
  const Case cases[] = {
      {"abstract", "abstract A", {"abstract"}, "A"},
      {"data", "data D", {"data"}, "D"},
      {"subprogram", "subprogram S", {"subprogram"}, "S"},
      {"subprogram group", "subprogram group G", {"subprogram", "group"}, "G"},
      {"thread", "thread T", {"thread"}, "T"},
      {"thread group as written", "Thread  -- c\n Group X", {"Thread", "Group"}, "X"},
      {"processor is not process", "processor P", {"processor"}, "P"},
      {"process", "process P", {"process"}, "P"},
      {"memory", "memory M", {"memory"}, "M"},
      {"bus", "bus B", {"bus"}, "B"},
      {"device", "device D", {"device"}, "D"},
      {"virtual processor", "virtual processor V", {"virtual", "processor"}, "V"},
      {"virtual bus over a comment", "virtual\n  -- the bus\n  bus V", {"virtual", "bus"}, "V"},
      {"system", "SYSTEM S", {"SYSTEM"}, "S"},
      // group is taken only as a whole word, and only after subprogram or thread
      {"subprogram groupX", "subprogram groupX", {"subprogram"}, "groupX"},
      {"process group", "process group G", {"process"}, "group G"},
      {"data group", "data group G", {"data"}, "group G"},
      // the first word is a prefix read
      {"systems", "systems", {"system"}, "s"},
      {"processors", "processors", {"processor"}, "s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, [](AadlLexer& l) { return readComponentCategory(l); });
    ASSERT_TRUE(out.node) << *out.failure;
    EXPECT_TRUE(out.errors.empty());
    EXPECT_EQ(out.rest, c.rest);
    // Both sizes are asserted before the loop because it indexes the two lists with the same
    // counter; a shorter list would be read past its end.
    ASSERT_EQ(out.node->categoryKeywords.size(), c.words.size());
    ASSERT_EQ(out.node->children.size(), c.words.size());
    for (std::size_t i = 0; i < c.words.size(); ++i) {
      EXPECT_EQ(out.node->categoryKeywords[i]->value(), c.words[i]);
      // Pointer comparison: the keyword list and the children hold the same leaves, so a two-word
      // category has exactly two children.
      EXPECT_EQ(out.node->children[i], out.node->categoryKeywords[i]);
    }
    // The expected text is the input without the rest and without the blanks before the rest.
    // "abstract A" less one character is "abstract ", and the loop below cuts that to "abstract".
    // A comment between the two words stays, since it lies in front of the second keyword.
    std::string consumed(c.input.substr(0, c.input.size() - c.rest.size()));
    while (!consumed.empty() && (consumed.back() == ' ' || consumed.back() == '\n')) consumed.pop_back();
    EXPECT_EQ(getText(*out.node), consumed);
  }
}

// A wrong first word is reported with the full list of first words. Once virtual has been read the
// choice narrows to two, and the column points at the second word: 9 for "virtual thread", after
// seven letters and a space.
TEST(ComponentCategory, Failures) {
  struct Failure {
    std::string_view input, message;
  };
  const Failure cases[] = {
      {"feature group G",
       "Expecting one of keywords 'abstract, data, subprogram, thread, processor, process, memory, bus, device, "
       "virtual, system' at line 1, column 1 but is 'feature group G'"},
      {"",
       "Expecting one of keywords 'abstract, data, subprogram, thread, processor, process, memory, bus, device, "
       "virtual, system' at line 1, column 1 but is 'EOF'"},
      {"virtual thread",
       "Expecting one of keywords 'processor, bus' at line 1, column 9 but is 'thread'"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.input);
    Lexing lexing{std::string(c.input)};
    auto out = run(lexing, [](AadlLexer& l) { return readComponentCategory(l); });
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(*out.failure, c.message);
    // The failure is recorded exactly once, with the same text that ends the read.
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0].message, c.message);
  }
}

TEST(ComponentCategory, ValueEquality) {
  // The third input has two spaces between the words and must therefore compare unequal to the
  // others.
  Lexing a{"thread group"}, b{"thread group"}, c{"thread  group"};
  const auto* x = readComponentCategory(*a);
  const auto* y = readComponentCategory(*b);
  const auto* z = readComponentCategory(*c);
  EXPECT_TRUE(common::parser::nodeEquals(*x, *y));
  EXPECT_EQ(common::parser::nodeHash(*x), common::parser::nodeHash(*y));
  EXPECT_FALSE(common::parser::nodeEquals(*x, *z));  // the leaves keep their space
  // Shortening folds the run of two spaces into one, so trees that are unequal can still have the
  // same short text.
  EXPECT_EQ(common::parser::shortenText(*z), "thread group");
  EXPECT_EQ(common::parser::toDebugString(*x).substr(0, 28), "ComponentCategory(children=[");
}

}  // namespace
