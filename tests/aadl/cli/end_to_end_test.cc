// The real brenhold binary: what it prints on each stream and its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "aadl/cli/expected_texts.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using cli_texts::usageError;
using test_support::ProcessResult;

namespace {

// These tests start the built program as a child process and compare its standard output, standard
// error and exit status with complete expected texts. `brenhold` builds the command with a
// controlled environment, and `expectResult` checks the captured result after hiding the one
// number that varies between runs. The completion tests compare the printed scripts with golden
// files under this directory, and then load the bash script into a real bash to see what it
// offers.
const fs::path kData = fs::path(BRENHOLD_TEST_DATA) / "cli";

/// Runs brenhold with `arguments` in `directory`. COLUMNS and the completion variable are
/// removed from the inherited environment unless `environment` sets them.
ProcessResult brenhold(std::vector<std::string> arguments,
                       std::map<std::string, std::optional<std::string>> environment = {},
                       const fs::path& directory = {}) {
  test_support::Command command;
  command.program = BRENHOLD_EXE;
  command.arguments = std::move(arguments);
  command.environment = {{"COLUMNS", std::nullopt}, {"_BRENHOLD_COMPLETE", std::nullopt}};
  // The caller's entries are applied after the defaults, so {"COLUMNS", "40"} overwrites the
  // removal set above, while a variable the caller doesn't name stays removed.
  for (auto& [name, value] : environment) command.environment[name] = value;
  command.workingDirectory = directory.string();
  return test_support::runProcess(command);
}

// Binary mode keeps carriage returns as they are. A file that can't be opened gives an empty
// string, so a missing golden file shows up as a text mismatch.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The timing line with its number replaced by N, so that whole texts can be compared.
std::string withoutMilliseconds(std::string text) {
  const std::string marker = "brenhold took ";
  // The next search starts one character after the last match, so the loop ends even when nothing
  // was replaced.
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + 1)) {
    const std::size_t digits = at + marker.size();
    std::size_t end = digits;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // With "brenhold took 12 ms." the digits span two characters and become "N". A marker with no
    // digits behind it is left alone, so a missing number still fails the comparison.
    if (end > digits) text.replace(digits, end - digits, "N");
  }
  return text;
}

// The tables fill this by position, as status, standard output, standard error; swapping `out` and
// `err` would compile and silently exchange the streams.
struct Expected {
  int status;
  std::string out, err;
};

// The EXPECT checks don't stop the test, so a failing run reports its status and both streams
// together. Time-out and signal are checked separately so that a hang or crash isn't mistaken for
// a wrong exit status. The number is masked on standard output alone.
void expectResult(const ProcessResult& result, const Expected& expected) {
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, expected.status);
  EXPECT_EQ(withoutMilliseconds(result.out), expected.out);
  EXPECT_EQ(result.err, expected.err);
}

struct LineCase {
  std::vector<std::string> arguments;
  std::map<std::string, std::optional<std::string>> environment;
  Expected expected;
};

// The name opens with an apostrophe and closes with a backtick, exactly as the program prints it.
std::string missingInput(const std::string& input) {
  return "Input file '" + input + "` doesn't exist, can't parse source.\n";
}

// Usage errors go to standard error with nothing on standard output, but a missing input is
// reported on standard output. Both end with status 1. Help is printed with status 0 when asked
// for and with status 1 when the command line is empty.
TEST(EndToEndTest, CommandLinesOfTheUser) {
  const std::string help78(cli_texts::kHelp78);
  const std::string narrowest(cli_texts::kHelpNarrowest);
  const std::vector<LineCase> cases = {
      {{}, {}, {1, help78, ""}},
      {{"-h"}, {}, {0, help78, ""}},
      {{"--help", "m.aadl", "extra"}, {}, {0, help78, ""}},
      {{"-v"}, {}, {0, std::string(cli_texts::kVersion), ""}},
      {{"--outptu", "x", "m.aadl"},
       {},
       {1, "", usageError("no such option: \"--outptu\". Did you mean \"--output\"?")}},
      {{"m.aadl", "-o"}, {}, {1, "", usageError("option -o requires a value")}},
      {{"--prolog=yes", "m.aadl"},
       {},
       {1, "", usageError("option --prolog does not take a value")}},
      {{"@missing"}, {}, {1, "", usageError("missing not found")}},
      {{"a.aadl", "b.aadl"}, {}, {1, "", usageError("Got unexpected extra argument (b.aadl)")}},
      {{"a", "b", "c", "d"}, {}, {1, "", usageError("Got unexpected extra arguments (b c d)")}},
      {{"-p"}, {}, {1, "", usageError("Missing argument \"INPUT\"")}},
      // Accepted lines reach the run, which reports the missing input.
      {{"--", "-s"}, {}, {1, missingInput("-s"), ""}},
      {{"-sp", "none.aadl"}, {}, {1, missingInput("none.aadl"), ""}},
      {{"-o", "out", "-s", "-p", "none.aadl"}, {}, {1, missingInput("none.aadl"), ""}},
      {{}, {{"COLUMNS", "40"}}, {1, std::string(cli_texts::kHelp40), ""}},
      {{}, {{"COLUMNS", "0"}}, {1, narrowest, ""}},
      {{}, {{"COLUMNS", "-5"}}, {1, narrowest, ""}},
      {{}, {{"COLUMNS", "abc"}}, {1, help78, ""}},
      {{"--bogus"},
       {{"COLUMNS", "0"}},
       {1, "",
        "Usage: brenhold\n       [OPTIONS]\n       INPUT\n\n"
        "Error: no such option: \"--bogus\"\n"}},
  };
  // The cases share one directory and put no files in it, which is why names such as `none.aadl`,
  // `missing` and `-s` can't be found there.
  const fs::path directory = test_support::freshTestDirectory();
  for (const LineCase& c : cases) {
    std::string line;
    for (const auto& [name, value] : c.environment) line += name + "=" + value.value_or("") + " ";
    // Brackets keep the arguments apart in the trace and make an empty one visible: `COLUMNS=40
    // [-s][m.aadl]`.
    for (const std::string& a : c.arguments) line += "[" + a + "]";
    SCOPED_TRACE(line);
    expectResult(brenhold(c.arguments, c.environment, directory), c.expected);
  }
}

TEST(EndToEndTest, ArgumentFilesAreReadFromTheWorkingDirectory) {
  const fs::path directory = test_support::freshTestDirectory();
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // program starts. It holds one argument per line.
  std::ofstream(directory / "args.txt") << "-p\nnone.aadl\n";

  const ProcessResult fromFile = brenhold({"@args.txt"}, {}, directory);
  expectResult(fromFile, {1, missingInput("none.aadl"), ""});
  const ProcessResult direct = brenhold({"-p", "none.aadl"}, {}, directory);
  EXPECT_EQ(fromFile.out, direct.out);
  EXPECT_EQ(fromFile.status, direct.status);

  // A file that names itself is read once; its "@self.args" is then the input.
  expectResult(brenhold({"@self.args"}, {}, kData), {1, missingInput("@self.args"), ""});
}

TEST(EndToEndTest, InputsThatCannotBeRead) {
  // This is the common tail of the message, beginning with the backtick that closes the name. It
  // applies to inputs that exist, here a directory and a file, and so differs from the text of
  // `missingInput`.
  const std::string unreadable = "` can't be opened for reading.\n";
  expectResult(brenhold({"cli/none.aadl"}, {}, BRENHOLD_TEST_DATA),
               {1, missingInput("cli/none.aadl"), ""});
  expectResult(brenhold({"cli"}, {}, BRENHOLD_TEST_DATA),
               {1, "Input file 'cli" + unreadable, ""});
  expectResult(brenhold({"cli/latin1.aadl"}, {}, BRENHOLD_TEST_DATA),
               {1, "Input file 'cli/latin1.aadl" + unreadable, ""});
}

TEST(EndToEndTest, ARunEndsWithItsTimingLine) {
  expectResult(brenhold({"cli/model.aadl"}, {}, BRENHOLD_TEST_DATA),
               {0, "AADL source successfully parsed.\nbrenhold took N ms.\n", ""});
}

// The variable wins over the command line: `-h m.aadl` is passed too, yet the script is printed. "
// Fish " selects the fish script, so case and surrounding blanks don't matter, and the unknown
// value "other" gives the bash script.
TEST(EndToEndTest, CompletionScripts) {
  struct Case {
    std::string value, golden;
  };
  const Case cases[] = {
      {"bash", "completion.bash"}, {"zsh", "completion.zsh"},   {"fish", "completion.fish"},
      {" Fish ", "completion.fish"}, {"other", "completion.bash"},
  };
  // Being set is enough, whatever the value, even an empty one.
  const bool update = std::getenv("UPDATE_GOLDEN") != nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE("_BRENHOLD_COMPLETE=" + c.value);
    const ProcessResult result = brenhold({"-h", "m.aadl"}, {{"_BRENHOLD_COMPLETE", c.value}});
    // Writing comes before the comparison below, so an update run compares the output with itself;
    // status and standard error are still checked.
    if (update) std::ofstream(kData / c.golden, std::ios::binary) << result.out;
    expectResult(result, {0, readFile(kData / c.golden), ""});
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
  }
}

/// The words bash would offer for the command line `words`, the last one being completed,
/// with the bash script of brenhold loaded in a bash run in `directory`.
std::vector<std::string> bashCompletions(const std::string& script,
                                         const std::vector<std::string>& words,
                                         const fs::path& directory) {
  std::string array;
  // Single quotes keep an empty word as a word of its own: {"brenhold", "-s", ""} gives three
  // elements and COMP_CWORD 2. A word containing an apostrophe would end the quoting early.
  for (const std::string& w : words) array += " '" + w + "'";
  test_support::Command command;
  command.program = "bash";
  command.arguments = {
      "--norc", "--noprofile", "-c",
      "eval \"$SCRIPT\"; COMP_WORDS=(" + array + "); COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ));"
      " _brenhold_completion; printf '%s\\n' \"${COMPREPLY[@]}\""};
  // Passing the script through the environment avoids having to quote its text inside the `-c`
  // argument.
  command.environment = {{"SCRIPT", script}};
  command.workingDirectory = directory.string();
  const ProcessResult result = test_support::runProcess(command);
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<std::string> offered;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    // With no completions `printf` still prints one empty line, which must not count as an offer.
    if (!line.empty()) offered.push_back(line);
  }
  std::sort(offered.begin(), offered.end());
  return offered;
}

TEST(EndToEndTest, BashScriptCompletesTheParameters) {
  const fs::path directory = test_support::freshTestDirectory();
  // One directory and one file are enough to tell the two kinds of completion apart: INPUT offers
  // both, `-o` offers the directory alone.
  fs::create_directory(directory / "outdir");
  std::ofstream(directory / "model.aadl") << "";
  const std::string script = brenhold({}, {{"_BRENHOLD_COMPLETE", "bash"}}).out;

  using Words = std::vector<std::string>;
  EXPECT_EQ(bashCompletions(script, {"brenhold", "--pro"}, directory), Words{"--prolog"});
  // The list is in byte order, with "--help" before "-h", because the offers come back sorted. The
  // parentheses stop the macro from splitting the braces at their commas.
  EXPECT_EQ(bashCompletions(script, {"brenhold", "-"}, directory),
            (Words{"--help", "--output", "--prolog", "--split-package", "--version", "-h", "-o",
                   "-p", "-s", "-v"}));
  EXPECT_EQ(bashCompletions(script, {"brenhold", "-s", ""}, directory),
            (Words{"model.aadl", "outdir"}));
  EXPECT_EQ(bashCompletions(script, {"brenhold", "-o", ""}, directory), Words{"outdir"});
  // Bash treats `=` as a word break, so `--output=o` reaches the completion function as three
  // words.
  EXPECT_EQ(bashCompletions(script, {"brenhold", "--output", "=", "o"}, directory),
            Words{"outdir"});
  // After `--` a dash no longer starts an option, and no file here begins with one.
  EXPECT_EQ(bashCompletions(script, {"brenhold", "--", "-"}, directory), Words{});
}

}  // namespace
