// The Behavior Annex entry: sections, variables, states, transitions, their conditions and
// dispatch triggers, and trigger expressions.
#include "aadl/parser/identifiers.h"
#include "aadl/parser/member_nodes.h"
#include "aadl/parser/properties.h"
#include "ba/parser/ba_keyword.h"
#include "ba/parser/readers.h"

namespace ba::parser {

using aadl::parser::readElementIdentifier;
using aadl::parser::readElementReference;
using common::parser::NestingGuard;

namespace {

/// The words that end the variables and the states sections.
constexpr const Keyword* sectionStopWords[] = {&kw::States, &kw::Transitions};

/// Whether a variables or states section goes on: the body has not ended and no later
/// section word follows.
bool sectionGoesOn(BaLexer& lexer) { return !lexer.getEof() && lexer.peekOneOfKeywords(sectionStopWords) == nullptr; }

/// name { , name } : of a variable or state declaration, each name wrapped in its own named
/// node (made by a `Single` builder, which `readAfterName` may fill further) and handed to
/// the declaration's `name` collector.
template <class Single, class Declaration, class ReadAfterName>
void readDeclaredNames(BaLexer& lexer, Declaration& b, ReadAfterName readAfterName) {
  auto single = [&] {
    Single s;
    s.name.set(readElementIdentifier(lexer));
    readAfterName(s);
    return s.build(lexer.arena());
  };
  b.name.add(single());
  while (lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.name.add(single());
  }
  b.add(lexer.readToken(":"));
}

/// "[" ( numeral | property constant ) "]": one array dimension of a variable, whose size is
/// always given.
const ArrayDimension* readVariableDimension(BaLexer& lexer) {
  aadl::parser::ArrayDimensionBuilder b;
  b.add(lexer.readToken("["));
  if (aadl::parser::peekNumeral(lexer))
    b.constantSize.set(aadl::parser::readNumeral(lexer));
  else
    b.referenceSize.set(aadl::parser::readComponentReference(lexer));
  b.add(lexer.readToken("]"));
  return b.build(lexer.arena());
}

/// The trigger reference of one dotted name.
const TriggerReference* readTriggerReference(BaLexer& lexer) {
  TriggerReferenceBuilder b;
  b.reference.set(aadl::parser::readModelReference(lexer));
  return b.build(lexer.arena());
}

/// left op right, at the operator keyword; `readRight` reads the whole rest.
template <class ReadRight>
const BinaryTrigger* binaryTrigger(BaLexer& lexer, const Node* left, const Keyword& op, ReadRight readRight) {
  BinaryTriggerBuilder b;
  b.left.set(left);
  b.op.set(lexer.readKeyword(op));
  b.right.set(readRight(lexer));
  return b.build(lexer.arena());
}

/// first [ or rest ]: `readFirst` reads the left side and `readRest`, the caller itself, the
/// whole rest, so that a chain nests to the right; each operator nests one level.
template <class ReadFirst, class ReadRest>
const Node* orChain(BaLexer& lexer, ReadFirst readFirst, ReadRest readRest) {
  NestingGuard guard(lexer);
  const Node* first = readFirst(lexer);
  if (!lexer.peekKeyword(kw::Or)) return first;
  return binaryTrigger(lexer, first, kw::Or, readRest);
}

/// port [ or ports ]: the trigger expression of ports joined by "or" alone.
const Node* readPortDisjunction(BaLexer& lexer) { return orChain(lexer, readTriggerReference, readPortDisjunction); }

}  // namespace

// [ variables { variable } ] [ states { state } ] [ transitions { transition } ]
const BehaviorAnnex* parseBehaviourAnnex(BaLexer& lexer) {
  BehaviorAnnexBuilder b;
  if (lexer.peekKeyword(kw::Variables)) {
    b.add(lexer.readKeyword(kw::Variables));
    while (sectionGoesOn(lexer)) b.variable.add(readVariable(lexer));
  }
  if (lexer.peekKeyword(kw::States)) {
    b.add(lexer.readKeyword(kw::States));
    while (sectionGoesOn(lexer)) b.state.add(readState(lexer));
  }
  if (lexer.peekKeyword(kw::Transitions)) {
    b.add(lexer.readKeyword(kw::Transitions));
    while (!lexer.getEof()) b.transition.add(readTransition(lexer));
  }
  // Whatever no section took is left for the annex reader, which then misses its "**}".
  b.add(lexer.finalNode());
  return b.build(lexer.arena());
}

// name { dimension } { , name { dimension } } : classifier [ := constant ] [ { properties } ] ;
const BehaviorVariable* readVariable(BaLexer& lexer) {
  BehaviourVariableBuilder b;
  readDeclaredNames<SingleBehaviorVariableBuilder>(lexer, b, [&](SingleBehaviorVariableBuilder& single) {
    while (lexer.peekToken("[")) single.dimension.add(readVariableDimension(lexer));
  });
  b.type.set(aadl::parser::readComponentReference(lexer, true));
  if (lexer.peekToken(":=")) {
    b.add(lexer.readToken(":="));
    b.initialValue.set(readValueConstant(lexer));
  }
  if (lexer.peekToken("{")) b.properties.set(aadl::parser::readPropertyList(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// name { , name } : [initial] [complete] [final] state ;
const BehaviorState* readState(BaLexer& lexer) {
  BehaviourStateBuilder b;
  readDeclaredNames<SingleBehaviorStateBuilder>(lexer, b, [](SingleBehaviorStateBuilder&) {});
  // Each kind at most once, in this order; anything else stands where "state" is due.
  for (const Keyword* kind : {&kw::Initial, &kw::Complete, &kw::Final})
    if (lexer.peekKeyword(*kind)) b.kind.add(lexer.readKeyword(*kind));
  b.add(lexer.readKeyword(kw::State));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// [ name [ "[" priority "]" ] : ] source { , source } -[ [condition] ]-> destination [block] ;
const BehaviorTransition* readTransition(BaLexer& lexer) {
  Arena& arena = lexer.arena();
  const IdentifierNode* first = lexer.readIdentifier();
  BehaviorTransitionBuilder b;
  if (lexer.peekToken(":") || lexer.peekToken("[")) {
    b.name.set(aadl::parser::elementIdentifier(arena, first));
    if (lexer.peekToken("[")) {
      b.add(lexer.readToken("["));
      b.priority.set(aadl::parser::readNumeral(lexer));
      b.add(lexer.readToken("]"));
    }
    b.add(lexer.readToken(":"));
    b.source.add(readElementReference(lexer));
  } else {
    // The empty name stands where the token after the first source starts.
    b.name.set(aadl::parser::unnamedIdentifier(lexer));
    b.source.add(aadl::parser::elementReference(arena, first));
  }
  while (lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.source.add(readElementReference(lexer));
  }
  b.add(lexer.readToken("-["));
  if (!lexer.peekToken("]->")) b.condition.set(readCondition(lexer));
  b.add(lexer.readToken("]->"));
  b.destination.set(readElementReference(lexer));
  if (lexer.peekToken("{")) b.block.set(readActionBlock(lexer));
  // No recovery here, unlike declarations: a transition without its ";" fails.
  b.add(lexer.readToken(";"));
  return b.build(arena);
}

// on ( dispatch ... | internal | trigger-expression ) | execute condition
const Node* readCondition(BaLexer& lexer) {
  if (!lexer.peekKeyword(kw::On)) return readExecuteCondition(lexer);
  const KeywordNode* on = lexer.readKeyword(kw::On);
  if (lexer.peekKeyword(kw::Dispatch)) return readDispatchCondition(lexer, on);
  if (lexer.peekKeyword(kw::Internal)) return readInternalCondition(lexer, on);
  return readExternalCondition(lexer, on);
}

// on dispatch [ timeout ... | stop | trigger-expression ] [ frozen [(] port { , port } [)] ]
const DispatchCondition* readDispatchCondition(BaLexer& lexer, const KeywordNode* on) {
  DispatchConditionBuilder b;
  b.add(on);
  b.add(lexer.readKeyword(kw::Dispatch));
  if (lexer.peekKeyword(kw::Timeout))
    b.trigger.set(readTimeoutTrigger(lexer));
  else if (lexer.peekKeyword(kw::Stop))
    b.trigger.set(readStopTrigger(lexer));
  else if (lexer.peekIdentifier())
    b.trigger.set(readAccessTrigger(lexer));
  if (lexer.peekKeyword(kw::Frozen)) {
    b.add(lexer.readKeyword(kw::Frozen));
    // Each parenthesis is optional by itself.
    if (lexer.peekToken("(")) b.add(lexer.readToken("("));
    b.frozen.add(readElementReference(lexer));
    while (lexer.peekToken(",")) {
      b.add(lexer.readToken(","));
      b.frozen.add(readElementReference(lexer));
    }
    if (lexer.peekToken(")")) b.add(lexer.readToken(")"));
  }
  return b.build(lexer.arena());
}

// on internal [ port { or port } ]
const InternalCondition* readInternalCondition(BaLexer& lexer, const KeywordNode* on) {
  InternalConditionBuilder b;
  b.add(on);
  b.add(lexer.readKeyword(kw::Internal));
  if (lexer.peekIdentifier()) b.expression.set(readPortDisjunction(lexer));
  return b.build(lexer.arena());
}

// on trigger-expression
const ExternalCondition* readExternalCondition(BaLexer& lexer, const KeywordNode* on) {
  ExternalConditionBuilder b;
  b.add(on);
  b.expression.set(readTriggerExpression(lexer));
  return b.build(lexer.arena());
}

// timeout | otherwise | value
const ExecuteCondition* readExecuteCondition(BaLexer& lexer) {
  const Node* only;
  if (lexer.peekKeyword(kw::Timeout))
    only = lexer.readKeyword(kw::Timeout);
  else if (lexer.peekKeyword(kw::Otherwise))
    only = lexer.readKeyword(kw::Otherwise);
  else
    only = readValue(lexer);
  return makeOfChildren<ExecuteCondition>(lexer.arena(), {only});
}

// stop
const StopTrigger* readStopTrigger(BaLexer& lexer) {
  return makeOfChildren<StopTrigger>(lexer.arena(), {lexer.readKeyword(kw::Stop)});
}

// timeout [ ( port { or port } ) ] [time]
const TimeoutTrigger* readTimeoutTrigger(BaLexer& lexer) {
  TimeoutTriggerBuilder b;
  b.add(lexer.readKeyword(kw::Timeout));
  if (lexer.peekToken("(")) {
    b.add(lexer.readToken("("));
    b.resetPort.add(readElementReference(lexer));
    while (lexer.peekKeyword(kw::Or)) {
      b.add(lexer.readKeyword(kw::Or));
      b.resetPort.add(readElementReference(lexer));
    }
    b.add(lexer.readToken(")"));
  }
  // A time starts with a number, a name or a property constant.
  if (aadl::parser::peekNumeral(lexer) || lexer.peekIdentifier() || lexer.peekToken("#"))
    b.timeout.set(readTime(lexer));
  return b.build(lexer.arena());
}

// trigger-expression
const AccessTrigger* readAccessTrigger(BaLexer& lexer) {
  AccessTriggerBuilder b;
  b.expression.set(readTriggerExpression(lexer));
  return b.build(lexer.arena());
}

// conjunction [ or trigger-expression ]
const Node* readTriggerExpression(BaLexer& lexer) {
  // Both operators nest through here.
  return orChain(lexer, readAccessConjunction, readTriggerExpression);
}

// identifier { . identifier } [ and trigger-expression ]
const Node* readAccessConjunction(BaLexer& lexer) {
  const TriggerReference* reference = readTriggerReference(lexer);
  if (!lexer.peekKeyword(kw::And)) return reference;
  return binaryTrigger(lexer, reference, kw::And, readTriggerExpression);
}

}  // namespace ba::parser
