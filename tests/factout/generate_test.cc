// Byte-code writer: the fixed fixtures byte for byte, chunking, registers of list tails,
// index kinds, and the refusals.
#include "factout/generate_sbprolog_binary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "byte_code_decoder.h"
#include "test_support.h"

namespace factout {
namespace {

using namespace factout::testing;

// Generates `values` into a file of `dir` and returns the bytes written.
std::string generateBytes(GlobalListe& values, const TempDir& dir) {
  const std::string path = dir.file("out.sbp");
  Status status = generate(values, path);
  // An ASSERT would not compile here, because it returns without a value from a function that has
  // to return a string.
  EXPECT_TRUE(status.ok()) << status.message();
  return readFile(path);
}

// Comparing with the fixture pins the exact bytes, and decoding them as well checks that the
// pinned format is one the decoder accepts. The folder lives for this call alone, so fixtures
// cannot affect one another.
void expectFixture(GlobalListe& values, const char* fixture) {
  TempDir dir;
  const std::string expected = readHexFixture(kTestData / fixture);
  const std::string bytes = generateBytes(values, dir);
  EXPECT_EQ(hexDump(bytes), hexDump(expected));
  EXPECT_EQ(decode(bytes).error, "");
  EXPECT_TRUE(values.empty());  // the writer consumes the list
}

TEST(Generate, OneFactOfArityTwo) {
  GlobalListe values;
  addStringParameter(values, "p", 2, "a");
  addIntegerParameter(values, "p", 2, 7);
  expectFixture(values, "one_fact.hex");
}

TEST(Generate, TwoFactsOfTheFirstPredicate) {
  GlobalListe values;
  addStringParameter(values, "p", 1, "a");
  addStringParameter(values, "p", 1, "b");
  expectFixture(values, "two_facts.hex");
}

// Adds interleaved across predicates: the list groups them by predicate. The fixture pins
// the counter and flag carried from predicate to predicate, an atom used as argument and
// as list item, and index entries of three kinds.
TEST(Generate, SeveralPredicatesCarryTheCounterAndFlag) {
  // The values of one predicate fill its arguments in the order they are added, whatever is added
  // in between. q/2 receives [1,2], x, 5 and [x], which makes q([1,2],'x') and q(5,['x']).
  GlobalListe values;
  const std::int32_t oneTwo[] = {1, 2};
  const std::string_view justX[] = {"x"};
  addStringParameter(values, "p", 1, "a");
  addIntegerArrayParameter(values, "q", 2, oneTwo);
  addStringParameter(values, "p", 1, "b");
  addStringParameter(values, "q", 2, "x");
  addIntegerParameter(values, "r", 1, 7);
  addIntegerParameter(values, "q", 2, 5);
  addIntegerParameter(values, "s", 1, 1);
  addStringArrayParameter(values, "q", 2, justX);
  addStringParameter(values, "s", 1, "b");
  expectFixture(values, "multi_predicate.hex");
}

TEST(Generate, EmptyListWritesAnEmptyFile) {
  TempDir dir;
  const std::string path = dir.file("out.sbp");
  // The file starts with content so that an empty result proves it was truncated, not just left
  // uncreated.
  std::ofstream(path) << "old content";
  GlobalListe values;
  ASSERT_TRUE(generate(values, path).ok());
  EXPECT_EQ(readFile(path), "");
  ASSERT_TRUE(generate(values, path).ok());  // a second call on the consumed list too
  EXPECT_EQ(readFile(path), "");
}

TEST(Generate, UncreatableFileIsAnErrorAndKeepsTheList) {
  TempDir dir;
  CapturedDiagnostics diagnostics;
  const std::string path = dir.file("missing/out.sbp");
  GlobalListe values;
  addIntegerParameter(values, "p", 1, 1);
  Status status = generate(values, path);
  EXPECT_EQ(status.message(),
            "cannot create byte-code file '" + path + "': No such file or directory");
  EXPECT_EQ(diagnostics.text(), "");  // the caller reports it
  // The facts survive this failure, unlike a successful call, so a caller can still use the list.
  EXPECT_EQ(values.predicates().size(), 1u);
}

TEST(Generate, ValueCountNotAMultipleOfTheArityIsRefused) {
  TempDir dir;
  CapturedDiagnostics diagnostics;
  const std::string path = dir.file("out.sbp");
  std::ofstream(path) << "old content";
  GlobalListe values;
  // A valid predicate comes first on purpose: a writer that checked each predicate just before
  // writing it would already have replaced the old content when it reached p/2.
  addIntegerParameter(values, "ok", 1, 1);
  addIntegerParameter(values, "p", 2, 1);
  addIntegerParameter(values, "p", 2, 2);
  addIntegerParameter(values, "p", 2, 3);
  Status status = generate(values, path);
  EXPECT_EQ(status.message(), "predicate p/2: 3 values are not a whole number of facts");
  // This refusal is reported on the diagnostics as well as in the status, while a file that cannot
  // be created is left for the caller to report.
  EXPECT_EQ(diagnostics.text(), status.message() + "\n");
  EXPECT_EQ(readFile(path), "old content");  // refused before the file is opened
  EXPECT_EQ(values.predicates().size(), 2u);
}

TEST(Generate, ChunkNamesLongerThan255BytesAreRefused) {
  TempDir dir;
  // The suffix ___1 adds four bytes, so 251 gives a name of exactly 255 bytes and 252 gives 256,
  // one too many.
  for (std::size_t length : {251u, 252u}) {
    SCOPED_TRACE(length);
    CapturedDiagnostics diagnostics;
    const std::string name(length, 'n');
    GlobalListe values;
    // Arity 1 allows 1000 facts in a chunk. The 1001st forces a second chunk, and with it the
    // longer name that the limit applies to.
    for (int i = 0; i < 1001; ++i) {
      addIntegerParameter(values, name, 1, i);
    }
    Status status = generate(values, dir.file("out.sbp"));
    if (length == 251) {  // name___1 has 255 bytes
      EXPECT_TRUE(status.ok()) << status.message();
    } else {
      EXPECT_EQ(status.message(),
                "predicate " + name + "/1: its chunk names would be longer than 255 bytes");
    }
  }
}

TEST(Generate, PredicateOf1001ValuesIsSplitIntoTwoChunks) {
  TempDir dir;
  GlobalListe values;
  for (int i = 0; i < 1001; ++i) {
    // Every third value is one of the ten atoms a0 to a9. The first is a0 and the last, for i =
    // 1000, is an integer; the checks on the symbols of both chunks below depend on this.
    if (i % 3 == 0) {
      addStringParameter(values, "p", 1, std::string("a") + std::to_string(i % 10));
    } else {
      addIntegerParameter(values, "p", 1, i);
    }
  }
  // Taken before the bytes are generated, because the writer empties the list.
  const std::vector<DecodedPredicate> expected = expectedPredicates(values);
  const DecodedFile file = decode(generateBytes(values, dir));
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.segments.size(), 2u);

  const Segment& chunk0 = file.segments[0];
  ASSERT_GE(chunk0.symbols.size(), 3u);
  EXPECT_EQ(chunk0.symbols[0].id, 32);  // local entry: the code offset past the dispatcher
  EXPECT_EQ(chunk0.symbols[0].arity, 1);
  EXPECT_EQ(chunk0.symbols[0].name, "p_#0");
  // The second chunk is listed here with id -2, while in its own segment below the same name has
  // id 0.
  EXPECT_EQ(chunk0.symbols[1].id, -2);
  EXPECT_EQ(chunk0.symbols[1].arity, 1);
  EXPECT_EQ(chunk0.symbols[1].name, "p___1");
  EXPECT_EQ(chunk0.symbols.back().name, "p");
  EXPECT_EQ(chunk0.symbols[2].name, "a0");  // atoms follow the chunk symbols
  // try 1,16; trust 1,24; jump 32; execute 1: 32 bytes, then the clause selection.
  const std::vector<std::tuple<std::uint16_t, std::uint32_t, std::uint32_t>> dispatcher = {
      {0x2d, 0, 16}, {0x2f, 8, 24}, {0x4d, 16, 32}, {0x4b, 24, 1}};
  // Each instruction takes 8 bytes. The try leads to the jump at 16, which goes on to the clause
  // selection at 32. The trust leads to the execute at 24, whose operand 1 is the index of p___1
  // among the symbols.
  for (std::size_t i = 0; i < dispatcher.size(); ++i) {
    EXPECT_EQ(chunk0.code[i].opcode, std::get<0>(dispatcher[i]));
    EXPECT_EQ(chunk0.code[i].offset, std::get<1>(dispatcher[i]));
    EXPECT_EQ(chunk0.code[i].word, std::get<2>(dispatcher[i]));
  }
  EXPECT_EQ(chunk0.code[4].offset, 32u);
  EXPECT_EQ(chunk0.indexClauses, 1000u);
  EXPECT_EQ(chunk0.indexAtoms, 0u);  // the atom count is 0 in a chunk 0 with further chunks
  EXPECT_EQ(chunk0.index[0].key, 2u);  // a0 has symbol index 2

  const Segment& chunk1 = file.segments[1];
  // The second chunk holds a single clause and gets no index at all.
  EXPECT_EQ(chunk1.indexSize, 0u);
  ASSERT_EQ(chunk1.symbols.size(), 1u);  // value 1001 is an integer: no atom
  EXPECT_EQ(chunk1.symbols[0].id, 0);
  EXPECT_EQ(chunk1.symbols[0].name, "p___1");

  ASSERT_EQ(file.predicates.size(), 1u);
  EXPECT_EQ(file.predicates[0].clauses, expected[0].clauses);
  // counter: 0 + 0 + 1000 clauses + 6a + 5 = 1011; chunk 1 adds one.
  EXPECT_EQ(file.predicates[0].selectionWords, (std::vector<std::uint32_t>{1011, 0}));
}

TEST(Generate, LocalEntryNumberFollowsTheCounterAndFlag) {
  TempDir dir;
  GlobalListe values;
  addIntegerParameter(values, "q", 1, 1);  // counter 1, flag 0
  addIntegerParameter(values, "r", 1, 1);
  addIntegerParameter(values, "r", 1, 2);  // counter 1 + 0 + 2 = 3, flag 2
  for (int i = 0; i < 1002; ++i) {        // p/2: 501 facts, chunks of 500
    addIntegerParameter(values, "p", 2, i);
  }
  const DecodedFile file = decode(generateBytes(values, dir));
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.predicates.size(), 3u);
  // Predicates keep the order in which they were first added, so p is the third, and its number
  // depends on what q and r left behind.
  const DecodedPredicate& p = file.predicates[2];
  EXPECT_EQ(p.localEntries, std::vector<std::string>{"p_#5"});  // N = 3 + 2
  // 3 + 2 + 500 clauses + 6*2 + 5 = 522
  EXPECT_EQ(p.selectionWords, (std::vector<std::uint32_t>{522, 0}));
  // The decoder joins the chunks of 500 and 1 clauses back into one predicate.
  EXPECT_EQ(p.clauses.size(), 501u);
}

TEST(Generate, TailOfALaterListGoesToTheRegisterItsGetlistReads) {
  TempDir dir;
  GlobalListe values;
  const std::string_view a[] = {"a"}, b[] = {"b"}, cd[] = {"c", "d"};
  // One fact with three lists, which arrive in registers 1 to 3. When [c,d] is taken apart, the
  // first two lists have been read, so its tail can go to register 1 without destroying an
  // argument still to come.
  addStringArrayParameter(values, "p", 3, a);
  addStringArrayParameter(values, "p", 3, b);
  addStringArrayParameter(values, "p", 3, cd);
  const DecodedFile file = decode(generateBytes(values, dir));
  ASSERT_EQ(file.error, "");
  // getlist/unitvar carry a register, unicon a symbol index (a, b, c, d are 0..3).
  const std::vector<std::pair<std::uint16_t, std::uint32_t>> expected = {
      {0x07, 1}, {0x0c, 0}, {0x0d, 0},  // [a]
      {0x07, 2}, {0x0c, 1}, {0x0d, 0},  // [b]
      {0x07, 3}, {0x0c, 2}, {0x0a, 1},  // [c| tail in register 1
      {0x07, 1}, {0x0c, 3}, {0x0d, 0},  // register 1 read back: [d]
      {0x4a, 0}};
  const auto& code = file.segments[0].code;
  // Both sequences are indexed together below, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(code.size(), expected.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(code[i].opcode, expected[i].first);
    // The symbol index of 0x0c is held in the word field, while the register of the other
    // instructions is in the half field.
    EXPECT_EQ(code[i].opcode == 0x0c ? code[i].word : code[i].half, expected[i].second);
  }
}

TEST(Generate, ListsOfThreeAndMoreItemsBesideShortListsKeepPendingTails) {
  // The decoder's register machine fails when a unitvar overwrites a register that still
  // holds an unread tail or argument.
  TempDir dir;
  GlobalListe values;
  const std::string_view one[] = {"a"}, three[] = {"b", "c", "d"}, four[] = {"e", "f", "g", "h"},
                         two[] = {"i", "j"};
  const std::int32_t five[] = {1, 2, 3, 4, 5};
  // Lists of 1, 3, 4, 5 and 2 items stand around an integer, so while a long list is unpacked
  // later arguments still wait in their registers. The integer is the one value that differs
  // between the two facts.
  for (int fact = 0; fact < 2; ++fact) {
    addStringArrayParameter(values, "p", 6, one);
    addStringArrayParameter(values, "p", 6, three);
    addIntegerParameter(values, "p", 6, fact);
    addStringArrayParameter(values, "p", 6, four);
    addIntegerArrayParameter(values, "p", 6, five);
    addStringArrayParameter(values, "p", 6, two);
  }
  const std::vector<DecodedPredicate> expected = expectedPredicates(values);
  const DecodedFile file = decode(generateBytes(values, dir));
  ASSERT_EQ(file.error, "");
  EXPECT_EQ(file.predicates[0].clauses, expected[0].clauses);
}

TEST(Generate, FirstArgumentsOfDifferentKindsGetTheirOwnIndexEntries) {
  TempDir dir;
  GlobalListe values;
  const std::string_view x[] = {"x"};
  const std::int32_t oneTwo[] = {1, 2};
  addIntegerParameter(values, "p", 1, -5);
  addStringParameter(values, "p", 1, "a");
  addStringArrayParameter(values, "p", 1, x);
  addIntegerArrayParameter(values, "p", 1, oneTwo);
  addStringArrayParameter(values, "p", 1, {});
  const DecodedFile file = decode(generateBytes(values, dir));
  ASSERT_EQ(file.error, "");
  const Segment& segment = file.segments[0];
  // The index takes 8 bytes plus one entry for each of the five clauses: 9 bytes for the integer
  // and for the atom, which carry a key of four bytes, and 5 for each list, 41 in total.
  EXPECT_EQ(segment.indexSize, 8u + 9 + 9 + 5 + 5 + 5);
  std::string tags;
  for (const Entry& entry : segment.index) {
    tags += entry.tag;
  }
  // The empty list is indexed as a list like the other two, not as an atom.
  EXPECT_EQ(tags, "icll" "l");
  EXPECT_EQ(segment.index[0].key, 0xFFFFFFFBu);  // -5
  EXPECT_EQ(segment.index[1].key, 0u);           // symbol of a
}

TEST(Generate, AtomUsedAsArgumentAndAsListItemHasOneSymbol) {
  TempDir dir;
  GlobalListe values;
  const std::string_view yx[] = {"y", "x"}, xs[] = {"x"};
  addStringParameter(values, "p", 2, "x");
  addStringArrayParameter(values, "p", 2, yx);
  addStringParameter(values, "p", 2, "y");
  addStringArrayParameter(values, "p", 2, xs);
  const DecodedFile file = decode(generateBytes(values, dir));
  ASSERT_EQ(file.error, "");
  std::vector<std::string> names;
  for (const Symbol& symbol : file.segments[0].symbols) {
    names.push_back(symbol.name);
  }
  // x is used three times and y twice, yet each has one symbol. Atoms stand in the order of their
  // first use, and the name of the predicate comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "p"}));
}

TEST(ByteCodeWriter, NumbersAreBigEndianTwosComplement) {
  std::string out;
  ByteCodeWriter w(out);
  w.writeIdConstParameter();
  // This gives eight bytes: two for the opcode, two for the register, high byte first, and four
  // for -2 as FF FF FF FE.
  w.writeGetNumCon(0x0102, -2);
  // The entry is written as its tag and the four bytes of the last number; the 99 does not appear
  // in the output.
  w.writeThirdBlockBody({'n', 99, 0x0A0B0C0D});
  // The length 17 = 4 + 8 + 5 has to be given, because the expected text holds a zero byte after
  // the first four, where a plain C string would end.
  EXPECT_EQ(hexDump(out), hexDump(std::string("\xFF\xFF\xFF\xFE" "\x00\x0E\x01\x02\xFF\xFF\xFF\xFE"
                                               "n\x0A\x0B\x0C\x0D", 17)));
}

}  // namespace
}  // namespace factout
