// The real pelvane program: command line, several inputs in one run, output failures,
// nesting depth and long constructs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pelvane_run.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace pelvane::testing {
namespace {

// Runs the real program as a child process and checks its exit status, standard output, standard
// error and the Predicates.sbp in its working directory. The fixture writes one small well-formed
// input, good.xml, and holds the facts it must give; several tests place it before or after inputs
// that fail, to see what one input does to another in the same run. Because the byte-code file has
// a fixed name, runs whose files are compared get a directory each.
const std::string kVersion =
    "isVersion('XML1.0','pelvane1.2','Copyright (c) the brenhold, taskivar and pelvane "
    "authors','29Mar2021').\n";

// A file that cannot be opened reads as an empty string, not as a failure.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of its statement, so the text is in the file before a
// test starts the program on it.
std::string write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class EndToEnd : public ::testing::Test {
 protected:
  fs::path dir = test_support::freshTestDirectory();
  std::string good = write(dir / "good.xml", "<a>\n<b/>\nx</a>\n");
  // The last argument is the line: a opens on 1, b on 2, and x stands on 3. The number after # in
  // a tag's identifier is that same line here.
  std::string goodFacts = kVersion +
                          "isXMLTag('a#1','a','NIL','1').\n"
                          "isXMLTag('b#2','b','a#1','2').\n"
                          "isXMLText('a#1','a','x','nl','3').\n";
};

TEST_F(EndToEnd, NoArgumentReadsStandardInputAsText) {
  const auto result = runPelvane({}, dir, std::string("<a\r\n/>"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Usage: pelvane [-tb] xml_file_name ...\n" + kVersion +
                            "isXMLTag('a#1','a','NIL','1').\n");
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(fs::exists(dir / "Predicates.sbp"));
}

TEST_F(EndToEnd, OptionsActOnTheFilesAfterThem) {
  const std::string bad = write(dir / "bad.xml", "<a>");
  auto result = runPelvane({"-x", "-t", good}, dir);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Unknown option x\n" + goodFacts);

  // Without a mode a file is parsed and diagnosed only.
  result = runPelvane({bad, good, "-t", good}, dir);
  EXPECT_EQ(result.status, 255);
  // The facts appear once: bad.xml and the first good.xml came before -t, yet the error in bad.xml
  // still decides the status.
  EXPECT_EQ(result.out, goodFacts);
  EXPECT_EQ(result.err, "  syntax error, on line 1, on input: $end\n1 syntax error detected\n");

  // Options alone parse nothing.
  result = runPelvane({"-tb", "-"}, dir);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(fs::exists(dir / "Predicates.sbp"));
}

TEST_F(EndToEnd, FilesThatCannotBeOpenedAreSkippedAndFailTheRun) {
  fs::create_directory(dir / "folder");
  const auto result = runPelvane({"-t", "missing.xml", "folder", good}, dir);
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, goodFacts);
  EXPECT_EQ(result.err, "pelvane:  Can't open missing.xml\npelvane:  Can't open folder\n");
}

// Each input starts from a fresh scanner and parse state: whatever a failed parse left
// (open elements, conditions, a construct in progress, read-ahead), the next input gives
// the facts it gives alone.
TEST_F(EndToEnd, AFileAfterAFailedOneGivesItsFactsAsAlone) {
  const fs::path aloneDir = dir / "alone";
  fs::create_directory(aloneDir);
  const auto alone = runPelvane({"-t", "-b", good}, aloneDir);
  ASSERT_EQ(alone.status, 0);
  const std::string failures[] = {
      "<r><s>\n<t x='1'>text",         // open elements, in content
      "<r><s x='1",                    // in an attribute value
      "<r>\n<!-- open comment <s>",    // a comment never closed
      "<r></r>&amp; <r a=\"1\"></r>",  // a reference after a root
      "<r><?xml version='1.0'?>",      // a declaration in content
  };
  for (const std::string& failure : failures) {
    SCOPED_TRACE(failure);
    // The loop variable refers to the array element itself, so the address difference is its index
    // and gives run0 to run4.
    const fs::path runDir = dir / ("run" + std::to_string(&failure - failures));
    fs::create_directory(runDir);
    const std::string bad = write(runDir / "bad.xml", failure);
    const auto result = runPelvane({"-t", "-b", bad, good}, runDir);
    EXPECT_EQ(result.status, 255);
    // Asserted first, since the unsigned subtraction below would wrap if the output were shorter.
    // Just the tail is compared, because the failed input prints output of its own before it.
    ASSERT_GE(result.out.size(), alone.out.size());
    EXPECT_EQ(result.out.substr(result.out.size() - alone.out.size()), alone.out);
    EXPECT_EQ(count(result.out, "isVersion("), 2u);
    EXPECT_EQ(readFile(runDir / "Predicates.sbp"), readFile(aloneDir / "Predicates.sbp"));
  }
}

TEST_F(EndToEnd, ByteCodeHoldsTheLastInputThatParsed) {
  const std::string other = write(dir / "other.xml", "<o k='v'/>");
  const std::string bad = write(dir / "bad.xml", "<a>");
  const auto result = runPelvane({"-t", "-b", good, other, bad}, dir);
  EXPECT_EQ(result.status, 255);
  // The failed third input prints its isVersion fact too, but the byte code must still be that of
  // other.xml.
  EXPECT_EQ(count(result.out, "isVersion("), 3u);
  const fs::path otherDir = dir / "other";
  fs::create_directory(otherDir);
  ASSERT_EQ(runPelvane({"-b", other}, otherDir).status, 0);
  EXPECT_EQ(readFile(dir / "Predicates.sbp"), readFile(otherDir / "Predicates.sbp"));
}

TEST_F(EndToEnd, ByteCodeThatCannotBeWrittenFailsTheRun) {
  // A directory under the output's name makes the file impossible to write.
  fs::create_directory(dir / "Predicates.sbp");
  const auto result = runPelvane({"-t", "-b", good, good}, dir);
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, goodFacts + goodFacts);
  EXPECT_EQ(result.err,
            "pelvane:  Can't write Predicates.sbp\npelvane:  Can't write Predicates.sbp\n");
  EXPECT_TRUE(fs::is_directory(dir / "Predicates.sbp"));
  // Just good.xml and the blocking directory remain, so no partly written file is left under
  // another name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(EndToEnd, StandardOutputThatCannotBeWrittenFailsTheRun) {
  test_support::Command command;
  command.program = "/bin/sh";
  // The shell takes the first word after the script as $0 and the next as $1; exec makes the exit
  // status that of pelvane itself. Writes to /dev/full fail as on a full disk.
  command.arguments = {"-c", "exec \"$0\" -t \"$1\" >/dev/full", std::string(kProgram), good};
  const auto result = test_support::runProcess(command);
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.err, std::string(kProgram) + ":  Can't write standard output\n");
}

// An input that opens but cannot be read (reading /proc/self/mem from its start fails)
// ends the run at once with status 2.
TEST_F(EndToEnd, AnInputThatCannotBeReadEndsTheRun) {
  const auto result = runPelvane({"-t", "-b", "/proc/self/mem", good}, dir);
  EXPECT_EQ(result.status, 2);
  // The version fact is out before the read fails, and the facts of good.xml are absent because
  // the run never reaches it.
  EXPECT_EQ(result.out, kVersion);
  EXPECT_EQ(result.err, "input in flex scanner failed\n");
  EXPECT_FALSE(fs::exists(dir / "Predicates.sbp"));
}

std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  text += "x";
  for (int i = 0; i < depth; ++i) text += "</e>";
  return text;
}

// The parent stack has no bound; the parser's stack holds 10000 entries.
TEST_F(EndToEnd, NestingDepth) {
  const std::string deep = write(dir / "deep.xml", nested(1000));
  auto result = runPelvane({"-t", "-b", deep}, dir);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(count(result.out, "isXMLTag("), 1000u);
  EXPECT_EQ(count(result.out, "isXMLTag('e#1','e','e#1','1')."), 999u);
  expectAgreement(result.out, readFile(dir / "Predicates.sbp"), dir);

  const std::string deeper = write(dir / "deeper.xml", nested(100000));
  result = runPelvane({"-t", deeper}, dir);
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.err,
            "  memory exhausted, on line 1, on input: (token) START_TAG #258\n"
            "1 syntax error detected\n");
}

// Long constructs are read in pieces across many refills of the scanner's buffer: the
// facts and their lines are those of the whole constructs.
TEST_F(EndToEnd, LongConstructs) {
  std::string comment = "<!--";
  std::string text;
  for (int i = 0; i < 20000; ++i) {
    comment += "it's a - long -- comment\r\n";
    text += "text & more\n";
  }
  comment += "-->";
  const std::string file = write(dir / "long.xml", "<a v='" + std::string(300000, 'v') + "'>" +
                                                       comment + "<![CDATA[" + text + "]]>" +
                                                       text + "<b/></a>");
  const auto result = runPelvane({"-t", file}, dir);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The comment fact holds LF for each CR LF and two quotes for each single one, so it's is
  // expected as it''s.
  std::string doubled = comment;
  for (std::size_t at = doubled.find("\r\n"); at != std::string::npos; at = doubled.find("\r\n", at)) {
    doubled.erase(at, 1);
  }
  // Stepping two characters passes the quote just inserted; a step of one would find it again and
  // never end.
  for (std::size_t at = doubled.find('\''); at != std::string::npos; at = doubled.find('\'', at + 2)) {
    doubled.insert(at, 1, '\'');
  }
  EXPECT_EQ(result.out, kVersion + "isXMLTag('a#1','a','NIL','1').\n"
                                   "isXMLAttribute('a#1','a','v','','1').\n"
                                   "isXMLComment('a#1','a','" + doubled + "','20001').\n"
                                   "isXMLCdata('a#1','a','<![CDATA[" + text + "]]>','40001').\n"
                                   "isXMLTag('b#60001','b','a#1','60001').\n");
}

}  // namespace
}  // namespace pelvane::testing
