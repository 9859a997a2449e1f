// Property values at their limits, run through the real program: deep nesting, the 100
// entries of the record list and of the field-name stack, and long values in spill files
// that the upper-cased twins name unchanged.
#include <gtest/gtest.h>

#include "taskivar_test_support.h"

namespace taskivar::testing {
namespace {

class Properties : public ::testing::Test {
 protected:
  fs::path dir = test_support::freshTestDirectory();
  // A file holding one system type whose properties section is `associations`.
  std::string model(const std::string& associations) {
    writeFile(dir / "model.aadl",
              "package P public system S properties\n" + associations + "\nend S; end P;\n");
    return "model.aadl";
  }
  static std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }
};

TEST_F(Properties, AListNestedAThousandDeepConverts) {
  const std::string value = std::string(1000, '(') + "1" + std::string(1000, ')');
  const auto r = runTaskivar(dir, {"-t", "-b", model("X => " + value + ";")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("isProperty('NIL','=>','P','S','NIL','NIL','X','tmp_model.aadl_00',2)."),
            std::string::npos);
  // The twin names the same file.
  EXPECT_NE(r.out.find("isPropertyOpt('NIL','=>','P','S','NIL','NIL','X','tmp_model.aadl_00',2)."),
            std::string::npos);
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_00"), value);
  EXPECT_FALSE(fs::exists(dir / "tmp_model.aadl_01"));
  expectOutputsAgree(dir, r.out);
}

TEST_F(Properties, AListNestedTwentyThousandDeepExhaustsTheParsersMemory) {
  for (const char* open : {"(", "[a => "}) {
    SCOPED_TRACE(open);
    std::string value;
    for (int i = 0; i < 20000; ++i) value += open;
    const auto r = runTaskivar(dir, {"-t", "-b", model("X => " + value)});
    EXPECT_EQ(r.status, 255);
    // Records also fill the field-name stack, which says so first.
    const std::string refused =
        open[0] == '['
            ? std::string(TASKIVAR_EXE) + ":  More than 100 entries on line 2: the rest are not written\n"
            : "";
    EXPECT_EQ(r.err.substr(0, refused.size()), refused);
    const std::string report = r.err.substr(refused.size());
    EXPECT_EQ(report.find("  memory exhausted, on line 2, on input: "), 0u) << report;
    EXPECT_EQ(count(report, "\n"), 2u) << report;
    EXPECT_NE(report.find("\n1 syntax error detected\n"), std::string::npos) << report;
    EXPECT_FALSE(fs::exists(dir / "Predicates.sbp"));
  }
}

TEST_F(Properties, TheRecordListAndTheFieldNamesKeepAHundredEntriesAndSaySo) {
  std::string wide = "[";
  for (int i = 0; i < 101; ++i) wide += "f" + std::to_string(i) + " => " + std::to_string(i) + ";";
  wide += "]";
  std::string deep, close;
  for (int i = 0; i < 101; ++i) {
    deep += "g" + std::to_string(i) + " => [";
    close += "];";
  }
  const std::string text =
      "Wide => " + wide + ";\nDeep => [" + deep + "h => 1;" + close + "];\nAfter => [z => 1;];";
  const auto r = runTaskivar(dir, {"-t", "-b", model(text)});
  EXPECT_EQ(r.status, 0);
  const std::string notice = std::string(TASKIVAR_EXE) + ":  More than 100 entries on line ";
  // Once for each association that loses entries.
  EXPECT_EQ(r.err, notice + "2: the rest are not written\n" + notice + "3: the rest are not written\n");
  EXPECT_EQ(count(r.out, "isRecordField('P','S','NIL','NIL','Wide',"), 100u);
  EXPECT_EQ(r.out.find("'f100'"), std::string::npos);
  EXPECT_EQ(count(r.out, "isRecordField('P','S','NIL','NIL','Deep',"), 100u);
  // The innermost field's path (spilled) holds the hundred names the stack kept.
  std::string path = "g0";
  for (int i = 1; i < 100; ++i) path += ".g" + std::to_string(i);
  const std::size_t innermost = r.out.find("'Deep',0,'tmp_model.aadl_");
  ASSERT_NE(innermost, std::string::npos);
  EXPECT_EQ(readFile(dir / r.out.substr(innermost + 10, 17)), path);
  EXPECT_NE(r.out.find("isRecordField('P','S','NIL','NIL','After',0,'z','1',4)."), std::string::npos);
  expectOutputsAgree(dir, r.out);
}

TEST_F(Properties, LongNamesPathsAndFieldsAreSpilledOnceForAFactAndItsTwin) {
  const std::string path = "a." + std::string(300, 'p');
  const std::string field(300, 'f');
  const auto r =
      runTaskivar(dir, {"-t", "-b", model("Short => [" + field + " => \"it's\";] applies to " + path + ";")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The value is spilled when it is complete, the path when it becomes the element, the
  // field path when it is written.
  EXPECT_NE(
      r.out.find(
          "isProperty('NIL','APPLIES TO','P','S','NIL','tmp_model.aadl_01','Short','tmp_model.aadl_00',2)."),
      std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("isPropertyOpt('NIL','APPLIES "
                       "TO','P','S','NIL','tmp_model.aadl_01','SHORT','tmp_model.aadl_00',2)."),
            std::string::npos);
  EXPECT_NE(
      r.out.find(
          "isRecordField('P','S','NIL','tmp_model.aadl_01','Short',0,'tmp_model.aadl_02','\"it''s\"',2)."),
      std::string::npos);
  EXPECT_NE(
      r.out.find(
          "isRecordFieldOpt('P','S','NIL','tmp_model.aadl_01','SHORT',0,'tmp_model.aadl_02','\"IT''S\"',2)."),
      std::string::npos);
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_00"), "[" + field + "=>\"it's\";]");  // quote runs folded
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_01"), path);
  EXPECT_EQ(readFile(dir / "tmp_model.aadl_02"), field);
  EXPECT_FALSE(fs::exists(dir / "tmp_model.aadl_03"));
  expectOutputsAgree(dir, r.out);
}

}  // namespace
}  // namespace taskivar::testing
