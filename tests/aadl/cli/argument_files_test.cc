// Splitting argument-file text into tokens.
#include "aadl/cli/argument_files.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs splitArgumentFile over a table of texts and compares the tokens and the error message of
// each. The rows together fix the splitting rules: quotes group blanks and can join parts of a
// word, a backslash escapes the next character or joins two lines, and "#" outside quotes starts a
// comment, even right after a token. An error row expects no tokens, so those read before the
// error are not handed back.
struct SplitCase {
  std::string_view name, text;
  std::vector<std::string> tokens;
  std::string_view error;  // empty: no error
};

const SplitCase kCases[] = {
    {"two lines", "-p\nmodel.aadl\n", {"-p", "model.aadl"}, ""},
    {"crlf and blanks", "  -s\t-p \r\n\r\nm.aadl\r\n", {"-s", "-p", "m.aadl"}, ""},
    {"empty", "", {}, ""},
    {"double quotes group", "-o \"my out\" m.aadl", {"-o", "my out", "m.aadl"}, ""},
    {"single quotes group", "'a \"b\"'", {"a \"b\""}, ""},
    {"quotes join a word", "my' 'file.aadl", {"my file.aadl"}, ""},
    {"empty quotes are a token", "'' x", {"", "x"}, ""},
    {"backslash escapes", "a\\ b \\'c \\\\", {"a b", "'c", "\\"}, ""},
    {"backslash in quotes", "\"a\\\"b\"", {"a\"b"}, ""},
    {"backslash joins lines", "-o\\\nut\\\r\ndir x", {"-outdir", "x"}, ""},
    {"comment line", "# options\n-p\n", {"-p"}, ""},
    {"comment after a token", "-p# prolog\nm.aadl", {"-p", "m.aadl"}, ""},
    {"comment at the end", "-p #", {"-p"}, ""},
    {"hash in quotes", "'#not a comment'", {"#not a comment"}, ""},
    {"at signs stay", "@other @@x", {"@other", "@@x"}, ""},
    {"unclosed at end", "-p\n\n'm.aadl", {}, "incorrect format in file f line 3: unclosed quote"},
    {"quote across lines", "\"a\nb\"", {}, "incorrect format in file f line 1: unclosed quote"},
    {"quote across crlf", "x\r\n'a\r\nb'", {}, "incorrect format in file f line 2: unclosed quote"},
    {"ends with backslash", "-p\nm\\", {}, "incorrect format in file f line 2: file ends with \\"},
};

TEST(ArgumentFilesTest, SplitsTextIntoTokens) {
  for (const SplitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const aadl::cli::ArgumentTokens result = aadl::cli::splitArgumentFile("f", c.text);
    EXPECT_EQ(result.tokens, c.tokens);
    // A result without an error compares as the empty string, which is how the table writes
    // success.
    EXPECT_EQ(result.error.value_or(""), c.error);
  }
}

}  // namespace
