// Behavior Annex subclauses parsed inside whole AADL texts: the annex dispatch, file positions,
// errors joining the file's list, raw text after a failure, identifier index keys, and the
// limits of very deep and very long annexes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ba_test_support.h"
#include "support/fixtures.h"
#include "support/parsing.h"

namespace ba_test {
namespace {

using aadl::parser::AnnexSubclause;
using aadl::parser::ParsedAnnexContentNode;
using aadl::parser::RawAnnexContentNode;

/// Every annex subclause of a parsed text, in source order.
std::vector<const AnnexSubclause*> annexes(const test_support::Parsed& p) {
  std::vector<const AnnexSubclause*> found;
  std::vector<const Node*> parents;
  // Dereferences the root, so callers must first assert that spec() is not null.
  common::parser::walkNamedWithContext(*p.spec(), parents, [&](auto, const Node& n) {
    if (const auto* a = common::parser::dynCast<AnnexSubclause>(&n)) found.push_back(a);
  });
  return found;
}

// Null means the annex was kept as raw text or its parsed content is not a BehaviorAnnex; the
// tests use it to tell a built tree from a failed one.
const BehaviorAnnex* tree(const AnnexSubclause& a) {
  const auto* parsed = common::parser::dynCast<ParsedAnnexContentNode>(a.content);
  return parsed == nullptr ? nullptr : common::parser::dynCast<BehaviorAnnex>(parsed->content);
}

/// A thread implementation holding one Behavior Annex subclause with the given body.
std::string modelWith(std::string_view body) {
  return "package P public\n thread implementation T.I\n annex behavior_specification {**\n" + std::string(body) +
         "\n**};\n end T.I;\nend P;\n";
}

TEST(Model, AnnexesParseInPlace) {
  const std::string text = test_support::readFixture("ba/behavior.aadl");
  // Both line endings must give the same errors, so a carriage return may shift neither line nor
  // column. The text size in the trace tells which of the two failed.
  for (const std::string& model : {text, test_support::withCrLf(text)}) {
    SCOPED_TRACE(model.size());
    auto p = test_support::parseText(model);
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    EXPECT_EQ(getText(*p->spec()), model);
    // The missing ";" of a state is recorded at its file position; the broken annex's one
    // failure joins it.
    EXPECT_EQ(p->errorText(),
              "[Severe] [18,7] Expecting ; at line 18, column 7 but is 'done : final state;'\n"
              "[Severe] [34,37] Expecting value at line 34, column 37 but is '};'\n");
    auto all = annexes(*p);
    // One failed annex costs only its own tree: the second is kept raw, and the third is still
    // parsed.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(tree(*all[0]), nullptr);
    EXPECT_TRUE(common::parser::isa<RawAnnexContentNode>(all[1]->content));
    EXPECT_NE(tree(*all[2]), nullptr);
  }

  // Parsed again from the fixture as read, because the byte offset and the raw text compared below
  // depend on its line endings.
  auto p = test_support::parseText(text);
  ASSERT_NE(p->spec(), nullptr);
  auto all = annexes(*p);
  const BehaviorAnnex* first = tree(*all[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->variables.size(), 1u);
  // The state "done" is missing from the count: it was skipped as the text found in place of the
  // missing ";".
  EXPECT_EQ(first->states.size(), 2u);
  ASSERT_EQ(first->transitions.size(), 3u);
  // The space after "{**", with its comment, belongs to the content node; the tree starts at
  // "variables", on its file line.
  EXPECT_EQ(common::parser::getPreviousSpace(*all[0]->content), " -- the behaviour\n    ");
  EXPECT_EQ(getPosition(*first), (common::parser::Position{341, 13, 5}));
  const BehaviorTransition* go = first->transitions[0];
  EXPECT_EQ(shortenText(*go->name), "go");
  EXPECT_EQ(getPosition(*go->block->action).line, 21);
  // This transition has no written name. Its name node still exists, empty, and takes the position
  // of the third child.
  EXPECT_EQ(getPosition(*first->transitions[1]->name), getPosition(*first->transitions[1]->children[2]));

  const auto* raw = common::parser::dynCast<RawAnnexContentNode>(all[1]->content);
  ASSERT_NE(raw, nullptr);
  // The raw text starts at the first word, without the space before it, but keeps the space before
  // the closer.
  EXPECT_EQ(raw->value, "states\n      s : initial state;\n    transitions\n      s -[ on dispatch ]-> s { x := };\n  ");
}

TEST(Model, IdentifierIndexKeys) {
  auto p = test_support::parseText(test_support::readFixture("ba/behavior.aadl"), "behavior");
  ASSERT_NE(p->spec(), nullptr);
  // Keys are in lower case and run package, "::", implementation, annex name, element name, joined
  // by dots after the package. The second argument of parseText comes back as the id of the unit
  // in each entry.
  const auto& index = p->context.identifierIndex();
  for (const char* key : {"pkg::t.impl.behavior_specification.count_1", "pkg::t.impl.behavior_specification.data",
                          "pkg::t.impl.behavior_specification.idle", "pkg::t.impl.behavior_specification.busy",
                          "pkg::t.impl.behavior_specification.go", "pkg::t.upper.behavior_specification.s"}) {
    auto entry = index.find(key);
    ASSERT_TRUE(entry) << key;
    EXPECT_EQ(entry->unit->id, "behavior");
  }
  // The unnamed transitions share the key of the empty name; the later one is kept.
  auto unnamed = index.find("pkg::t.impl.behavior_specification.");
  ASSERT_TRUE(unnamed);
  EXPECT_EQ(unnamed->node->kind, NodeKind::BehaviorTransition);
  EXPECT_EQ(getPosition(*unnamed->node).line, 25);
  EXPECT_FALSE(index.find("pkg::t.impl.behavior_specification.done"));  // lost with its line
  EXPECT_FALSE(index.find("pkg::t.broken.behavior_specification.s"));   // raw text
}

TEST(Model, WiderFormsAreIndexedAsTheNarrowOnes) {
  // Array variables, an internal condition with ports, nested blocks and dequeued values:
  // the index holds the variables, states and transitions under their names alone.
  auto p = test_support::parseText(modelWith(
      "variables v[10], w[PS::N][2] : T;\nstates s : initial state;\n"
      "transitions t : s -[ on internal p or q ]-> s { {x := p?}; *!< };\nu : s -[ p? ]-> s;"));
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  EXPECT_EQ(p->errorText(), "");
  // Without a tree there would be nothing to index, so this separates a failed annex from a
  // missing key.
  ASSERT_NE(tree(*annexes(*p)[0]), nullptr);
  const auto& index = p->context.identifierIndex();
  for (const char* key : {"p::t.i.behavior_specification.v", "p::t.i.behavior_specification.w",
                          "p::t.i.behavior_specification.s", "p::t.i.behavior_specification.t",
                          "p::t.i.behavior_specification.u"}) {
    auto entry = index.find(key);
    ASSERT_TRUE(entry) << key;
  }
  EXPECT_EQ(index.find("p::t.i.behavior_specification.v")->node->kind, NodeKind::SingleBehaviorVariable);
  std::vector<std::string> keys;
  // Collects the keys under this annex, leaving out those of the package and the thread. Exactly
  // five means that the ports p and q and the assigned x add none, while v and w each get one
  // although they share a declaration.
  index.forEach([&](std::string_view key, const auto&) {
    if (key.starts_with("p::t.i.behavior_specification.")) keys.emplace_back(key);
  });
  EXPECT_EQ(keys.size(), 5u);
}

// Text that the annex reader can't continue with is no failure inside the annex: the reader just
// stops, and the file parser then finds that text where it needs "**}". The whole file is lost, so
// spec() is null, unlike a failure within a section, which leaves the annex raw.
TEST(Model, EarlyStopFailsTheFileAtTheCloser) {
  static constexpr struct {
    std::string_view name, body, error;
  } cases[] = {
      {"no section word", "foo bar", "[Severe] [4,1] Expecting **} at line 4, column 1 but is 'foo bar'\n"},
      {"a second states section", "states s : state;\nstates t : state;",
       "[Severe] [5,1] Expecting **} at line 5, column 1 but is 'states t : state;'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = test_support::parseText(modelWith(c.body));
    EXPECT_EQ(p->spec(), nullptr);
    EXPECT_EQ(p->errorText(), c.error);
  }
}

/// Builds `count` copies of `piece` joined by `separator`.
std::string repeated(std::string_view piece, std::string_view separator, int count) {
  std::string s;
  s.reserve(static_cast<std::size_t>(count) * (piece.size() + separator.size()));
  // The separator goes between pieces, not after the last: "a" three times with " + " gives "a + a
  // + a".
  for (int i = 0; i < count; ++i) s.append(i ? separator : "").append(piece);
  return s;
}

// Each body nests far past the limit of 1000 levels in its own way: values, parentheses, indexes,
// triggers, ifs, blocks and internal ports. Chains of "+" and "or" count too, because their right
// operand nests.
TEST(Model, DeepNestingFailsTheAnnexNotTheProgram) {
  const std::string deepValue = "transitions s -[ " + repeated("a", " + ", 100000) + " ]-> s;";
  const std::string deepParentheses = "transitions s -[ " + std::string(5000, '(') + "a" + std::string(5000, ')') + " ]-> s;";
  const std::string deepIndex = "transitions s -[ " + repeated("x[", "", 5000) + "1" + std::string(5000, ']') + " ]-> s;";
  const std::string deepTrigger = "transitions s -[ on " + repeated("p", " or ", 100000) + " ]-> s;";
  const std::string deepIf = "transitions s -[ ]-> s { " + repeated("if (c)", " ", 5000) + " x := 1 " +
                             repeated("end if", " ", 5000) + " };";
  const std::string deepBlock = "transitions s -[ ]-> s " + std::string(5000, '{') + " x := 1 " +
                                std::string(5000, '}') + ";";
  const std::string deepPorts = "transitions s -[ on internal " + repeated("p", " or ", 100000) + " ]-> s;";
  for (const std::string* body : {&deepValue, &deepParentheses, &deepIndex, &deepTrigger, &deepIf, &deepBlock,
                                  &deepPorts}) {
    // Some bodies run to hundreds of thousands of characters, so the trace shows the first 40.
    SCOPED_TRACE(body->substr(0, 40));
    auto p = test_support::parseText(modelWith(*body));
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    ASSERT_EQ(p->errors().size(), 1u);
    // Only the start of the message is compared, as the column differs from body to body. The line
    // is 4 for each, since no body holds a line break.
    EXPECT_TRUE(p->errors()[0].message.starts_with("Expecting at most 1000 levels of nesting at line 4, column "))
        << p->errors()[0].message;
    auto all = annexes(*p);
    ASSERT_EQ(all.size(), 1u);
    const auto* raw = common::parser::dynCast<RawAnnexContentNode>(all[0]->content);
    ASSERT_NE(raw, nullptr);
    // The whole body survives as text, with the newline that modelWith puts before the closer.
    EXPECT_EQ(raw->value, *body + "\n");
  }
}

TEST(Model, NestingBelowTheLimitParses) {
  // An operator is one level; a parenthesis or an index is one more around its value.
  const std::string body = "transitions s -[ " + repeated("a", " + ", 990) + " ]-> s { x := " + std::string(490, '(') +
                           "1" + std::string(490, ')') + "; y := " + repeated("y[", "", 490) + "1" +
                           std::string(490, ']') + " };";
  // 990 terms make 989 operator levels, and 490 parentheses or indexes at two levels each make
  // 980, all just under 1000. Together they come to 2949, so the depth must fall back after each
  // value for this to parse.
  auto p = test_support::parseText(modelWith(body));
  ASSERT_NE(p->spec(), nullptr);
  EXPECT_EQ(p->errorText(), "");
  EXPECT_NE(tree(*annexes(*p)[0]), nullptr);
}

// Actions joined by ";" must not add a nesting level each, or 100000 of them would hit the limit
// that the deep bodies above run into. They form one flat list.
TEST(Model, LongActionSequencesAreLoops) {
  const std::string body = "transitions s -[ ]-> s { " + repeated("x := x + 1", ";\n", 100000) + " };";
  auto p = test_support::parseText(modelWith(body));
  ASSERT_NE(p->spec(), nullptr);
  EXPECT_EQ(p->errorText(), "");
  const BehaviorAnnex* a = tree(*annexes(*p)[0]);
  ASSERT_NE(a, nullptr);
  const auto* sequence = common::parser::dynCast<ActionSequence>(a->transitions[0]->block->action);
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->actions.size(), 100000u);
  EXPECT_EQ(getPosition(*sequence->actions.back()).line, 100003);
}

}  // namespace
}  // namespace ba_test
