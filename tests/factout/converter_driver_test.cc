// The shared converter run: argument order, option letters, file messages, the summary and
// the exit statuses, with a stand-in parse that records what it was given.
#include "factout/converter_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace factout {
namespace {

using namespace factout::testing;

struct Recorded {
  std::string name;  // "" for standard input
  std::string content;
  // The emitter's modes at the moment of the parse, which show the options in force for that
  // input.
  bool text, binary;
};

// Runs the driver with a parse that records each input and returns the syntax error count
// given for its content ("1 error" => 1 ...).
struct Harness {
  std::ostringstream out, err;
  // Writes to out, which has to be declared before it.
  Emitter emitter{out};
  std::vector<Recorded> seen;

  int run(std::vector<std::string_view> arguments, std::FILE* input = stdin) {
    ParseInput parse = [this](const ConverterInput& in) {
      std::string content;
      char chunk[256];
      while (std::size_t n = std::fread(chunk, 1, sizeof chunk, in.stream)) content.append(chunk, n);
      // Recorded before the fatal case throws, so the failing input is counted in seen too.
      seen.push_back({std::string(in.name), content, emitter.textMode(), emitter.binaryMode()});
      if (content == "fatal") throw FatalScannerError("input buffer overflow");
      out << "facts of " << (in.name.empty() ? "stdin" : in.name) << '\n';
      // The digits after the seven characters of errors: are the count, so errors:2 returns 2 and
      // other text returns 0.
      return content.starts_with("errors:") ? std::stoi(content.substr(7)) : 0;
    };
    return runConverter(arguments, ConverterRun{"conv", "Usage: conv [-tb] file ...\n", emitter, err},
                        parse, input);
  }
};

class ConverterDriver : public ::testing::Test {
 protected:
  TempDir dir;
  std::string file(const std::string& name, const std::string& content) {
    const std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
};

TEST_F(ConverterDriver, NoArgumentPrintsUsageThenParsesStandardInputAsText) {
  Harness h;
  // An ordinary file takes the place of standard input; the test opens and closes it itself.
  std::FILE* input = std::fopen(file("stdin", "model").c_str(), "rb");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(h.run({}, input), kRunSucceeded);
  std::fclose(input);
  // The usage text comes before the facts on the same output, and text mode is on although no -t
  // was given.
  EXPECT_EQ(h.out.str(), "Usage: conv [-tb] file ...\nfacts of stdin\n");
  ASSERT_EQ(h.seen.size(), 1u);
  EXPECT_EQ(h.seen[0].name, "");
  EXPECT_EQ(h.seen[0].content, "model");
  EXPECT_TRUE(h.seen[0].text);
  EXPECT_FALSE(h.seen[0].binary);
  EXPECT_EQ(h.err.str(), "");
}

TEST_F(ConverterDriver, OptionsActOnLaterFilesOnlyAndUnknownLettersAreReported) {
  const std::string a = file("a", "one"), b = file("b", "two"), c = file("c", "three");
  Harness h;
  // The letters are handled one by one: -xt reports x and still turns text on for b, the bare -
  // changes nothing, and -qb adds binary for c while text stays on.
  EXPECT_EQ(h.run({a, "-xt", b, "-", "-qb", c}), kRunSucceeded);
  ASSERT_EQ(h.seen.size(), 3u);
  // No option precedes a, so neither mode is on when it is parsed.
  EXPECT_FALSE(h.seen[0].text);
  EXPECT_FALSE(h.seen[0].binary);
  EXPECT_TRUE(h.seen[1].text);
  EXPECT_FALSE(h.seen[1].binary);
  EXPECT_TRUE(h.seen[2].text);
  EXPECT_TRUE(h.seen[2].binary);
  EXPECT_EQ(h.out.str(), "facts of " + a + "\nUnknown option x\nfacts of " + b +
                             "\nUnknown option q\nfacts of " + c + "\n");
  EXPECT_EQ(h.err.str(), "");
}

TEST_F(ConverterDriver, FilesThatCannotBeOpenedAreSkippedAndFailTheRun) {
  const std::string good = file("good", "fine");
  const std::string missing = dir.file("missing");
  const std::string directory = dir.file("folder");
  std::filesystem::create_directory(directory);
  Harness h;
  // A directory is reported like a missing file. The good input after them is parsed, yet the run
  // ends as failed.
  EXPECT_EQ(h.run({"-t", missing, directory, good}), kRunFailed);
  ASSERT_EQ(h.seen.size(), 1u);
  EXPECT_EQ(h.seen[0].name, good);
  EXPECT_EQ(h.err.str(), "conv:  Can't open " + missing + "\nconv:  Can't open " + directory + "\n");
}

TEST_F(ConverterDriver, SyntaxErrorsAreSummedOverFilesWithSingularAndPlural) {
  struct Case {
    std::vector<std::string> contents;
    std::string summary;
    int status;
  };
  // Errors add up over the files, one each from two files giving the plural 2; without errors
  // nothing is printed.
  const Case cases[] = {
      {{"fine"}, "", kRunSucceeded},
      {{"errors:1"}, "1 syntax error detected\n", kRunFailed},
      {{"errors:1", "fine", "errors:1"}, "2 syntax errors detected\n", kRunFailed},
  };
  for (const Case& c : cases) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < c.contents.size(); ++i) {
      paths.push_back(file("in" + std::to_string(i), c.contents[i]));
    }
    // The views point into paths, so they are made only after the vector has stopped growing.
    std::vector<std::string_view> arguments(paths.begin(), paths.end());
    Harness h;
    EXPECT_EQ(h.run(arguments), c.status) << c.summary;
    EXPECT_EQ(h.err.str(), c.summary);
    EXPECT_EQ(h.seen.size(), c.contents.size());
  }
}

TEST_F(ConverterDriver, AFailedParseOutputFailsTheRunWithoutASyntaxError) {
  const std::string a = file("a", "fine"), b = file("b", "fine");
  std::ostringstream out, err;
  const std::string path = dir.file("Predicates.sbp");
  // A directory with the output's name makes writing the file fail.
  std::filesystem::create_directory(path);
  Emitter emitter(out, path);
  const ConverterRun run{"conv", "", emitter, err};
  int parses = 0;
  ParseInput parse = [&](const ConverterInput&) {
    ++parses;
    const FactArgument arguments[] = {{false, "a"}};
    emitter.emitFact("p", arguments);
    // No syntax error but a failed output: the second value alone makes the run fail, and no error
    // summary is printed.
    return ParseOutcome(0, !finishParse(run));
  };
  const std::string_view arguments[] = {"-b", a, b};
  EXPECT_EQ(runConverter(arguments, run, parse), kRunFailed);
  EXPECT_EQ(parses, 2);  // the run goes on with the next input
  EXPECT_EQ(err.str(), "conv:  Can't write " + path + "\nconv:  Can't write " + path + "\n");
}

TEST_F(ConverterDriver, FatalScannerFailureEndsTheRunAtOnce) {
  const std::string bad = file("bad", "fatal"), later = file("later", "fine");
  Harness h;
  EXPECT_EQ(h.run({"-t", bad, later}), kScannerFailed);
  // One input only: the later file is not parsed once the scanner has failed.
  EXPECT_EQ(h.seen.size(), 1u);
  EXPECT_EQ(h.err.str(), "input buffer overflow\n");
}

// A stream buffer that refuses every byte, as standard output on a full device does.
struct FullDevice : std::streambuf {
  // No buffer is set up, so the first character written already comes here, and returning eof puts
  // the stream in a failed state.
  int overflow(int) override { return traits_type::eof(); }
};

TEST_F(ConverterDriver, FailedStandardOutputFailsTheRun) {
  FullDevice device;
  std::ostream out(&device);
  std::ostringstream err;
  Emitter emitter(out);
  const std::string model = file("m", "fine");
  const std::string_view arguments[] = {"-t", model};
  ParseInput parse = [&](const ConverterInput&) {
    out << "fact.\n";
    // The parse reports success, so the failure can only be noticed from the state of the stream.
    return 0;
  };
  EXPECT_EQ(runConverter(arguments, ConverterRun{"conv", "", emitter, err}, parse), kRunFailed);
  EXPECT_EQ(err.str(), "conv:  Can't write standard output\n");
}

TEST(ConverterReports, SyntaxErrorAndFailureLines) {
  std::ostringstream err;
  // Syntax error lines are indented and name no program, while a failure line starts with the
  // program name.
  reportSyntaxError(err, "syntax error", 12, "(token) END #296");
  reportSyntaxError(err, "memory exhausted", 3, "$end");
  reportFailure(err, "taskivar", "Can't write Predicates.sbp");
  EXPECT_EQ(err.str(),
            "  syntax error, on line 12, on input: (token) END #296\n"
            "  memory exhausted, on line 3, on input: $end\n"
            "taskivar:  Can't write Predicates.sbp\n");
}

}  // namespace
}  // namespace factout
