// The Behavior Annex entry and its declarations: keywords, sections, variables, states and
// transitions; node equality, hash and text forms.
#include <gtest/gtest.h>

#include "ba/parser/ba_keyword.h"
#include "ba_test_support.h"

namespace ba_test {
namespace {

// Reserved words are compared as whole words and without regard to case: "Any" is reserved,
// "anything" and "any_1" are not. Words of the core language such as data, port and thread are not
// reserved here, so they remain usable as names, which the tables for variables and states rely
// on.
TEST(Keywords, ReservedWordsOfTheAnnexOnly) {
  static constexpr struct {
    std::string_view word;
    bool reserved;
  } cases[] = {
      {"any", true},         {"Any", true},          {"ANY", true},        {"anything", false}, {"any_1", false},
      {"upper_bound", true}, {"Lower_Bound", true},  {"upper", false},     {"state", true},     {"States", true},
      {"end", true},         {"forall", true},       {"binding", true},    {"data", false},     {"port", false},
      {"thread", false},     {"system", false},      {"package", false},   {"subprogram", false}, {"self", false},
      {"", false},
  };
  // The lexer is needed for its keyword lookup alone; nothing is read from it. The word is added
  // to the check so that a failure tells which entry of the table is wrong.
  Lexing l("");
  for (const auto& c : cases) EXPECT_EQ(l->isKeyword(c.word), c.reserved) << c.word;
  EXPECT_EQ(kw::ForAll.getText(), "forall");
  // Pins one ordinal, so that a change to the numbering of the keywords shows up here.
  EXPECT_EQ(kw::LowerBound.ordinal, 41);
}

// Wrappers like this one stand before each group of tests and bring the typed readers to the one
// signature that the helpers are handed.
const Node* annex(BaLexer& l) { return parseBehaviourAnnex(l); }

TEST(Annex, Sections) {
  // Sections are optional and may be empty, as "variables transitions" shows. Text that opens no
  // further section ends the read without an error; the fourth field of a case gives what is then
  // left over. The "$" closes each outline, even where text remains. A second "states" is left
  // over in the same way and is not merged into the first section.
  static constexpr Case cases[] = {
      {"empty body", "", "BehaviorAnnex[$]"},
      {"comments only", "  -- nothing\n", "BehaviorAnnex[$]"},
      {"all three sections in any case", "VARIABLES x : T; States s : initial state; TRANSITIONS s -[ ]-> s;",
       "BehaviorAnnex[VARIABLES BehaviorVariable[SingleBehaviorVariable[{x}] : {T} ;] States "
       "BehaviorState[SingleBehaviorState[{s}] : initial state ;] TRANSITIONS "
       "BehaviorTransition[{} {s} -[ ]-> {s} ;] $]"},
      {"transitions only", "transitions s -[ ]-> s;", "BehaviorAnnex[transitions BehaviorTransition[{} {s} -[ ]-> {s} ;] $]"},
      {"variables then transitions", "variables transitions", "BehaviorAnnex[variables transitions $]"},
      {"a second states section ends the parse", "states s : state; states t : state;",
       "BehaviorAnnex[states BehaviorState[SingleBehaviorState[{s}] : state ;] $]", "states t : state;"},
      {"a body that opens no section", "foo bar", "BehaviorAnnex[$]", "foo bar"},
      {"trailing space and comments", "states s : state; -- last\n", "BehaviorAnnex[states BehaviorState[SingleBehaviorState[{s}] : state ;] $]"},
  };
  expectOutlines(cases, annex);

  // The lists count declarations, not names, and keep the three sections apart although the annex
  // has one common list of children.
  Lexing l("variables x : T; y : U; states s : state; transitions a -[ ]-> b; c -[ ]-> d;  ");
  const auto* a = readWhole<BehaviorAnnex>(l, annex);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->variables.size(), 2u);
  EXPECT_EQ(a->states.size(), 1u);
  EXPECT_EQ(a->transitions.size(), 2u);
  // The two blanks at the end belong to the last child, the one shown as "$", as the space before
  // it. Blanks after the final ";" thus stay in the tree, which a text rebuilt from the nodes
  // depends on.
  EXPECT_EQ(common::parser::getPreviousSpace(*a->children.back()), "  ");
}

const Node* variable(BaLexer& l) { return readVariable(l); }

TEST(Variables, Forms) {
  // Adds the number of names, the full name of the type, the node class of the initial value and a
  // mark for a property list. Initial value and properties are optional and tested for null; the
  // type is required by the grammar and is used without a test. Each text must produce a
  // BehaviorVariable, as the cast is unchecked.
  auto describe = [](const Node& n) {
    const auto& v = static_cast<const BehaviorVariable&>(n);
    std::string s = outline(n) + " | " + std::to_string(v.names.size()) + " | " + std::string(v.type->fullName()) + " | " +
                    (v.initialValue != nullptr ? std::string(common::parser::kindName(v.initialValue->kind)) : "NIL");
    return s + (v.properties != nullptr ? " | properties" : "");
  };
  // One type, one constant and one property list serve all names of a declaration, while array
  // dimensions belong to the single name they follow. In "a, b [ N ] [2], c : T := 3;" just b gets
  // the two dimensions. The constant comes before the property list.
  static constexpr Case cases[] = {
      {"three names", "x, y, z : T;",
       "BehaviorVariable[SingleBehaviorVariable[{x}] , SingleBehaviorVariable[{y}] , SingleBehaviorVariable[{z}] : {T} ;]"
       " | 3 | t | NIL"},
      {"implementation classifier", "v : Pkg::T.Impl;", "BehaviorVariable[SingleBehaviorVariable[{v}] : {Pkg::T.Impl} ;] | 1 | pkg::t.impl | NIL"},
      {"integer constant", "n : T := 5;", "BehaviorVariable[SingleBehaviorVariable[{n}] : {T} := {5} ;] | 1 | t | IntegerLiteral"},
      {"boolean constant", "n : T := true;", "BehaviorVariable[SingleBehaviorVariable[{n}] : {T} := {true} ;] | 1 | t | BooleanLiteral"},
      {"string constant", "n : T := \"a\";", "BehaviorVariable[SingleBehaviorVariable[{n}] : {T} := {\"a\"} ;] | 1 | t | StringLiteral"},
      {"name constant", "n : T := limit;", "BehaviorVariable[SingleBehaviorVariable[{n}] : {T} := {limit} ;] | 1 | t | ValueReference"},
      {"real constant", "n : T := 1.5;", "BehaviorVariable[SingleBehaviorVariable[{n}] : {T} := {1.5} ;] | 1 | t | RealLiteral"},
      {"property list", "n : T {Data_Model::Initial_Value => (\"0\");};",
       "BehaviorVariable[SingleBehaviorVariable[{n}] : {T} {{Data_Model::Initial_Value => (\"0\");}} ;] | 1 | t | NIL"
       " | properties"},
      {"constant before the property list", "n : T := 0 {P => 1;};",
       "BehaviorVariable[SingleBehaviorVariable[{n}] : {T} := {0} {{P => 1;}} ;] | 1 | t | IntegerLiteral | properties"},
      {"AADL words as names", "data, port : T;",
       "BehaviorVariable[SingleBehaviorVariable[{data}] , SingleBehaviorVariable[{port}] : {T} ;] | 2 | t | NIL"},
      // Array declarators: each name with its own dimensions, sizes by number or property constant.
      {"array", "v[10] : T;", "BehaviorVariable[SingleBehaviorVariable[{v} ArrayDimension[[ 10 ]]] : {T} ;] | 1 | t | NIL"},
      {"two dimensions by a constant and a number", "v[PS::N][2] : T;",
       "BehaviorVariable[SingleBehaviorVariable[{v} ArrayDimension[[ {PS::N} ]] ArrayDimension[[ 2 ]]] : {T} ;] | 1 | "
       "t | NIL"},
      {"dimensions of one name among several", "a, b [ N ] [2], c : T := 3;",
       "BehaviorVariable[SingleBehaviorVariable[{a}] , SingleBehaviorVariable[{b} ArrayDimension[[ {N} ]] "
       "ArrayDimension[[ 2 ]]] , SingleBehaviorVariable[{c}] : {T} := {3} ;] | 3 | t | IntegerLiteral"},
  };
  expectCases(cases, variable, describe);

  // Two names with different dimensions show that each keeps its own: a has one, b has two.
  Lexing array("a[4], b[PS::N][2] : T;");
  const auto* arrays = readWhole<BehaviorVariable>(array, variable);
  ASSERT_NE(arrays, nullptr);
  ASSERT_EQ(arrays->names.size(), 2u);
  const SingleBehaviorVariable* b = arrays->names[1];
  ASSERT_EQ(b->dimensions.size(), 2u);
  // A size is either a number or a reference to a constant, and the field that does not apply is
  // null. Here PS::N fills the reference and 2 fills the constant size, so a user has to look at
  // which one is set.
  EXPECT_EQ(b->dimensions[0]->constantSize, nullptr);
  EXPECT_EQ(b->dimensions[0]->reference->fullName(), "ps::n");
  EXPECT_EQ(shortenText(*b->dimensions[1]->constantSize), "2");
  // The children of b are its name, then [PS::N], then [2], so the second dimension is child 2.
  // The list points at the same node as the children do.
  EXPECT_EQ(b->dimensions[1], b->children[2]);
  // The name alone is the variable's name and position.
  EXPECT_EQ(b->name->fullName(), "b");
  // In "a[4], b" the b is character 7. The dimensions before it belong to the other name and have
  // no effect on this position other than their length.
  EXPECT_EQ(getPosition(*b).column, 7);
  EXPECT_TRUE(arrays->names[0]->dimensions.size() == 1 && arrays->names[0]->dimensions[0]->reference == nullptr);

  // The children run n, ":", T, ":=", 5 and ";", which puts the constant at index 4.
  Lexing l("n : T := 5;");
  const auto* v = readWhole<BehaviorVariable>(l, variable);
  ASSERT_NE(v, nullptr);
  // The constant stands in the children right after ":=".
  EXPECT_EQ(v->initialValue, v->children[4]);
  // An entry of the list is a SingleBehaviorVariable, which can carry dimensions as well; the bare
  // name is one level further down.
  EXPECT_EQ(shortenText(*v->names[0]->name), "n");
}

TEST(Variables, Failures) {
  // An initial constant takes no sign, so "-1" fails at the minus. A size is a whole number or a
  // name: what is not a number is tried as a name, hence "Expecting identifier" for "[]" and
  // "[-1]". In "v[2.5]" the 2 is accepted as the size and the rest fails at the dot in column 4.
  // Where a reserved word stands in place of a name, the message quotes that word alone.
  static constexpr Failure cases[] = {
      {"signed constant", "n : T := -1;", "Expecting constant value at line 1, column 10 but is '-1;'"},
      {"keyword as a name", "state : T;", "Expecting identifier at line 1, column 1 but is 'state'"},
      {"any as a name", "any : T;", "Expecting identifier at line 1, column 1 but is 'any'"},
      {"no colon", "x T;", "Expecting : at line 1, column 3 but is 'T;'"},
      {"no classifier", "x : ;", "Expecting identifier at line 1, column 5 but is ';'"},
      {"open dimension", "v[] : T;", "Expecting identifier at line 1, column 3 but is '] : T;'"},
      {"signed size", "v[-1] : T;", "Expecting identifier at line 1, column 3 but is '-1] : T;'"},
      {"real size", "v[2.5] : T;", "Expecting ] at line 1, column 4 but is '.5] : T;'"},
      {"implementation as size", "v[PS::N.x] : T;", "Expecting ] at line 1, column 8 but is '.x] : T;'"},
      {"expression as size", "v[N + 1] : T;", "Expecting ] at line 1, column 5 but is '+ 1] : T;'"},
      {"unclosed dimension", "v[2 : T;", "Expecting ] at line 1, column 5 but is ': T;'"},
  };
  expectFailures(cases, variable);

  // A missing ";" is recorded and the next declaration is read.
  Lexing l("variables x : T\ny : T;");
  // The reader is run without demanding an error-free result, since a missing ";" is an error that
  // still leaves a node to look at.
  auto out = test_support::runReader(l, annex);
  ASSERT_TRUE(out.node);
  EXPECT_EQ(out.errorText(), "[Severe] [2,1] Missing ; before line 2\n");
  EXPECT_EQ(static_cast<const BehaviorAnnex*>(out.node)->variables.size(), 2u);
  // Child 0 is the keyword "variables", so child 1 is the first declaration. An ERR() node takes
  // the place of the missing ";", which means code that walks the children can meet an error node
  // where it expects a token.
  EXPECT_EQ(outline(*getChildren(*out.node)[1]), "BehaviorVariable[SingleBehaviorVariable[{x}] : {T} ERR()]");

  // With the constant after the property list, ":=" stands where ";" is due.
  Lexing swapped("n : T {P => 1;} := 0;");
  auto o = test_support::runReader(swapped, variable);
  ASSERT_TRUE(o.node);
  // The declaration itself is complete at this point, so a node comes back beside the recorded
  // error. As the next token is on the same line, the message names that token and not the start
  // of a new line.
  EXPECT_EQ(o.errorText(), "[Severe] [1,17] Expecting ; at line 1, column 17 but is ':= 0;'\n");
}

const Node* state(BaLexer& l) { return readState(l); }

TEST(States, Forms) {
  // The kinds are printed as written, so "Initial" keeps its capital. The closing word "state" is
  // not among them: a plain state has an empty list and its description ends right after the last
  // bar.
  auto describe = [](const Node& n) {
    const auto& s = static_cast<const BehaviorState&>(n);
    std::string text = outline(n) + " | " + std::to_string(s.names.size()) + " |";
    for (const KeywordNode* k : s.kinds) text.append(" ").append(k->value());
    return text;
  };
  // Each of the three kinds may be left out, and those present come in the order initial,
  // complete, final. The kinds apply to all names of the declaration.
  static constexpr Case cases[] = {
      {"one name", "s : state;", "BehaviorState[SingleBehaviorState[{s}] : state ;] | 1 |"},
      {"three names and all kinds", "a, b, c : initial complete final state;",
       "BehaviorState[SingleBehaviorState[{a}] , SingleBehaviorState[{b}] , SingleBehaviorState[{c}] : initial complete "
       "final state ;] | 3 | initial complete final"},
      {"kinds in any case", "S1 : Initial STATE;", "BehaviorState[SingleBehaviorState[{S1}] : Initial STATE ;] | 1 | Initial"},
      {"complete and final", "s : complete final state;", "BehaviorState[SingleBehaviorState[{s}] : complete final state ;] | 1 | complete final"},
      {"AADL word as a name", "thread : state;", "BehaviorState[SingleBehaviorState[{thread}] : state ;] | 1 |"},
  };
  expectCases(cases, state, describe);

  // The seven children are S1, the comma, s2, ":", initial, state and ";". The full name is folded
  // to lower case, while the node keeps the text as typed.
  Lexing l("S1, s2 : initial state;");
  const auto* s = readWhole<BehaviorState>(l, state);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->children.size(), 7u);
  EXPECT_EQ(s->names[0]->name->fullName(), "s1");
  // The comparison is on the keyword the node points to, so it holds however the word is
  // capitalised in the source.
  EXPECT_EQ(*s->kinds[0]->keyword, kw::Initial);
  EXPECT_EQ(getPosition(*s->names[1]).column, 5);
}

TEST(States, Failures) {
  // The kinds are tried once each in their fixed order. After "complete" the turn of "initial" has
  // passed, so the next word must be "final" or "state", and the message asks for "state". A
  // repeated kind fails for the same reason.
  static constexpr Failure cases[] = {
      {"kinds out of order", "s : complete initial state;", "Expecting keyword 'state' at line 1, column 14 but is 'initial state;'"},
      {"kind twice", "s : initial initial state;", "Expecting keyword 'state' at line 1, column 13 but is 'initial state;'"},
      {"names without a comma", "a b : state;", "Expecting : at line 1, column 3 but is 'b : state;'"},
      {"comma before the colon", "a, : state;", "Expecting identifier at line 1, column 4 but is ': state;'"},
      {"keyword as a name", "final : state;", "Expecting identifier at line 1, column 1 but is 'final'"},
      {"states are no arrays", "s[2] : state;", "Expecting : at line 1, column 2 but is '[2] : state;'"},
  };
  expectFailures(cases, state);

  // Missing ";": at the very start of the next line, or with blanks before the next
  // declaration, which then loses the rest of its line.
  Lexing atStart("states a : state\nb : state;");
  auto first = test_support::runReader(atStart, annex);
  ASSERT_TRUE(first.node);
  EXPECT_EQ(first.errorText(), "[Severe] [2,1] Missing ; before line 2\n");
  // The next declaration starts in column 1 and is read in full, so both states are kept in spite
  // of the error.
  EXPECT_EQ(static_cast<const BehaviorAnnex*>(first.node)->states.size(), 2u);
  Lexing indented("states a : state\n  b : state;");
  auto second = test_support::runReader(indented, annex);
  ASSERT_TRUE(second.node);
  EXPECT_EQ(second.errorText(), "[Severe] [2,3] Expecting ; at line 2, column 3 but is 'b : state;'\n");
  // Just the two blanks before b differ from the case above, yet the state b is lost and the error
  // stands at column 3. Code that uses the tree after an error cannot count on finding each
  // declared state.
  EXPECT_EQ(static_cast<const BehaviorAnnex*>(second.node)->states.size(), 1u);
}

const Node* transition(BaLexer& l) { return readTransition(l); }

TEST(Transitions, Forms) {
  // The name is printed without a null test because an unnamed transition has an empty name node,
  // not a missing one. The priority is a plain optional token and is null when absent.
  auto describe = [](const Node& n) {
    const auto& t = static_cast<const BehaviorTransition&>(n);
    return outline(n) + " | " + shortenText(*t.name) + " | " +
           (t.priority != nullptr ? std::string(t.priority->value()) : std::string("NIL")) + " | " +
           std::to_string(t.sources.size()) + " | " + std::string(t.destination->fullName());
  };
  // What follows the first identifier decides its role. A ":" or a "[" makes it the name of the
  // transition, while a comma or "-[" makes it the first source. Without a name the outline starts
  // with "{}". A comment runs to the end of its line, so the tokens may be spread over several
  // lines.
  static constexpr Case cases[] = {
      {"named", "t : s0 -[ ]-> s1;", "BehaviorTransition[{t} : {s0} -[ ]-> {s1} ;] | t | NIL | 1 | s1"},
      {"priority and two sources", "t [2] : a, b -[ ]-> c;",
       "BehaviorTransition[{t} [ 2 ] : {a} , {b} -[ ]-> {c} ;] | t | 2 | 2 | c"},
      {"unnamed", "s0 -[ on dispatch ]-> s1 { x := 1 };",
       "BehaviorTransition[{} {s0} -[ DispatchCondition[on dispatch] ]-> {s1} ActionBlock[{ AssignmentAction[{x} := {1}] }] ;]"
       " |  | NIL | 1 | s1"},
      {"unnamed with two sources", "a, b -[ ]-> c;", "BehaviorTransition[{} {a} , {b} -[ ]-> {c} ;] |  | NIL | 2 | c"},
      {"capitals", "T1 : S0 -[ ]-> S1;", "BehaviorTransition[{T1} : {S0} -[ ]-> {S1} ;] | T1 | NIL | 1 | s1"},
      {"comments between the tokens", "t : a -[ -- nothing\n ]-> b -- end\n;",
       "BehaviorTransition[{t} : {a} -[ ]-> {b} ;] | t | NIL | 1 | b"},
  };
  expectCases(cases, transition, describe);
}

TEST(Transitions, NamesAndPositions) {
  Lexing unnamed("s0 -[ ]-> s1;");
  const auto* u = readWhole<BehaviorTransition>(unnamed, transition);
  ASSERT_NE(u, nullptr);
  // The empty name stands at the "-[", as the first child, and adds no text.
  EXPECT_EQ(u->name, u->children[0]);
  EXPECT_EQ(u->name->fullName(), "");
  EXPECT_EQ(getPosition(*u->name), (common::parser::Position{3, 1, 4}));
  EXPECT_EQ(getPosition(*u), (common::parser::Position{3, 1, 4}));
  EXPECT_EQ(u->condition, nullptr);
  // An empty "-[ ]->" has no condition node, and the action block is optional too, so both fields
  // need a null test.
  EXPECT_EQ(u->block, nullptr);

  // With more than one source the empty name stands at the comma, column 2, and not at the "-[":
  // it is placed at the token after the first identifier.
  Lexing two("a, b -[ ]-> c;");
  const auto* t = readWhole<BehaviorTransition>(two, transition);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(getPosition(*t->name).column, 2);

  Lexing named("t [3] : s0 -[ on dispatch ]-> s1;");
  const auto* n = readWhole<BehaviorTransition>(named, transition);
  ASSERT_NE(n, nullptr);
  // The children are t, "[", 3, "]", ":", s0, "-[", the condition, "]->", s1 and ";". With a real
  // name the transition starts at that name, column 1.
  EXPECT_EQ(n->children.size(), 11u);
  EXPECT_TRUE(isCondition(n->condition));
  EXPECT_EQ(shortenText(*n->priority), "3");
  EXPECT_EQ(getPosition(*n).column, 1);
}

TEST(Transitions, Failures) {
  // An opening "[" after the first identifier commits the reader to a named transition, so a ":"
  // is then required. The tokens "-[" and "]->" cannot be split by blanks. Both "on dispatch" and
  // "timeout" are complete conditions by themselves; what follows in these cases does not continue
  // them, so the arrow is due at once.
  static constexpr Failure cases[] = {
      {"keyword first", "state -[ ]-> s;", "Expecting identifier at line 1, column 1 but is 'state'"},
      {"priority after the colon", "t : [2] s0 -[ ]-> s1;", "Expecting identifier at line 1, column 5 but is '[2] s0 -[ ]-> s1;'"},
      {"no colon after the priority", "t [2] s0 -[ ]-> s1;", "Expecting : at line 1, column 7 but is 's0 -[ ]-> s1;'"},
      {"priority that is no number", "t [x] : s0 -[ ]-> s1;", "Expecting number at line 1, column 4 but is 'x] : s0 -[ ]-> s1;'"},
      {"unclosed priority", "t [2 : s0 -[ ]-> s1;", "Expecting ] at line 1, column 6 but is ': s0 -[ ]-> s1;'"},
      {"arrow written apart", "s0 - [ ]-> s1;", "Expecting -[ at line 1, column 4 but is '- [ ]-> s1;'"},
      {"no semicolon", "s0 -[ ]-> s1", "Expecting ; at line 1, column 13 but is 'EOF'"},
      {"keyword as destination", "s0 -[ ]-> final;", "Expecting identifier at line 1, column 11 but is 'final'"},
      {"dispatch with parentheses", "s0 -[ on dispatch (p) ]-> s1;",
       "Expecting ]-> at line 1, column 19 but is '(p) ]-> s1;'"},
      {"frozen ports separated by or", "s0 -[ on dispatch frozen a or b ]-> s1;",
       "Expecting ]-> at line 1, column 28 but is 'or b ]-> s1;'"},
      {"time after an execute timeout", "s0 -[ timeout 10 ms ]-> s1;",
       "Expecting ]-> at line 1, column 15 but is '10 ms ]-> s1;'"},
  };
  expectFailures(cases, transition);
}

TEST(Nodes, EqualityHashAndText) {
  static constexpr std::string_view text = "states s : initial state; transitions t : s -[ on dispatch p ]-> s { x := a + 1 };";
  // The braces matter: with parentheses, std::string(text) could be read as a parameter, and the
  // line would declare a function instead of an object.
  Lexing one{std::string(text)};
  Lexing two{std::string(text)};
  const auto* a = readWhole<BehaviorAnnex>(one, annex);
  const auto* b = readWhole<BehaviorAnnex>(two, annex);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The two trees come from separate lexers and share no nodes, so equality has to rest on content
  // and not on addresses. Equal trees must also hash alike, or they could not serve as keys in a
  // hash table.
  EXPECT_TRUE(common::parser::nodeEquals(*a, *b));
  EXPECT_EQ(common::parser::nodeHash(*a), common::parser::nodeHash(*b));
  // Joining the tokens with the space kept before each of them gives the source back exactly.
  EXPECT_EQ(getText(*a), text);

  // Same children, other class: never equal.
  Lexing stop("stop");
  Lexing any("any");
  const Node* s = makeOfChildren<StopTrigger>(stop.arena, {stop->readKeyword(kw::Stop)});
  // The new node takes over the very keyword child of the StopTrigger, so the class is the one
  // thing in which the two nodes differ.
  const Node* also = makeOfChildren<Any>(stop.arena, {static_cast<const StopTrigger*>(s)->children[0]});
  EXPECT_FALSE(common::parser::nodeEquals(*s, *also));

  EXPECT_EQ(common::parser::toDebugString(*s),
            "StopTrigger(children=[KeywordNode(position=[1,1], previousSpace=, keyword=Stop, value=stop)])");
  Lexing v("x := 1");
  const auto* assignment = readWhole<AssignmentAction>(v, [](BaLexer& l) { return readAction(l); });
  ASSERT_NE(assignment, nullptr);
  std::string debug = common::parser::toDebugString(*assignment);
  // The debug text lists the children first and the named fields after them. A node that is both,
  // such as the target, is therefore printed twice, once inside the children and once under its
  // field name.
  EXPECT_TRUE(debug.starts_with("AssignmentAction(children=[ValueReference(children=[NameFragment(")) << debug;
  EXPECT_NE(debug.find(", target=ValueReference("), std::string::npos) << debug;
  EXPECT_NE(debug.find(", assignedValue=IntegerLiteral("), std::string::npos) << debug;
}

}  // namespace
}  // namespace ba_test
