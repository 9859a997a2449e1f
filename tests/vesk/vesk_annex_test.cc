// Vesk annexes inside whole models: libraries and subclauses parsed into trees whose text is
// the annex body exactly (with LF and with CRLF line ends), the closer that ends every read,
// broken annexes kept as text, the identifier index, and a large library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aadl/parser/all_nodes.h"
#include "support/fixtures.h"
#include "support/parsing.h"
#include "vesk_test_support.h"

using aadl::parser::AnnexSubclause;
using aadl::parser::ParsedAnnexContentNode;
using aadl::parser::RawAnnexContentNode;
using common::parser::dynCast;
using common::parser::getPreviousSpace;
using common::parser::getText;
using common::parser::getValue;
using common::parser::Node;
using test_support::parseText;
using test_support::withCrLf;
using vesk_test::dump;

namespace {

std::string fixture(const std::string& name) { return test_support::readFixture("vesk/" + name); }

// A node is visited before its children, so the annexes come out in the order of the tree. The
// tests pair them by index with bodies(), which follows source order.
void collectAnnexes(const Node& n, std::vector<const AnnexSubclause*>& out) {
  if (const auto* a = dynCast<AnnexSubclause>(&n)) out.push_back(a);
  for (const Node* child : common::parser::getChildren(n)) collectAnnexes(*child, out);
}

// The tree must exist, so callers assert spec() first. The pointers refer to nodes of `p` and
// outlive the returned vector, but not `p` itself.
std::vector<const AnnexSubclause*> annexesOf(const test_support::Parsed& p) {
  std::vector<const AnnexSubclause*> out;
  collectAnnexes(*p.spec(), out);
  return out;
}

/// The text between each "{**" of the source and the "**}" after it, in source order.
std::vector<std::string> bodies(std::string_view source) {
  std::vector<std::string> out;
  // The closer is sought from open + 3 so that the stars of the opener cannot be taken for it. In
  // "{** a **}" the opener is at 0 and the closer at 6, which gives the 3 characters " a ". The
  // next search starts at the closer.
  for (std::size_t open = source.find("{**"); open != std::string_view::npos; open = source.find("{**", open)) {
    std::size_t close = source.find("**}", open + 3);
    out.emplace_back(source.substr(open + 3, close - open - 3));
    open = close;
  }
  return out;
}

bool isVesk(const AnnexSubclause& a) { return a.name->fullName() == "vesk"; }

// Null stands for an annex kept as raw text and for parsed content of another type. Tests use it
// to tell the two outcomes apart, and assert it is not null before going into the tree.
const vesk::Vesk* rootOf(const AnnexSubclause& a) {
  const auto* parsed = dynCast<ParsedAnnexContentNode>(a.content);
  return parsed == nullptr ? nullptr : dynCast<vesk::Vesk>(parsed->content);
}

/// What the fact export writes of a parsed annex, less its leading line feed.
std::string exportedText(const AnnexSubclause& a) {
  // The space in front of the content is held on the content node, not in the tree below it, so it
  // is put in first. The root must not be null here.
  std::string text(getPreviousSpace(*a.content));
  common::parser::textTo(*rootOf(a), text, true);
  return text;
}

TEST(VeskAnnex, EveryBodyIsATreeOfItsExactText) {
  const std::string text = fixture("rules.aadl");
  ASSERT_FALSE(text.empty());
  // The same checks run on both line ends. Comparing a variant with `text` tells which one is in
  // hand, and that works because the fixture has line feeds to convert.
  for (const std::string& variant : {text, withCrLf(text)}) {
    const bool lf = variant == text;
    SCOPED_TRACE(lf ? "LF" : "CRLF");
    auto p = parseText(variant);
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    EXPECT_EQ(p->errorText(), "");
    EXPECT_EQ(getText(*p->spec()), variant);

    const auto annexes = annexesOf(*p);
    const auto expected = bodies(variant);
    // The sizes must agree before the loop, since one index is used for both lists.
    ASSERT_EQ(annexes.size(), expected.size());
    std::vector<std::string> trees;
    for (std::size_t i = 0; i < annexes.size(); ++i) {
      SCOPED_TRACE(i);
      const AnnexSubclause& a = *annexes[i];
      // Annexes of other names stay raw and add nothing to `trees`, so the list of shapes below
      // has entries for Vesk annexes alone.
      if (!isVesk(a)) {
        EXPECT_NE(dynCast<RawAnnexContentNode>(a.content), nullptr);
        continue;
      }
      const vesk::Vesk* root = rootOf(a);
      ASSERT_NE(root, nullptr);
      EXPECT_EQ(exportedText(a), expected[i]);
      // getValue leaves out the leading space, which exportedText includes; this ties the content
      // node's value to the root's own text.
      EXPECT_EQ(getValue(*a.content), getText(*root));
      trees.push_back(dump(*root));
    }
    // Line ends are space: the trees do not depend on them, but for the line break inside
    // the string.
    std::string multiLine = lf ? "S:two\nlines" : "S:two\r\nlines";
    // One string per Vesk annex, in source order. V:, N: and S: mark variables, numbers and
    // strings, and atoms stand bare. Parentheses show the grouping: a chain of commas nests to the
    // right. Source spelling survives in the leaves, as in N:007 and the doubled quote of it''s.
    // The empty string is a library without clauses.
    const std::vector<std::string> shapes = {
        "allowed((cpu_a , worker)). allowed((cpu_b , $any)). "
        "flagged(V:T) :- (period((V:T , V:P)) , (deadline((V:T , V:D)) , (V:D < (V:P , !)))). "
        "label((V:T , S:it''s late)) :- flagged(V:T). "
        "sizes(([(N:8 , (N:16 | V:Rest))] , V:Rest)). "
        "ok(V:X) :- (V:X \\= (none , (B:true ; B:False))).",
        "(check(cmd) , (V:Trueness >= N:3))",
        "(forall((member((V:X , [(cpu_a , cpu_b)])) , allowed((V:X , worker)))) , (length((" + multiLine +
            " , V:N)) , (V:N is (N:2 + N:1))))",
        "(phrase --> ([] , !))",
        "",
        "last(V:X) :- (V:X = N:007).",
        "budget((V:Fleet_Props , falsehood))",
    };
    EXPECT_EQ(trees, shapes);
  }
}

TEST(VeskAnnex, LibrariesAndSubclauses) {
  // A package section's annex is a library (clauses), any other a subclause (one goal).
  auto p = parseText(fixture("rules.aadl"));
  ASSERT_NE(p->spec(), nullptr);
  std::vector<std::size_t> clauses;
  for (const AnnexSubclause* a : annexesOf(*p))
    if (isVesk(*a)) clauses.push_back(rootOf(*a)->clauses.size());
  // The counts follow the shapes of the test above: the first library has six clauses, the empty
  // one none and the "last" one a single clause. Goals of subclauses are not clauses, so they
  // count 0.
  EXPECT_EQ(clauses, (std::vector<std::size_t>{6, 0, 0, 0, 0, 1, 0}));
}

TEST(VeskAnnex, BrokenAnnexesAreKeptAsText) {
  const std::string text = fixture("broken.aadl");
  for (const std::string& variant : {text, withCrLf(text)}) {
    SCOPED_TRACE(variant == text ? "LF" : "CRLF");
    auto p = parseText(variant);
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    // One expected text serves both variants: a carriage return takes a column after the last
    // visible character of its line, so neither line numbers nor the columns of these faults move.
    EXPECT_EQ(p->errorText(),
              "[Severe] [7,15] Expecting numeral, atom, variable or structure at line 7, column 15 but is '-1)'\n"
              "[Severe] [17,5] Expecting identifier at line 17, column 5 but is 'Bad :- good.'\n");
    EXPECT_EQ(getText(*p->spec()), variant);
    const auto annexes = annexesOf(*p);
    const auto expected = bodies(variant);
    ASSERT_EQ(annexes.size(), 3u);
    // The first and third annexes fail while the one between them parses, so a failure stays
    // within its own annex and reading goes on after its closer.
    for (std::size_t i : {0u, 2u}) {
      const auto* raw = dynCast<RawAnnexContentNode>(annexes[i]->content);
      ASSERT_NE(raw, nullptr);
      // Raw content is split into leading space and value, and the two together must give the body
      // back without loss.
      EXPECT_EQ(std::string(raw->previousSpace) + std::string(raw->value), expected[i]);
    }
    ASSERT_NE(rootOf(*annexes[1]), nullptr);
    EXPECT_EQ(exportedText(*annexes[1]), expected[1]);
  }
}

std::string inSystem(const std::string& annex) {
  return "package P\npublic\n  system S\n  " + annex + "\n  end S;\nend P;\n";
}

std::string inPackage(const std::string& annex) { return "package P\npublic\n  " + annex + "\nend P;\n"; }

TEST(VeskAnnex, CommentsEndAtTheCloser) {
  // A "%" comment on the closing line and a "/*" comment left open both end at "**}", and
  // the annex parses.
  const struct {
    std::string model;
    const char* finalSpace;
  } cases[] = {
      {inSystem("annex vesk {** check(X) % note **};"), " % note "},
      {inSystem("annex vesk {** check(X) /* open **};"), " /* open "},
      {inSystem("annex vesk {** check(X) /* open *\n  **};"), " /* open *\n  "},
      {inPackage("annex vesk {** a. % note **};"), " % note "},
      {inPackage("annex vesk {**\n    a. /* open\n  **};"), " /* open\n  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    auto p = parseText(c.model);
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    EXPECT_EQ(p->errorText(), "");
    EXPECT_EQ(getText(*p->spec()), c.model);
    const AnnexSubclause& a = *annexesOf(*p).at(0);
    const vesk::Vesk* root = rootOf(a);
    ASSERT_NE(root, nullptr);
    // Space and comments are stored on the node that follows them, so a comment after the last
    // clause or goal hangs on the root's last child.
    EXPECT_EQ(getPreviousSpace(*root->children.back()), c.finalSpace);
    EXPECT_EQ(exportedText(a), bodies(c.model).at(0));
  }
}

TEST(VeskAnnex, FailuresInsideTheAnnex) {
  // Every read stops at the closer, so a failure there shows 'EOF'.
  const struct {
    const char* name;
    std::string model;
    const char* error;
  } cases[] = {
      {"empty subclause", inSystem("annex vesk {** **};"),
       "[Severe] [4,18] Expecting numeral, atom, variable or structure at line 4, column 18 but is 'EOF'\n"},
      {"comments only", inSystem("annex vesk {** % c **};"),
       "[Severe] [4,22] Expecting numeral, atom, variable or structure at line 4, column 22 but is 'EOF'\n"},
      {"open string", inSystem("annex vesk {** X = 'abc **};"),
       "[Severe] [4,27] Expecting ' at line 4, column 27 but is 'EOF'\n"},
      {"clause without its dot", inPackage("annex vesk {** a :- b **};"),
       "[Severe] [3,25] Expecting . at line 3, column 25 but is 'EOF'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = parseText(c.model);
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    // The reported column is that of the closer in each case. After "{** % c " it is 22, because
    // the comment has been skipped as space before the read fails.
    EXPECT_EQ(p->errorText(), c.error);
    EXPECT_EQ(getText(*p->spec()), c.model);
    // The file as a whole still parses; just this annex falls back to raw text.
    EXPECT_NE(dynCast<RawAnnexContentNode>(annexesOf(*p).at(0)->content), nullptr);
  }
}

TEST(VeskAnnex, NestingBeyondTheLimitKeepsTheAnnexRaw) {
  std::string list = "[";
  // Each comma opens one more level to the right, so 5000 elements need 4999 levels of commas, far
  // over the limit of 1000. No comma goes before the first element.
  for (int i = 0; i < 5000; ++i) list.append(i ? ", " : "").append(std::to_string(i));
  const std::string model = inSystem("annex vesk {** member(X, " + list + "]) **};");
  auto p = parseText(model);
  ASSERT_NE(p->spec(), nullptr);
  ASSERT_EQ(p->errors().size(), 1u);
  // The message is compared up to the column, which depends on how many digits were read before
  // the limit was reached.
  EXPECT_TRUE(p->errors()[0].message.starts_with("Expecting at most 1000 levels of nesting at line 4, column "))
      << p->errors()[0].message;
  EXPECT_NE(dynCast<RawAnnexContentNode>(annexesOf(*p).at(0)->content), nullptr);
  EXPECT_EQ(getText(*p->spec()), model);
}

TEST(VeskAnnex, TextLeftUnreadFailsTheFile) {
  // The subclause is one expression: a trailing "." is left for the closer's read.
  auto p = parseText(inSystem("annex vesk {** foo(X). **};"));
  // Unlike a failure inside the annex, this one is not caught by keeping the body as text: the
  // expression ended well at column 23, and the missing closer belongs to the surrounding syntax.
  EXPECT_EQ(p->spec(), nullptr);
  EXPECT_EQ(p->errorText(), "[Severe] [4,24] Expecting **} at line 4, column 24 but is '. **};'\n");
}

TEST(VeskAnnex, NoIndexEntryFromAVeskTree) {
  // The same model with every Vesk annex kept as text instead (under another name, which
  // the index keeps for the subclause itself) registers the same names.
  const std::string text = fixture("rules.aadl");
  std::string renamed = text;
  // "annex " is 6 characters, so the 4 after it are the name. The replacement has the same length,
  // which keeps all positions, and no longer matches the search, which ends the loop.
  for (const char* name : {"annex vesk", "annex Vesk", "annex VESK"})
    for (std::size_t at = renamed.find(name); at != std::string::npos; at = renamed.find(name, at))
      renamed.replace(at + 6, 4, "note");
  auto parsed = parseText(text);
  auto raw = parseText(renamed);
  ASSERT_NE(parsed->spec(), nullptr);
  ASSERT_NE(raw->spec(), nullptr);
  // These two checks make sure the models differ as intended, one with a tree and one with raw
  // text; otherwise equal keys would prove nothing.
  EXPECT_NE(rootOf(*annexesOf(*parsed).at(0)), nullptr);
  EXPECT_EQ(rootOf(*annexesOf(*raw).at(0)), nullptr);
  std::vector<std::string> keys, rawKeys;
  parsed->context.identifierIndex().forEach([&](std::string_view k, const auto&) { keys.emplace_back(k); });
  raw->context.identifierIndex().forEach([&](std::string_view k, const auto&) {
    std::string key(k);
    // The name is turned back at the end of a key, where the subclause's own name stands. Names in
    // the fixture that end in "note" themselves would be changed too, so it must not have any.
    if (key.ends_with("note")) key.replace(key.size() - 4, 4, "vesk");
    rawKeys.push_back(key);
  });
  EXPECT_EQ(keys, rawKeys);
  // Two empty lists would also be equal, so the index must have given some keys.
  EXPECT_FALSE(keys.empty());
}

TEST(VeskAnnex, LargeLibrary) {
  // Clauses are read by a loop: a library of 100,000 facts parses.
  std::string body = "\n";
  for (int i = 0; i < 100000; ++i)
    body.append("    fact_").append(std::to_string(i)).append("(").append(std::to_string(i)).append(", 'n', [a, B]).\n");
  // The body starts with a line feed and two spaces stand before the closer, so the exact text
  // expected below is `body` plus those two spaces.
  const std::string model = inPackage("annex vesk {**" + body + "  **};");
  auto p = parseText(model);
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  const AnnexSubclause& a = *annexesOf(*p).at(0);
  ASSERT_NE(rootOf(a), nullptr);
  EXPECT_EQ(rootOf(a)->clauses.size(), 100000u);
  EXPECT_EQ(exportedText(a), body + "  ");
}

}  // namespace
