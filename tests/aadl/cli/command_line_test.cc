// The command line as a pure function: every outcome from arguments and environment.
#include "aadl/cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "aadl/cli/completion.h"
#include "aadl/cli/expected_texts.h"
#include "support/temp_dir.h"

using aadl::cli::CliEnv;
using aadl::cli::CliExit;
using aadl::cli::CliOptions;
using aadl::cli::parseCommandLine;
using cli_texts::usageError;

namespace {

// Feeds argument lists and environment values to parseCommandLine and checks which of two outcomes
// comes back: the options of a run, or an exit status with its output and error text. Calls go
// through parse, which turns owned strings into the views the parser takes, and describe renders
// an outcome for failure messages. Tables of rows drive the tests; the argument file test first
// writes real files for its rows to name. A wrong kind of outcome ends the test at an ASSERT,
// before its contents are read.
std::variant<CliOptions, CliExit> parse(std::vector<std::string> arguments,
                                        const CliEnv& env = {}) {
  // The views point into the by-value parameter, which is gone once this function returns, so the
  // outcome must own its text.
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return parseCommandLine(views, env);
}

// Flags print as 1 or 0: "-s m.aadl" gives "options{output=. split=1 prolog=0 input=m.aadl}".
std::string describe(const std::variant<CliOptions, CliExit>& outcome) {
  if (const auto* o = std::get_if<CliOptions>(&outcome)) {
    return "options{output=" + o->output + " split=" + std::to_string(o->splitPackage) +
           " prolog=" + std::to_string(o->prolog) + " input=" + o->input + "}";
  }
  // The variant has just two alternatives, so an outcome that is not options must be an exit.
  const auto& e = std::get<CliExit>(outcome);
  return "exit{" + std::to_string(e.status) + ", out=" + e.out + ", err=" + e.err + "}";
}

// Rows fill `expected` by position: output, splitPackage, prolog, input. Reordering the members of
// CliOptions could swap the two flags without a compile error.
struct OptionsCase {
  std::vector<std::string> arguments;
  CliOptions expected;
};

// Covers where a value begins. A short option takes the rest of its cluster, so "-spoout" is -s,
// -p and -o with "out", and "-o=out" keeps the equals sign. The long form cuts at the first "=",
// so "--output=a=b" gives "a=b" and "--output=" gives an empty value instead of the default ".".
TEST(CommandLineTest, ValidLinesGiveTheOptionsOfTheRun) {
  // Other rules pinned here: options may follow the input, the last -o wins, after "--" each
  // argument is plain text, a lone "-" is an input, and a leading "@@" loses one "@" instead of
  // naming an argument file.
  const std::vector<OptionsCase> cases = {
      {{"m.aadl"}, {".", false, false, "m.aadl"}},
      {{"-s", "m.aadl"}, {".", true, false, "m.aadl"}},
      {{"-sp", "m.aadl"}, {".", true, true, "m.aadl"}},
      {{"m.aadl", "-ps"}, {".", true, true, "m.aadl"}},
      {{"--split-package", "--prolog", "m.aadl"}, {".", true, true, "m.aadl"}},
      {{"-o", "out", "m.aadl"}, {"out", false, false, "m.aadl"}},
      {{"-oout", "m.aadl"}, {"out", false, false, "m.aadl"}},
      {{"-o=out", "m.aadl"}, {"=out", false, false, "m.aadl"}},
      {{"--output=out", "m.aadl"}, {"out", false, false, "m.aadl"}},
      {{"--output", "out", "m.aadl"}, {"out", false, false, "m.aadl"}},
      {{"--output=", "m.aadl"}, {"", false, false, "m.aadl"}},
      {{"--output=a=b", "m.aadl"}, {"a=b", false, false, "m.aadl"}},
      {{"-so", "out", "m.aadl"}, {"out", true, false, "m.aadl"}},
      {{"-spoout", "m.aadl"}, {"out", true, true, "m.aadl"}},
      {{"-o", "a", "m.aadl", "-o", "b"}, {"b", false, false, "m.aadl"}},
      {{"-o", "-s", "m.aadl"}, {"-s", false, false, "m.aadl"}},  // a value is never an option
      {{"--", "-s"}, {".", false, false, "-s"}},
      {{"-p", "--", "--help"}, {".", false, true, "--help"}},
      {{"--", "--"}, {".", false, false, "--"}},
      {{"-"}, {".", false, false, "-"}},
      {{""}, {".", false, false, ""}},
      {{"@@m.aadl"}, {".", false, false, "@m.aadl"}},
      {{"@@@m.aadl"}, {".", false, false, "@@m.aadl"}},
  };
  for (const OptionsCase& c : cases) {
    const auto outcome = parse(c.arguments);
    // Set before the ASSERT, so that an unexpected exit shows its status and message in the
    // failure.
    SCOPED_TRACE(describe(outcome));
    const auto* options = std::get_if<CliOptions>(&outcome);
    // Ends the whole test, not just this row, because the checks below dereference the pointer.
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->output, c.expected.output);
    EXPECT_EQ(options->splitPackage, c.expected.splitPackage);
    EXPECT_EQ(options->prolog, c.expected.prolog);
    EXPECT_EQ(options->input, c.expected.input);
  }
}

// Shared by the usage table and the argument file errors. In each row exactly one of `out` and
// `err` has text, so a message sent to the wrong stream fails twice.
struct ExitCase {
  std::vector<std::string> arguments;
  int status;
  std::string out, err;
};

// An empty command line prints the same help page as -h but exits with 1 instead of 0.
TEST(CommandLineTest, HelpVersionAndUsageErrors) {
  const std::string help(cli_texts::kHelp78);
  const std::string version(cli_texts::kVersion);
  // The messages follow fixed patterns. The first argument is INPUT and at most three extras are
  // named, so "a b c d e" reports "(b c d ...)". In a cluster the failing letter is named, "-x"
  // for "-sx", and a two-byte UTF-8 character is reported whole. A near miss gets one suggestion,
  // a shorter prefix gets a list of possible options, and "--bogus" gets neither. An option that
  // takes no value rejects even the empty one in "--prolog=".
  const std::vector<ExitCase> cases = {
      {{}, 1, help, ""},
      {{"-h"}, 0, help, ""},
      {{"--help"}, 0, help, ""},
      {{"-v"}, 0, version, ""},
      {{"--version"}, 0, version, ""},
      // Once the line is split, the first eager option acts and arguments are not checked.
      {{"-v", "a", "b"}, 0, version, ""},
      {{"-h", "-v"}, 0, help, ""},
      {{"--version", "--help"}, 0, version, ""},
      {{"-vh"}, 0, version, ""},
      {{"-s", "-h"}, 0, help, ""},
      // ... but errors of the split come first.
      {{"-h", "--bogus"}, 1, "", usageError("no such option: \"--bogus\"")},
      {{"-v", "-o"}, 1, "", usageError("option -o requires a value")},

      {{"-p"}, 1, "", usageError("Missing argument \"INPUT\"")},
      {{"-o", "out"}, 1, "", usageError("Missing argument \"INPUT\"")},
      {{"a", "b"}, 1, "", usageError("Got unexpected extra argument (b)")},
      {{"a", "b", "c"}, 1, "", usageError("Got unexpected extra arguments (b c)")},
      {{"a", "b", "c", "d"}, 1, "", usageError("Got unexpected extra arguments (b c d)")},
      {{"a", "b", "c", "d", "e"}, 1, "", usageError("Got unexpected extra arguments (b c d ...)")},
      {{"m.aadl", "--", "-s"}, 1, "", usageError("Got unexpected extra argument (-s)")},

      {{"--outptu", "x", "m.aadl"},
       1,
       "",
       usageError("no such option: \"--outptu\". Did you mean \"--output\"?")},
      {{"--outptu=x", "m.aadl"},
       1,
       "",
       usageError("no such option: \"--outptu\". Did you mean \"--output\"?")},
      {{"--prolg", "m.aadl"},
       1,
       "",
       usageError("no such option: \"--prolg\". Did you mean \"--prolog\"?")},
      {{"--pro", "m.aadl"},
       1,
       "",
       usageError("no such option: \"--pro\". (Possible options: --prolog, -p)")},
      {{"--p", "m.aadl"},
       1,
       "",
       usageError("no such option: \"--p\". (Possible options: --prolog, --output)")},
      {{"--bogus", "m.aadl"}, 1, "", usageError("no such option: \"--bogus\"")},
      {{"-x", "m.aadl"}, 1, "", usageError("no such option: \"-x\"")},
      {{"-sx", "m.aadl"}, 1, "", usageError("no such option: \"-x\"")},
      {{"-\xC3\xA9", "m.aadl"}, 1, "", usageError("no such option: \"-\xC3\xA9\"")},

      {{"m.aadl", "-o"}, 1, "", usageError("option -o requires a value")},
      {{"m.aadl", "-so"}, 1, "", usageError("option -o requires a value")},
      {{"m.aadl", "--output"}, 1, "", usageError("option --output requires a value")},
      {{"--prolog=yes", "m.aadl"}, 1, "", usageError("option --prolog does not take a value")},
      {{"--prolog=", "m.aadl"}, 1, "", usageError("option --prolog does not take a value")},
      {{"--help=1"}, 1, "", usageError("option --help does not take a value")},
      {{"-p=yes", "m.aadl"}, 1, "", usageError("option -p does not take a value")},
      {{"@/nonexistent/args.txt"}, 1, "", usageError("/nonexistent/args.txt not found")},
  };
  for (const ExitCase& c : cases) {
    const auto outcome = parse(c.arguments);
    std::string line;
    // Brackets show where each argument ends: "-v a b" becomes "[-v][a][b]", and the row without
    // arguments leaves the line empty.
    for (const std::string& a : c.arguments) line += "[" + a + "]";
    SCOPED_TRACE(line);
    const auto* exit = std::get_if<CliExit>(&outcome);
    // Prints the options when a line that should have ended in an exit was accepted.
    ASSERT_NE(exit, nullptr) << describe(outcome);
    EXPECT_EQ(exit->status, c.status);
    EXPECT_EQ(exit->out, c.out);
    EXPECT_EQ(exit->err, c.err);
  }
}

// The rows include arguments that fail without a completion request, such as "--bogus" and "a b";
// here they still exit with 0 and an empty error text.
TEST(CommandLineTest, CompletionRequestWinsOverEverythingElse) {
  using aadl::cli::completionScript;
  using aadl::cli::Shell;
  struct Case {
    std::string value;
    std::vector<std::string> arguments;
    Shell shell;
  };
  // The value is matched without regard to case or surrounding white space, so " ZSH\n" selects
  // zsh. The empty value, an unsupported shell and "source_zsh" all fall back to bash, so a set
  // but empty variable still counts as a request.
  const std::vector<Case> cases = {
      {"bash", {}, Shell::Bash},
      {"zsh", {"-h"}, Shell::Zsh},
      {" ZSH\n", {"--bogus"}, Shell::Zsh},
      {"fish", {"a", "b"}, Shell::Fish},
      {"Fish", {}, Shell::Fish},
      {"", {}, Shell::Bash},
      {"tcsh", {"m.aadl"}, Shell::Bash},
      {"source_zsh", {}, Shell::Bash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("_BRENHOLD_COMPLETE=" + c.value);
    // The first member is the column setting, left unset here; the second is the completion
    // request.
    const auto outcome = parse(c.arguments, CliEnv{std::nullopt, c.value});
    const auto* exit = std::get_if<CliExit>(&outcome);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->status, 0);
    // Compares with what completionScript returns, so this pins the choice of shell and that
    // nothing else is printed, not the wording of the script.
    EXPECT_EQ(exit->out, completionScript(c.shell));
    EXPECT_EQ(exit->err, "");
  }
}

TEST(CommandLineTest, ColumnsShapeTheHelpPageAndTheUsageLine) {
  struct Case {
    // No value means that the variable is unset, which differs from a text that is not a number,
    // though both lead to the same page.
    std::optional<std::string> columns;
    std::string_view help;
  };
  // The page grows no wider than its 78 column form: "200" gives the same text, as do an unset
  // value and "abc". At the other end 3, 0 and -5 share one narrowest layout, so a zero or
  // negative width is accepted and not treated as unset.
  const std::vector<Case> cases = {
      {std::nullopt, cli_texts::kHelp78}, {"78", cli_texts::kHelp78},
      {"200", cli_texts::kHelp78},        {"abc", cli_texts::kHelp78},
      {"40", cli_texts::kHelp40},         {"0", cli_texts::kHelpNarrowest},
      {"-5", cli_texts::kHelpNarrowest},  {"3", cli_texts::kHelpNarrowest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("COLUMNS=" + c.columns.value_or("(unset)"));
    // An empty argument list is the shortest way to the help page; its exit status is left to the
    // usage test.
    const auto outcome = parse({}, CliEnv{c.columns, std::nullopt});
    // Must precede std::get, which throws if the outcome holds options.
    ASSERT_TRUE(std::holds_alternative<CliExit>(outcome));
    EXPECT_EQ(std::get<CliExit>(outcome).out, c.help);
  }
  // Errors carry the usage line too, so the width also shapes them. At 0 its parts go on separate
  // lines, indented by the seven characters of "Usage: ", while the error sentence is not wrapped.
  const auto narrow = parse({"--bogus"}, CliEnv{"0", std::nullopt});
  ASSERT_TRUE(std::holds_alternative<CliExit>(narrow));
  EXPECT_EQ(std::get<CliExit>(narrow).err,
            "Usage: brenhold\n       [OPTIONS]\n       INPUT\n\nError: no such option: "
            "\"--bogus\"\n");
}

// Argument files are opened relative to the working directory, like any file name the user
// types; these cases name them by absolute paths to stay independent of it.
TEST(CommandLineTest, ArgumentFilesStandForTheirTokens) {
  namespace fs = std::filesystem;
  const fs::path dir = test_support::freshTestDirectory();
  const auto write = [&](const std::string& name, std::string_view text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is used. Binary mode keeps the line ends as given, on which the line
    // numbers in the messages depend.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  const std::string twoLines = write("args.txt", "-p\nmodel.aadl\n");
  const std::string output = write("output.txt", "# where the files go\n-o 'my out'\n");
  // The path goes into the file unquoted, so the test directory's path must not contain blanks,
  // quotes, backslashes or "#", which the splitter would treat specially.
  const std::string self = write("self.txt", "-s @" + (dir / "self.txt").string() + "\n");
  const std::string empty = write("empty.txt", "");
  const std::string unclosed = write("unclosed.txt", "-p\n'model.aadl\n");
  const std::string backslash = write("backslash.txt", "-p model.aadl\\");
  // A path that exists but is not a readable file; the error table expects the same "not found" as
  // for a missing one.
  fs::create_directory(dir / "folder");

  {
    const auto outcome = parse({"@" + twoLines});
    SCOPED_TRACE(describe(outcome));
    const auto* options = std::get_if<CliOptions>(&outcome);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->prolog);
    EXPECT_EQ(options->input, "model.aadl");
  }
  {
    // Tokens take the place of the "@" argument, between -s and m.aadl. The comment line in
    // output.txt yields nothing and the quotes keep "my out" one value. The empty file adds no
    // token at all; an empty one would be reported as an extra argument.
    const auto outcome = parse({"-s", "@" + output, "m.aadl", "@" + empty});
    SCOPED_TRACE(describe(outcome));
    const auto* options = std::get_if<CliOptions>(&outcome);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->output, "my out");
    EXPECT_TRUE(options->splitPackage);
    EXPECT_EQ(options->input, "m.aadl");
  }
  {
    // A file naming itself is read once: its "@" token is an argument like any other.
    const auto outcome = parse({"@" + self});
    SCOPED_TRACE(describe(outcome));
    const auto* options = std::get_if<CliOptions>(&outcome);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->splitPackage);
    // The file expands to -s and its own "@" name; the name then becomes INPUT with its "@" kept.
    EXPECT_EQ(options->input, "@" + self);
  }
  const std::vector<ExitCase> errors = {
      {{"@" + (dir / "missing.txt").string()},
       1,
       "",
       usageError((dir / "missing.txt").string() + " not found")},
      {{"@" + (dir / "folder").string()},
       1,
       "",
       usageError((dir / "folder").string() + " not found")},
      {{"@" + unclosed},
       1,
       "",
       usageError("incorrect format in file " + unclosed + " line 2: unclosed quote")},
      {{"@" + backslash},
       1,
       "",
       usageError("incorrect format in file " + backslash + " line 1: file ends with \\")},
      {{"@" + empty}, 1, "", usageError("Missing argument \"INPUT\"")},
  };
  for (const ExitCase& c : errors) {
    // Relies on each row above having one argument; front() on an empty list would be undefined.
    SCOPED_TRACE(c.arguments.front());
    const auto outcome = parse(c.arguments);
    const auto* exit = std::get_if<CliExit>(&outcome);
    ASSERT_NE(exit, nullptr) << describe(outcome);
    EXPECT_EQ(exit->status, c.status);
    EXPECT_EQ(exit->out, c.out);
    EXPECT_EQ(exit->err, c.err);
  }
}

}  // namespace
