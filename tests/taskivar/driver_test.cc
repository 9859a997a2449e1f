// The real program end to end: arguments and inputs from left to right, the messages and
// statuses, "Predicates.sbp", spill files, write failures, and inputs after failed ones.
#include <gtest/gtest.h>

#include "taskivar_test_support.h"

namespace taskivar::testing {
namespace {

// Expected at the head of each input's text facts rather than once per run: in
// TheByteCodeFileHoldsTheLastInputThatParsed the third input brings it again, even though that
// input then fails.
const std::string kVersion =
    "isVersion('AADL-2.2','taskivar2.14','Copyright (c) the brenhold, taskivar and pelvane "
    "authors','13May2021').\n";

// Each test starts from an empty directory in which the program is run, so output files left by
// one test cannot satisfy the checks of another.
class Driver : public ::testing::Test {
 protected:
  fs::path dir = test_support::freshTestDirectory();
  // Returns the bare name, not a path. It serves directly as an argument because the program runs
  // in `dir`, and the names of spill files are derived from it.
  std::string file(const std::string& name, const std::string& text) {
    writeFile(dir / name, text);
    return name;
  }
  // Reads the file as it is now. A later run with -b replaces it, so a test that compares two runs
  // must keep the first result before starting the second.
  std::string byteCode() { return readFile(dir / "Predicates.sbp"); }
};

TEST_F(Driver, WithoutArgumentsTheUsageLineComesFirstThenStandardInputAsText) {
  const auto r = runTaskivar(dir, {}, "package P end P;\n");
  // The usage line goes to standard output, not to standard error, and the run still counts as a
  // success. The facts come as text although no -t was given.
  EXPECT_EQ(r.out, "Usage: taskivar [-tb] aadl_file_name ...\n" + kVersion +
                       "isPackage('P','PUBLIC',1).\n"
                       "isWarning('002','missing keyword: public or private','P',1).\n"
                       "isPackageEnd('P','P',1).\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(fs::exists(dir / "Predicates.sbp"));
}

TEST_F(Driver, OptionsActOnTheFilesNamedAfterThem) {
  const std::string before = file("before.aadl", "system Before end Before;\n");
  const std::string after = file("after.aadl", "system After end After;\n");
  // No output mode is set yet when the first file is reached, so it leaves no facts. The unknown
  // option is reported on standard output and the run goes on with status 0; the lone "-" adds
  // neither output nor an error.
  const auto r = runTaskivar(dir, {before, "-x", "-t", after, "-"});
  EXPECT_EQ(r.out, "Unknown option x\n" + kVersion +
                       "isComponentType('NIL','NIL','After','SYSTEM','NIL',0).\n"
                       "isComponentTypeEnd('NIL','NIL','After','After',1).\n"
                       "isWarning('001','AADL declaration outside a package','',1).\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST_F(Driver, TheByteCodeFileHoldsTheLastInputThatParsed) {
  const std::string first = file("first.aadl", "package First end First;\n");
  const std::string second = file("second.aadl", "package Second end Second;\n");
  const std::string broken = file("broken.aadl", "package Broken public system end Broken;\n");

  // A run over the second file alone gives the reference bytes for the comparison at the end.
  const auto alone = runTaskivar(dir, {"-b", second});
  EXPECT_EQ(alone.status, 0);
  const std::string secondAlone = byteCode();
  // Without this the last check could pass on the file left by the run above.
  fs::remove(dir / "Predicates.sbp");

  const auto r = runTaskivar(dir, {"-t", "-b", first, second, broken});
  // Text facts accumulate over the inputs, and those written before a syntax error stay: the
  // broken package has its opening fact but no isPackageEnd.
  EXPECT_EQ(r.out, runTaskivar(dir, {"-t", first}).out + runTaskivar(dir, {"-t", second}).out +
                       kVersion + "isPackage('Broken','PUBLIC',1).\n");
  EXPECT_EQ(r.err, "  syntax error, on line 1, on input: (token) END #296\n1 syntax error detected\n");
  EXPECT_EQ(r.status, 255);
  // The broken third input neither replaces nor extends the file, and nothing of the first input
  // is left in it.
  EXPECT_EQ(byteCode(), secondAlone);
}

TEST_F(Driver, IllegalCharactersAreCountedButTheParseGoesOn) {
  // A hex escape in C++ takes in all the hex digits that follow it. The space and the semicolon
  // end these two, so each is a single control character.
  const std::string model = file("model.aadl", "package P\x01 end P\x02;\n");
  const auto r = runTaskivar(dir, {"-b", model});
  EXPECT_EQ(r.out, "");
  // Each illegal character gets its own message, and the closing line counts both as syntax
  // errors.
  EXPECT_EQ(r.err, "  Illegal character:\x01: on line 1\n  Illegal character:\x02: on line 1\n"
                   "2 syntax errors detected\n");
  EXPECT_EQ(r.status, 255);
  // The status is 255, yet the byte code is written, because the parse itself reached the end of
  // the input. After a true syntax error, as in the test above, it is not.
  EXPECT_TRUE(fs::exists(dir / "Predicates.sbp"));
}

TEST_F(Driver, InputsThatCannotBeOpenedAreSkippedAndFailTheRun) {
  const std::string good = file("good.aadl", "package P end P;\n");
  // A directory is a name that exists but cannot serve as an input; it must give the same message
  // as a missing file.
  fs::create_directory(dir / "folder.aadl");
  const auto r = runTaskivar(dir, {"-t", "missing.aadl", "folder.aadl", good});
  EXPECT_EQ(r.err, std::string(TASKIVAR_EXE) + ":  Can't open missing.aadl\n" + TASKIVAR_EXE +
                       ":  Can't open folder.aadl\n");
  // The good file comes after both failures and still gives exactly the facts it gives alone; only
  // the status remembers them.
  EXPECT_EQ(r.out, runTaskivar(dir, {"-t", good}).out);
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(runTaskivar(dir, {"missing.aadl"}).status, 255);
}

TEST_F(Driver, AFullStopEndsTheParseSuccessfully) {
  // What follows the full stop would show if it were read: a second package would add facts, and
  // the stray parentheses would be a syntax error.
  const std::string model = file("model.aadl", "package First end First;\n.\npackage Second end Second;\n)))");
  const auto r = runTaskivar(dir, {"-t", "-b", model});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find("Second"), std::string::npos);
  expectOutputsAgree(dir, r.out);
}

TEST_F(Driver, WriteFailuresOfTheByteCodeFileAndOfStandardOutput) {
  const std::string model = file("model.aadl", "package P end P;\n");
  // A directory in the file's place blocks the write even for a user whom permission bits would
  // not stop, such as root in a container.
  fs::create_directory(dir / "Predicates.sbp");
  const auto blocked = runTaskivar(dir, {"-t", "-b", model});
  // The text facts are complete although the byte code could not be written.
  EXPECT_EQ(blocked.out, runTaskivar(dir, {"-t", model}).out);
  EXPECT_EQ(blocked.err, std::string(TASKIVAR_EXE) + ":  Can't write Predicates.sbp\n");
  EXPECT_EQ(blocked.status, 255);
  EXPECT_TRUE(fs::is_directory(dir / "Predicates.sbp"));

  // The redirection needs a shell. Writes to /dev/full fail for lack of space, and exec puts the
  // program in the shell's place, so the status is the program's own.
  test_support::Command full;
  full.program = "sh";
  full.arguments = {"-c", "exec taskivar -t model.aadl > /dev/full"};
  // Found through PATH, the program is started under its bare name, which is why the message below
  // begins with "taskivar:" and not with the full path as in the other tests.
  full.environment["PATH"] = fs::path(TASKIVAR_EXE).parent_path().string() + ":/usr/bin:/bin";
  full.workingDirectory = dir.string();
  const auto r = test_support::runProcess(full);
  EXPECT_EQ(r.err, "taskivar:  Can't write standard output\n");
  EXPECT_EQ(r.status, 255);
}

TEST_F(Driver, AnInputReadFailureEndsTheRunWithStatusTwo) {
  // On Linux this file opens, but reading it from offset 0 fails because nothing is mapped there.
  // The second input does not exist: had the run gone on, a "Can't open" message would follow the
  // scanner's, and the exact comparison would fail.
  const auto r = runTaskivar(dir, {"/proc/self/mem", "never.aadl"});
  EXPECT_EQ(r.err, "input in flex scanner failed\n");
  EXPECT_EQ(r.status, 2);
}

TEST_F(Driver, LongTextsGoToSpillFiles) {
  const std::string name(300, 'n');
  const std::string vesk = " v('" + std::string(300, 'v') + "') ''x ";
  // Folding reduces a whole run of quotes to one, so the three before the o's and the two after
  // them each become a single quote in the file.
  const std::string other = " o'''" + std::string(300, 'o') + "'' ";
  const std::string comment(300, 'c');
  const std::string model = file("long.aadl", "package P\n  with " + name + ", " + std::string(255, 'k') +
                                                   ";\n  annex vesk {**" + vesk + "**};\n  -- " + comment +
                                                   "\n  annex foo {**" + other + "**};\nend P;\n");
  const auto r = runTaskivar(dir, {"-t", "-b", model});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("isImportDeclaration('P','PUBLIC','tmp_long.aadl_00',2)."), std::string::npos);
  EXPECT_NE(r.out.find("isImportDeclaration('P','PUBLIC','" + std::string(255, 'k') + "',2)."),
            std::string::npos);
  EXPECT_NE(r.out.find("isAnnex('P','NIL','NIL','unnamed_A1','VESK','tmp_long.aadl_01',3)."), std::string::npos);
  EXPECT_NE(r.out.find("isAnnex('P','NIL','NIL','unnamed_A2','annex foo ','tmp_long.aadl_02',5)."),
            std::string::npos);
  EXPECT_NE(r.out.find("isAnnexComment('P','NIL','NIL','unnamed_A2','tmp_long.aadl_03',5)."), std::string::npos);
  EXPECT_EQ(readFile(dir / "tmp_long.aadl_00"), name);
  EXPECT_EQ(readFile(dir / "tmp_long.aadl_01"), vesk);                                 // verbatim
  EXPECT_EQ(readFile(dir / "tmp_long.aadl_02"), " o'" + std::string(300, 'o') + "' ");  // folded
  EXPECT_EQ(readFile(dir / "tmp_long.aadl_03"), comment);
  expectOutputsAgree(dir, r.out);
}

TEST_F(Driver, ASpillNameTakesTheQuotesOfTheInputsName) {
  const std::string model = file("it's.aadl", "package P\n  annex foo {** " + std::string(300, 'x') + " **};\nend P;\n");
  const auto r = runTaskivar(dir, {"-t", "-b", model});
  EXPECT_EQ(r.status, 0);
  // The quote is doubled only inside the quoted atom; the file on disk has a single one.
  EXPECT_NE(r.out.find("'tmp_it''s.aadl_00'"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "tmp_it's.aadl_00"));
  expectOutputsAgree(dir, r.out);
}

TEST_F(Driver, ASpillFileThatCannotBeWrittenFailsTheRun) {
  fs::create_directory(dir / "tmp_model.aadl_00");
  const std::string model = file("model.aadl", "package P\n  with " + std::string(300, 'n') + ";\nend P;\n");
  const auto r = runTaskivar(dir, {"-t", model});
  // The fact still refers to the file that could not be written, so only the message and the
  // status tell of the loss.
  EXPECT_NE(r.out.find("'tmp_model.aadl_00'"), std::string::npos);
  EXPECT_EQ(r.err, std::string(TASKIVAR_EXE) + ":  Can't write tmp_model.aadl_00\n");
  EXPECT_EQ(r.status, 255);
}

// Whatever a failed parse left behind (read-ahead, open annex, pending comment, slots,
// accumulated names), the next input gives the facts it gives alone.
TEST_F(Driver, AnInputAfterAFailedOneGivesTheFactsItGivesAlone) {
  // The comment and the annex in this model are there to react to leftovers: a comment or annex
  // still open from the failed input would alter its facts.
  const std::string good = file("good.aadl",
                                "-- good\npackage Good public\n  system S\n    annex foo {** x **};\n  end S;\nend Good;\n");
  // Each text breaks off in a different state: inside an annex, after "::", between an annex name
  // and its text, with a comment pending, inside nested property values, and inside a component
  // binding.
  const std::string failures[] = {
      file("open_annex.aadl", "package Q public\n  system T\n  -- dangling\n  annex vesk {** never closed\n"),
      file("open_name.aadl", "package Q public with A::B::\n"),
      file("selector.aadl", "package Q public system T annex vesk -- c\n"),
      file("comment.aadl", "system T features none; -- pending\n end"),
      file("open_value.aadl",
           "package Q public system T extends U features\n  a : refined to in data port {X => [a => (1, [b =>"),
      file("open_binding.aadl", "package Q public system implementation T.I (p => process P (q => data"),
  };
  const auto alone = runTaskivar(dir, {"-t", "-b", good});
  ASSERT_EQ(alone.status, 0);
  const std::string byteCodeAlone = byteCode();
  for (const std::string& failed : failures) {
    SCOPED_TRACE(failed);
    // Otherwise the byte code of the previous round could pass for that of this one.
    fs::remove(dir / "Predicates.sbp");
    const auto failedAlone = runTaskivar(dir, {"-t", failed});
    const auto r = runTaskivar(dir, {"-t", "-b", failed, good});
    // The failed input keeps the facts written before its error, and the good one adds its own
    // unchanged. The status stays 255 although the last input succeeded.
    EXPECT_EQ(r.out, failedAlone.out + alone.out);
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(byteCode(), byteCodeAlone);
  }
}

}  // namespace
}  // namespace taskivar::testing
