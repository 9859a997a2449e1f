// The run of the real brenhold binary: reports, split package files and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "aadl/transformation/to_prolog.h"
#include "support/fact_check.h"
#include "support/parsing.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using test_support::ProcessResult;

namespace {

// Each test lays out input files in a fresh directory, runs the built program there and checks the
// messages, the exit status and the files left behind. `brenhold` starts the process, `stdoutOf`
// hides the varying run time, and `filesBelow` lists what the run produced. Expected fact files
// come from a golden file or from `factsOf`, which makes the same export inside the test process.
// The inputs below this path are read as bytes, because package files must reproduce their source
// exactly.
const fs::path kRunData = fs::path(BRENHOLD_TEST_DATA) / "cli" / "run";

// Binary mode matters here, as several tests compare CRLF line ends or a byte order mark. A
// missing file reads as an empty string.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parent directories are created as needed and an existing file is replaced. The stream closes at
// the end of its statement, so a program started afterwards sees the whole text.
void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

ProcessResult brenhold(const fs::path& directory, std::vector<std::string> arguments) {
  test_support::Command command;
  command.program = BRENHOLD_EXE;
  command.arguments = std::move(arguments);
  // Both variables are removed because they change what the program does: an inherited completion
  // variable would make it print a shell script instead of running on the input.
  command.environment = {{"COLUMNS", std::nullopt}, {"_BRENHOLD_COMPLETE", std::nullopt}};
  command.workingDirectory = directory.string();
  return test_support::runProcess(command);
}

/// Stdout with the number of the timing line replaced by N.
std::string stdoutOf(const ProcessResult& r) {
  std::string text = r.out;
  const std::string marker = "brenhold took ";
  std::size_t at = text.find(marker);
  // Text without a timing line is returned unchanged, so a run that ends early can't gain one
  // here.
  if (at != std::string::npos) {
    std::size_t end = at + marker.size();
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // The length is what lies between the marker and `end`: for "brenhold took 37 ms." at position
    // 0, `end` is 16 and the marker has 14 characters, so two digits are replaced.
    text.replace(at + marker.size(), end - at - marker.size(), "N");
  }
  return text;
}

// Package names are shown in lower case, and `::` becomes `-` in the file name, so `Nav::Sensors`
// goes to `nav-sensors.aadl`. The files themselves keep the original spelling, since their text is
// cut straight from the source.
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
  // 17 is the length of "end Nav::Sensors;", so the first file runs from the start of the source
  // through that semicolon.
  EXPECT_EQ(first, source.substr(0, source.find("end Nav::Sensors;") + 17));
  // The second file starts directly behind "end Extra;", which has 10 characters, and ends with
  // the 12 characters of "end Display;". Whatever lies between two units therefore belongs to the
  // later one.
  const std::size_t afterSet = source.find("end Extra;") + 10;
  EXPECT_EQ(second, source.substr(afterSet, source.find("end Display;") + 12 - afterSet));
  // This also guards the input file: if its line ends were converted to LF, the comparisons above
  // would still hold but the CRLF case would no longer be tested.
  EXPECT_EQ(second.substr(0, 2), "\r\n");
}

TEST(RunTest, OutputsGoToTheOutputDirectoryUnderTheInputName) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "dir" / "m.aadl", "package P end P;");
  writeFile(dir / "model", "package Q end Q;");
  fs::create_directories(dir / "out");

  // The directory of the input plays no part in the output path: `dir/m.aadl` writes to `m/p.aadl`
  // below the working directory, not below `dir`.
  ProcessResult sub = brenhold(dir, {"-s", "dir/m.aadl"});
  EXPECT_EQ(sub.status, 0);
  EXPECT_TRUE(fs::exists(dir / "m" / "p.aadl"));

  ProcessResult other = brenhold(dir, {"-s", "-o", "out", "dir/m.aadl"});
  // The message shows the path relative to the output directory, so `out` doesn't appear in it
  // although the file is written there.
  EXPECT_NE(stdoutOf(other).find("- Writing package 'p' to 'm/p.aadl'\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "out" / "m" / "p.aadl"));

  // Without an extension the unit id is empty: the package directory is the output itself.
  ProcessResult bare = brenhold(dir, {"-s", "model"});
  EXPECT_EQ(bare.status, 0);
  // The leading slash is what remains of the usual "unit id/file name" when the id is empty. The
  // file still lands in the working directory, as the next check shows.
  EXPECT_NE(stdoutOf(bare).find("- Writing package 'q' to '/q.aadl'\n"), std::string::npos);
  EXPECT_EQ(readFile(dir / "q.aadl"), "package Q end Q;");

  // An empty output directory must not cut the shown path.
  ProcessResult empty = brenhold(dir, {"-s", "-o", "", "dir/m.aadl"});
  EXPECT_NE(stdoutOf(empty).find("- Writing package 'p' to 'm/p.aadl'\n"), std::string::npos);
}

TEST(RunTest, UnwritableOutputIsReportedAfterTheMessages) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "m.aadl", "package P end P;");
  // Neither `missing` nor `deeper` exists, so creating the package directory fails and then so
  // does writing the file. Both failures are reported, in that order.
  ProcessResult r = brenhold(dir, {"-s", "-o", "missing/deeper", "m.aadl"});
  EXPECT_EQ(r.status, 1);
  // Standard output reads just as it does after a successful split, "Done splitting." included;
  // the failure is visible in standard error and the status.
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
  // `P` and `p` both give the file name `p.aadl`. The collision is a warning and the status stays
  // 0, but the first package's text is lost.
  writeFile(dir / "m.aadl", "package P end P;\npackage p end p;");
  ProcessResult r = brenhold(dir, {"-s", "m.aadl"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Warning: package 'p' goes to the file './m/p.aadl' of an earlier package; the later text replaces "
            "the earlier one\n");
  // The kept text begins with the line break because a package's text starts right after the
  // semicolon of the one before.
  EXPECT_EQ(readFile(dir / "m" / "p.aadl"), "\npackage p end p;");
}

TEST(RunTest, AFailedParseListsItsErrors) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "m.aadl", "garbage here\n");
  ProcessResult r = brenhold(dir, {"-s", "m.aadl"});
  EXPECT_EQ(r.status, 1);
  // These errors go to standard output, followed by the failure message and no timing line, so
  // `r.out` can be compared without masking. The split requested with `-s` isn't begun.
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
  // The three bytes of the mark stay at the front of the package's text, while the line break
  // after the final semicolon belongs to no package and is dropped.
  EXPECT_EQ(readFile(dir / "m" / "p.aadl"), "\xEF\xBB\xBFpackage P end P;");
}

TEST(RunTest, APropertySetAloneSplitsNothing) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "ps.aadl", "property set PS is\nend PS;\n");
  ProcessResult r = brenhold(dir, {"-s", "ps.aadl"});
  EXPECT_EQ(r.status, 0);
  // The opening and closing lines of the split are printed even when there is no package to list
  // between them.
  EXPECT_EQ(stdoutOf(r),
            "AADL source successfully parsed.\nSplitting 'ps.aadl' packages:\nDone splitting.\nbrenhold took N ms.\n");
}

/// Every file below `dir`, as paths relative to it, sorted.
std::vector<std::string> filesBelow(const fs::path& dir) {
  std::vector<std::string> files;
  // Directories are left out, so an empty directory or one standing in the place of a file has to
  // be checked separately.
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), dir).string());
  // The iterator's order is unspecified. Expected lists must follow byte order: "avionics.pro"
  // comes before "avionics/avionics-nav.aadl" because `.` sorts before `/`.
  std::sort(files.begin(), files.end());
  return files;
}

/// The fact file the export makes of `source`, as the golden tests see it.
std::string factsOf(const std::string& source) {
  const auto parsed = test_support::parseText(source);
  // The version and date must be the ones the program passes to its own export, otherwise
  // comparisons with its files fail.
  return aadl::transformation::toProlog(*parsed->spec(), "brenhold-1.0.0", "12th of may 2021").prolog();
}

TEST(RunTest, TheExampleOfTheReadme) {
  // scripts/setup.sh example runs this line and lists the files it wrote.
  const fs::path dir = test_support::freshTestDirectory();
  const fs::path example = fs::path(BRENHOLD_SOURCE_DIR) / "examples" / "avionics.aadl";
  // The output directory is given as an absolute path. It therefore appears in full in the message
  // about the fact file, while the package messages stay relative to it.
  ProcessResult r = brenhold(dir, {"-s", "-p", "-o", dir.string(), example.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(stdoutOf(r),
            "AADL source successfully parsed.\n"
            "Splitting 'avionics.aadl' packages:\n"
            "- Writing package 'avionics::nav' to 'avionics/avionics-nav.aadl'\n"
            "- Writing package 'avionics::display' to 'avionics/avionics-display.aadl'\n"
            "Done splitting.\n"
            "Generating Prolog statements for 'avionics.aadl':\n"
            "- Writing prolog to '" + (dir / "avionics.pro").string() + "'\n"
            "Done writing prolog.\n"
            "brenhold took N ms.\n");
  EXPECT_EQ(filesBelow(dir), (std::vector<std::string>{"avionics.pro", "avionics/avionics-display.aadl",
                                                       "avionics/avionics-nav.aadl"}));
  // The streamed file holds the very text of the model.
  EXPECT_EQ(readFile(dir / "avionics.pro"), factsOf(readFile(example)));
  // The comparison above shows that two exports agree; this check looks at the written file
  // independently of `factsOf`.
  const ProcessResult check = test_support::checkFactFile(dir / "avionics.pro");
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.err, "");
}

TEST(RunTest, TheFactFileIsNamedAfterTheInput) {
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "dir" / "m.aadl", "package P end P;");
  writeFile(dir / "model", "package Q end Q;");
  // The older file shows that a run replaces the whole content: any remainder of it would break
  // the comparison with `factsOf` below.
  writeFile(dir / "m.pro", "an earlier fact file\n");

  ProcessResult sub = brenhold(dir, {"-p", "dir/m.aadl"});
  EXPECT_EQ(sub.status, 0);
  EXPECT_EQ(stdoutOf(sub),
            "AADL source successfully parsed.\n"
            "Generating Prolog statements for 'm.aadl':\n"
            "- Writing prolog to './m.pro'\n"
            "Done writing prolog.\n"
            "brenhold took N ms.\n");
  EXPECT_EQ(readFile(dir / "m.pro"), factsOf("package P end P;"));
  // As with package files, the fact file goes to the working directory and not beside the input.
  EXPECT_FALSE(fs::exists(dir / "dir" / "m.pro"));

  // Without an extension the unit id is empty: the file is ".pro".
  ProcessResult bare = brenhold(dir, {"-p", "model"});
  EXPECT_EQ(bare.status, 0);
  EXPECT_NE(stdoutOf(bare).find("- Writing prolog to './.pro'\n"), std::string::npos);
  EXPECT_EQ(readFile(dir / ".pro"), factsOf("package Q end Q;"));
  // The full list also shows that the two runs left nothing else behind.
  EXPECT_EQ(filesBelow(dir), (std::vector<std::string>{".pro", "dir/m.aadl", "m.pro", "model"}));
}

TEST(RunTest, VeskAnnexes) {
  // A broken Vesk subclause is reported and kept as text; the rest of the model and the fact
  // file are written. Parsed Vesk annexes give their exact text, here with CRLF line ends.
  const fs::path dir = test_support::freshTestDirectory();
  const fs::path data(BRENHOLD_TEST_DATA);
  writeFile(dir / "broken.aadl", readFile(data / "vesk" / "broken.aadl"));
  // Copying through the binary helpers keeps the CRLF line ends that this case depends on.
  writeFile(dir / "vesk_crlf.aadl", readFile(data / "transformation" / "vesk_crlf.aadl"));

  ProcessResult broken = brenhold(dir, {"-p", "broken.aadl"});
  // Severe problems inside an annex don't change the exit status; they are visible on standard
  // error alone.
  EXPECT_EQ(broken.status, 0);
  EXPECT_EQ(broken.err,
            "Problems found while parsing 'broken.aadl':\n"
            "- [Severe] [7,15] Expecting numeral, atom, variable or structure at line 7, column 15 but is '-1)'\n"
            "- [Severe] [17,5] Expecting identifier at line 17, column 5 but is 'Bad :- good.'\n");
  EXPECT_TRUE(fs::exists(dir / "broken.pro"));

  ProcessResult parsed = brenhold(dir, {"-p", "vesk_crlf.aadl"});
  EXPECT_EQ(parsed.status, 0);
  EXPECT_EQ(parsed.err,
            "Problems found while parsing 'vesk_crlf.aadl':\n"
            "- [Severe] [21,26] Expecting numeral, atom, variable or structure at line 21, column 26 but is 'EOF'\n");
  // Both sides are read as bytes, so a changed line end inside the annex text would be noticed.
  EXPECT_EQ(readFile(dir / "vesk_crlf.pro"), readFile(data / "transformation" / "vesk_crlf.pro"));
}

TEST(RunTest, AFactFileThatCannotBeWrittenIsReported) {
  // The run does not claim the file was written: no "Done writing prolog.", the reason on
  // standard error, status 1 after the timing line.
  const fs::path dir = test_support::freshTestDirectory();
  writeFile(dir / "m.aadl", "package P end P;");
  // CI runs as root, so the failures come from the file system's shape, not from modes.
  fs::create_directory(dir / "m.pro");
  struct Case {
    std::vector<std::string> arguments;
    std::string path;
    std::string reason;
  };
  // Each case blocks the write in its own way: the output directory doesn't exist, the target
  // `m.pro` is itself a directory, or the output "directory" is the regular file `m.aadl`. The
  // reasons are the system's own error texts.
  const Case cases[] = {
      {{"-p", "-o", "missing", "m.aadl"}, "missing/m.pro", "No such file or directory"},
      {{"-p", "m.aadl"}, "./m.pro", "Is a directory"},
      {{"-p", "-o", "m.aadl", "m.aadl"}, "m.aadl/m.pro", "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ProcessResult r = brenhold(dir, c.arguments);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(stdoutOf(r),
              "AADL source successfully parsed.\n"
              "Generating Prolog statements for 'm.aadl':\n"
              "- Writing prolog to '" + c.path + "'\n"
              "brenhold took N ms.\n");
    EXPECT_EQ(r.err, "Can't write the fact file '" + c.path + "': " + c.reason + "\n");
    // Nothing else was left behind: no temporary file, the directory in the way unchanged.
    EXPECT_EQ(filesBelow(dir), std::vector<std::string>{"m.aadl"});
    EXPECT_TRUE(fs::is_directory(dir / "m.pro"));
  }

  // The package files written before still count as written; only the fact file failed.
  fs::create_directory(dir / "out");
  fs::create_directory(dir / "out" / "m.pro");
  // The split runs first and succeeds, creating `out/m`; the export then meets the directory
  // `out/m.pro`. One failed step is enough for status 1.
  ProcessResult both = brenhold(dir, {"-s", "-p", "-o", "out", "m.aadl"});
  EXPECT_EQ(both.status, 1);
  EXPECT_EQ(stdoutOf(both),
            "AADL source successfully parsed.\n"
            "Splitting 'm.aadl' packages:\n"
            "- Writing package 'p' to 'm/p.aadl'\n"
            "Done splitting.\n"
            "Generating Prolog statements for 'm.aadl':\n"
            "- Writing prolog to 'out/m.pro'\n"
            "brenhold took N ms.\n");
  EXPECT_EQ(both.err, "Can't write the fact file 'out/m.pro': Is a directory\n");
  EXPECT_EQ(readFile(dir / "out" / "m" / "p.aadl"), "package P end P;");
}

TEST(RunTest, AnEmptyOutputDirectoryIsTheCurrentDirectory) {
  // With an input name without a dot the package directory text is empty too: the package
  // files go beside the fact file ".pro" in the current directory, and nothing failed.
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
    std::vector<std::string> files;
  };
  const std::string parsed = "AADL source successfully parsed.\n";
  const std::string timing = "brenhold took N ms.\n";
  // With an empty output directory the paths are shown as plain `q.aadl` and `.pro`, whereas
  // without `-o` the same input gives `/q.aadl` and `./.pro`. The second case reads `dir/model`
  // and still writes to the current directory.
  const Case cases[] = {
      {{"-s", "-p", "--output=", "model"},
       parsed + "Splitting 'model' packages:\n- Writing package 'q' to 'q.aadl'\n"
                "- Writing package 'r::s' to 'r-s.aadl'\nDone splitting.\n"
                "Generating Prolog statements for 'model':\n- Writing prolog to '.pro'\nDone writing prolog.\n" +
           timing,
       {".pro", "dir/model", "model", "q.aadl", "r-s.aadl"}},
      {{"-s", "-o", "", "dir/model"},
       parsed + "Splitting 'model' packages:\n- Writing package 'q' to 'q.aadl'\n"
                "- Writing package 'r::s' to 'r-s.aadl'\nDone splitting.\n" +
           timing,
       {"dir/model", "model", "q.aadl", "r-s.aadl"}},
      {{"-p", "--output=", "model"},
       parsed + "Generating Prolog statements for 'model':\n- Writing prolog to '.pro'\nDone writing prolog.\n" +
           timing,
       {".pro", "dir/model", "model"}},
  };
  const std::string source = "package Q end Q;\npackage R::S end R::S;\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    // A directory per case keeps the files of one case out of the list expected by the next.
    const fs::path dir = test_support::freshTestDirectory();
    writeFile(dir / "model", source);
    writeFile(dir / "dir" / "model", source);
    ProcessResult r = brenhold(dir, c.arguments);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(stdoutOf(r), c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(filesBelow(dir), c.files);
    // The last case exports facts without splitting, so this file isn't always there. A file
    // missing by mistake has already failed the list check above.
    if (fs::exists(dir / "q.aadl")) {
      EXPECT_EQ(readFile(dir / "q.aadl"), "package Q end Q;");
    }
    if (fs::exists(dir / ".pro")) {
      EXPECT_EQ(readFile(dir / ".pro"), factsOf(source));
    }
  }
}

TEST(RunTest, AWhileActionEndsTheRunWithoutAFactFile) {
  // The export fails at the while action and nothing below main catches it: no fact file, no
  // further line, an earlier fact file left as it was and no temporary left behind.
  const fs::path dir = test_support::freshTestDirectory();
  // The mix of CRLF and LF would reveal a rewrite that merely converted the line ends.
  const std::string earlier = "an earlier fact file\r\nkept 'byte' for byte\n";
  for (const std::string name : {"while_top", "while_branch"}) {
    SCOPED_TRACE(name);
    writeFile(dir / (name + ".aadl"), readFile(kRunData / (name + ".aadl")));
    // The run without an earlier file comes first and shows that none is created; the second run
    // shows that an existing one survives.
    for (const bool withEarlier : {false, true}) {
      if (withEarlier) writeFile(dir / (name + ".pro"), earlier);
      ProcessResult r = brenhold(dir, {"-p", name + ".aadl"});
      EXPECT_EQ(r.status, 1);
      // The text is compared without masking because the run stops before its timing line.
      EXPECT_EQ(r.out, "AADL source successfully parsed.\nGenerating Prolog statements for '" + name + ".aadl':\n");
      EXPECT_EQ(r.err, "brenhold: An operation is not implemented: while action\n");
      if (withEarlier) {
        EXPECT_EQ(readFile(dir / (name + ".pro")), earlier);
        // Removing the earlier file lets the check below expect the same list in both rounds, with
        // the input as the sole file.
        fs::remove(dir / (name + ".pro"));
      }
      EXPECT_EQ(filesBelow(dir), (std::vector<std::string>{name + ".aadl"}));
    }
    // Both inputs use the same directory, so the first must be gone before the second one's files
    // are listed.
    fs::remove(dir / (name + ".aadl"));
  }
}

}  // namespace
