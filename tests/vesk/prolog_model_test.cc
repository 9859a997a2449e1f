// The text of fact arguments, facts and fact files.
#include "vesk/prolog_model.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using vesk::a;
using vesk::IntArgument;
using vesk::p;
using vesk::PrologModel;
using vesk::PrologStatement;

TEST(PrologModelTest, ArgumentTexts) {
  struct Case {
    std::string_view value, expected;
  };
  // Quotes are doubled and the whole is wrapped in quotes, so two quotes become four plus two, six
  // in all. Backslashes and line ends pass unchanged. The literals are split before "e" because a
  // hex escape would otherwise take that letter as another digit.
  const Case texts[] = {
      {"", "''"},
      {"it's", "'it''s'"},
      {"''", "''''''"},
      {"'start", "'''start'"},
      {"end'", "'end'''"},
      {"a\\b", "'a\\b'"},
      {"two\nlines\r\n", "'two\nlines\r\n'"},
      {"Stra\xc3\x9f" "e \xe2\x82\xac", "'Stra\xc3\x9f" "e \xe2\x82\xac'"},
  };
  for (const Case& c : texts) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(a(c.value).prolog(), c.expected);
    EXPECT_EQ(vesk::prolog(a(c.value)), c.expected);
  }
  // escapeQuote doubles the quotes but adds none around the text; a() supplies the outer pair.
  EXPECT_EQ(vesk::escapeQuote("it's ''"), "it''s ''''");
  EXPECT_EQ(vesk::escapeQuote(""), "");
  EXPECT_EQ(IntArgument{-5}.prolog(), "-5");
  EXPECT_EQ(IntArgument{0}.prolog(), "0");
  EXPECT_EQ(IntArgument{2147483647}.prolog(), "2147483647");
  // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int.
  EXPECT_EQ(IntArgument{-2147483647 - 1}.prolog(), "-2147483648");
}

TEST(PrologModelTest, FactAndFileTexts) {
  EXPECT_EQ(p("isPackage", a("P"), a("PUBLIC"), IntArgument{3}).prolog(), "isPackage('P','PUBLIC',3).");
  EXPECT_EQ(p("isVersion", "AADL-2.2", "t", "n", "r").prolog(), "isVersion('AADL-2.2','t','n','r').");
  EXPECT_EQ(p("f").prolog(), "f().");

  EXPECT_EQ(PrologModel({p("f", a("a"), IntArgument{1})}).prolog(), "f('a',1).\n");
  // Even a model without facts ends with a line feed, so its text is not empty.
  EXPECT_EQ(PrologModel({}).prolog(), "\n");
  const PrologStatement twice = p("g", "x");
  const PrologModel model({twice, twice, p("h", IntArgument{-1})});
  // Equal facts are kept, not merged, and stay in the order given.
  EXPECT_EQ(model.statements().size(), 3u);
  EXPECT_EQ(model.prolog(), "g('x').\ng('x').\nh(-1).\n");

  EXPECT_EQ(p("g", "x"), twice);
  EXPECT_NE(p("g", "y"), twice);
  EXPECT_NE(p("h", "x"), twice);
  // A text and a number of the same digits are different arguments.
  EXPECT_NE(p("g", "1"), p("g", IntArgument{1}));
}

TEST(PrologModelTest, SinksKeepFactsInOrder) {
  vesk::CollectingSink sink;
  const std::string owned = "it's";
  sink.fact("isPackage", owned, "PUBLIC", 3);
  sink.fact("isPackage", owned, "PUBLIC", 3);
  sink.fact("z", -7);
  const PrologModel model = sink.takeModel();
  ASSERT_EQ(model.statements().size(), 3u);
  EXPECT_EQ(model.statements()[0], p("isPackage", a("it's"), a("PUBLIC"), IntArgument{3}));
  EXPECT_EQ(model.prolog(), "isPackage('it''s','PUBLIC',3).\nisPackage('it''s','PUBLIC',3).\nz(-7).\n");
  // takeModel() moves the facts out, so the sink is empty afterwards.
  EXPECT_TRUE(sink.statements().empty());

  std::string text;
  const vesk::FactArgument arguments[] = {"a'b", 12};
  // appendFact adds to the end of `text` without a line feed; separating facts is left to its
  // caller.
  vesk::appendFact(text, "q", arguments);
  EXPECT_EQ(text, "q('a''b',12).");
}

}  // namespace
