// Behavior Annex trigger expressions, dispatch triggers and transition conditions.
#include <gtest/gtest.h>

#include "ba/parser/ba_keyword.h"
#include "ba_test_support.h"

namespace ba_test {
namespace {

// Gives the reader the shape the support templates are handed here: a lexer in, a base Node out.
// The outlines need no more than that, and readWhole narrows the result again with dynCast.
const Node* triggerExpression(BaLexer& l) { return readTriggerExpression(l); }

// The words "and" and "or" bind equally: whichever comes first takes all that follows as its right
// operand. So "a and b or c" reads as a and (b or c), and "a or b and c" as a or (b and c). A
// reader with the usual precedence of "and" would still pass the second case but fail the first.
TEST(TriggerExpressions, NestToTheRight) {
  // A case without a fourth text must be read to its end, as the rest defaults to empty. The last
  // case stops after "a": operators match as whole words, so "order" stays unread instead of
  // starting an "or".
  static constexpr Case cases[] = {
      {"one port", "p", "TriggerReference[{p}]"},
      {"dotted port", "sensor.p", "TriggerReference[{sensor.p}]"},
      {"and then or", "a and b or c",
       "BinaryTrigger[TriggerReference[{a}] and BinaryTrigger[TriggerReference[{b}] or TriggerReference[{c}]]]"},
      {"or then and", "a or b and c",
       "BinaryTrigger[TriggerReference[{a}] or BinaryTrigger[TriggerReference[{b}] and TriggerReference[{c}]]]"},
      {"or chain", "a or b or c",
       "BinaryTrigger[TriggerReference[{a}] or BinaryTrigger[TriggerReference[{b}] or TriggerReference[{c}]]]"},
      {"and chain", "a and b and c",
       "BinaryTrigger[TriggerReference[{a}] and BinaryTrigger[TriggerReference[{b}] and TriggerReference[{c}]]]"},
      {"operator in capitals", "a AND b", "BinaryTrigger[TriggerReference[{a}] AND TriggerReference[{b}]]"},
      {"a word that begins with or", "a order", "TriggerReference[{a}]", "order"},
  };
  expectOutlines(cases, triggerExpression);

  // An outline prints the operator as written, so it can't show which keyword was recognised. The
  // fields can: the keyword is kw::And while value() keeps the capitals.
  Lexing l("a AND b");
  const auto* b = readWhole<BinaryTrigger>(l, triggerExpression);
  // readWhole returns null for a node of another kind, so this check must come before the fields
  // are used.
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(*b->op->keyword, kw::And);
  EXPECT_EQ(b->op->value(), "AND");
  EXPECT_TRUE(common::parser::isa<TriggerReference>(b->left));
  EXPECT_TRUE(isTriggerExpression(b->right));
}

TEST(TriggerExpressions, Failures) {
  // Columns count from 1 and point at the first character that didn't fit, past the blanks: in "a
  // or ]" the bracket is character 6. After an operator a port must follow, and parentheses can't
  // group a trigger, so "(a or b)" fails at its first character.
  static constexpr Failure cases[] = {
      {"nothing after or", "a or ]", "Expecting identifier at line 1, column 6 but is ']'"},
      {"parentheses", "(a or b)", "Expecting identifier at line 1, column 1 but is '(a or b)'"},
      {"keyword as port", "a and stop", "Expecting identifier at line 1, column 7 but is 'stop'"},
  };
  expectFailures(cases, triggerExpression);
}

const Node* condition(BaLexer& l) { return readCondition(l); }

TEST(Conditions, Forms) {
  // The outline, then the direct keyword children and the dispatch trigger's shortened text,
  // as the fact export writes them.
  auto describe = [](const Node& n) {
    // Keywords inside a trigger don't show in the second part: "on dispatch timeout 10 ms" gives
    // "on dispatch", because its "timeout" belongs to the TimeoutTrigger. In the execute condition
    // "timeout" the word is a direct child and does show. A plain value has no keyword child, so
    // its text ends in "| ".
    std::string s = outline(n) + " | " + keywordChildren(n);
    // Other kinds of condition get no third part. NIL marks a null trigger, which "on dispatch
    // frozen q" has as well as "on dispatch", since frozen ports are kept apart from the trigger.
    if (const auto* d = common::parser::dynCast<DispatchCondition>(&n))
      s += " | " + (d->trigger != nullptr ? shortenText(*d->trigger) : std::string("NIL"));
    return s;
  };
  // The leading words choose the node kind: "on dispatch", "on internal", "on" with a trigger
  // expression, or no "on" for an execute condition. They match as whole words, so "on dispatcher"
  // is external and "online" is a value. Each parenthesis around frozen ports is optional by
  // itself. Where a fourth text is given, the reader stops there without an error.
  static constexpr Case cases[] = {
      {"bare dispatch", "on dispatch", "DispatchCondition[on dispatch] | on dispatch | NIL"},
      {"access trigger and frozen ports", "on dispatch p1 or p2 frozen (q1, q2)",
       "DispatchCondition[on dispatch AccessTrigger[BinaryTrigger[TriggerReference[{p1}] or TriggerReference[{p2}]]]"
       " frozen ( {q1} , {q2} )] | on dispatch frozen | p1 or p2"},
      {"frozen without parentheses", "on dispatch frozen q", "DispatchCondition[on dispatch frozen {q}] | on dispatch frozen | NIL"},
      {"frozen with the opening parenthesis only", "on dispatch frozen (q",
       "DispatchCondition[on dispatch frozen ( {q}] | on dispatch frozen | NIL"},
      {"frozen with the closing parenthesis only", "on dispatch frozen q)",
       "DispatchCondition[on dispatch frozen {q} )] | on dispatch frozen | NIL"},
      {"timeout trigger", "on dispatch timeout 10 ms",
       "DispatchCondition[on dispatch TimeoutTrigger[timeout {10 ms}]] | on dispatch | timeout 10 ms"},
      {"stop trigger", "on dispatch stop", "DispatchCondition[on dispatch StopTrigger[stop]] | on dispatch | stop"},
      {"timeout without time, then frozen", "on dispatch timeout frozen p",
       "DispatchCondition[on dispatch TimeoutTrigger[timeout] frozen {p}] | on dispatch frozen | timeout"},
      {"keywords in capitals", "On DISPATCH", "DispatchCondition[On DISPATCH] | On DISPATCH | NIL"},
      {"external", "on p1 and p2", "ExternalCondition[on BinaryTrigger[TriggerReference[{p1}] and TriggerReference[{p2}]]] | on"},
      {"external on a word that begins with dispatch", "on dispatcher",
       "ExternalCondition[on TriggerReference[{dispatcher}]] | on"},
      {"external on a word that begins with internal", "on internal_port",
       "ExternalCondition[on TriggerReference[{internal_port}]] | on"},
      {"internal", "on internal", "InternalCondition[on internal] | on internal"},
      // The ports of an internal condition are one trigger expression, joined by "or" alone.
      {"internal with a port", "on internal p", "InternalCondition[on internal TriggerReference[{p}]] | on internal"},
      {"internal with ports", "ON Internal p OR q or r",
       "InternalCondition[ON Internal BinaryTrigger[TriggerReference[{p}] OR BinaryTrigger[TriggerReference[{q}] or "
       "TriggerReference[{r}]]]] | ON Internal"},
      {"internal ports take no and", "on internal p and q", "InternalCondition[on internal TriggerReference[{p}]] | on internal",
       "and q"},
      {"internal ports take no parentheses", "on internal (p)", "InternalCondition[on internal] | on internal", "(p)"},
      {"a dequeued value", "p? > 0", "ExecuteCondition[{p? > 0}] | "},
      {"timeout by a property constant", "on dispatch timeout #PS::c min",
       "DispatchCondition[on dispatch TimeoutTrigger[timeout {#PS::c min}]] | on dispatch | timeout #PS::c min"},
      {"a word that begins with on", "online", "ExecuteCondition[{online}] | "},
      {"timeout", "timeout", "ExecuteCondition[timeout] | timeout"},
      {"otherwise in capitals", "Otherwise", "ExecuteCondition[Otherwise] | Otherwise"},
      {"value", "x > 3", "ExecuteCondition[{x > 3}] | "},
      {"an execute timeout takes the word alone", "timeout 10 ms", "ExecuteCondition[timeout] | timeout", "10 ms"},
      {"dispatch with parentheses is left", "on dispatch (p)", "DispatchCondition[on dispatch] | on dispatch | NIL",
       "(p)"},
      {"ports before the time", "on dispatch timeout 10 ms (p)",
       "DispatchCondition[on dispatch TimeoutTrigger[timeout {10 ms}]] | on dispatch | timeout 10 ms", "(p)"},
  };
  expectCases(cases, condition, describe);
}

TEST(Conditions, FieldsAndPositions) {
  Lexing l("  on dispatch p frozen (q1, q2)");
  const auto* d = readWhole<DispatchCondition>(l, condition);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(isCondition(d));
  EXPECT_TRUE(common::parser::isa<AccessTrigger>(d->trigger));
  // Checked with ASSERT because the lines below index into the list.
  ASSERT_EQ(d->frozens.size(), 2u);
  EXPECT_EQ(d->frozens[0]->fullName(), "q1");
  // The frozen list points at the same nodes as the children, not at copies. The children are on,
  // dispatch, the trigger, frozen, "(", q1, ",", q2 and ")", which puts q2 at index 7.
  EXPECT_EQ(d->frozens[1], d->children[7]);
  // A condition stands where its "on" stands and owns no space.
  EXPECT_EQ(getPosition(*d), (common::parser::Position{2, 1, 3}));
  // The two leading blanks count towards the position, offset 2 and column 3, yet they are not
  // stored as the condition's own space.
  EXPECT_EQ(common::parser::getPreviousSpace(*d), "");

  Lexing i("on internal p or q");
  const auto* internal = readWhole<InternalCondition>(i, condition);
  ASSERT_NE(internal, nullptr);
  // The count is on, internal and one expression; "p or q" is a single BinaryTrigger, so more
  // ports would not add children.
  ASSERT_EQ(internal->children.size(), 3u);
  EXPECT_EQ(internal->expression, internal->children[2]);
  EXPECT_TRUE(common::parser::isa<BinaryTrigger>(internal->expression));
  EXPECT_EQ(shortenText(*internal->expression), "p or q");

  Lexing bare("on internal");
  const auto* alone = readWhole<InternalCondition>(bare, condition);
  ASSERT_NE(alone, nullptr);
  // Without ports the expression is null, not an empty node, so code that uses it has to test it
  // first.
  EXPECT_EQ(alone->expression, nullptr);

  Lexing e("on a");
  const auto* external = readWhole<ExternalCondition>(e, condition);
  ASSERT_NE(external, nullptr);
  EXPECT_EQ(external->children.size(), 2u);
  EXPECT_EQ(external->expression, external->children[1]);
}

// Calls the trigger reader without a condition around it, so the columns in the failures below
// count from the word "timeout".
const Node* timeoutTrigger(BaLexer& l) { return readTimeoutTrigger(l); }

TEST(DispatchTriggers, Timeout) {
  auto describe = [](const Node& n) {
    // The cast is unchecked, so this description fits only a reader that yields a TimeoutTrigger.
    const auto& t = static_cast<const TimeoutTrigger&>(n);
    // The port count leaves out the "or" words and the parentheses: "(p1 or p2 or p3)" counts 3.
    // Unlike a trigger expression, these ports form a flat list with no BinaryTrigger.
    return outline(n) + " | " + std::to_string(t.resetPorts.size()) + " | " +
           (t.timeout != nullptr ? shortenText(*t.timeout) : std::string("NIL"));
  };
  static constexpr Case cases[] = {
      {"alone", "timeout", "TimeoutTrigger[timeout] | 0 | NIL"},
      {"ports and time", "timeout (p1 or p2 or p3) 10 ms",
       "TimeoutTrigger[timeout ( {p1} or {p2} or {p3} ) {10 ms}] | 3 | 10 ms"},
      {"time by a number", "timeout 5 ms", "TimeoutTrigger[timeout {5 ms}] | 0 | 5 ms"},
      {"time by a name", "timeout period ms", "TimeoutTrigger[timeout {period ms}] | 0 | period ms"},
      {"no time before frozen", "timeout (p) frozen", "TimeoutTrigger[timeout ( {p} )] | 1 | NIL", "frozen"},
      {"or in any case", "timeout (p OR q)", "TimeoutTrigger[timeout ( {p} OR {q} )] | 2 | NIL"},
      {"a port named like or", "timeout (p or orbit)", "TimeoutTrigger[timeout ( {p} or {orbit} )] | 2 | NIL"},
      {"in capitals", "TIMEOUT", "TimeoutTrigger[TIMEOUT] | 0 | NIL"},
      {"time by a property constant", "timeout #PS::c min", "TimeoutTrigger[timeout {#PS::c min}] | 0 | #PS::c min"},
      {"ports and a property constant", "timeout (p) #c * 2 ms",
       "TimeoutTrigger[timeout ( {p} ) {#c * 2 ms}] | 1 | #c * 2 ms"},
  };
  expectCases(cases, timeoutTrigger, describe);

  // After a port the reader takes "or" or else needs ")". In "(p orbit)" the whole word "orbit" is
  // no "or", so ")" is missed at column 12; in "(p or or q)" the second "or" is a keyword and
  // can't name a port. A property constant needs a unit after it, which is why "#PS::c )" fails at
  // the parenthesis.
  static constexpr Failure failures[] = {
      {"no port", "timeout ()", "Expecting identifier at line 1, column 10 but is ')'"},
      {"comma between ports", "timeout (p, q)", "Expecting ) at line 1, column 11 but is ', q)'"},
      {"or twice", "timeout (p or or q)", "Expecting identifier at line 1, column 15 but is 'or'"},
      {"a word that begins with or", "timeout (p orbit)", "Expecting ) at line 1, column 12 but is 'orbit)'"},
      {"a property constant without a unit", "timeout #PS::c )", "Expecting identifier at line 1, column 16 but is ')'"},
      {"a lone hash", "timeout # )", "Expecting identifier at line 1, column 11 but is ')'"},
  };
  expectFailures(failures, timeoutTrigger);
}

TEST(DispatchTriggers, StopAndAccess) {
  Lexing stop("STOP");
  // The lambda takes the place of a named wrapper like those above, as this reader is used once.
  const auto* s = readWhole<StopTrigger>(stop, [](BaLexer& l) { return readStopTrigger(l); });
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(outline(*s), "StopTrigger[STOP]");
  EXPECT_TRUE(isDispatchTrigger(s));

  Lexing access("p1 or p2");
  const auto* a = readWhole<AccessTrigger>(access, [](BaLexer& l) { return readAccessTrigger(l); });
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->children.size(), 1u);
  EXPECT_EQ(a->expression, a->children[0]);
  EXPECT_TRUE(common::parser::isa<BinaryTrigger>(a->expression));
  // The AccessTrigger adds no text of its own, so its shortened text equals that of the expression
  // it wraps.
  EXPECT_EQ(shortenText(*a), "p1 or p2");
}

TEST(Conditions, Failures) {
  // Text that can't continue a condition is left unread, but a word that calls for more makes the
  // reader fail. So "on internal p and q" stops before "and", whereas "on internal p or stop"
  // fails at column 18: "or" needs a port, and a keyword can't be one. The comma between frozen
  // ports works the same way. Only "x + ]->" asks for a value, since without "on" it is read as an
  // execute value.
  static constexpr Failure cases[] = {
      {"on before an arrow", "on ]->", "Expecting identifier at line 1, column 4 but is ']->'"},
      {"on before a number", "on 5", "Expecting identifier at line 1, column 4 but is '5'"},
      {"frozen without a port", "on dispatch frozen ]->", "Expecting identifier at line 1, column 20 but is ']->'"},
      {"comma without a port", "on dispatch frozen a, ]->", "Expecting identifier at line 1, column 23 but is ']->'"},
      {"keyword as a frozen port", "on dispatch frozen stop", "Expecting identifier at line 1, column 20 but is 'stop'"},
      {"bad timeout time", "on dispatch timeout 5 )", "Expecting identifier at line 1, column 23 but is ')'"},
      {"bad execute value", "x + ]->", "Expecting value at line 1, column 5 but is ']->'"},
      {"internal or without a port", "on internal p or ]->", "Expecting identifier at line 1, column 18 but is ']->'"},
      {"keyword as an internal port", "on internal p or stop", "Expecting identifier at line 1, column 18 but is 'stop'"},
  };
  expectFailures(cases, condition);
}

}  // namespace
}  // namespace ba_test
