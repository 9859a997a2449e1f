// The Vesk lexer: variables, atoms and numerals, the two comment forms, line ends, and the
// space that goes in front of each token.
#include <gtest/gtest.h>

#include "vesk_test_support.h"

using common::parser::Position;
using vesk::VeskLexer;
using vesk_test::VeskLexing;

namespace {

const common::parser::IdentifierNode* readAtomName(VeskLexer& lexer) {
  return lexer.readIdentifier(VeskLexer::atomTokenRegex, VeskLexer::atomTokenFirstCharacterRegex);
}

bool peekAtomName(VeskLexer& lexer) {
  return lexer.peekIdentifier(VeskLexer::atomTokenRegex, VeskLexer::atomTokenFirstCharacterRegex);
}

TEST(VeskLexer, Words) {
  // What each kind of word takes at the start of the text, and what is left after it.
  enum Kind { Variable, Atom, Numeral };
  const struct {
    const char* text;
    Kind kind;
    const char* word;
    const char* rest;
  } cases[] = {
      {"Xs1_y rest", Variable, "Xs1_y", "rest"},
      {"_", Variable, "_", ""},
      {"_Tail,", Variable, "_Tail", ","},
      {"X(", Variable, "X", "("},
      {"parent_Of2(", Atom, "parent_Of2", "("},
      {"$gen,", Atom, "$gen", ","},
      {"$", Atom, "$", ""},
      {"foo$bar", Atom, "foo", "$bar"},
      {"is", Atom, "is", ""},
      {"true", Atom, "true", ""},
      {"007,", Numeral, "007", ","},
      {"12.5", Numeral, "12", ".5"},
      {"3(", Numeral, "3", "("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    VeskLexing l(c.text);
    std::string_view word;
    switch (c.kind) {
      case Variable:
        ASSERT_TRUE(l->peekIdentifier());
        EXPECT_FALSE(peekAtomName(*l));
        word = l->readIdentifier()->value();
        break;
      case Atom:
        ASSERT_TRUE(peekAtomName(*l));
        EXPECT_FALSE(l->peekIdentifier());
        EXPECT_FALSE(l->peekNumeral());
        word = readAtomName(*l)->value();
        break;
      case Numeral:
        ASSERT_TRUE(l->peekNumeral());
        EXPECT_FALSE(l->peekIdentifier());
        word = l->readNumeral()->value();
        break;
    }
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(l->rest(), c.rest);
  }
}

TEST(VeskLexer, NoWordIsReserved) {
  for (const char* word : {"is", "true", "false", "package", "end"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(VeskLexing("x")->isKeyword(word));
    VeskLexing l(word);
    EXPECT_EQ(readAtomName(*l)->value(), word);
  }
}

TEST(VeskLexer, NoSignInANumeral) {
  VeskLexing l("-1");
  EXPECT_FALSE(l->peekNumeral());
  EXPECT_FALSE(l->peekIdentifier());
  EXPECT_FALSE(peekAtomName(*l));
}

TEST(VeskLexer, NumeralLeaf) {
  VeskLexing l("% n\n  0042 x");
  const vesk::NumeralNode* n = l->readNumeral();
  EXPECT_EQ(n->value(), "0042");
  EXPECT_EQ(n->previousSpace(), "% n\n  ");
  EXPECT_EQ(n->position(), (Position{6, 2, 3}));
  EXPECT_EQ(common::parser::getText(*n), "% n\n  0042");
}

TEST(VeskLexer, CommentsGoInFrontOfTheNextToken) {
  const struct {
    const char* name;
    const char* text;
    const char* space;  // in front of the atom
  } cases[] = {
      {"two line comments", "% one\n% two\nfoo", "% one\n% two\n"},
      {"block comment", "/* a\n b */ foo", "/* a\n b */ "},
      {"opener touching a slash", "/*/ foo", "/*/ "},
      {"no nesting", "/* a /* b */ foo", "/* a /* b */ "},
      {"mixed", " /* a */ % b\n\t/**/foo", " /* a */ % b\n\t/**/"},
      {"CRLF: the carriage return belongs to the comment", "% one\r\n% two\r\nfoo", "% one\r\n% two\r\n"},
      {"percent inside a block comment", "/* 50% */foo", "/* 50% */"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskLexing l(c.text);
    const auto* atom = readAtomName(*l);
    EXPECT_EQ(atom->value(), "foo");
    EXPECT_EQ(atom->previousSpace(), c.space);
    EXPECT_TRUE(l->getEof());
  }
}

TEST(VeskLexer, CommentsRunToTheEndOfTheText) {
  // A line comment without a line feed, and a block comment never closed: both are accepted
  // and go to the final space node.
  for (const char* text : {"foo % last", "foo /* open", "foo /* open *", "foo /*"}) {
    SCOPED_TRACE(text);
    VeskLexing l(text);
    readAtomName(*l);
    EXPECT_TRUE(l->getEof());
    EXPECT_EQ(l->finalNode()->previousSpace(), std::string_view(text).substr(3));
    EXPECT_TRUE(l->errors.empty());
  }
}

TEST(VeskLexer, CommentTextIsNotSkippedTwice) {
  // The lexer is complete before its first skip, which therefore runs once, with the Vesk
  // comment rule.
  VeskLexing l("% head\n/* b */ X");
  EXPECT_EQ(l->previousEmptySpace(), "% head\n/* b */ ");
  const auto* x = l->readIdentifier();
  EXPECT_EQ(x->previousSpace(), "% head\n/* b */ ");
  EXPECT_EQ(x->position(), (Position{15, 2, 9}));
}

TEST(VeskLexer, CrlfPositions) {
  VeskLexing l("a\r\n% c\r\n  B");
  readAtomName(*l);
  const auto* b = l->readIdentifier();
  EXPECT_EQ(b->previousSpace(), "\r\n% c\r\n  ");
  EXPECT_EQ(b->position(), (Position{10, 3, 3}));
}

}  // namespace
