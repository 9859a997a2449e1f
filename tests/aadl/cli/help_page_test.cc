// Page width from COLUMNS, wrapping, and user-perceived text length.
#include "aadl/cli/help_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "aadl/cli/terminal_text.h"

namespace {

// The page layout functions are called directly, without starting the program, and checked against
// tables of cases. `pageWidth` turns the text of COLUMNS into a width, `appendWrapped` breaks text
// to fit such a width, and `perceivedLength` measures how many characters a reader sees. The
// wrapping cases rely on that same measure, since colour sequences and combining marks must not
// use up room.
TEST(HelpPageTest, PageWidthFromColumns) {
  struct Case {
    std::optional<std::string> columns;
    std::size_t width;
  };
  // A whole number is clamped to 21..78, so "20" gives 21 and "79" gives 78. Unset, empty or
  // malformed text gives 78; "40x" and " 40" are malformed, while "+40" is accepted.
  const Case cases[] = {
      {std::nullopt, 78}, {"78", 78},  {"79", 78},     {"100000", 78},
      {"77", 77},         {"40", 40},  {"+40", 40},    {"21", 21},
      {"20", 21},         {"0", 21},   {"-5", 21},     {"", 78},
      {"abc", 78},        {"40x", 78}, {" 40", 78},    {"99999999999", 78},
      {"-", 78},          {"+-5", 78}, {"-2147483648", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("COLUMNS=" + c.columns.value_or("(unset)"));
    EXPECT_EQ(aadl::cli::pageWidth(c.columns), c.width);
  }
}

TEST(HelpPageTest, WrapsBetweenWordsAndCutsOnlyWhatCannotFit) {
  struct Case {
    std::string_view name, prefix, text;
    std::size_t width, used;
    std::string_view indent, expected;
  };
  // A line may fill the width exactly. In "x abcdef" at width 4, the indent leaves three columns,
  // so the long word moves to a new line and is cut into "abc" and "def".
  const Case cases[] = {
      {"fits exactly", "", "ab cd", 5, 0, "", "ab cd"},
      {"one over", "", "ab cde", 5, 0, "", "ab\ncde"},
      {"indent counts on continuation lines", "", "ab cd ef", 6, 0, "  ", "ab cd\n  ef"},
      // The prefix on the first line is not counted: only `used` is.
      {"prefix not counted", "NAMES", "ab cd", 5, 0, "", "NAMESab cd"},
      {"long word cut", "", "abcdefgh", 3, 0, "", "abc\ndef\ngh"},
      {"long word after a word", "", "x abcdef", 4, 0, " ", "x\n abc\n def"},
      {"colour takes no room", "", "\x1b[1mab\x1b[0m cd", 5, 0, "", "\x1b[1mab\x1b[0m cd"},
      {"combined character is one", "", "e\xCC\x81" "e\xCC\x81 ab", 5, 0, "",
       "e\xCC\x81" "e\xCC\x81 ab"},
      {"cut keeps characters whole", "", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, 0, "",
       "\xC3\xA9\xC3\xA9\n\xC3\xA9"},
      {"no room at all still moves on", "", "abc", 1, 0, "    ", "a\n    b\n    c"},
      {"extra blanks collapse", "", "  a   b  ", 10, 0, "", "a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The wrapped text is appended to what `out` already holds, so the prefix must survive
    // unchanged.
    std::string out(c.prefix);
    aadl::cli::appendWrapped(out, c.text, c.width, c.used, c.indent);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(HelpPageTest, PerceivedLength) {
  struct Case {
    std::string_view name, text;
    std::size_t length;
  };
  // Some literals are split because a hex escape takes in all hex digits that follow: "\xFE"
  // directly before an `a` would be read as one longer escape.
  const Case cases[] = {
      {"ascii", "--split-package", 15},
      {"empty", "", 0},
      {"precomposed", "caf\xC3\xA9", 4},
      {"combining accent", "cafe\xCC\x81", 4},
      {"colour sequence", "\x1b[1;31mred\x1b[0m", 3},
      {"bare escape counts", "\x1b" "x", 2},
      {"emoji with joiner", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", 1},
      {"emoji with variation selector", "\xE2\x9D\xA4\xEF\xB8\x8F", 1},
      {"two flags", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 2},
      {"crlf is one", "a\r\nb", 3},
      {"invalid bytes count one each", "\xFF\xFE" "a", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(aadl::cli::perceivedLength(c.text), c.length);
  }
}

}  // namespace
