// Actions of the Behavior Annex: action blocks, sequences and sets, assignments,
// communications, timed actions and the control actions.
#include "aadl/parser/identifiers.h"
#include "ba/parser/ba_keyword.h"
#include "ba/parser/readers.h"

namespace ba::parser {

using common::parser::NestingGuard;

namespace {

/// Tried in this order, so that "!<" and "!>" are never read as "!".
constexpr std::string_view communicationOperators[] = {"!<", "!>", ">>", "!", "?"};
/// The lock and unlock of every shared data, which name no target.
constexpr std::string_view allDataOperators[] = {"*!<", "*!>"};

constexpr const Keyword* iterationWords[] = {&kw::For, &kw::ForAll};

/// "(" value ")", the value handed to `set`.
template <class Set>
void readParenthesised(BaLexer& lexer, BuilderBase& b, Set set) {
  b.add(lexer.readToken("("));
  set(readValue(lexer));
  b.add(lexer.readToken(")"));
}

/// "{" action-list "}", the action list handed to `set`. The two braces of a branch of a
/// conditional action are each optional by themselves; those of a loop body are required.
enum class Braces { Optional, Required };
template <class Set>
void readBody(BaLexer& lexer, BuilderBase& b, Braces braces, Set set) {
  if (braces == Braces::Required || lexer.peekToken("{")) b.add(lexer.readToken("{"));
  set(readAction(lexer));
  if (braces == Braces::Required || lexer.peekToken("}")) b.add(lexer.readToken("}"));
}

/// action { separator action }, after the first action, the separator next.
template <class Builder>
const Node* readActionList(BaLexer& lexer, const Node* first, std::string_view separator) {
  Builder b;
  b.action.add(first);
  while (lexer.peekToken(separator)) {
    b.add(lexer.readToken(separator));
    b.action.add(readSingleAction(lexer));
  }
  return b.build(lexer.arena());
}

/// [target] operator, with no parameters: the operator already read.
const CommunicationAction* bareCommunication(BaLexer& lexer, const ValueReference* target, const TokenNode* op) {
  CommunicationActionBuilder b;
  b.target.set(target);
  b.operatorToken.set(op);
  return b.build(lexer.arena());
}

}  // namespace

// { action-list } [ timeout time ]
const ActionBlock* readActionBlock(BaLexer& lexer) {
  ActionBlockBuilder b;
  b.add(lexer.readToken("{"));
  b.action.set(readAction(lexer));
  b.add(lexer.readToken("}"));
  if (lexer.peekKeyword(kw::Timeout)) {
    b.add(lexer.readKeyword(kw::Timeout));
    b.timeout.set(readTime(lexer));
  }
  return b.build(lexer.arena());
}

// action { ; action } | action { & action }
const Node* readAction(BaLexer& lexer) {
  // Control actions nest through here; the actions of one list are a loop.
  NestingGuard guard(lexer);
  const Node* first = readSingleAction(lexer);
  // The first separator decides; the other one then ends the list.
  if (lexer.peekToken(";")) return readActionList<ActionSequenceBuilder>(lexer, first, ";");
  if (lexer.peekToken("&")) return readActionList<ActionSetBuilder>(lexer, first, "&");
  return first;
}

// computation ... | target ( communication | := ... ) | *!< | *!> | { ... } | if ... | for ... | forall ...
// | while ... | do ...
const Node* readSingleAction(BaLexer& lexer) {
  if (lexer.peekKeyword(kw::Computation)) return readTimedAction(lexer);
  if (lexer.peekIdentifier()) {
    const ValueReference* target = readValueReference(lexer);
    if (lexer.peekOneOfTokens(communicationOperators)) return readCommunicationAction(lexer, target);
    if (lexer.peekToken(":=")) return readAssignmentAction(lexer, target);
    lexer.parsingFailure("operators '!<, !>, >>, !, ?, :='");
  }
  if (lexer.peekOneOfTokens(allDataOperators))
    return bareCommunication(lexer, nullptr, lexer.readOneOfTokens(allDataOperators));
  // A nested block: its depth counts against the nesting limit through `readAction`.
  if (lexer.peekToken("{")) return readActionBlock(lexer);
  if (lexer.peekKeyword(kw::If)) return readConditionalAction(lexer);
  if (lexer.peekOneOfKeywords(iterationWords)) return readForAction(lexer);
  if (lexer.peekKeyword(kw::While)) return readWhileAction(lexer);
  if (lexer.peekKeyword(kw::Do)) return readDoUntilAction(lexer);
  lexer.parsingFailure("action");
}

// := ( any | value ), after the target
const AssignmentAction* readAssignmentAction(BaLexer& lexer, const ValueReference* target) {
  AssignmentActionBuilder b;
  b.target.set(target);
  b.add(lexer.readToken(":="));
  if (lexer.peekKeyword(kw::Any))
    b.assignedValue.set(makeOfChildren<Any>(lexer.arena(), {lexer.readKeyword(kw::Any)}));
  else
    b.assignedValue.set(readValue(lexer));
  return b.build(lexer.arena());
}

// ( !< | !> | >> | ! | ? ) [ ( value { , value } ) ], after the target
const CommunicationAction* readCommunicationAction(BaLexer& lexer, const ValueReference* target) {
  CommunicationActionBuilder b;
  b.target.set(target);
  b.operatorToken.set(lexer.readOneOfTokens(communicationOperators));
  if (lexer.peekToken("(")) {
    b.add(lexer.readToken("("));
    b.parameter.add(readValue(lexer));
    while (lexer.peekToken(",")) {
      b.add(lexer.readToken(","));
      b.parameter.add(readValue(lexer));
    }
    b.add(lexer.readToken(")"));
  }
  return b.build(lexer.arena());
}

// target ?, at "?": a value, so no parameters follow
const CommunicationAction* readDequeueValue(BaLexer& lexer, const ValueReference* port) {
  return bareCommunication(lexer, port, lexer.readToken("?"));
}

// computation ( time [ .. time ] ) [ in binding ( classifier [ , classifier ] ) ]
const TimedAction* readTimedAction(BaLexer& lexer) {
  TimedActionBuilder b;
  b.add(lexer.readKeyword(kw::Computation));
  b.add(lexer.readToken("("));
  b.start.set(readTime(lexer));
  if (lexer.peekToken("..")) {
    b.add(lexer.readToken(".."));
    b.end.set(readTime(lexer));
  }
  b.add(lexer.readToken(")"));
  if (lexer.peekKeyword(kw::In)) {
    b.add(lexer.readKeyword(kw::In));
    b.add(lexer.readKeyword(kw::Binding));
    b.add(lexer.readToken("("));
    // One or two processors: after the second only ")" may follow.
    b.binding.add(aadl::parser::readComponentReference(lexer));
    if (lexer.peekToken(",")) {
      b.add(lexer.readToken(","));
      b.binding.add(aadl::parser::readComponentReference(lexer));
    }
    b.add(lexer.readToken(")"));
  }
  return b.build(lexer.arena());
}

// if ( value ) branch { elsif ( value ) branch } [ else branch ] end if
const ConditionalAction* readConditionalAction(BaLexer& lexer) {
  ConditionalActionBuilder b;
  b.add(lexer.readKeyword(kw::If));
  readParenthesised(lexer, b, [&](const Node* v) { b.condition.set(v); });
  readBody(lexer, b, Braces::Optional, [&](const Node* a) { b.ifBranch.set(a); });
  while (lexer.peekKeyword(kw::Elsif)) {
    b.add(lexer.readKeyword(kw::Elsif));
    readParenthesised(lexer, b, [&](const Node* v) { b.elsifCondition.add(v); });
    readBody(lexer, b, Braces::Optional, [&](const Node* a) { b.elsifBranch.add(a); });
  }
  if (lexer.peekKeyword(kw::Else)) {
    b.add(lexer.readKeyword(kw::Else));
    readBody(lexer, b, Braces::Optional, [&](const Node* a) { b.elseBranch.set(a); });
  }
  b.add(lexer.readKeyword(kw::End));
  b.add(lexer.readKeyword(kw::If));
  return b.build(lexer.arena());
}

// ( for | forall ) ( name [ : classifier ] in value ) { action-list }
const ForAction* readForAction(BaLexer& lexer) {
  // A whole-word choice first: a prefix read of "for" would also take the start of "forall".
  const Keyword* kind = lexer.peekOneOfKeywords(iterationWords);
  if (kind == nullptr) lexer.parsingFailure(common::parser::keywordListText(iterationWords));
  ForActionBuilder b;
  b.kind.set(lexer.readKeyword(*kind));
  b.add(lexer.readToken("("));
  b.iteratorName.set(aadl::parser::readElementIdentifier(lexer));
  if (lexer.peekToken(":")) {
    b.add(lexer.readToken(":"));
    b.iteratorType.set(aadl::parser::readComponentReference(lexer, true));
  }
  b.add(lexer.readKeyword(kw::In));
  b.values.set(readValue(lexer));
  b.add(lexer.readToken(")"));
  readBody(lexer, b, Braces::Required, [&](const Node* a) { b.action.set(a); });
  return b.build(lexer.arena());
}

// while ( value ) { action-list }
const WhileAction* readWhileAction(BaLexer& lexer) {
  WhileActionBuilder b;
  b.add(lexer.readKeyword(kw::While));
  readParenthesised(lexer, b, [&](const Node* v) { b.condition.set(v); });
  readBody(lexer, b, Braces::Required, [&](const Node* a) { b.action.set(a); });
  return b.build(lexer.arena());
}

// do action-list until ( value )
const DoUntilAction* readDoUntilAction(BaLexer& lexer) {
  DoUntilActionBuilder b;
  b.add(lexer.readKeyword(kw::Do));
  b.action.set(readAction(lexer));
  b.add(lexer.readKeyword(kw::Until));
  readParenthesised(lexer, b, [&](const Node* v) { b.condition.set(v); });
  return b.build(lexer.arena());
}

}  // namespace ba::parser
