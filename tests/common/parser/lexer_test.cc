// Base, common and AADL lexers: space bookkeeping, token reads, failures and the semicolon
// recovery.
#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>

#include "aadl/parser/aadl_keyword.h"
#include "ba/parser/ba_keyword.h"
#include "support/lexing.h"

using aadl::parser::AadlLexer;
using common::parser::ErrorNode;
using common::parser::ErrorType;
using common::parser::ParsingException;
using common::parser::Position;
using common::parser::TokenNode;
using test_support::Lexing;
namespace kw = aadl::parser::kw;

namespace {

/// Runs `read` and returns the message of the failure it must raise.
template <class F>
common::parser::ParsingError failureOf(Lexing& l, F read) {
  // A failure is checked in both places where it appears: the exception that is thrown and the
  // lexer's error list, whose last entry must equal it.
  try {
    read();
  } catch (const ParsingException& e) {
    EXPECT_FALSE(l->errors.empty());
    EXPECT_EQ(l->errors.back(), e.toError());
    return e.toError();
  }
  // An ASSERT macro can't be used in a function that returns a value. The missing failure is
  // recorded here and an empty error returned, so the caller's own checks still run.
  ADD_FAILURE() << "no failure";
  return {};
}

// Space and comments at the start are skipped on construction, so a keyword can be peeked at once.
// The skipped text stays available for the first leaf.
TEST(Lexer, ConstructionSkipsLeadingSpaceAndComments) {
  Lexing l("  -- note\n  package P");
  EXPECT_EQ(l->previousEmptySpace(), "  -- note\n  ");
  EXPECT_EQ(l->getPosition(), (Position{12, 2, 3}));
  EXPECT_TRUE(l->peekKeyword(kw::Package));
}

// The byte 0xE9 alone is not valid UTF-8. The comment must still end at its line break, and the
// offset counts bytes: 7 for the comment and 1 for the break.
TEST(Lexer, CommentWithMalformedUtf8) {
  Lexing l("-- caf\xE9\nproperties");
  EXPECT_EQ(l->rest(), "properties");
  EXPECT_EQ(l->getPosition(), (Position{8, 2, 1}));
}

TEST(Lexer, OnlySpaceAndComments) {
  Lexing l(" -- a\n\n-- b");
  EXPECT_TRUE(l->getEof());
  // At the end of the text the skipped space is still kept, including the comment that no line
  // break closes.
  EXPECT_EQ(l->previousEmptySpace(), " -- a\n\n-- b");
}

// token() compares only the front of the text and doesn't ask for a word boundary, so "end"
// matches "endx" and leaves "x". The flag allows another case, and the result has the spelling of
// the source.
TEST(Lexer, TokenIsAPrefixMatch) {
  Lexing upper("END;");
  EXPECT_EQ(upper->token("end", true), "END");
  Lexing exact("END;");
  EXPECT_FALSE(exact->token("end", false).has_value());
  Lexing longer("endx");
  EXPECT_EQ(longer->token("end", true), "end");
  EXPECT_EQ(longer->peek(), "x");
  // An empty token never matches, so a successful read always moves forward.
  Lexing empty("x");
  EXPECT_FALSE(empty->token("", false).has_value());
}

TEST(Lexer, TokenWithRuns) {
  Lexing l("a_1+b");
  // The first class is for the run and the second for its first character. The peek moves nothing,
  // so the read on the next line finds the same run.
  EXPECT_EQ(l->peekTokenWith(AadlLexer::identifierCharacter, AadlLexer::identifierFirstCharacter), "a_1");
  EXPECT_EQ(l->tokenWith(AadlLexer::identifierCharacter, AadlLexer::identifierFirstCharacter), "a_1");
  Lexing digit("1ab");
  // A digit may continue an identifier but not start one, so nothing is read and the position
  // stays at 0.
  EXPECT_FALSE(digit->tokenWith(AadlLexer::identifierCharacter, AadlLexer::identifierFirstCharacter).has_value());
  EXPECT_EQ(digit->getCurrent(), 0);
}

TEST(Lexer, RunAfterACharacterOfNeitherIdentifierClass) {
  // The word measure leaves the run after such a character out; a read that starts with one
  // still takes the whole run.
  static constexpr common::parser::CharClass hashOrLetter{"#a-z"};
  Lexing l("#ab1;");
  EXPECT_FALSE(l->peekIdentifier());
  // Without a class for the first character, the run must begin with one of its own characters,
  // and "#" is not among them.
  EXPECT_FALSE(l->peekTokenWith(AadlLexer::identifierCharacter).has_value());
  EXPECT_EQ(l->peekTokenWith(AadlLexer::identifierCharacter, hashOrLetter), "#ab1");
  EXPECT_EQ(l->tokenWith(AadlLexer::identifierCharacter, hashOrLetter), "#ab1");
  EXPECT_EQ(l->rest(), ";");
}

TEST(Lexer, PositionBeforeAndAfterHandingOverSpace) {
  Lexing l("x \n  y");
  // token() takes only the characters of the token and leaves the space after it unread, so the
  // position is directly behind "x".
  l->token("x", false);
  EXPECT_EQ(l->getPosition(), (Position{1, 1, 2}));
  l->clearPreviousEmptySpace();
  EXPECT_EQ(l->getPosition(), (Position{5, 2, 3}));
}

TEST(Lexer, ErrorMessageUsesTheReadPoint) {
  Lexing l("a\nbcdefgh");
  l->token("a", false);
  // token() doesn't skip space, so the line break must be passed here or "bcdefgh" would not
  // match.
  l->clearPreviousEmptySpace();
  l->token("bcdefgh", false);
  // The error is placed where reading stopped, behind the seven letters, and not at the start of
  // the last token: column 8.
  EXPECT_EQ(l->errorMessage("identifier", "EOF"), "Expecting identifier at line 2, column 8 but is 'EOF'");
}

TEST(CommonLexer, KeywordReads) {
  Lexing l("END foo");
  auto* k = l->readKeyword(kw::End);
  EXPECT_EQ(k->value(), "END");
  EXPECT_EQ(*k->keyword, kw::End);

  Lexing in("inverse feature");
  // peekKeyword needs the whole word, but readKeyword accepts the front of a longer one. A caller
  // that must not split "inverse" has to peek before it reads.
  EXPECT_FALSE(in->peekKeyword(kw::In));
  in->readKeyword(kw::In);
  EXPECT_EQ(in->rest(), "verse feature");
}

TEST(CommonLexer, OneOfKeywordsTakesTheFirstThatTheTextStartsWith) {
  // The whole word, or the front of a longer word, whichever keyword of the list comes first;
  // a keyword longer than the word is never read.
  struct Case {
    const char* text;
    std::initializer_list<const common::parser::Keyword*> keywords;
    const char* read;
    const char* rest;
  };
  // The list order decides, not the length: for "inverse of", {In, Inverse} reads "in" and leaves
  // "verse of". Put the longer keyword first where one begins with the other.
  const Case cases[] = {
      {"inverse of", {&kw::Inverse, &kw::In}, "inverse", "of"},
      {"inverse of", {&kw::In, &kw::Inverse}, "in", "verse of"},
      {"in x", {&kw::Inverse, &kw::In}, "in", "x"},
      {"IN_x;", {&kw::Out, &kw::In}, "IN", "_x;"},
      {"Out;", {&kw::In, &kw::Out}, "Out", ";"},
      {"inout", {&kw::Out, &kw::In}, "in", "out"},
  };
  for (const Case& c : cases) {
    Lexing l(c.text);
    auto* k = l->readOneOfKeywords(common::parser::KeywordList(c.keywords.begin(), c.keywords.size()));
    EXPECT_EQ(k->value(), c.read) << c.text;
    EXPECT_EQ(l->rest(), c.rest) << c.text;
  }
  Lexing shorter("i;");
  EXPECT_THROW(shorter->readOneOfKeywords({&kw::In, &kw::Inverse}), ParsingException);
}

TEST(CommonLexer, OneOfKeywordsFailure) {
  Lexing l("x\n\n\n        foo bar\nnext");
  l->readIdentifier();
  auto e = failureOf(l, [&] { l->readOneOfKeywords({&kw::In, &kw::Out}); });
  // The text shown as found runs to the end of the line and not beyond, so the length is that of
  // "foo bar", 7.
  EXPECT_EQ(e.message, "Expecting one of keywords 'in, out' at line 4, column 9 but is 'foo bar'");
  EXPECT_EQ(e.length, 7);
  EXPECT_EQ(e.errorType, ErrorType::Severe);
  // The failed read consumed nothing, so a second read on the same lexer fails at the same place.
  // With one keyword in the list the wording changes.
  auto single = failureOf(l, [&] { l->readOneOfKeywords({&kw::In}); });
  EXPECT_EQ(single.message, "Expecting keyword 'in' at line 4, column 9 but is 'foo bar'");
}

TEST(CommonLexer, ReadKeywordFailureExample) {
  Lexing l("a\n\n\n\n\n\n\n\n  edn;");
  l->readIdentifier();
  auto e = failureOf(l, [&] { l->readKeyword(kw::End); });
  EXPECT_EQ(e.message, "Expecting keyword 'end' at line 9, column 3 but is 'edn;'");
  EXPECT_EQ(e.length, 4);
}

TEST(CommonLexer, IdentifierFailures) {
  Lexing kwd("x\n  end;");
  kwd->readIdentifier();
  auto e = failureOf(kwd, [&] { kwd->readIdentifier(); });
  // For a refused identifier only the word is shown, "end" without its semicolon, so the length is
  // 3.
  EXPECT_EQ(e.message, "Expecting identifier at line 2, column 3 but is 'end'");
  EXPECT_EQ(e.length, 3);
  EXPECT_EQ(e.position, (Position{4, 2, 3}));

  Lexing eof("x ");
  eof->readIdentifier();
  auto atEnd = failureOf(eof, [&] { eof->readIdentifier(); });
  EXPECT_EQ(atEnd.message, "Expecting identifier at line 1, column 3 but is 'EOF'");
  // At the end of the text there is nothing to measure, and the length is that of the word EOF in
  // the message.
  EXPECT_EQ(atEnd.length, 3);

  Lexing semi("");
  auto noToken = failureOf(semi, [&] { semi->readToken(";"); });
  EXPECT_EQ(noToken.message, "Expecting ; at line 1, column 1 but is 'EOF'");
}

TEST(CommonLexer, OneOfTokensKeepsListOrder) {
  Lexing a("->");
  // Each token is tested against the front of the text in turn, so "-" hides "->" when it is
  // listed first. Lists must name the longer token before the shorter.
  EXPECT_EQ(a->peekOneOfTokens({"->", "-"}), "->");
  EXPECT_EQ(a->peekOneOfTokens({"-", "->"}), "-");
  EXPECT_EQ(a->readOneOfTokens({"-", "->"})->value(), "-");
}

struct TokenReadCase {
  const char* name;
  const char* text;       // an identifier, then the token
  std::size_t limit;      // bytes shown from the token on, 0 for all
  const char* token;
  const char* spaceAfter;  // the space the next leaf receives
  const char* rest;        // what stays unread
};

// A read that makes a token leaf takes the token and the space after it at once over a whole
// text, and one step after the other over any other input (here a lexer reading through
// another): both give the same leaf and leave the same space and rest, for tokens of one
// character and longer, read by each of the token reads.
TEST(CommonLexer, TokenReadsTakeTheSpaceAfterTheToken) {
  // A limit counts from the token on. With 2, "x(  )" shows only "(" and one blank, so that blank
  // is the space after the token and the rest is empty although the text goes on.
  const TokenReadCase cases[] = {
      {"at the end of the text", "x;", 0, ";", "", ""},
      {"before a comment", "x; -- c\n  y", 0, ";", " -- c\n  ", "y"},
      {"before space at the end", "x: \n", 0, ":", " \n", ""},
      {"under a limit", "x(  )", 2, "(", " ", ""},
      {"a token at a limit", "x(  )", 1, "(", "", ""},
      {"two characters before a comment", "x=> -- c\n1", 0, "=>", " -- c\n", "1"},
      {"two characters at the end", "x::", 0, "::", "", ""},
  };
  using Read = const common::parser::Node* (*)(AadlLexer&, std::string_view);
  // Lambdas without captures convert to one function pointer type, which lets the three reads
  // share a table. The "%" is in none of the texts, so readOneOfTokens has to go on to its second
  // entry.
  const std::pair<const char*, Read> reads[] = {
      {"readToken", [](AadlLexer& l, std::string_view t) -> const common::parser::Node* { return l.readToken(t); }},
      {"readOneOfTokens",
       [](AadlLexer& l, std::string_view t) -> const common::parser::Node* { return l.readOneOfTokens({"%", t}); }},
      {"readSemiColon", [](AadlLexer& l, std::string_view) { return l.readSemiColon(); }},
  };
  for (const auto& c : cases) {
    for (const auto& [readName, read] : reads) {
      // readSemiColon looks for a semicolon only, so the rows with other tokens don't apply to it.
      if (readName == std::string_view("readSemiColon") && c.token != std::string_view(";")) continue;
      for (bool through : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + ", " + readName + (through ? ", through a lexer" : ""));
        Lexing whole(c.text);
        // Declared after the outer lexer and so destroyed before it, which matters because the
        // inner one reads through it.
        std::unique_ptr<AadlLexer> inner;
        if (through) inner = utilities::parser::makeLexer<AadlLexer>(*whole, whole.arena);
        AadlLexer& l = through ? *inner : *whole;
        l.readIdentifier();
        // The limit is set after the identifier is read, so that it counts from the token.
        if (c.limit != 0) l.limitAhead(c.limit);
        // readSemiColon returns an error node when it finds no semicolon. The cast then gives null
        // and the assertion below catches it.
        auto* leaf = common::parser::dynCast<TokenNode>(read(l, c.token));
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->value(), c.token);
        EXPECT_EQ(leaf->position(), (Position{1, 1, 2}));
        EXPECT_EQ(l.previousEmptySpace(), c.spaceAfter);
        EXPECT_EQ(l.rest(), c.rest);
        EXPECT_TRUE(l.errors.empty());
      }
    }
  }
}

struct SemicolonCase {
  const char* name;
  const char* text;
  const char* message;
  int length;
  const char* errorValue;
  const char* next;  // what the following identifier read returns, "" at the end
};

// A missing semicolon doesn't throw. The read records one error and returns an error node, so that
// parsing can go on with what follows.
TEST(CommonLexer, SemicolonRecovery) {
  // What is skipped depends on where the next text stands. At column 1 of a new line nothing is
  // skipped and "y" is read next. On the same line, or on an indented next line, the remaining
  // text of that line becomes the value of the error node.
  const SemicolonCase cases[] = {
      {"indented next line", "x\n  y z", "Expecting ; at line 2, column 3 but is 'y z'", 3, "y z", ""},
      {"next line at column 1", "x\ny", "Missing ; before line 2", 1, "", "y"},
      {"line break at the end", "x\n", "Missing ; before line 2", 1, "", ""},
      {"end of text", "x", "Expecting ; at line 1, column 2 but is 'EOL'", 1, "", ""},
      {"same line", "x y\nz", "Expecting ; at line 1, column 3 but is 'y'", 1, "y", "z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing l(c.text);
    l->readIdentifier();
    auto* node = common::parser::dynCast<ErrorNode>(l->readSemiColon());
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(l->errors.size(), 1u);
    EXPECT_EQ(l->errors[0].message, c.message);
    EXPECT_EQ(l->errors[0].length, c.length);
    EXPECT_EQ(node->message, c.message);
    EXPECT_EQ(node->value(), c.errorValue);
    // An empty string has a zero as its first character, so those rows make no further read.
    if (*c.next) {
      auto* word = l->readIdentifier();
      EXPECT_EQ(word->value(), c.next);
    }
  }
  Lexing ok("x ;");
  ok->readIdentifier();
  EXPECT_NE(common::parser::dynCast<TokenNode>(ok->readSemiColon()), nullptr);
  EXPECT_TRUE(ok->errors.empty());
}

TEST(CommonLexer, MissingSemicolonAtColumnOneKeepsTheLineBreak) {
  Lexing l("x\ny");
  l->readIdentifier();
  l->readSemiColon();
  auto* y = l->readIdentifier();
  // The recovery takes no text here, so the line break goes to the next leaf as its space and is
  // not lost.
  EXPECT_EQ(y->previousSpace(), "\n");
}

TEST(CommonLexer, FinalNodeHoldsTrailingSpace) {
  Lexing l("end P;\n-- bye\n");
  l->readKeyword(kw::End);
  l->readIdentifier();
  l->readToken(";");
  auto* f = l->finalNode();
  // The space after the last token has no following token to belong to, so the final node takes
  // it. Its position is the end of the text: 6 + 1 + 6 + 1 = 14.
  EXPECT_EQ(f->previousSpace(), "\n-- bye\n");
  EXPECT_EQ(f->position(), (Position{14, 3, 1}));
}

TEST(AadlLexer, ReservedWords) {
  // The words are passed as arguments, so the lexer needs no text.
  Lexing l("");
  for (const char* w : {"package", "PaCkAgE", "with", "aadlboolean", "implementation"}) EXPECT_TRUE(l->isKeyword(w)) << w;
  // Near misses of every length class the lookup compares differently (up to 3 bytes, up to
  // 7, up to 16), words that share a keyword's length and first, middle and last characters,
  // and bytes that equal a letter once its case bit is set.
  for (const char* w : {"packages", "package2", "_package", "flows2", "initially", "a_b", "io", "ix", "I_", "ot",
                        "enx", "Tyue", "trpe", "pachage", "prixate", "proxotypes", "propertieS_", "parametex",
                        "implementatiox", "implementat1on", "IMPLEMENTATIOM", "@ll", "p@ckage", "{nd", "d@ta"})
    EXPECT_FALSE(l->isKeyword(w)) << w;
  // Fixes two ordinals, so a change in the numbering of the keywords is noticed here.
  EXPECT_EQ(aadl::parser::keyword(aadl::parser::AadlKeyword::With).ordinal, 78);
  EXPECT_EQ(kw::Aadlboolean.ordinal, 0);
}

/// Every constant of a keyword table is found in any case, and no word one letter off it.
template <class Find>
void expectEveryKeywordFound(std::span<const common::parser::Keyword> table, Find find) {
  // The reference is needed: the lookup must return the table's own entry, which is checked by
  // address, and a copy would have another one.
  for (const auto& k : table) {
    std::string upper(k.text), mixed(k.text);
    for (std::size_t i = 0; i < upper.size(); ++i) {
      upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
      // Every second letter is raised, starting with the second, so "end" becomes "eNd".
      if (i % 2 == 1) mixed[i] = upper[i];
    }
    for (const std::string& w : {std::string(k.text), upper, mixed}) {
      EXPECT_EQ(find(w), &k) << w;
      EXPECT_TRUE(k.spelledBy(w)) << w;
    }
    // One more letter must be refused, so a match on the front of the word is not enough.
    EXPECT_FALSE(k.spelledBy(upper + "s")) << upper;
    for (std::size_t at : {std::size_t{0}, k.text.size() / 2, k.text.size() - 1}) {
      std::string off(k.text);
      // Moves one letter to its neighbour, down for "z" so that it stays a letter. "end" is tried
      // as "fnd", "eod" and "ene".
      off[at] = off[at] == 'z' ? 'y' : static_cast<char>(off[at] + 1);
      const common::parser::Keyword* found = find(off);
      EXPECT_TRUE(found == nullptr || found->text == off) << off;  // none, or another keyword
      EXPECT_FALSE(k.spelledBy(off)) << off;
    }
  }
}

TEST(AadlLexer, EveryReservedWordInAnyCase) {
  expectEveryKeywordFound(aadl::parser::aadlKeywords, aadl::parser::findAadlKeyword);
  expectEveryKeywordFound(ba::parser::baKeywords, ba::parser::findBaKeyword);
}

TEST(AadlLexer, Identifiers) {
  // Underscores may stand first, last or doubled, and the whole word is read.
  for (const char* w : {"a_b", "_x", "x_", "a__b"}) {
    Lexing l(w);
    EXPECT_EQ(l->readIdentifier()->value(), w);
  }
  Lexing accent("\xC3\xA9t\xC3\xA9");
  EXPECT_FALSE(accent->peekIdentifier());
}

TEST(AadlLexer, CommentBlocks) {
  Lexing l("x -- one\r\n\n   -- two\nword");
  l->token("x", false);
  // The first call returns the space before "x", which is empty, and gathers what follows. Only
  // the second call returns that block, with its comments, blank line and both kinds of line break
  // unchanged.
  EXPECT_EQ(l->clearPreviousEmptySpace(), "");
  EXPECT_EQ(l->clearPreviousEmptySpace(), " -- one\r\n\n   -- two\n");
  EXPECT_EQ(l->rest(), "word");

  Lexing dash("- x");
  // A single dash doesn't start a comment, so nothing is skipped and it stays available as a
  // token.
  EXPECT_EQ(dash->skipComments(), "");
  Lexing last("x -- end");
  last->token("x", false);
  // The end is reported although the comment has not been handed over yet; the two calls below
  // still return it in the usual order.
  EXPECT_TRUE(last->getEof());
  EXPECT_EQ(last->clearPreviousEmptySpace(), "");
  EXPECT_EQ(last->clearPreviousEmptySpace(), " -- end");
}

}  // namespace
