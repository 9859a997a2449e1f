// The fact writers alone: their text lines, their byte-code values, and the shaping of
// attribute values and texts.
#include "pelvane/facts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "factout/value_list.h"

namespace pelvane::facts {
namespace {

// Drives the fact writers through a Sink, which wires an emitter over one string stream, and a
// second stream for messages, into the FactSink that the writers take. Its two flags pick text
// output, byte-code values, both or neither. Its text() flushes before it reads the stream, so
// compare its result rather than the stream itself; the tests look at the emitter's values after
// that call. Member order matters: the streams must exist before the emitter, and the emitter
// before the facts that refer to it. The two shaping tests need no Sink and call their functions
// directly.
struct Sink {
  std::ostringstream out, err;
  factout::Emitter emitter{out};
  FactSink facts{emitter, err, "pelvane", {}, {}, {}};
  explicit Sink(bool text, bool binary) { emitter.setOutputModes(text, binary); }
  std::string text() {
    flush(facts);
    return out.str();
  }
};

TEST(CleanText, LeadingWhiteSpaceFlagsAndLongTextsGiveNoText) {
  const std::string letters255(255, 'x');
  struct Case {
    std::string token, text;
    bool newline;
  };
  // The limit of 255 bytes applies to what is left after leading white space goes and before
  // quotes double: a line feed plus 255 letters passes, while two blanks plus 256 letters give an
  // empty text. The flag needs no line feed, since those two blanks set it as well, and it stays
  // set when the text is dropped.
  const Case cases[] = {
      {"hi", "hi", false},
      {" \t\r\nhi there \n", "hi there \n", true},
      {"\n  ", "", true},
      {"'q'", "''q''", false},
      {letters255, letters255, false},
      {"\n" + letters255, letters255, true},
      {letters255 + "x", "", false},
      {"  " + letters255 + "x", "", true},
      {std::string(200, '\''), std::string(400, '\''), false},  // doubling may pass 256
  };
  for (const Case& c : cases) {
    std::string scratch;
    const ShapedText shaped = cleanText(c.token, scratch);
    EXPECT_EQ(shaped.text, c.text) << c.token;
    EXPECT_EQ(shaped.newline, c.newline) << c.token;
  }
}

TEST(CleanAttributeValue, QuotesGoAndInnerQuotesDouble) {
  // Here the limit counts the surrounding quotes, so the longest value kept is 253 bytes. Only
  // single quotes double; a double quote inside the value stays as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"\"It's\"", "It''s"},
      {"'a\"b'", "a\"b"},
      {"\"\"", ""},
      {"\"" + std::string(253, 'v') + "\"", std::string(253, 'v')},  // 255 bytes with quotes
      {"\"" + std::string(254, 'v') + "\"", ""},                     // 256
      {"\"" + std::string(300, 'v') + "\"", ""},
  };
  for (const auto& [token, value] : cases) {
    std::string scratch;
    EXPECT_EQ(cleanAttributeValue(token, scratch), value) << token;
  }
}

TEST(FactWriters, TextLines) {
  Sink sink(true, false);
  FactSink& f = sink.facts;
  isVersion(f);
  isXMLProlog(f, "<?xml version='1.0'?>", 1);
  isXMLTag(f, "a#2", "a", "NIL", 2);
  isXMLAttribute(f, "a#2", "a", "Mixed-CASE_9", "\"it's\"", 3);
  // Leading white space turns into the 'nl' argument, while the trailing blank stays part of the
  // text.
  isXMLText(f, "a#2", "a", "\n  x'y ", 4);
  isXMLText(f, "a#2", "a", " \n ", 4);  // white space only: no fact
  isXMLComment(f, "a#2", "a", "<!-- it's -->", 5);
  isXMLCdata(f, "a#2", "a", "<![CDATA[']]>", 6);
  isXMLProc(f, "a#2", "a", "<?p 'x'?>", 70000);
  EXPECT_EQ(sink.text(),
            "isVersion('XML1.0','pelvane1.2','Copyright (c) the brenhold, taskivar and pelvane "
            "authors','29Mar2021').\n"
            "isXMLProlog('XML','1').\n"
            "isXMLTag('a#2','a','NIL','2').\n"
            "isXMLAttribute('a#2','a','mixed-case_9','it''s','3').\n"
            "isXMLText('a#2','a','x''y ','nl','4').\n"
            "isXMLComment('a#2','a','<!-- it''s -->','5').\n"
            "isXMLCdata('a#2','a','<![CDATA['']]>','6').\n"
            "isXMLProc('a#2','a','<?p ''x''?>','70000').\n");
  EXPECT_EQ(sink.err.str(), "");
  EXPECT_TRUE(sink.emitter.values().empty());
}

TEST(FactWriters, ByteCodeValues) {
  Sink sink(false, true);
  FactSink& f = sink.facts;
  isXMLProlog(f, "<?xml version='1.0'?>", 1);
  isXMLAttribute(f, "a#2", "a", "X", "'b\"c'", 3);
  isXMLComment(f, "a#2", "a", "<!-- it's -->", 5);
  EXPECT_EQ(sink.text(), "");
  const factout::GlobalListe& values = sink.emitter.values();
  // Predicates are looked up by name and number of arguments. The pointer is null when no such
  // fact was added, hence the ASSERT before it is used.
  const factout::Predicate* prolog = values.find("isXMLProlog", 2);
  ASSERT_NE(prolog, nullptr);
  EXPECT_EQ(prolog->values()[0].text(), "<?xml version='1.0'?>");  // as it stands
  EXPECT_EQ(prolog->values()[1].integer(), 1);
  const factout::Predicate* attribute = values.find("isXMLAttribute", 5);
  ASSERT_NE(attribute, nullptr);
  // Values are numbered from 0 in argument order: 2 is the attribute name in lower case, 3 its
  // value and 4 the line.
  EXPECT_EQ(attribute->values()[2].text(), "x");
  EXPECT_EQ(attribute->values()[3].text(), "b\"c");
  EXPECT_EQ(attribute->values()[4].integer(), 3);
  const factout::Predicate* comment = values.find("isXMLComment", 4);
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(comment->values()[2].text(), "<!-- it''s -->");  // quotes doubled here too
}

// The byte code holds atoms of at most 255 bytes: a longer one is added empty, so that the
// fact keeps its arguments, and said so on standard error; text mode prints it whole.
TEST(FactWriters, AtomsTooLongForTheByteCode) {
  Sink sink(true, true);
  // The delimiters take 4 + 3 bytes, so 248 letters make exactly 255 and 249 make 256, one past
  // the limit.
  const std::string atom255 = "<!--" + std::string(248, 'c') + "-->";
  const std::string atom256 = "<!--" + std::string(249, 'c') + "-->";
  isXMLComment(sink.facts, "a#1", "a", atom255, 1);
  isXMLComment(sink.facts, "a#1", "a", atom256, 2);
  // The limit for an atom applies after doubling: this text passes cleanText with 150 bytes and is
  // then too long as an atom.
  isXMLText(sink.facts, "a#1", "a", std::string(150, '\''), 3);  // 300 once doubled
  EXPECT_EQ(sink.err.str(),
            "pelvane:  Atom of 256 bytes in isXMLComment on line 2 written as '' to "
            "Predicates.sbp\n"
            "pelvane:  Atom of 300 bytes in isXMLText on line 3 written as '' to "
            "Predicates.sbp\n");
  EXPECT_NE(sink.text().find(atom256), std::string::npos);
  const factout::Predicate* comment = sink.emitter.values().find("isXMLComment", 4);
  ASSERT_NE(comment, nullptr);
  // Both facts share one flat list of values, four to a fact. The second starts at index 4, so its
  // text is at 6 and its line at 7.
  ASSERT_EQ(comment->counter(), 8u);
  EXPECT_EQ(comment->values()[2].text(), atom255);
  EXPECT_EQ(comment->values()[6].text(), "");
  EXPECT_EQ(comment->values()[7].integer(), 2);
}

TEST(FactWriters, NoModeNoOutput) {
  Sink sink(false, false);
  isXMLTag(sink.facts, "a#1", "a", "NIL", 1);
  isXMLProlog(sink.facts, "<?xml version='1.0'?>", 1);
  EXPECT_EQ(sink.text(), "");
  EXPECT_TRUE(sink.emitter.values().empty());
}

}  // namespace
}  // namespace pelvane::facts
