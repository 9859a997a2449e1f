// Behavior Annex subclauses of sizes no fixture has: long texts that go to spill files, a
// transition of very many actions, parentheses nested beyond the parser's stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "taskivar_test_support.h"

namespace taskivar::testing {
namespace {

class BehaviorAnnex : public ::testing::Test {
 protected:
  fs::path dir = test_support::freshTestDirectory();

  // Converts a thread whose annex holds `body`, with -t -b.
  test_support::ProcessResult convert(const std::string& body) {
    writeFile(dir / "model.aadl",
              "package P public thread T annex behavior_specification {**\n" + body +
                  "\n**}; end T; end P;\n");
    return runTaskivar(dir, {"-t", "-b", "model.aadl"});
  }

  static std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(BehaviorAnnex, LongTextsGoToSpillFilesOnceForAllTheNamesOfADeclaration) {
  const std::string classifier = "Pkg::" + std::string(300, 'C');
  const std::string value = "\"it's\" + " + std::string(300, 'v');
  const std::string property = "\"" + std::string(300, 'p') + "\"";
  const auto r = convert("variables a, b : " + classifier + " := " + value + " { Source_Text => " +
                         property + "; }; states s : initial state; transitions s -[ " +
                         std::string(300, 'x') + " > 1 ]-> s;");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string common = "isBAVariable('P','T','NIL','unnamed_A1',";
  EXPECT_NE(r.out.find(common + "'a','tmp_model.aadl_00','NIL','tmp_model.aadl_01',2)."), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(common + "'b','tmp_model.aadl_00','NIL','tmp_model.aadl_01',2)."), std::string::npos);
  // A property's value is spilled once for the names and the twins, which keep its name.
  EXPECT_NE(r.out.find("isBAProperty('NIL','=>','P','T','NIL','unnamed_A1','a','Source_Text','tmp_model.aadl_02',2)."),
            std::string::npos);
  EXPECT_NE(r.out.find("isBAPropertyOpt('NIL','=>','P','T','NIL','unnamed_A1','A','SOURCE_TEXT','tmp_model.aadl_02',2)."),
            std::string::npos);
  EXPECT_NE(r.out.find("'unnamed_B1',1,'NIL','tmp_model.aadl_03',2)."), std::string::npos);
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_00"), classifier);
  // The quote doubled in the value is one quote again in the file.
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_01"), "\"it's\"+" + std::string(300, 'v'));
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_02"), property);
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_03"), std::string(300, 'x') + ">1");
  EXPECT_FALSE(fs::exists(dir / "tmp_model.aadl_04"));
  expectOutputsAgree(dir, r.out);
}

TEST_F(BehaviorAnnex, ATransitionOfAHundredThousandActionsConverts) {
  std::string actions;
  for (int i = 0; i < 100000; ++i) actions += (i == 0 ? "x" : "; x") + std::to_string(i) + " := a + b";
  const auto r = convert("states s : initial state; transitions t : s -[ ]-> s { " + actions + " };");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(count(r.out, "isBAAction("), 100000u);
  EXPECT_NE(r.out.find("'t',100000,'x99999',':=','a+b',';',2)."), std::string::npos);
}

TEST_F(BehaviorAnnex, ParenthesesNestedBeyondTheStackGiveOneReport) {
  const auto r = convert("states s : initial state; transitions s -[ " + std::string(20000, '(') + "a" +
                         std::string(20000, ')') + " ]-> s;");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.err, "  memory exhausted, on line 2, on input: (char) (\n1 syntax error detected\n");
  EXPECT_FALSE(fs::exists(dir / "Predicates.sbp"));
}

}  // namespace
}  // namespace taskivar::testing
