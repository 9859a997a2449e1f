// The fact output of taskivar: text lines and value-list entries, quotes, spill files and
// their failures.
#include "taskivar/fact_emitter.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "taskivar/facts_warnings.h"
#include "taskivar_test_support.h"

namespace taskivar {
namespace {

using namespace taskivar::testing;

// The atoms and integers of predicate/arity as the value list holds them.
std::vector<std::string> values(Outputs& o, std::string_view predicate, int arity) {
  // The result is flat: the arguments of successive facts follow one another, so two facts of
  // arity 3 give six entries. Integers are turned into text, and a predicate that was not written
  // gives an empty list.
  std::vector<std::string> texts;
  const factout::Predicate* p = o.emitter.values().find(predicate, arity);
  if (p == nullptr) return texts;
  for (const factout::Value& v : p->values()) {
    texts.push_back(v.type() == factout::ValueType::Atom ? std::string(v.text()) : std::to_string(v.integer()));
  }
  return texts;
}

TEST(FactEmitter, TextLinesAndValuesOfAtomsRawAtomsAndIntegers) {
  InScratchDirectory scratch;
  Outputs o(true, true, "dir/model.aadl");
  // A plain atom arrives with its quotes already doubled and is passed on as it stands. A RawAtom
  // holds the bare text: its quote is doubled in the printed line but stays single in the value
  // list.
  o.facts.emit("isThing", "it''s", RawAtom{"it's"}, 42);
  o.facts.emit("isThing", "", RawAtom{""}, -3);
  EXPECT_EQ(o.out.str(), "isThing('it''s','it''s',42).\nisThing('','',-3).\n");
  EXPECT_EQ(values(o, "isThing", 3),
            (std::vector<std::string>{"it''s", "it's", "42", "", "", "-3"}));
}

TEST(FactEmitter, AtomsOfTheThresholdOrLongerGoToSpillFiles) {
  InScratchDirectory scratch;
  Outputs o(true, true, "dir/model.aadl");
  // The limit lies between 255 and 256 characters. The first atom, of 255, stays; the raw one has
  // 254 + 2 = 256 and goes to a file. The folded one has 254 + 4 = 258 and goes too, though
  // folding leaves only 255: the length is taken before folding.
  const std::string kept(255, 'k');
  const std::string folded = std::string(254, 'f') + "''''";
  const std::string raw = std::string(254, 'r') + "''";
  o.facts.emit("p", kept, folded, RawAtom{raw});
  EXPECT_EQ(o.out.str(), "p('" + kept + "','tmp_model.aadl_00','tmp_model.aadl_01').\n");
  // The four quotes become one in the file of a plain atom, whereas the raw atom is written
  // unchanged.
  EXPECT_EQ(readFile("tmp_model.aadl_00"), std::string(254, 'f') + "'");
  EXPECT_EQ(readFile("tmp_model.aadl_01"), raw);
  EXPECT_EQ(values(o, "p", 3), (std::vector<std::string>{kept, "tmp_model.aadl_00", "tmp_model.aadl_01"}));
  EXPECT_FALSE(o.facts.takeFailure());
}

TEST(FactEmitter, SpillNamesFitTheAtomLimitAndKeepTheirQuotesRaw) {
  InScratchDirectory scratch;
  Outputs longName(true, false, std::string(300, 'n') + ".aadl");
  const std::string name = longName.facts.spill("text", Spill::Verbatim);
  EXPECT_EQ(name.size(), 255u);
  // The name is cut so that the whole fits: 4 characters of prefix, 248 of the input's name and 3
  // for the number make 255. The cut takes the extension with it.
  EXPECT_EQ(name, "tmp_" + std::string(248, 'n') + "_00");

  // The name holds the input's quote: printed doubled, stored as it stands, also when it
  // comes back from a slot as a plain atom.
  Outputs quoted(true, true, "it's.aadl");
  const std::string spilled = quoted.facts.textOrSpill(std::string(300, 'x'));
  EXPECT_EQ(spilled, "tmp_it's.aadl_00");
  EXPECT_EQ(quoted.facts.textOrSpill("short"), "short");
  quoted.facts.emit("p", spilled);
  EXPECT_EQ(quoted.out.str(), "p('tmp_it''s.aadl_00').\n");
  EXPECT_EQ(values(quoted, "p", 1), (std::vector<std::string>{"tmp_it's.aadl_00"}));
  EXPECT_EQ(readFile("tmp_it's.aadl_00"), std::string(300, 'x'));
}

TEST(FactEmitter, StandardInputSpillsUnderTheToolsName) {
  InScratchDirectory scratch;
  Outputs o(true, false, "");
  EXPECT_EQ(o.facts.spill("a", Spill::Folded), "tmp_taskivar_00");
  // A new input changes the name but not the count, so the next file is 01. Backslashes separate
  // folders here as slashes do.
  o.facts.beginParse("C:\\models\\b.aadl");
  EXPECT_EQ(o.facts.spill("b", Spill::Folded), "tmp_b.aadl_01");
}

TEST(FactEmitter, ASpillThatCannotBeWrittenIsReportedAndTheFactKeepsTheName) {
  InScratchDirectory scratch;
  // Three obstacles, one for each spill: a directory, a pipe without a reader, on which a plain
  // open for writing would wait forever, and a link to a file that does not exist.
  fs::create_directory("tmp_model.aadl_00");
  ASSERT_EQ(::mkfifo("tmp_model.aadl_01", 0600), 0);
  fs::create_symlink("elsewhere", "tmp_model.aadl_02");
  Outputs o(true, false);
  const std::string text(256, 't');
  o.facts.emit("p", text, text, text);
  // A failed spill still uses up its number, so the three names stay distinct.
  EXPECT_EQ(o.out.str(), "p('tmp_model.aadl_00','tmp_model.aadl_01','tmp_model.aadl_02').\n");
  EXPECT_EQ(o.err.str(),
            "prog:  Can't write tmp_model.aadl_00\nprog:  Can't write tmp_model.aadl_01\n"
            "prog:  Can't write tmp_model.aadl_02\n");
  // Asking for the failure also clears it, so the second call returns false.
  EXPECT_TRUE(o.facts.takeFailure());
  EXPECT_FALSE(o.facts.takeFailure());
  // Writing through the link would have created its target.
  EXPECT_FALSE(fs::exists("elsewhere"));
}

TEST(FactEmitter, WithoutOutputModeNothingIsWritten) {
  InScratchDirectory scratch;
  Outputs o(false, false);
  // The text is long enough to be spilled, so this also shows that no spill file appears when
  // output is off.
  o.facts.emit("p", std::string(300, 'x'));
  EXPECT_EQ(o.out.str(), "");
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

TEST(FactEmitter, WarningsComeFromOneTable) {
  InScratchDirectory scratch;
  Outputs o(true, false);
  // The caller passes only the kind, the name and the line; the number and the wording come from
  // the kind. An empty name is printed as an empty atom, not left out.
  facts::isWarning(o.facts, Warning::OutsidePackage, "", 3);
  facts::isWarning(o.facts, Warning::MissingConnectionName, "T.I", 4);
  facts::isWarning(o.facts, Warning::PackageBehaviorAnnex, "P", 5);
  EXPECT_EQ(o.out.str(),
            "isWarning('001','AADL declaration outside a package','',3).\n"
            "isWarning('021','missing connection identifier','T.I',4).\n"
            "isWarning('030','non-standard use of a behavior annex subclause in a package','P',5).\n");
}

}  // namespace
}  // namespace taskivar
