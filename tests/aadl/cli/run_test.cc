// The run of the real brenhold binary: reports, split package files and exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::ProcessResult;

namespace {

const fs::path kRunData = fs::path(BRENHOLD_TEST_DATA) / "cli" / "run";

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

ProcessResult brenhold(const fs::path& directory, std::vector<std::string> arguments) {
  test_support::Command command;
  command.program = BRENHOLD_EXE;
  command.arguments = std::move(arguments);
  command.environment = {{"COLUMNS", std::nullopt}, {"_BRENHOLD_COMPLETE", std::nullopt}};
  command.workingDirectory = directory.string();
  return test_support::runProcess(command);
}

/// Stdout with the number of the timing line replaced by N.
std::string stdoutOf(const ProcessResult& r) {
  std::string text = r.out;
  const std::string marker = "brenhold took ";
  std::size_t at = text.find(marker);
  if (at != std::string::npos) {
    std::size_t end = at + marker.size();
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    text.replace(at + marker.size(), end - at - marker.size(), "N");
  }
  return text;
}

TEST(RunTest, SplitWritesTheExactSourceOfEachPackage) {
  const fs::path dir = test_support::freshTestDirectory();
  const std::string source = readFile(kRunData / "two_packages.aadl");
  writeFile(dir / "two_packages.aadl", source);

  ProcessResult r = brenhold(dir, {"-s", "two_packages.aadl"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(stdoutOf(r),
            "AADL source successfully parsed.\n"
            "Splitting 'two_packages.aadl' packages:\n"
            "- Writing package 'nav::sensors' to 'two_packages/nav-sensors.aadl'\n"
            "- Writing package 'display' to 'two_packages/display.aadl'\n"
            "Done splitting.\n"
            "brenhold took N ms.\n");
  EXPECT_EQ(r.err, "");
  const std::string first = readFile(dir / "two_packages" / "nav-sensors.aadl");
  const std::string second = readFile(dir / "two_packages" / "display.aadl");
  EXPECT_EQ(first, source.substr(0, source.find("end Nav::Sensors;") + 17));
  const std::size_t afterSet = source.find("end Extra;") + 10;
  EXPECT_EQ(second, source.substr(afterSet, source.find("end Display;") + 12 - afterSet));
  EXPECT_EQ(second.substr(0, 2), "\r\n");
}

TEST(RunTest, OutputsGoToTheOutputDirectoryUnderTheInputName) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "dir" / "m.aadl", "package P end P;");
  writeFile(dir / "model", "package Q end Q;");
  fs::create_directories(dir / "out");

  ProcessResult sub = brenhold(dir, {"-s", "dir/m.aadl"});
  EXPECT_EQ(sub.status, 0);
  EXPECT_TRUE(fs::exists(dir / "m" / "p.aadl"));

  ProcessResult other = brenhold(dir, {"-s", "-o", "out", "dir/m.aadl"});
  EXPECT_NE(stdoutOf(other).find("- Writing package 'p' to 'm/p.aadl'\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "out" / "m" / "p.aadl"));

  // Without an extension the unit id is empty: the package directory is the output itself.
  ProcessResult bare = brenhold(dir, {"-s", "model"});
  EXPECT_EQ(bare.status, 0);
  EXPECT_NE(stdoutOf(bare).find("- Writing package 'q' to '/q.aadl'\n"), std::string::npos);
  EXPECT_EQ(readFile(dir / "q.aadl"), "package Q end Q;");

  // An empty output directory must not cut the shown path.
  ProcessResult empty = brenhold(dir, {"-s", "-o", "", "dir/m.aadl"});
  EXPECT_NE(stdoutOf(empty).find("- Writing package 'p' to 'm/p.aadl'\n"), std::string::npos);
}

TEST(RunTest, UnwritableOutputIsReportedAfterTheMessages) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "m.aadl", "package P end P;");
  ProcessResult r = brenhold(dir, {"-s", "-o", "missing/deeper", "m.aadl"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(stdoutOf(r),
            "AADL source successfully parsed.\n"
            "Splitting 'm.aadl' packages:\n"
            "- Writing package 'p' to 'm/p.aadl'\n"
            "Done splitting.\n"
            "brenhold took N ms.\n");
  EXPECT_EQ(r.err,
            "Can't create the package directory 'missing/deeper/m'\n"
            "Can't write the package file 'missing/deeper/m/p.aadl'\n");
}

TEST(RunTest, PackagesThatShareAFileName) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "m.aadl", "package P end P;\npackage p end p;");
  ProcessResult r = brenhold(dir, {"-s", "m.aadl"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Warning: package 'p' goes to the file './m/p.aadl' of an earlier package; the later text replaces "
            "the earlier one\n");
  EXPECT_EQ(readFile(dir / "m" / "p.aadl"), "\npackage p end p;");
}

TEST(RunTest, AFailedParseListsItsErrors) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "m.aadl", "garbage here\n");
  ProcessResult r = brenhold(dir, {"-s", "m.aadl"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "Errors:\n"
            "- [Severe] [1,1] Expecting package at line 1, column 1 but is 'garbage here'\n"
            "Can't parse AADL source.\n");
  EXPECT_FALSE(fs::exists(dir / "m"));
}

TEST(RunTest, ErrorsOfASuccessfulParseGoToStandardError) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "m.aadl", "package P\npublic\n  system S\n  end S\nend Q;\n");
  ProcessResult r = brenhold(dir, {"m.aadl"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(stdoutOf(r), "AADL source successfully parsed.\nbrenhold took N ms.\n");
  EXPECT_EQ(r.err,
            "Problems found while parsing 'm.aadl':\n"
            "- [Severe] [5,1] Missing ; before line 5\n"
            "- [Warning] [5,5] Name isn't p\n");
}

TEST(RunTest, AByteOrderMarkIsKeptAsLeadingSpace) {
  const fs::path dir = test_support::freshTestDirectory();
  const std::string source = "\xEF\xBB\xBFpackage P end P;\n";
  writeFile(dir / "m.aadl", source);
  ProcessResult r = brenhold(dir, {"-s", "m.aadl"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(readFile(dir / "m" / "p.aadl"), "\xEF\xBB\xBFpackage P end P;");
}

TEST(RunTest, APropertySetAloneSplitsNothing) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "ps.aadl", "property set PS is\nend PS;\n");
  ProcessResult r = brenhold(dir, {"-s", "ps.aadl"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(stdoutOf(r),
            "AADL source successfully parsed.\nSplitting 'ps.aadl' packages:\nDone splitting.\nbrenhold took N ms.\n");
}

}  // namespace
