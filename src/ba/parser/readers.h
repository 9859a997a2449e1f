// Readers of the Behavior Annex grammar; the annex dispatch calls `parseBehaviourAnnex`.
//
// Every reader reads one construct from the annex lexer, with the space and comments after it,
// and returns the node it built; a syntax error records a Severe error in the lexer and throws
// `ParsingException`, which ends the parse of the annex (the dispatch then keeps the annex
// text raw). Readers decide by looking ahead and never back up. Binary operators of values and
// triggers take a whole expression as their right operand, so chains nest to the right; each
// nesting level of values, triggers and actions counts against the lexer's nesting limit.
#pragma once

#include "ba/parser/ba_lexer.h"
#include "ba/parser/ba_nodes.h"

namespace ba::parser {

// The annex, variables, states and transitions.

/// [variables ...] [states ...] [transitions ...] and the space before the end of the body.
/// Stops without failing before a word that opens no further section.
const BehaviorAnnex* parseBehaviourAnnex(BaLexer& lexer);
/// name { "[" size "]" } { , name { "[" size "]" } } : classifier [ := constant ] [ { properties } ] ;
const BehaviorVariable* readVariable(BaLexer& lexer);
/// A boolean, string or numeric literal, or a value reference.
const Node* readValueConstant(BaLexer& lexer);
/// name { , name } : [initial] [complete] [final] state ;
const BehaviorState* readState(BaLexer& lexer);
/// [ name [ "[" priority "]" ] : ] source { , source } -[ [condition] ]-> destination [block] ;
const BehaviorTransition* readTransition(BaLexer& lexer);

// Conditions and triggers.

/// A dispatch, internal or external condition after "on", else an execute condition.
const Node* readCondition(BaLexer& lexer);
/// dispatch [trigger] [ frozen ports ], after the "on" that `readCondition` read.
const DispatchCondition* readDispatchCondition(BaLexer& lexer, const KeywordNode* on);
/// internal [ port { or port } ], after "on".
const InternalCondition* readInternalCondition(BaLexer& lexer, const KeywordNode* on);
/// trigger-expression, after "on".
const ExternalCondition* readExternalCondition(BaLexer& lexer, const KeywordNode* on);
/// timeout | otherwise | value
const ExecuteCondition* readExecuteCondition(BaLexer& lexer);
/// stop
const StopTrigger* readStopTrigger(BaLexer& lexer);
/// timeout [ ( port { or port } ) ] [time]
const TimeoutTrigger* readTimeoutTrigger(BaLexer& lexer);
/// trigger-expression
const AccessTrigger* readAccessTrigger(BaLexer& lexer);
/// conjunction [ or trigger-expression ]
const Node* readTriggerExpression(BaLexer& lexer);
/// reference [ and trigger-expression ]
const Node* readAccessConjunction(BaLexer& lexer);

// Actions.

/// { action-list } [ timeout time ]
const ActionBlock* readActionBlock(BaLexer& lexer);
/// action { ; action } | action { & action }: one action alone is returned unwrapped.
const Node* readAction(BaLexer& lexer);
/// One basic or control action, or a nested action block, chosen by its first word or token.
const Node* readSingleAction(BaLexer& lexer);
/// := ( any | value ), after the target.
const AssignmentAction* readAssignmentAction(BaLexer& lexer, const ValueReference* target);
/// operator [ ( value { , value } ) ], after the target.
const CommunicationAction* readCommunicationAction(BaLexer& lexer, const ValueReference* target);
/// ?, after the port: the dequeue as a value, a communication without parameters.
const CommunicationAction* readDequeueValue(BaLexer& lexer, const ValueReference* port);
/// computation ( time [ .. time ] ) [ in binding ( classifier [ , classifier ] ) ]
const TimedAction* readTimedAction(BaLexer& lexer);
/// if ( value ) branch { elsif ( value ) branch } [ else branch ] end if
const ConditionalAction* readConditionalAction(BaLexer& lexer);
/// ( for | forall ) ( name [ : classifier [ . implementation ] ] in value ) { action-list }
const ForAction* readForAction(BaLexer& lexer);
/// while ( value ) { action-list }
const WhileAction* readWhileAction(BaLexer& lexer);
/// do action-list until ( value )
const DoUntilAction* readDoUntilAction(BaLexer& lexer);

// Values.

/// relation [ relational-operator value | .. value ]
const Node* readValue(BaLexer& lexer);
/// addition [ ( and [then] | or [else] | xor ) value ]
const Node* readRelation(BaLexer& lexer);
/// [ + | - ] multiplication [ ( + | - ) value ]
const Node* readAddition(BaLexer& lexer);
/// factor [ ( mod | rem | * | / ) value ]
const Node* readMultiplication(BaLexer& lexer);
/// ( abs | not ) value | leaf [ ** value ]
const Node* readFactor(BaLexer& lexer);
/// ( value ) | reference [ ' meta | ? ] | boolean | string | number
const Node* readLeaf(BaLexer& lexer);
/// One value reference (at "#" or an identifier); what it does not take is left unread.
const ValueReference* readValueReference(BaLexer& lexer);
/// value unit
const Time* readTime(BaLexer& lexer);

}  // namespace ba::parser
