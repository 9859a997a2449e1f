// Behavior Annex actions: blocks, sequences and sets, assignments, communications, timed
// actions and the control actions.
#include <gtest/gtest.h>

#include "ba/parser/ba_keyword.h"
#include "ba_test_support.h"

namespace ba_test {
namespace {

// Gives the reader the plain signature of const Node* from a lexer, the one form that the table
// helpers and readWhole are handed in these tests. A typed result comes back through the template
// argument of readWhole instead.
const Node* block(BaLexer& l) { return readActionBlock(l); }
// Action texts stand alone here, without braces around them. A text such as "x := 1" therefore
// yields the AssignmentAction itself and no ActionBlock around it.
const Node* action(BaLexer& l) { return readAction(l); }

// The expected outlines show the tree shape: a class name with its children in brackets, names and
// values in braces, and tokens as they were typed, so TIMEOUT keeps its capitals. One action
// stands directly in its block. A sequence node appears when ";" joins actions and a set node when
// "&" does, so "{ x := 1 }" has neither.
TEST(ActionBlocks, Forms) {
  static constexpr Case cases[] = {
      {"one assignment, unwrapped", "{ x := 1 }", "ActionBlock[{ AssignmentAction[{x} := {1}] }]"},
      {"sequence", "{ a := 1; b := 2; c := 3 }",
       "ActionBlock[{ ActionSequence[AssignmentAction[{a} := {1}] ; AssignmentAction[{b} := {2}] ; "
       "AssignmentAction[{c} := {3}]] }]"},
      {"set", "{ a! & b! }",
       "ActionBlock[{ ActionSet[CommunicationAction[{a} !] & CommunicationAction[{b} !]] }]"},
      {"timeout", "{ x := 1 } timeout 5 ms", "ActionBlock[{ AssignmentAction[{x} := {1}] } timeout {5 ms}]"},
      {"timeout in capitals", "{ x := 1 } TIMEOUT 5 ms", "ActionBlock[{ AssignmentAction[{x} := {1}] } TIMEOUT {5 ms}]"},
      {"timeout by a property constant", "{ x := 1 } timeout #PS::c min",
       "ActionBlock[{ AssignmentAction[{x} := {1}] } timeout {#PS::c min}]"},
      // Blocks nest as actions, with their own timeouts.
      {"a block in a block", "{ {a := 1} }", "ActionBlock[{ ActionBlock[{ AssignmentAction[{a} := {1}] }] }]"},
      {"blocks in a sequence", "{ a := 1; { b := 2; c := 3 } timeout 1 ms; {d!} }",
       "ActionBlock[{ ActionSequence[AssignmentAction[{a} := {1}] ; ActionBlock[{ ActionSequence[AssignmentAction[{b} "
       ":= {2}] ; AssignmentAction[{c} := {3}]] } timeout {1 ms}] ; ActionBlock[{ CommunicationAction[{d} !] }]] }"
       "]"},
      {"blocks in a set", "{ {a := 1} & {b := 2} }",
       "ActionBlock[{ ActionSet[ActionBlock[{ AssignmentAction[{a} := {1}] }] & ActionBlock[{ AssignmentAction[{b} := "
       "{2}] }]] }]"},
      {"lock and unlock of all shared data", "{ *!<; x := 1; *!> }",
       "ActionBlock[{ ActionSequence[CommunicationAction[*!<] ; AssignmentAction[{x} := {1}] ; CommunicationAction[*!>]] "
       "}]"},
  };
  expectOutlines(cases, block);

  // The outlines prove the order of the children but not the named fields, so this part reads one
  // block again and checks the fields that other code would use.
  Lexing l("{ a := 1; b := 2 } timeout 1 sec");
  const auto* b = readWhole<ActionBlock>(l, block);
  ASSERT_NE(b, nullptr);
  // A block counts as an action itself, which is what lets the table above nest blocks inside
  // sequences, sets and other blocks.
  EXPECT_TRUE(isAction(b));
  const auto* sequence = common::parser::dynCast<ActionSequence>(b->action);
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(sequence->actions.size(), 2u);
  // The children keep the separator: a := 1 is child 0, ";" is child 1 and b := 2 is child 2. The
  // second action is therefore child 2, and the comparison of pointers shows that the list refers
  // to that same node and not to a copy.
  EXPECT_EQ(sequence->actions[1], sequence->children[2]);
  ASSERT_NE(b->timeout, nullptr);
  // The field holds the time alone. The keyword "timeout" is a separate child of the block and is
  // no part of this text.
  EXPECT_EQ(shortenText(*b->timeout), "1 sec");

  // The timeout clause is optional, and its absence is a null pointer rather than an empty node,
  // so users of the field must test it first.
  Lexing none("{ x := 1 }");
  const auto* plain = readWhole<ActionBlock>(none, block);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->timeout, nullptr);
}

// Columns count from 1 and point at the first token that could not be used. In "{ x := 1; }" the
// brace is character 11. At the end of the text the column is one past the last character: "{ { x
// := 1 }" has 12 characters and reports column 13.
TEST(ActionBlocks, Failures) {
  // The first separator settles whether the body is a sequence or a set. After "a := 1; b := 2" a
  // "&" cannot continue the sequence, so the block asks for its closing brace at column 18; the
  // reverse mix fails in the same way. A separator also demands another action, so neither ";" nor
  // "&" may come last.
  static constexpr Failure cases[] = {
      {"empty block", "{ }", "Expecting action at line 1, column 3 but is '}'"},
      {"semicolon before the brace", "{ x := 1; }", "Expecting action at line 1, column 11 but is '}'"},
      {"ampersand before the brace", "{ x := 1 & }", "Expecting action at line 1, column 12 but is '}'"},
      {"sequence then set", "{ a := 1; b := 2 & c := 3 }", "Expecting } at line 1, column 18 but is '& c := 3 }'"},
      {"set then sequence", "{ a := 1 & b := 2; c := 3 }", "Expecting } at line 1, column 18 but is '; c := 3 }'"},
      {"no opening brace", "x := 1", "Expecting { at line 1, column 1 but is 'x := 1'"},
      {"an action that begins with a hash", "{ #p := 1 }", "Expecting action at line 1, column 3 but is '#p := 1 }'"},
      {"an action that begins with a digit", "{ 1 }", "Expecting action at line 1, column 3 but is '1 }'"},
      {"a keyword that starts no action", "{ end }", "Expecting action at line 1, column 3 but is 'end }'"},
      {"an empty nested block", "{ { } }", "Expecting action at line 1, column 5 but is '} }'"},
      {"an unclosed nested block", "{ { x := 1 }", "Expecting } at line 1, column 13 but is 'EOF'"},
      {"lock written apart", "{ * !< }", "Expecting action at line 1, column 3 but is '* !< }'"},
      {"lock of all without its sign", "{ *! }", "Expecting action at line 1, column 3 but is '*! }'"},
      {"lock of all takes no parameters", "{ *!<(x) }", "Expecting } at line 1, column 6 but is '(x) }'"},
      {"a dequeue value takes no parameters", "{ x := p?(y) }", "Expecting } at line 1, column 10 but is '(y) }'"},
  };
  expectFailures(cases, block);
}

TEST(BasicActions, AssignmentsAndCommunications) {
  // A dequeue such as "p?" becomes a CommunicationAction when it is the whole assigned value or
  // the whole parameter. As an operand it stays inside the value expression, which is why "q!(p?,
  // r? + 1)" has one parameter of each sort. The word "iffy" shows that keywords are matched on
  // whole words, not on their first letters.
  static constexpr Case cases[] = {
      {"assignment", "x := a + 1", "AssignmentAction[{x} := {a + 1}]"},
      {"assignment of any", "x := ANY", "AssignmentAction[{x} := {ANY}]"},
      {"assignment to a path", "a.b[i] := 0", "AssignmentAction[{a.b[i]} := {0}]"},
      {"a word that begins with if", "iffy := 1", "AssignmentAction[{iffy} := {1}]"},
      {"send alone", "p!", "CommunicationAction[{p} !]"},
      {"send with parameters", "p!(a, b)", "CommunicationAction[{p} ! ( {a} , {b} )]"},
      {"lock", "p!<", "CommunicationAction[{p} !<]"},
      {"unlock", "p!>", "CommunicationAction[{p} !>]"},
      {"freeze", "p >>", "CommunicationAction[{p} >>]"},
      {"receive", "p?(x)", "CommunicationAction[{p} ? ( {x} )]"},
      {"assignment of a dequeued value", "x := p?", "AssignmentAction[{x} := CommunicationAction[{p} ?]]"},
      {"dequeued values as parameters", "q!(p?, r? + 1)",
       "CommunicationAction[{q} ! ( CommunicationAction[{p} ?] , {r? + 1} )]"},
      {"lock of all", "*!<", "CommunicationAction[*!<]"},
      {"unlock of all", "*!>", "CommunicationAction[*!>]"},
  };
  expectOutlines(cases, action);

  // The value "any" gets a node class of its own, with the keyword as its one child, so a user can
  // tell it from a reference to something named any. The word is reserved and could not be such a
  // name.
  Lexing any("x := any");
  const auto* a = readWhole<AssignmentAction>(any, action);
  ASSERT_NE(a, nullptr);
  const auto* anyValue = common::parser::dynCast<Any>(a->assignedValue);
  ASSERT_NE(anyValue, nullptr);
  ASSERT_EQ(anyValue->children.size(), 1u);
  EXPECT_EQ(shortenText(*anyValue), "any");
  EXPECT_EQ(shortenText(*a->target), "x");

  // The seven children are p, "!", "(", a + b, the comma, c and ")". The parameter list leaves out
  // the punctuation and keeps the two values in the order they were written.
  Lexing send("p!(a + b, c)");
  const auto* c = readWhole<CommunicationAction>(send, action);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->children.size(), 7u);
  EXPECT_EQ(c->operatorToken->value(), "!");
  ASSERT_EQ(c->parameters.size(), 2u);
  // The parameters as the fact export writes them: value texts.
  EXPECT_EQ(getValue(*c->parameters[0]), "a+b");
  // A parameter without inner blanks has the same value text as source text. The one before it
  // differs: "a + b" loses its blanks.
  EXPECT_EQ(getValue(*c->parameters[1]), "c");

  // Without parentheses the action has just the target and the operator as children. The parameter
  // list is then empty, so a loop over it needs no special case.
  Lexing bare("p?");
  const auto* receive = readWhole<CommunicationAction>(bare, action);
  ASSERT_NE(receive, nullptr);
  EXPECT_TRUE(receive->parameters.empty());
  EXPECT_EQ(receive->children.size(), 2u);

  // Locking or unlocking everything names no target, so that field is null and must be tested
  // before use. The characters "*!>" form one token and hence one child, which is also why "* !<"
  // with a blank fails above. The two leading blanks are not part of the node: its position is
  // column 3.
  Lexing all("  *!>");
  const auto* unlock = readWhole<CommunicationAction>(all, action);
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->target, nullptr);
  EXPECT_EQ(unlock->operatorToken->value(), "*!>");
  EXPECT_EQ(unlock->children.size(), 1u);
  EXPECT_EQ(getPosition(*unlock).column, 3);
}

// Once a target has been read, an operator must follow, and the message lists the accepted ones.
// In "p >= 1" the ">" does not count as the start of ">>". Parentheses are optional, but once
// opened they need at least one value, so "p!()" fails at the ")" in column 4.
TEST(BasicActions, Failures) {
  static constexpr Failure cases[] = {
      {"no operator", "p >= 1", "Expecting operators '!<, !>, >>, !, ?, :=' at line 1, column 3 but is '>= 1'"},
      {"empty parameters", "p!()", "Expecting value at line 1, column 4 but is ')'"},
      {"unclosed parameters", "p!(a", "Expecting ) at line 1, column 5 but is 'EOF'"},
      {"any keyword as a target", "any := 1", "Expecting action at line 1, column 1 but is 'any := 1'"},
  };
  expectFailures(cases, action);
}

TEST(TimedActions, Forms) {
  // Adds to the outline what it does not show: the number of children, the start and end times,
  // and the full name of each binding. The cast is unchecked, so each text in the table has to
  // produce a TimedAction. The end may be null and is printed as NIL.
  auto describe = [](const Node& n) {
    const auto& t = static_cast<const TimedAction&>(n);
    std::string s = outline(n) + " | " + std::to_string(t.children.size()) + " | " + shortenText(*t.start) + " | " +
                    (t.end != nullptr ? shortenText(*t.end) : std::string("NIL"));
    for (const ComponentReference* b : t.bindings) s += " | " + std::string(b->fullName());
    return s;
  };
  // The unit decides where a range belongs. In "1 ms .. 3 ms" the unit completes the start time,
  // so ".." separates two times. In "1 .. 3 ms" no unit follows the 1, so the range is part of the
  // start time and the end stays null. The counts follow from the tokens: keyword, parenthesis,
  // time and parenthesis make 4, and one binding adds "in", "binding", "(", the name and ")" for
  // 9.
  static constexpr Case cases[] = {
      {"one time", "computation (5 ms)", "TimedAction[computation ( {5 ms} )] | 4 | 5 ms | NIL"},
      {"two times", "computation (1 ms .. 3 ms)", "TimedAction[computation ( {1 ms} .. {3 ms} )] | 6 | 1 ms | 3 ms"},
      {"range inside the start time", "computation (1 .. 3 ms)", "TimedAction[computation ( {1 .. 3 ms} )] | 4 | 1 .. 3 ms | NIL"},
      {"one binding", "computation (5 ms) in binding (cpu1)",
       "TimedAction[computation ( {5 ms} ) in binding ( {cpu1} )] | 9 | 5 ms | NIL | cpu1"},
      {"two bindings", "computation (5 ms) in binding (cpu1, cpu2)",
       "TimedAction[computation ( {5 ms} ) in binding ( {cpu1} , {cpu2} )] | 11 | 5 ms | NIL | cpu1 | cpu2"},
      {"binding with a package path", "computation (5 ms) in binding (hw::cpu1)",
       "TimedAction[computation ( {5 ms} ) in binding ( {hw::cpu1} )] | 9 | 5 ms | NIL | hw::cpu1"},
      {"capitals", "COMPUTATION (5 ms) IN BINDING (cpu1)",
       "TimedAction[COMPUTATION ( {5 ms} ) IN BINDING ( {cpu1} )] | 9 | 5 ms | NIL | cpu1"},
  };
  expectCases(cases, action, describe);

  // At most two bindings are read, so a third one fails at the comma before it. A binding may
  // carry a package path but no implementation suffix: "cpu.impl" stops at the dot. An end time
  // needs a unit of its own and does not take over that of the start.
  static constexpr Failure failures[] = {
      {"unit missing at the end", "computation (1 ms .. 3)", "Expecting identifier at line 1, column 23 but is ')'"},
      {"three bindings", "computation (5 ms) in binding (cpu1, cpu2, cpu3)",
       "Expecting ) at line 1, column 42 but is ', cpu3)'"},
      {"implementation name", "computation (5 ms) in binding (cpu.impl)", "Expecting ) at line 1, column 35 but is '.impl)'"},
      {"empty binding", "computation (5 ms) in binding ()", "Expecting identifier at line 1, column 32 but is ')'"},
      {"comma without a binding", "computation (5 ms) in binding (cpu1, )",
       "Expecting identifier at line 1, column 38 but is ')'"},
      {"in without binding", "computation (5 ms) in (cpu1)", "Expecting keyword 'binding' at line 1, column 23 but is '(cpu1)'"},
      {"no parenthesis", "computation 5 ms", "Expecting ( at line 1, column 13 but is '5 ms'"},
      {"comma between times", "computation (1 ms, 2 ms)", "Expecting ) at line 1, column 18 but is ', 2 ms)'"},
  };
  expectFailures(failures, action);
}

TEST(ControlActions, Forms) {
  // The braces of a branch are children of the ConditionalAction, not an ActionBlock, and each is
  // optional by itself, so a lone opening or closing brace is accepted. The braces of "for" and
  // "while" belong to the loop in the same way but are required. A "do" has no braces of its own,
  // so there "{ a := 1 }" reads as an ActionBlock. The single word "endif" gives the same outline
  // as "end if".
  static constexpr Case cases[] = {
      {"if alone", "if (c) x := 1 end if", "ConditionalAction[if ( {c} ) AssignmentAction[{x} := {1}] end if]"},
      {"braces in each branch as written", "if (a) { x := 1 } elsif (b) y := 2 else z := 3 end if",
       "ConditionalAction[if ( {a} ) { AssignmentAction[{x} := {1}] } elsif ( {b} ) AssignmentAction[{y} := {2}] "
       "else AssignmentAction[{z} := {3}] end if]"},
      {"opening brace only", "if (c) { x := 1 end if", "ConditionalAction[if ( {c} ) { AssignmentAction[{x} := {1}] end if]"},
      {"closing brace only", "if (c) x := 1 } end if", "ConditionalAction[if ( {c} ) AssignmentAction[{x} := {1}] } end if]"},
      {"sequence in a branch", "if (c) x := 1; y := 2 end if",
       "ConditionalAction[if ( {c} ) ActionSequence[AssignmentAction[{x} := {1}] ; AssignmentAction[{y} := {2}]] end if]"},
      {"nested else if", "if (a) x := 1 else if (b) y := 2 end if end if",
       "ConditionalAction[if ( {a} ) AssignmentAction[{x} := {1}] else ConditionalAction[if ( {b} ) "
       "AssignmentAction[{y} := {2}] end if] end if]"},
      {"keywords in any case", "IF (c) x := 1 End If", "ConditionalAction[IF ( {c} ) AssignmentAction[{x} := {1}] End If]"},
      {"endif as one word", "if (c) x := 1 endif", "ConditionalAction[if ( {c} ) AssignmentAction[{x} := {1}] end if]"},
      {"forall", "forall (i in s) { x := i }", "ForAction[forall ( {i} in {s} ) { AssignmentAction[{x} := {i}] }]"},
      {"for in capitals", "FOR (i in s) { x := i }", "ForAction[FOR ( {i} in {s} ) { AssignmentAction[{x} := {i}] }]"},
      {"for with a type", "for (i : P::Q::T in 1 .. 10) { x := i }",
       "ForAction[for ( {i} : {P::Q::T} in {1 .. 10} ) { AssignmentAction[{x} := {i}] }]"},
      {"while", "while (c) { x := 1 }", "WhileAction[while ( {c} ) { AssignmentAction[{x} := {1}] }]"},
      {"do until with a sequence", "do x := 1; y := 2 until (c)",
       "DoUntilAction[do ActionSequence[AssignmentAction[{x} := {1}] ; AssignmentAction[{y} := {2}]] until ( {c} )]"},
      {"do until with a block", "do { a := 1 } until (c)",
       "DoUntilAction[do ActionBlock[{ AssignmentAction[{a} := {1}] }] until ( {c} )]"},
      {"a block in a braced branch", "if (c) { {x := 1} } end if",
       "ConditionalAction[if ( {c} ) { ActionBlock[{ AssignmentAction[{x} := {1}] }] } end if]"},
      {"a block as a loop body", "while (c) { { x := 1 } }",
       "WhileAction[while ( {c} ) { ActionBlock[{ AssignmentAction[{x} := {1}] }] }]"},
      {"iterator typed by an implementation", "for (i : P::T.v1 in s) { x := i }",
       "ForAction[for ( {i} : {P::T.v1} in {s} ) { AssignmentAction[{x} := {i}] }]"},
      {"condition with a dequeued value", "while (p? > 0) { x := 1 }",
       "WhileAction[while ( {p? > 0} ) { AssignmentAction[{x} := {1}] }]"},
      {"nesting", "while (c) { for (i in s) { if (d) x := i end if } }",
       "WhileAction[while ( {c} ) { ForAction[for ( {i} in {s} ) { ConditionalAction[if ( {d} ) "
       "AssignmentAction[{x} := {i}] end if] }] }]"},
  };
  expectOutlines(cases, action);
}

// Conditions and branches of the "elsif" parts are held in two parallel lists: entry i of one
// belongs to entry i of the other. The first condition and the "else" branch have separate fields
// and are not counted there, so five branches give lists of three.
TEST(ControlActions, Fields) {
  Lexing l("if (a) x := 1 elsif (b) y := 2 elsif (c) z := 3 elsif (d) w := 4 else v := 5 end if");
  const auto* c = readWhole<ConditionalAction>(l, action);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(shortenText(*c->condition), "a");
  ASSERT_EQ(c->elsifConditions.size(), 3u);
  ASSERT_EQ(c->elsifBranches.size(), 3u);
  EXPECT_EQ(shortenText(*c->elsifConditions[2]), "d");
  EXPECT_EQ(shortenText(*c->elsifBranches[2]), "w := 4");
  ASSERT_NE(c->elseBranch, nullptr);
  // The last child is the "if" of "end if": the line of the closing facts.
  const auto* last = common::parser::dynCast<KeywordNode>(c->children.back());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(*last->keyword, kw::If);
  // The text before the final "if" is 81 characters long: 14 for the first branch, three times 17
  // for the "elsif" parts, 12 for the "else" part and 4 for "end" with its blank.
  EXPECT_EQ(getPosition(*last).column, 82);

  // The least form has seven children: if, "(", the condition, ")", the action, end and if.
  // Missing parts show up as empty lists and a null "else" branch.
  Lexing plain("if (c) x := 1 end if");
  const auto* p = readWhole<ConditionalAction>(plain, action);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->children.size(), 7u);
  EXPECT_TRUE(p->elsifConditions.empty());
  EXPECT_EQ(p->elseBranch, nullptr);

  Lexing loop("forall (i : T in 1 .. 3) {\n  x := i\n}");
  const auto* f = readWhole<ForAction>(loop, action);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->kind->value(), "forall");
  // "for" and "forall" give the same node class. The kind field is what keeps them apart, by the
  // text as written and by the keyword it stands for.
  EXPECT_EQ(*f->kind->keyword, kw::ForAll);
  EXPECT_EQ(f->iteratorName->fullName(), "i");
  ASSERT_NE(f->iteratorType, nullptr);
  // The full name is in lower case although the source has "T", so names compare without regard to
  // case. A name without a package path has an empty name space, not a null one.
  EXPECT_EQ(f->iteratorType->fullName(), "t");
  EXPECT_TRUE(f->iteratorType->nameSpace.empty());
  EXPECT_EQ(shortenText(*f->values), "1 .. 3");
  // The closing brace is the last child, on the line where the loop ends.
  EXPECT_EQ(shortenText(*f->children.back()), "}");
  EXPECT_EQ(getPosition(*f->children.back()).line, 3);
  EXPECT_EQ(getPosition(*f).column, 1);

  // The iterator type may name an implementation. The part after the dot is kept as the specifier
  // and also appears in the full name.
  Lexing typed("for (i : P::T.v1 in s) { x := i }");
  const auto* t = readWhole<ForAction>(typed, action);
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->iteratorType, nullptr);
  EXPECT_EQ(t->iteratorType->fullName(), "p::t.v1");
  ASSERT_NE(t->iteratorType->specifier, nullptr);
  EXPECT_EQ(t->iteratorType->specifier->value(), "v1");

  // One action in a "do" needs neither braces nor a sequence node around it. The condition field
  // leaves out the parentheses, which are children of the loop.
  Lexing until("do x := 1 until (c)");
  const auto* d = readWhole<DoUntilAction>(until, action);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(shortenText(*d->action), "x := 1");
  EXPECT_EQ(shortenText(*d->condition), "c");
}

TEST(ControlActions, Failures) {
  // A nested "else if" opens a second conditional that needs its own "end if". With one "end if"
  // for two, the inner conditional takes it and the outer one fails at the end of the text, column
  // 40. After "do" a block is the whole body, and in a branch the "}" closes the branch, so
  // nothing can be joined on behind either of them.
  static constexpr Failure cases[] = {
      {"empty branch", "if (c) { } end if", "Expecting action at line 1, column 10 but is '} end if'"},
      {"semicolon at the end of a branch", "if (c) x := 1; end if", "Expecting action at line 1, column 16 but is 'end if'"},
      {"one end for two ifs", "if (a) x := 1 else if (b) y := 2 end if",
       "Expecting keyword 'end' at line 1, column 40 but is 'EOF'"},
      {"no end", "if (c) x := 1", "Expecting keyword 'end' at line 1, column 14 but is 'EOF'"},
      {"end without if", "if (c) x := 1 end loop", "Expecting keyword 'if' at line 1, column 19 but is 'loop'"},
      {"no parenthesis after if", "if c x := 1 end if", "Expecting ( at line 1, column 4 but is 'c x := 1 end if'"},
      {"unclosed condition", "while (c { x := 1 }", "Expecting ) at line 1, column 10 but is '{ x := 1 }'"},
      {"two dots in the iterator type", "for (i : T.impl.x in s) { x := i }",
       "Expecting keyword 'in' at line 1, column 16 but is '.x in s) { x := i }'"},
      {"for without braces", "for (i in s) x := 1", "Expecting { at line 1, column 14 but is 'x := 1'"},
      {"while without braces", "while (c) x := 1", "Expecting { at line 1, column 11 but is 'x := 1'"},
      {"for without the closing brace", "for (i in s) { x := 1", "Expecting } at line 1, column 22 but is 'EOF'"},
      {"do with a block then more", "do { x := 1 } y := 2 until (c)",
       "Expecting keyword 'until' at line 1, column 15 but is 'y := 2 until (c)'"},
      {"a block then more in a braced branch", "if (c) { x := 1 }; { y := 2 } end if",
       "Expecting keyword 'end' at line 1, column 18 but is '; { y := 2 } end if'"},
      {"do without until", "do x := 1", "Expecting keyword 'until' at line 1, column 10 but is 'EOF'"},
      {"keyword as iterator", "for (state in s) { x := 1 }", "Expecting identifier at line 1, column 6 but is 'state'"},
  };
  expectFailures(cases, action);

  // The loop reader is called directly here. Through readAction a plain word such as "x" would be
  // taken as a target and fail with the list of operators, as "p >= 1" does above. The failed read
  // throws, and its message is found as the last entry in the error list of the lexer.
  Lexing l("x");
  EXPECT_THROW(readForAction(*l), common::parser::ParsingException);
  EXPECT_EQ(l->errors.back().message, "Expecting one of keywords 'for, forall' at line 1, column 1 but is 'x'");
}

}  // namespace
}  // namespace ba_test
