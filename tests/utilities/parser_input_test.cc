// Character input: counts in UTF-16 units, line feeds only start lines, reads past the end.
#include <gtest/gtest.h>

#include <string>

#include "utilities/parser/parser_input.h"
#include "utilities/parser/position.h"
#include "utilities/parser/source_text.h"

using utilities::parser::Position;
using utilities::parser::StringParserInput;

namespace {

struct Point {
  int offset, line, column;
};

void expectAt(const StringParserInput& in, Point p) {
  EXPECT_EQ(in.getCurrent(), p.offset);
  EXPECT_EQ(in.getCurrentLine(), p.line);
  EXPECT_EQ(in.getCurrentColumn(), p.column);
}

TEST(StringParserInput, EmptyText) {
  StringParserInput in("");
  EXPECT_TRUE(in.getEof());
  EXPECT_FALSE(in.peek().has_value());
  EXPECT_EQ(in.skipWhitespaces(), "");
  expectAt(in, {0, 1, 1});
}

TEST(StringParserInput, PeekCounts) {
  StringParserInput in("abc");
  EXPECT_FALSE(in.peek(0).has_value());
  EXPECT_FALSE(in.peek(-1).has_value());
  EXPECT_EQ(in.peek(3), "abc");
  EXPECT_FALSE(in.peek(4).has_value());
  in.skip(1);
  EXPECT_EQ(in.peek(2), "bc");
  EXPECT_FALSE(in.peek(3).has_value());
}

TEST(StringParserInput, CarriageReturnIsAColumn) {
  StringParserInput in("a\r\n");
  EXPECT_EQ(in.skip(3), "a\r\n");
  expectAt(in, {3, 2, 1});

  StringParserInput lone("a\rb");
  lone.skip(3);
  expectAt(lone, {3, 1, 4});
}

TEST(StringParserInput, SkipAcrossALineFeedFromTheMiddleOfALine) {
  StringParserInput in("xxxxxx\n\n\nxxxxxxab\ncd");
  in.skip(15);  // to line 4, column 7
  expectAt(in, {15, 4, 7});
  EXPECT_EQ(in.skip(5), "ab\ncd");
  expectAt(in, {20, 5, 3});
}

TEST(StringParserInput, SkipPastTheEnd) {
  StringParserInput in("ab");
  in.skip(2);
  EXPECT_FALSE(in.skip(1).has_value());
  expectAt(in, {3, 1, 4});
  EXPECT_TRUE(in.getEof());
}

TEST(StringParserInput, WhitespaceStopsAtFormFeed) {
  StringParserInput in(" \t\r\n\fx");
  EXPECT_EQ(in.skipWhitespaces(), " \t\r\n");
  EXPECT_EQ(in.peek(), "\f");
}

TEST(StringParserInput, CountsUtf16Units) {
  // é is one unit in two bytes; the musical G clef is two units (a surrogate pair) in four bytes.
  StringParserInput in("\xC3\xA9\xF0\x9D\x84\x9E" "x");
  EXPECT_EQ(in.peek(1), "\xC3\xA9");
  EXPECT_EQ(in.peek(3), "\xC3\xA9\xF0\x9D\x84\x9E");
  in.skip(3);
  expectAt(in, {3, 1, 4});
  EXPECT_EQ(in.peek(), "x");
}

TEST(StringParserInput, MalformedUtf8StepsOneByteAtATime) {
  // A Latin-1 letter is a lead byte without its continuation: it must not swallow what follows.
  StringParserInput in("\xE9pr");
  EXPECT_EQ(in.peek(1), "\xE9");
  EXPECT_EQ(utilities::parser::utf16Length("\xE9pr"), 3);
  in.skip(1);
  EXPECT_EQ(in.rest(), "pr");
  expectAt(in, {1, 1, 2});
}

TEST(StringParserInput, LimitShowsAnEarlierEnd) {
  StringParserInput in("ab**}cd");
  in.skip(1);
  in.limitAhead(1);
  EXPECT_EQ(in.peek(1), "b");
  EXPECT_FALSE(in.peek(2).has_value());
  in.skip(1);
  EXPECT_TRUE(in.getEof());
  in.clearLimit();
  EXPECT_EQ(in.peek(3), "**}");
}

TEST(SourceText, PositionsMatchACountFromTheStart) {
  // Texts whose positions come from the tables (line starts, and stretches of 256 bytes for
  // text that is not ASCII), against counting every character from the start: lines long
  // and short, characters of one to four bytes across the stretch borders, malformed bytes,
  // carriage returns, a byte order mark. Questions in text order are answered by counting on
  // from the last one, the others from tables that grow 64 KiB at a time as far as asked, so
  // the long texts (with their first byte outside ASCII in a later chunk, or a character
  // across a chunk border) are asked forwards, backwards, in jumps both ways, far apart
  // forwards and at the end alone.
  std::string longLine(300, 'a');
  std::string wide;
  for (int i = 0; i < 200; ++i) wide += (i % 3 == 0) ? "\xF0\x9F\x98\x80" : (i % 3 == 1 ? "\xC3\xA9x" : "\xE2\x82\xAC");
  std::string lines;
  for (int i = 0; i < 3000; ++i) lines += "  line " + std::to_string(i) + " of some text\n";
  // Characters of two to four bytes right before and after line feeds, at every distance from
  // the borders of the runs a count on scans at once (32, 64 and 240 bytes).
  std::string edges;
  const char* const wideChars[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  for (int i = 0; i < 500; ++i)
    edges += std::string(static_cast<std::size_t>(i % 251), 'e') + wideChars[i % 3] + "\n" + wideChars[(i + 1) % 3];
  const std::string texts[] = {
      "",
      "package A\nend A;\n",
      "a\r\nb\rc\n\n",
      "\xEF\xBB\xBFpackage \xC3\xA9t\xC3\xA9\n",
      longLine + "\xC3\xA9" + longLine + "\n" + longLine,
      wide + "\n" + wide + longLine + wide,
      "x\x80\x80y\xE2\x82z\xF0\x9F\x98\n\xFF" + longLine + "\xC3",
      lines + wide + lines + "\xC3\xA9",
      std::string(65535, 'b') + "\xE2\x82\xAC" + lines + wide,
      lines + lines + lines,
      edges,
      edges + "\n" + lines + "end",
  };
  for (const std::string& text : texts) {
    std::vector<std::pair<std::size_t, Position>> expected;  // at every character's start
    Position at{0, 1, 1};
    for (std::size_t p = 0;;) {
      expected.emplace_back(p, at);
      if (p == text.size()) break;
      auto c = utilities::parser::charAt(text, p);
      at.offset += c.units;
      if (text[p] == '\n') {
        ++at.line;
        at.column = 1;
      } else {
        at.column += c.units;
      }
      p += c.bytes;
    }
    auto ask = [&](auto order) {
      utilities::parser::SourceText source(text);
      for (std::size_t i : order)
        ASSERT_EQ(source.positionAt(expected[i].first), expected[i].second)
            << "at byte " << expected[i].first << " of a text of " << text.size();
    };
    std::vector<std::size_t> forwards(expected.size()), backwards, jumps, strides, last{expected.size() - 1};
    for (std::size_t i = 0; i < expected.size(); ++i) forwards[i] = i;
    backwards.assign(forwards.rbegin(), forwards.rend());
    for (std::size_t i = expected.size() / 2; i < expected.size(); i += 5000) jumps.push_back(i);
    for (std::size_t i = 0; i < expected.size(); i += 7) jumps.push_back(i);
    // Forwards far apart, so that each count on passes over many lines and runs.
    for (std::size_t i = 0; i < expected.size(); i += 997) strides.push_back(i);
    ask(forwards);
    ask(backwards);
    ask(jumps);
    ask(strides);
    ask(last);
  }
}

TEST(Position, EqualityHashAndText) {
  Position a{12, 2, 4}, b{13, 2, 4};
  EXPECT_NE(a, b);
  EXPECT_EQ(a.toString(), b.toString());
  EXPECT_EQ(a.toString(), "[2,4]");
  EXPECT_EQ(a.hashValue(), (12 * 31 + 2) * 31 + 4);
}

}  // namespace
