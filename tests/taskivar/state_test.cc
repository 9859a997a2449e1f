// The support state: slots, counters, stacks and records with their limits, comment takes,
// token values and the texts of the syntax error report.
#include "taskivar/state.h"

#include <gtest/gtest.h>

#include "taskivar_test_support.h"

namespace taskivar {
namespace {

using namespace taskivar::testing;

TEST(State, CountersNameUnnamedElements) {
  Outputs f;
  ConverterState& st = f.state;
  // At the start of a run every counter is 0.
  EXPECT_EQ(st.nextName('A'), "unnamed_A0");
  st.resetCounters('C');
  EXPECT_EQ(st.nextName('C'), "unnamed_C1");
  EXPECT_EQ(st.nextName('C'), "unnamed_C2");
  EXPECT_EQ(st.nextName('A'), "unnamed_A1");  // only C was reset
  st.resetCounters('X');
  EXPECT_EQ(st.nextName('F'), "$1");
  EXPECT_EQ(st.nextName('F'), "$2");
  EXPECT_EQ(st.nextName('D'), "");
  EXPECT_EQ(st.nextName('Q'), "");
  EXPECT_EQ(st.nextNumber('D'), 1);
  EXPECT_EQ(st.nextNumber('D'), 2);
  EXPECT_EQ(st.nextNumber('E'), 1);
  EXPECT_EQ(st.nextNumber('Q'), 1);  // the number returned last
  EXPECT_EQ(st.nextName('K'), "unnamed_K1");
  // A new input does not restart them.
  st.beginParse();
  EXPECT_EQ(st.nextName('K'), "unnamed_K2");
}

TEST(State, StacksAndRecordsKeepAHundredEntriesAndSayWhenTheyRefuse) {
  Outputs f;
  ConverterState& st = f.state;
  const std::string kNotice = "prog:  More than 100 entries on line 7: the rest are not written\n";
  st.line = 7;
  st.beginAssociation();
  for (int i = 0; i < 102; ++i) st.pushName(st.secondStack, "n" + std::to_string(i));
  EXPECT_EQ(st.secondStack.count(), 100u);
  EXPECT_EQ(f.err.str(), kNotice);
  // The two refused pushes are popped without touching the stored entries.
  st.secondStack.pop();
  st.secondStack.pop();
  EXPECT_EQ(st.secondStack.count(), 100u);
  st.secondStack.pop();
  EXPECT_EQ(st.secondStack.count(), 99u);
  EXPECT_EQ(st.secondStack[98], "n98");

  for (int i = 0; i < 101; ++i) st.addRecord(i, "p", "v");
  EXPECT_EQ(st.records.count(), 100u);
  EXPECT_EQ(f.err.str(), kNotice);  // once per association
  st.beginAssociation();
  st.addRecord(0, "p", "v");
  EXPECT_EQ(f.err.str(), kNotice + kNotice);
}

TEST(State, NameStackJoins) {
  NameStack stack;
  EXPECT_EQ(stack.join("."), "");
  stack.push("a");
  stack.push("b");
  stack.push("c");
  EXPECT_EQ(stack.join("."), "a.b.c");
  stack.clear();
  EXPECT_EQ(stack.count(), 0u);
}

TEST(State, CommentTakesTrimAndSpill) {
  InScratchDirectory scratch;
  Outputs f;
  ConverterState& st = f.state;
  EXPECT_EQ(st.takeComment(), std::nullopt);
  st.appendComment("--   Hello it's\n");
  st.appendComment("-- more\n");
  EXPECT_EQ(st.takeComment(), "Hello it''s\n more");
  EXPECT_EQ(st.takeComment(), std::nullopt);
  st.appendComment("--" + std::string(300, 'c') + " it's\n");
  EXPECT_EQ(st.takeComment(), "tmp_model.aadl_00");
  EXPECT_EQ(readFile("tmp_model.aadl_00"), std::string(300, 'c') + " it's");
}

// A fact written as it was before the parser's look-ahead was scanned: the line and the
// comments of that token count again once the fact is written, as if scanned after it.
TEST(State, FactsBeforeTheLookAheadSeeTheLineAndCommentsBeforeIt) {
  Outputs f;
  ConverterState& st = f.state;
  st.appendComment("-- one it's\n");
  st.scanStarts();
  st.line += 2;
  st.appendComment("--   two\n");
  st.beforeLookahead([&] {
    EXPECT_EQ(st.line, 1);
    EXPECT_EQ(st.takeComment(), "one it''s");
  });
  EXPECT_EQ(st.line, 3);
  // Collected after the first comment, the second one lost its leading blanks only now.
  EXPECT_EQ(st.takeComment(), "two");

  // Nothing taken: the pending text is as it was.
  st.appendComment("-- a\n");
  st.scanStarts();
  st.appendComment("-- b\n");
  st.beforeLookahead([] {});
  EXPECT_EQ(st.takeComment(), "a\n b");

  // No comment before the look-ahead: none to take.
  st.scanStarts();
  st.appendComment("--  c\n");
  st.beforeLookahead([&] { EXPECT_EQ(st.takeComment(), std::nullopt); });
  EXPECT_EQ(st.takeComment(), "c");
}

TEST(State, TakingIntoASlotSpillsLongTexts) {
  InScratchDirectory scratch;
  Outputs f;
  ConverterState& st = f.state;
  EXPECT_EQ(st.slot(Slot::Classifier), "NIL");
  EXPECT_EQ(st.textOrNil(), "NIL");
  st.text.append(std::string(255, 'a'));
  st.takeSlot(Slot::Classifier);
  EXPECT_EQ(st.slot(Slot::Classifier), std::string(255, 'a'));
  EXPECT_TRUE(st.text.empty());
  st.text.append(std::string(150, 'b'), std::string(150, 'c'));
  st.takeSlot(Slot::Classifier);
  EXPECT_EQ(st.slot(Slot::Classifier), "tmp_model.aadl_00");
  EXPECT_EQ(readFile("tmp_model.aadl_00"), std::string(150, 'b') + std::string(150, 'c'));
}

TEST(State, EachInputStartsClean) {
  Outputs f;
  ConverterState& st = f.state;
  st.line = 40;
  st.syntaxErrors = 2;
  st.setSlot(Slot::Package, "P");
  st.text.append("left");
  st.second.append("over");
  st.firstStack.push("x");
  st.addRecord(0, "p", "v");
  st.appendComment("-- pending\n");
  st.keptText = "kept";
  st.pendingAnnex = 3;
  st.recordDepth = 2;
  st.beginParse();
  EXPECT_EQ(st.line, 1);
  EXPECT_EQ(st.syntaxErrors, 0);
  EXPECT_EQ(st.slot(Slot::Package), "NIL");
  EXPECT_TRUE(st.text.empty() && st.second.empty());
  EXPECT_EQ(st.firstStack.count(), 0u);
  EXPECT_EQ(st.records.count(), 0u);
  EXPECT_EQ(st.takeComment(), std::nullopt);
  EXPECT_EQ(st.keptText, "");
  EXPECT_EQ(st.pendingAnnex, 0);
  EXPECT_EQ(st.recordDepth, 0);
}

TEST(State, ReleasingTokenValuesKeepsTheLookAheadsValue) {
  Outputs f;
  ConverterState& st = f.state;
  const char* lookahead = st.setTokenValue("look");
  st.tokenScanned(416, &lookahead);
  st.releaseTokens();
  EXPECT_STREQ(lookahead, "look");
  EXPECT_STREQ(st.tokenValue(), "look");
  EXPECT_STREQ(st.setQuotedTokenValue("\"it's\""), "\"it''s\"");
}

TEST(State, SyntaxErrorReportsDescribeTheLastTokenScanned) {
  const std::pair<int, const char*> cases[] = {
      {0, "$end"},          {';', "(char) ;"},        {'(', "(char) ("},
      {296, "(token) END #296"}, {258, "(token) AADLBOOLEAN #258"}, {402, "(token) XOR #402"},
      {289, "(token) DETECTIONS #289"}, {290, "(token) DERIVED #290"},
      {416, "identifier"},  {417, "integer"},         {418, "real"},
      {419, "string"},      {421, "::"},              {424, "->"},
      {429, "]->"},         {430, "}**"},             {431, "{**"},
      {437, "**}"},         {445, "!<"},              {446, "!>"},
      {403, "(token) 403"}, {434, "(token) 434"},     {420, "(token) 420"},
      {442, "(token) 442"}, {447, "(token) 447"},     {438, "(token) 438"},
  };
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(ConverterState::describeToken(code), text) << code;
  }
  Outputs f;
  f.state.line = 12;
  f.state.tokenScanned(296, nullptr);
  f.state.syntaxError("syntax error");
  EXPECT_EQ(f.err.str(), "  syntax error, on line 12, on input: (token) END #296\n");
  EXPECT_EQ(f.state.syntaxErrors, 1);
}

}  // namespace
}  // namespace taskivar
