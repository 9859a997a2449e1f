// Annex subclauses: raw content, none, in modes, the closer, and the sub-parser boundary.
#include <gtest/gtest.h>

#include "aadl/parser/annex.h"
#include "aadl/parser/identifiers.h"
#include "support/lexing.h"
#include "support/parsing.h"

using namespace aadl::parser;
using common::parser::dynCast;
using common::parser::getText;
using common::parser::getValue;
using common::parser::shortenText;
using test_support::Lexing;

namespace {

// Splits what lies between "{**" and its closer into leading space and kept text; the two joined
// give the content back in full.
struct RawCase {
  const char* name;
  const char* text;
  const char* space;  // previous space of the content
  const char* value;  // kept text
};

// The body is not tokenised as AADL: only the leading space, the nested pairs and the closer
// matter.
TEST(Annex, RawContent) {
  const RawCase cases[] = {
      {"words", "annex other {** a b c **};", " ", "a b c "},
      {"empty", "annex other {****};", "", ""},
      {"blank", "annex other {** **};", " ", ""},
      {"comment after the opener", "annex X {** -- todo **};", " -- todo ", ""},
      {"comment on the closing line", "annex X {**\n  text -- note **};", "\n  ", "text -- note "},
      {"nested pair", "annex X {** a {** b **} c **};", " ", "a {** b **} c "},
      {"opener touching a closer", "annex X {** {**} x **};", " ", "{**} x "},
      {"stars in front of the closer", "annex X {** x ***};", " ", "x *"},
      {"lone braces and stars", "annex X {** {a} * {* b* **};", " ", "{a} * {* b* "},
      {"nested pairs after a lone star", "annex X {** * {** {** **} **} y **};", " ", "* {** {** **} **} y "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing l(c.text);
    const auto* a = readAnnexSubclause(*l, false);
    const auto* raw = dynCast<RawAnnexContentNode>(a->content);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->previousSpace, c.space);
    EXPECT_EQ(raw->value, c.value);
    // Raw content vanishes from the shortened text, yet getText must still return every character.
    EXPECT_EQ(shortenText(*raw), "");
    EXPECT_EQ(getText(*a), c.text);
    EXPECT_TRUE(l->errors.empty());
    EXPECT_TRUE(l->getEof());
  }
}

// The position is that of the first kept character, after the leading space: offset 15 is the line
// break, two blanks follow, and "abc" starts at 18.
TEST(Annex, RawContentPosition) {
  Lexing l("annex other {**\n  abc\n**};");
  const auto* a = readAnnexSubclause(*l, true);
  const auto* raw = dynCast<RawAnnexContentNode>(a->content);
  EXPECT_EQ(raw->position, (common::parser::Position{18, 2, 3}));
  EXPECT_EQ(a->name->fullName(), "other");
}

TEST(Annex, NoneAndInModes) {
  Lexing none("annex Behavior_Specification none;");
  const auto* a = readAnnexSubclause(*none, false);
  // With "none" the content is null, so callers must test it; the children are "annex", the name,
  // "none" and ";".
  EXPECT_EQ(a->content, nullptr);
  EXPECT_EQ(a->children.size(), 4u);
  EXPECT_EQ(getText(*a), "annex Behavior_Specification none;");
}

TEST(Annex, MissingSemicolonIsRecorded) {
  Lexing l("annex X {** t **}\nnext");
  const auto* a = readAnnexSubclause(*l, false);
  EXPECT_NE(a, nullptr);
  ASSERT_EQ(l->errors.size(), 1u);
  EXPECT_EQ(l->errors[0].message, "Missing ; before line 2");
}

// A missing closer is reported at the end of the text, column 17 after 16 characters, not at the
// opener.
TEST(Annex, Failures) {
  const struct {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"no closer", "annex X {** text", "Expecting **} at line 1, column 17 but is 'EOF'"},
      {"neither body nor none", "annex X ;", "Expecting {** at line 1, column 9 but is ';'"},
      {"no name", "annex {** **};", "Expecting identifier at line 1, column 7 but is '{** **};'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing l(c.text);
    EXPECT_THROW(readAnnexSubclause(*l, false), common::parser::ParsingException);
    // The error is recorded once as well as thrown.
    ASSERT_EQ(l->errors.size(), 1u);
    EXPECT_EQ(l->errors[0].message, c.message);
  }
}

/// A toy annex language for the sub-parser boundary: identifiers separated by ",", read
/// with the AADL lexer rules; anything else fails.
const Node* parseWords(AadlLexer& lexer) {
  DeclarationPartsBuilder b;  // any composite will do as a root
  b.add(lexer.readIdentifier());
  // A comma commits the parser to another identifier, so a reserved word after it throws.
  while (lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.add(lexer.readIdentifier());
  }
  if (!lexer.getEof()) b.add(lexer.readSemiColon());  // a recorded, non-fatal error
  b.add(lexer.finalNode());
  return b.build(lexer.arena());
}

// The inner lexer builds its nodes in the outer lexer's arena, so the tree does not depend on the
// inner lexer's lifetime.
const Node* runToy(AadlLexer& lexer) {
  return parseSpecificAnnex(
      lexer, [&](utilities::parser::ParserInput& in) { return utilities::parser::makeLexer<AadlLexer>(in, lexer.arena()); },
      parseWords);
}

/// Reads "{**", the toy annex and "**}" the way the subclause reader does.
template <class F>
const Node* readBody(Lexing& l, F parse) {
  // Skips the three characters of "{**"; the next line adds them back, since the limit is counted
  // from the opener. For " -- c\n  abc x **}" the closer is found at 14, giving a limit of 17. The
  // text must contain "**}".
  std::string_view body = l.input.rest().substr(3);
  l->limitAhead(3 + body.find("**}"));
  l->readToken("{**");
  const Node* content = parse(*l);
  // The closer lies beyond the limit, so the limit must go before it can be read.
  l->clearLimit();
  l->readToken("**}");
  return content;
}

// A recorded error does not spoil the parse: the parsed node is kept, and the error reaches the
// outer lexer with its place in the whole text.
TEST(Annex, SubParserSuccessCopiesErrors) {
  Lexing l("{** -- c\n  abc x **}");
  const auto* parsed = dynCast<ParsedAnnexContentNode>(readBody(l, runToy));
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(parsed->previousSpace, " -- c\n  ");
  EXPECT_EQ(parsed->position, (common::parser::Position{11, 2, 3}));
  EXPECT_EQ(getText(*parsed), " -- c\n  abc x ");
  EXPECT_EQ(getValue(*parsed), "abc x ");
  ASSERT_EQ(l->errors.size(), 1u);
  EXPECT_EQ(l->errors[0].message, "Expecting ; at line 2, column 7 but is 'x '");
}

// After "abc," the reserved word "end" makes the toy parser throw. The exception stays inside the
// boundary: the whole body is kept as raw text and the error is recorded once.
TEST(Annex, SubParserFailureKeepsTheTextRaw) {
  Lexing l("{**\n  abc,\n  end rest **}");
  const auto* raw = dynCast<RawAnnexContentNode>(readBody(l, runToy));
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(raw->previousSpace, "\n  ");
  EXPECT_EQ(raw->value, "abc,\n  end rest ");
  ASSERT_EQ(l->errors.size(), 1u);
  EXPECT_EQ(l->errors[0].toString(), "[Severe] [3,3] Expecting identifier at line 3, column 3 but is 'end'");
}

}  // namespace
