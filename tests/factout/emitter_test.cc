// Fact emitter, quote doubling, upper-casing, token values, the comment collector and
// the character buffer.
#include "factout/emitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "byte_code_decoder.h"
#include "factout/char_buffer.h"
#include "factout/text_utilities.h"
#include "test_support.h"

namespace factout {
namespace {

using namespace factout::testing;

// Drives an Emitter and checks its two outputs: emitFact writes text facts to the stream at once,
// while in binary mode the values gather in a list that endParse turns into the byte-code file.
// setOutputModes has to come before emitFact, since a fact emitted with both modes off leaves no
// trace. In binary mode endParse empties the list whether the file could be written or not, and a
// further parse starts with newValues. The later tests cover the helpers for numbers, quotes,
// letters, tokens and comments, and the growth of the character buffer.
TEST(Emitter, TextFormOfAtomAndIntegerArguments) {
  std::ostringstream out;
  Emitter emitter(out);
  emitter.setOutputModes(true, false);
  const FactArgument version[] = {
      {false, "AADL2.2"}, {false, "taskivar"}, {false, "it''s"}, {false, ""}};
  emitter.emitFact("isVersion", version);
  // Arguments marked true are printed as bare numbers after a lenient reading: " -7x" skips the
  // blank and stops at the x, giving -7, and "none" has no digits, giving 0.
  const FactArgument mixed[] = {{true, "42"}, {false, "a b"}, {true, " -7x"}, {true, "none"}};
  emitter.emitFact("p", mixed);
  EXPECT_EQ(out.str(),
            "isVersion('AADL2.2','taskivar','it''s','').\n"
            "p(42,'a b',-7,0).\n");
  EXPECT_TRUE(emitter.values().empty());  // binary mode is off
}

// Texts reach the emitter with their quotes already doubled, so each printed atom must
// read back as one atom.
TEST(Emitter, TextFactsReadBackInProlog) {
  TempDir dir;
  const std::string facts = dir.file("facts.pro");
  {
    // The stream must be closed by the end of this block, or the engine could read a file whose
    // last facts are still in the buffer.
    std::ofstream file(facts, std::ios::binary);
    Emitter emitter(file);
    emitter.setOutputModes(true, false);
    const FactArgument first[] = {{false, "it''s"}, {true, "42"}, {false, "a\\b"}};
    const FactArgument second[] = {{false, "''"}, {true, "-3"}, {false, "x y"}};
    emitter.emitFact("p", first);
    emitter.emitFact("p", second);
  }
  // The flag is set before consult because the backslash in the third argument would otherwise
  // start an escape sequence. Standard error joins the pipe, so a warning while loading also
  // spoils the comparison of the output.
  const std::string command = std::string(FACTOUT_SWIPL) +
                              " -q -g \"set_prolog_flag(character_escapes,false),consult('" + facts +
                              "'),forall(p(A,B,C),(write(A/B/C),nl)),halt\" 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char chunk[256];
  while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) {
    output.append(chunk, n);
  }
  EXPECT_EQ(pclose(pipe), 0);
  // The doubled quotes come back as single ones: '' was printed as '''' and reads as one quote.
  // The blank before -3 is put there by write, which separates a negative number from the operator
  // on its left.
  EXPECT_EQ(output, "it's/42/a\\b\n'/ -3/x y\n");
}

TEST(Emitter, ModesAreOnlyEverSwitchedOn) {
  std::ostringstream out;
  Emitter emitter(out);
  emitter.setOutputModes(true, true);
  emitter.setOutputModes(false, false);
  EXPECT_TRUE(emitter.textMode());
  EXPECT_TRUE(emitter.binaryMode());
}

TEST(Emitter, BothModesOffWriteNothing) {
  TempDir dir;
  std::ostringstream out;
  const std::string path = dir.file("Predicates.sbp");
  Emitter emitter(out, path);
  const FactArgument arguments[] = {{false, "a"}, {true, "7"}};
  emitter.emitFact("p", arguments);
  EXPECT_TRUE(emitter.endParse().ok());
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Emitter, BinaryModeEndsTheParseWithTheByteCodeFile) {
  TempDir dir;
  std::ostringstream out;
  const std::string path = dir.file("Predicates.sbp");
  Emitter emitter(out, path);
  emitter.setOutputModes(true, true);
  const FactArgument arguments[] = {{false, "a"}, {true, "7"}};
  emitter.emitFact("p", arguments);
  EXPECT_EQ(out.str(), "p('a',7).\n");
  ASSERT_TRUE(emitter.endParse().ok());
  // The generator tests use the same fixture for the same fact, so this ties the emitter's file to
  // what generate writes directly.
  EXPECT_EQ(hexDump(readFile(path)), hexDump(readHexFixture(kTestData / "one_fact.hex")));
  EXPECT_TRUE(emitter.values().empty());

  // The next parse rewrites the file with its own facts only.
  emitter.newValues();
  const FactArgument other[] = {{true, "1"}};
  emitter.emitFact("q", other);
  ASSERT_TRUE(emitter.endParse().ok());
  const DecodedFile file = decode(readFile(path));
  ASSERT_EQ(file.error, "");
  // A fact left over from the first parse would show up here as a second predicate.
  ASSERT_EQ(file.predicates.size(), 1u);
  EXPECT_EQ(file.predicates[0].name, "q");
}

TEST(Emitter, EndParseReportsAFileThatCannotBeCreatedAndConsumesTheList) {
  TempDir dir;
  std::ostringstream out;
  Emitter emitter(out, dir.file("no/such/dir.sbp"));
  emitter.setOutputModes(false, true);
  const FactArgument arguments[] = {{false, "a"}};
  emitter.emitFact("p", arguments);
  Status status = emitter.endParse();
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("no/such/dir.sbp"), std::string::npos);
  // This differs from generate, which keeps the list when it cannot create the file: after
  // endParse the facts are gone and cannot reach a later file.
  EXPECT_TRUE(emitter.values().empty());
}

// The file is written beside its place and renamed over it: a failure leaves what stood
// there untouched, and no temporary file stays behind either way.
TEST(Emitter, EndParseReplacesTheFileWholeOrNotAtAll) {
  TempDir dir;
  std::ostringstream out;
  const std::string path = dir.file("Predicates.sbp");
  // The temporary stream is destroyed at the end of this statement, so the old content is on disk
  // before the emitter starts.
  std::ofstream(path, std::ios::binary) << "old";
  Emitter emitter(out, path);
  emitter.setOutputModes(false, true);
  const FactArgument arguments[] = {{false, "a"}, {true, "7"}};
  emitter.emitFact("p", arguments);
  ASSERT_TRUE(emitter.endParse().ok());
  EXPECT_EQ(hexDump(readFile(path)), hexDump(readHexFixture(kTestData / "one_fact.hex")));

  // A plain file cannot be renamed over a directory, so here the failure comes at the last step,
  // when the temporary file may already exist.
  const std::string folder = dir.file("folder.sbp");
  std::filesystem::create_directory(folder);
  Emitter blocked(out, folder);
  blocked.setOutputModes(false, true);
  blocked.emitFact("p", arguments);
  Status status = blocked.endParse();
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("folder.sbp"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(blocked.values().empty());

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so the names are sorted before the comparison. A
  // temporary file left behind would appear as an extra name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Predicates.sbp", "folder.sbp"}));
}

TEST(TextUtilities, ReadDecimal) {
  // Leading white space and one sign are accepted, reading stops at the first character that is
  // not a digit, and numbers out of range stick at the nearest limit: 99999999999 gives
  // 2147483647. The lower limit is written as a subtraction because 2147483648 does not fit in an
  // int.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"17", 17},   {"-3", -3},   {"+4", 4},      {"  12ab", 12},         {"ab", 0},
      {"", 0},      {"-", 0},     {"\t\n5", 5},   {"99999999999", 2147483647},
      {"-2147483648", -2147483647 - 1}, {"-99999999999", -2147483647 - 1},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(readDecimal(text), value) << text;
  }
}

TEST(TextUtilities, DoubleQuotes) {
  const std::pair<const char*, const char*> cases[] = {
      {"it's", "it''s"}, {"'", "''"}, {"''x''", "''''x''''"}, {"plain", "plain"}, {"", ""}};
  for (const auto& [source, doubled] : cases) {
    // The old content must be replaced, not extended. The result is the source length, so "it's"
    // returns 4 although 5 characters are stored. Quotes that are already doubled are doubled
    // again, so a text must pass through here once.
    std::string destination = "leftover";
    EXPECT_EQ(doubleQuotes(source, destination), std::string_view(source).size());
    EXPECT_EQ(destination, doubled);
  }
}

TEST(TextUtilities, ToUpperInPlaceChangesOnlyAsciiLetters) {
  // The brace directly follows z in ASCII and checks the upper edge of the range. The two bytes
  // above 127 form one UTF-8 character, which a change to either would break.
  std::string text = "abc_XYZ 09-z\xC3\xA9{}";
  toUpperInPlace(text);
  EXPECT_EQ(text, "ABC_XYZ 09-Z\xC3\xA9{}");
}

TEST(TextUtilities, TokenValuesAreIndependentCopies) {
  TokenValues store;
  std::string token = "first";
  const char* first = setTokenValue(store, token);
  // The earlier pointer must outlast both this change to its source and the later additions to the
  // store.
  token = "second";
  const char* second = setTokenValue(store, token);
  const char* empty = setTokenValue(store, "");
  EXPECT_STREQ(first, "first");
  EXPECT_STREQ(second, "second");
  EXPECT_STREQ(empty, "");
}

TEST(TextUtilities, ClearStackEmptiesIt) {
  NameStack stack{{"a", "b"}};
  clearStack(stack);
  EXPECT_EQ(stack.count(), 0u);
}

TEST(CommentBuffer, LeadingBlanksDroppedQuotesDoubledTrailingBlanksTrimmed) {
  CharBuffer comments;
  EXPECT_EQ(comments.capacity(), 0u);
  appendComment(comments, "--   Hello it's\n");
  EXPECT_EQ(comments.capacity(), 1000u);  // made on the first comment
  EXPECT_EQ(comments.text(), "Hello it''s\n");
  // Leading blanks are dropped while the buffer is empty; with text pending, the blank after the
  // dashes stays and separates the comments.
  appendComment(comments, "-- more\n");
  EXPECT_EQ(comments.text(), "Hello it''s\n more\n");
  EXPECT_STREQ(comments.trim(), "Hello it''s\n more");
  EXPECT_EQ(comments.size(), 17u);

  comments.reset();
  appendComment(comments, "--  \t \n");  // only blanks: nothing pending
  EXPECT_TRUE(comments.empty());
  EXPECT_EQ(comments.capacity(), 1000u);
}

TEST(CharBuffer, GrowthKeepsTheTextAndFollowsTheRule) {
  CharBuffer buffer(4);
  buffer.appendString("abcd");
  EXPECT_EQ(buffer.capacity(), 4u);
  buffer.appendChar('e');  // max(4 + 1, 8)
  EXPECT_EQ(buffer.capacity(), 8u);
  // The request is added to the capacity of 8, not to the 5 characters in use, so the result is 28
  // and not 25.
  buffer.reserve(20);      // max(8 + 20, 16)
  EXPECT_EQ(buffer.capacity(), 28u);
  EXPECT_EQ(buffer.text(), "abcde");

  CharBuffer full(3);
  full.appendString("xyz");
  EXPECT_STREQ(full.trim(), "xyz");  // the terminator grows a full buffer by one
  // Doubling would give 6 here; trim takes just the one byte it needs for the terminator, which
  // does not count in the size.
  EXPECT_EQ(full.capacity(), 4u);
  EXPECT_EQ(full.size(), 3u);

  CharBuffer none;
  // Even a buffer that has no memory yet must give an empty string, not a null pointer.
  EXPECT_STREQ(none.trim(), "");
}

}  // namespace
}  // namespace factout
