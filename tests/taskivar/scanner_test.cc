// The AADL scanner alone: token codes and values in each start state, line counting,
// comments, kept annex text and illegal characters.
#include "taskivar/scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "grammar.hh"
#include "taskivar_test_support.h"

namespace taskivar {
namespace {

using namespace taskivar::testing;

bool hasValue(int code) {
  return (code >= TK_REFINES_TYPE && code <= TK_ANNEX_SPACE) ||
         (code >= TK_OTHER_ANNEX && code <= TK_VESK_ANNEX);
}

// Everything one scan of a text produced.
struct Scan {
  std::string tokens;  // codes separated by blanks, "code:value" for tokens with a value
  int line = 0;
  std::string err;
  Comment comments;
  std::string kept;
};

// Runs a scanner over `text` with the state of `o`, handing each token to `take`.
template <class Take>
void scanTokens(Outputs& o, std::string text, Take take) {
  std::FILE* input = fmemopen(text.data(), text.size(), "r");
  {
    Scanner scanner(o.state, input);
    TKV_STYPE value;
    for (int code; (code = scanToken(&value, scanner.handle())) != 0;) take(code, value);
  }
  std::fclose(input);
}

Scan scan(std::string text) {
  Outputs o;
  Scan result;
  scanTokens(o, std::move(text), [&](int code, const TKV_STYPE& value) {
    if (!result.tokens.empty()) result.tokens += ' ';
    result.tokens += std::to_string(code);
    if (hasValue(code)) result.tokens += std::string(":") + value.str;
  });
  result.line = o.state.line;
  result.err = o.err.str();
  result.comments = o.state.takeComment();
  result.kept = o.state.keptText;
  return result;
}

struct Case {
  const char* input;
  const char* tokens;
};

void expectTokens(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(scan(c.input).tokens, c.tokens) << c.input;
  }
}

TEST(Scanner, KeywordsIgnoreLetterCaseAndDependOnTheState) {
  expectTokens({
      {"PACKAGE Package package", "345 345 345"},
      {"types dispatch", "416:types 416:dispatch"},
      {"annex Emv2 {** types", "435:annex Emv2  431 391"},
      {"annex behavior_specification {** dispatch Dispatch", "434:annex behavior_specification  431 292 292"},
      // internal: an AADL keyword, also in the Behavior Annex table
      {"internal annex behavior_specification {** internal", "320 434:annex behavior_specification  431 320"},
      {"annex error_model {** internal", "433:annex error_model  431 416:internal"},
      {"annex error_model {** mask", "433:annex error_model  431 327"},
      // end is a keyword of every table, with one code
      {"end", "296"},
      {"annex behavior_specification {** end", "434:annex behavior_specification  431 296"},
      {"annex error_model {** end", "433:annex error_model  431 296"},
      {"annex emv2 {** end", "435:annex emv2  431 296"},
      // none: through the AADL table, or by the annex rules that end the annex
      {"none", "334"},
      {"annex emv2 {** none x", "435:annex emv2  431 334 416:x"},
      // the words of property values are keywords of Error Model version 2 too, not of
      // version 1
      {"annex emv2 {** constant true false delta list reference classifier compute",
       "435:annex emv2  431 284 389 302 288 323 366 276 281"},
      {"annex error_model {** constant true", "433:annex error_model  431 416:constant 416:true"},
      {"annex vesk {** none x", "436:annex vesk  431 420: none x"},
      {"annex behavior_specification {** nonex", "434:annex behavior_specification  431 416:nonex"},
  });
}

TEST(Scanner, AnnexSelectorsAndAnnexBrackets) {
  expectTokens({
      // annex starts a selector only as a word of its own
      {"annexes", "416:annexes"},
      {"annexformatting", "416:annexformatting"},
      {"annexvesk {**", "416:annexvesk 123 444"},
      {"annex1 annex_x", "416:annex1 416:annex_x"},
      {"annex", "268"},
      {"annex\tvesk", "436:annex\tvesk"},
      {"annex foo\n  {** x **}", "432:annex foo\n   431 420: x  437"},
      {"annex Vesk{****}", "436:annex Vesk 431 437"},
      // without a selector "{**" is a brace and "**"
      {"{** **}", "123 444 444 125"},
      // after "**}" the AADL rules hold again
      {"annex foo {** **} types", "432:annex foo  431 420:  437 416:types"},
      // a comment between the selector and "{**" is an AADL comment
      {"annex vesk -- c\n {** --", "436:annex vesk  431 420: --"},
  });
}

TEST(Scanner, MultiWordKeywords) {
  expectTokens({
      {"refines\ntype", "403:refines\ntype"},
      {"refinestype", "403:refinestype"},
      {"in modes_x", "405:in modes 95 416:x"},
      {"inmodes", "405:inmodes"},
      {"IN   BINDING", "406:IN   BINDING"},
      {"use type equivalence", "413:use type equivalence"},
      {"server subprogram error types use behavior", "404:server subprogram 407:error types 415:use behavior"},
      // but not inside kept annex text
      {"annex vesk {** in modes", "436:annex vesk  431 420: in modes"},
  });
  EXPECT_EQ(scan("refines\ntype").line, 2);
}

// After "{annex}**" the words of the element kind are read one by one as AADL words, up to
// the first character that is no part of a word or a blank.
TEST(Scanner, WordsOfAnAnnexElementKind) {
  expectTokens({
      {"{emv2}** error types, error types", "123 416:emv2 430 416:error 416:types 44 407:error types"},
      {"{EMV2}**Type\n Mappings)", "123 416:EMV2 430 390 416:Mappings 41"},
      {"{x}**processor in modes", "123 416:x 430 354 316 332"},
      // server subprogram is a word of element kinds, as elsewhere in the list
      {"{x}**server  subprogram", "123 416:x 430 404:server  subprogram"},
      {"{x}** use -- c\n types,use types", "123 416:x 430 416:use 416:types 44 412:use types"},
      // only the AADL state has element kinds
      {"annex vesk {** }** error types", "436:annex vesk  431 420: }** error types"},
  });
  const Scan commented = scan("{x}**a -- c\n\nb");
  EXPECT_EQ(commented.comments, "c");
  EXPECT_EQ(commented.line, 3);
}

TEST(Scanner, Literals) {
  expectTokens({
      {"16#FF# 1_000 1E5 1e+5", "417:16#FF# 417:1_000 417:1E5 417:1e+5"},
      {"1.0E+3 1.5 1E-5", "418:1.0E+3 418:1.5 418:1E-5"},
      {"1__0", "417:1 95 95 417:0"},
      {"1.", "417:1 46"},
      {"1..10", "417:1 427 417:10"},
      {"\"a \"\"b\"\" c\"", "419:\"a \"\"b\"\" c\""},
      // the single quotes of a string are doubled in its value
      {"\"it's\"", "419:\"it''s\""},
      // an unterminated string is a double quote and the tokens after it
      {"\"open x", "34 416:open 416:x"},
  });
  const Scan twoLines = scan("\"a\nb\"");
  EXPECT_EQ(twoLines.tokens, "419:\"a\nb\"");
  EXPECT_EQ(twoLines.line, 2);
}

TEST(Scanner, OperatorsAndSingleCharacters) {
  expectTokens({
      {":: => +=> -> ->> <-> .. -[ ]-> }**", "421 422 423 424 425 426 427 428 429 430"},
      {":= >= <= != ' >> ** !< !> *!< *!>", "438 439 440 441 442 443 444 445 446 447 448"},
      {"^%$\\`~_@.<(|+&*);-/,>: =#{}[]!?", "94 37 36 92 96 126 95 64 46 60 40 124 43 38 42 41 59 45 47 44 62 58 61 35 123 125 91 93 33 63"},
  });
}

TEST(Scanner, VeskTextAndComments) {
  expectTokens({
      {"annex vesk {** /* a */", "436:annex vesk  431 420:  420:/* 420: a  420:*/"},
      // a run of stars closes the comment; "**}" and none stay inside it
      {"annex vesk {**/* **} none **/ b", "436:annex vesk  431 420:/* 420: **} none  420:**/ 420: b"},
      {"annex vesk {** x**/* **} */ **}", "436:annex vesk  431 420: x 420:** 420:/* 420: **}  420:*/ 420:  437"},
      // a string is taken whole, in a comment too
      {"annex vesk {** /* \"*/ **}\" */ **}", "436:annex vesk  431 420:  420:/* 420:  420:\"*/ **}\" 420:  420:*/ 420:  437"},
      // no keyword lookup in kept text
      {"annex foo {** package end", "432:annex foo  431 420: package end"},
  });
}

// The text of a Vesk or other annex is taken as it stands up to the first "**}" outside a
// string or a Vesk comment, and kept byte for byte.
TEST(Scanner, KeptAnnexTextRunsToTheFirstClose) {
  // Each body stands between "{**" and the first "**}" and is kept as it is.
  const char* const bodies[] = {
      " none use types in modes refines type ",
      " {** *!< *!> }** := 'q' -- c \"open ",
      " caf\xc3\xa9 \xe9 \x01 \v ",
      " a }",
      " a *}",
      " a *",
      " a /b",
      " \"s **} t\" ",
      " \"s\"\"**}\" ",
      "\n x\r\n",
      "",
  };
  for (const char* selector : {"annex foo ", "annex vesk "}) {
    for (const char* body : bodies) {
      const std::string input = std::string(selector) + "{**" + body + "**} x";
      const Scan scanned = scan(input);
      EXPECT_EQ(scanned.kept, body) << input;
      EXPECT_TRUE(scanned.tokens.ends_with(" 437 416:x")) << input << ": " << scanned.tokens;
      EXPECT_EQ(scanned.err, "") << input;
    }
  }
  // A run of stars before "}" ends with the first "**}" in it.
  const Scan stars = scan("annex foo {** a ***} x **}");
  EXPECT_EQ(stars.kept, " a *");
  EXPECT_EQ(stars.tokens, "432:annex foo  431 420: a  420:* 437 416:x 444 125");
  const Scan lines = scan("annex foo {** a\nb\n**}\n");
  EXPECT_EQ(lines.line, 4);
  // without a closing "**}" the text runs to the end of the input
  EXPECT_EQ(scan("annex foo {** a **").tokens, "432:annex foo  431 420: a  420:**");
}

TEST(Scanner, CommentsGoToTheCollectorUpToTheirLineFeed) {
  const Scan scanned = scan("a --   Hello it's\n-- more\nb");
  EXPECT_EQ(scanned.tokens, "416:a 416:b");
  EXPECT_EQ(scanned.comments, "Hello it''s\n more");
  EXPECT_EQ(scanned.line, 3);
  EXPECT_EQ(scan("annex behavior_specification {** -- c\n").comments, "c");
}

// The tokens and the comment text of one scan.
struct CommentCase {
  const char* input;
  const char* tokens;
  const char* comments;
};

void expectComments(std::initializer_list<CommentCase> cases) {
  for (const CommentCase& c : cases) {
    const Scan scanned = scan(c.input);
    EXPECT_EQ(scanned.tokens, c.tokens) << c.input;
    EXPECT_EQ(scanned.comments.value_or(""), c.comments) << c.input;
  }
}

// A comment on the last line of the input ends there, without a line feed, in every state
// that has comments.
TEST(Scanner, ACommentEndsAtTheEndOfTheInput) {
  expectComments({
      {"a -- no line feed", "416:a", "no line feed"},
      {"a --", "416:a", ""},
      {"annex behavior_specification {** -- c", "434:annex behavior_specification  431", "c"},
      {"annex error_model {** -- c", "433:annex error_model  431", "c"},
      {"annex emv2 {** -- c *", "435:annex emv2  431", "c *"},
      {"{x}** a -- c", "123 416:x 430 416:a", "c"},
  });
}

// In Behavior Annex and Error Model version 2 text a comment ends before a "**}" on its line;
// elsewhere it runs to the line feed.
TEST(Scanner, AnnexCommentsEndBeforeTheClose) {
  expectComments({
      {"annex behavior_specification {** -- c **}; x", "434:annex behavior_specification  431 437 59 416:x", "c"},
      {"annex emv2 {** -- a *} b ***}", "435:annex emv2  431 437", "a *} b *"},
      {"annex emv2 {** -- a ** b *\n**}", "435:annex emv2  431 437", "a ** b *"},
      {"annex emv2 {** -- a\n -- b **}", "435:annex emv2  431 437", "a\n b"},
      // Error Model version 1 and AADL comments keep the rest of their line
      {"annex error_model {** -- c **}\n**}", "433:annex error_model  431 437", "c **}"},
      {"-- c **}\nx", "416:x", "c **}"},
  });
}

TEST(Scanner, IllegalCharactersAreReportedAndSkipped) {
  const Scan scanned = scan("a\n\xe9 b\vc");
  EXPECT_EQ(scanned.tokens, "416:a 416:b 416:c");
  EXPECT_EQ(scanned.err, "  Illegal character:\xe9: on line 2\n  Illegal character:\v: on line 2\n");
  const Scan inAnnex = scan("annex emv2 {** \x01");
  EXPECT_EQ(inAnnex.err, "  Illegal character:\x01: on line 1\n");
}

// A UTF-8 byte order mark is skipped at the very start of an input, and only there.
TEST(Scanner, AByteOrderMarkAtTheStartIsSkipped) {
  const Scan marked = scan("\xEF\xBB\xBFpackage\nx");
  EXPECT_EQ(marked.tokens, "345 416:x");
  EXPECT_EQ(marked.err, "");
  EXPECT_EQ(marked.line, 2);
  EXPECT_EQ(scan("\xEF\xBB\xBF").tokens, "");
  EXPECT_EQ(scan("\xEF\xBB\xBF").err, "");
  // a second mark, a mark after the start and a part of a mark are illegal characters
  EXPECT_EQ(scan("\xEF\xBB\xBF\xEF\xBB\xBF").err,
            "  Illegal character:\xEF: on line 1\n  Illegal character:\xBB: on line 1\n"
            "  Illegal character:\xBF: on line 1\n");
  EXPECT_EQ(scan(" \xEF\xBB\xBF").err,
            "  Illegal character:\xEF: on line 1\n  Illegal character:\xBB: on line 1\n"
            "  Illegal character:\xBF: on line 1\n");
  EXPECT_EQ(scan("\xEF\xBB").err, "  Illegal character:\xEF: on line 1\n  Illegal character:\xBB: on line 1\n");
}

TEST(Scanner, TokensWithoutValueCarryTheLastValue) {
  Outputs o;
  std::vector<std::pair<int, std::string>> tokens;
  scanTokens(o, "x package ;", [&](int code, const TKV_STYPE& value) { tokens.emplace_back(code, value.str); });
  EXPECT_EQ(tokens, (std::vector<std::pair<int, std::string>>{{TK_IDENT, "x"}, {TK_PACKAGE, "x"}, {';', "x"}}));
}

TEST(Scanner, ZeroBytesStayInTheTextsAsWritten) {
  using namespace std::string_literals;
  const Scan scanned = scan("a\0b -- c\0d\n"s);
  EXPECT_EQ(scanned.tokens, "416:a 416:b");
  EXPECT_EQ(scanned.err, "  Illegal character:\0: on line 1\n"s);
  EXPECT_EQ(scanned.comments, "c\0d"s);
  // Many zero bytes in one long token read over several buffers: a long string in kept text.
  std::string body;
  for (int i = 0; i < 40000; ++i) body += "ab\0"s;
  const Scan kept = scan("annex foo {** \"" + body + "\" **}");
  EXPECT_EQ(kept.kept, " \"" + body + "\" ");
  EXPECT_EQ(kept.err, "");
}

TEST(Scanner, ALongTokenAcrossManyBuffersIsOneToken) {
  const std::string body(1 << 20, 'x');
  const Scan scanned = scan("annex vesk {** " + body + " **}");
  EXPECT_EQ(scanned.kept, " " + body + " ");
}

}  // namespace
}  // namespace taskivar
