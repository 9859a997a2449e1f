// Facts of the Behavior Annex: variables, states, transitions, conditions, trigger nodes and
// actions, and the helpers through which the Behavior Annex rules of the grammar build them.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

/// The four atoms every Behavior Annex fact but the version fact begins with: the package,
/// the component type ("NIL" in a package), the implementation part ("NIL" outside an
/// implementation) and the annex identifier.
struct AnnexCommon {
  std::string_view package, component, implementation, annex;
};

/// isBAVersion/4: the first fact of every Behavior Annex body.
void isBAVersion(FactEmitter& em);

/// isBAVariable/9: the dimensions are "NIL" and the value '' when not given.
void isBAVariable(FactEmitter& em, const AnnexCommon& common, std::string_view name,
                  std::string_view classifier, std::string_view dimensions, std::string_view value,
                  int line);
void isBAVariableComment(FactEmitter& em, const AnnexCommon& common, std::string_view name,
                         const Comment& comment, int line);

/// isBAProperty/10, and its twin isBAPropertyOpt/10, written right after it with the
/// variable, the property name and the value upper-cased by the caller.
void isBAProperty(FactEmitter& em, std::string_view constant, std::string_view operation,
                  const AnnexCommon& common, std::string_view variable, std::string_view property,
                  std::string_view value, int line);
void isBAPropertyOpt(FactEmitter& em, std::string_view constant, std::string_view operation,
                     const AnnexCommon& common, std::string_view variable, std::string_view property,
                     std::string_view value, int line);

void isBAState(FactEmitter& em, const AnnexCommon& common, std::string_view name,
               std::string_view kinds, int line);
void isBAStateComment(FactEmitter& em, const AnnexCommon& common, std::string_view name,
                      const Comment& comment, int line);

void isBATransition(FactEmitter& em, const AnnexCommon& common, std::string_view transition,
                    std::string_view source, std::string_view destination, int priority, int line);
void isBATransitionComment(FactEmitter& em, const AnnexCommon& common, std::string_view transition,
                           const Comment& comment, int line);

void isBACondition(FactEmitter& em, const AnnexCommon& common, std::string_view transition,
                   int number, std::string_view kind, std::string_view operand, int line);

/// The node facts of the two kinds of trigger, which have the same arguments.
enum class Trigger { Dispatch, Mode };
/// isBADispatchTrigger/8 (a port) or isBAModeTrigger/8 (a reference).
void isBATriggerNode(FactEmitter& em, Trigger trigger, const AnnexCommon& common,
                     std::string_view transition, std::string_view node, std::string_view text, int line);
/// isBADispatchExpression/10 or isBAModeExpression/10: a binary node (left, operator,
/// right), or for a parenthesised mode trigger "(", the inner node, ")".
void isBAExpressionNode(FactEmitter& em, Trigger trigger, const AnnexCommon& common,
                        std::string_view transition, std::string_view node, std::string_view left,
                        std::string_view operation, std::string_view right, int line);

void isBAAction(FactEmitter& em, const AnnexCommon& common, std::string_view transition, int number,
                std::string_view subject, std::string_view kind, std::string_view operand,
                std::string_view separator, int line);

}  // namespace taskivar::facts

/// What the Behavior Annex rules call. Texts are built in the main accumulator in source
/// order: each rule that appends returns where its text starts, so that a construct's parts
/// are slices of the accumulator, which is emptied after the facts of each declaration,
/// condition and action.
namespace taskivar::ba {

facts::AnnexCommon common(const ConverterState& st);

/// Appends `texts` to the main accumulator; returns the offset where they start.
template <class... Texts>
int append(ConverterState& st, const Texts&... texts) {
  const int start = static_cast<int>(st.text.size());
  st.text.append(texts...);
  return start;
}

/// The accumulated text from `start` to `end` (-1: to the end).
std::string_view text(const ConverterState& st, int start, int end = -1);

/// The start of a Behavior Annex body: the version fact; unnamed transitions count from 1.
void startAnnex(ConverterState& st, FactEmitter& em);

// ---- Variables and states
/// A name of the current declaration.
void addName(ConverterState& st, std::string_view name);
/// An array dimension of the last name: its size is the accumulated text from `sizeStart`.
void addDimension(ConverterState& st, int sizeStart);
/// The variable facts of the current declaration: the classifier text starts at
/// `classifierStart`, the initial value at `valueStart` (-1: none).
void variables(ConverterState& st, FactEmitter& em, int classifierStart, int valueStart);
/// The value of a property association of the current variable declaration is complete:
/// the facts of the association for each name, then its record fields are dropped.
void variableProperty(ConverterState& st, FactEmitter& em);
/// The state facts of the current declaration.
void states(ConverterState& st, FactEmitter& em, std::string_view kinds);
/// After a variable or state declaration.
void endDeclaration(ConverterState& st);

// ---- Transitions and conditions
void addSource(ConverterState& st, std::string_view source);
/// Fixes the transition's identifier (`name`, or the next unnamed_B name when null) and its
/// priority (`priority`, an integer literal, or 0 when null); condition and action numbers
/// restart and the separator is "NIL".
void beginTransition(ConverterState& st, const char* name, const char* priority);
/// One transition fact per source state, then the comment fact.
void endTransition(ConverterState& st, FactEmitter& em, std::string_view destination);
/// A condition fact with the next condition number; the accumulator is emptied.
void condition(ConverterState& st, FactEmitter& em, std::string_view kind, std::string_view operand);

// ---- Trigger nodes: each returns its node's index for the enclosing node
using facts::Trigger;
/// A port of a dispatch trigger or a reference of a mode trigger, its text accumulated from
/// `start`.
int triggerNode(ConverterState& st, FactEmitter& em, Trigger trigger, int start);
/// A binary node over the nodes `left` and `right`.
int operatorNode(ConverterState& st, FactEmitter& em, Trigger trigger, int left, std::string_view operation,
                 int right);
/// A parenthesised mode trigger.
int parenthesesNode(ConverterState& st, FactEmitter& em, int inner);
/// After a trigger: node identifiers count from 1 again.
void endTrigger(ConverterState& st);

// ---- Actions: each writes one action fact with the next action number and empties the
// accumulator
/// A basic action, joined to the one before it by the separator in the direction slot.
void action(ConverterState& st, FactEmitter& em, std::string_view subject, std::string_view kind,
            std::string_view operand);
/// A computation: the times start at `timesStart`, the in binding text at `bindingStart`
/// (-1: none, the subject is "NIL").
void computation(ConverterState& st, FactEmitter& em, int timesStart, int bindingStart);
/// IF, FOR, FORALL, WHILE, DO: joined like a basic action; the actions of their block start
/// with the separator "NIL".
void openBlock(ConverterState& st, FactEmitter& em, std::string_view subject, std::string_view kind,
               std::string_view operand);
/// ELSIF, ELSE: separator "NIL", and the actions of the branch start with "NIL".
void branch(ConverterState& st, FactEmitter& em, std::string_view kind, std::string_view operand);
/// END IF, END FOR, END WHILE, UNTIL and the TIMEOUT of an action block: separator "NIL".
void closeBlock(ConverterState& st, FactEmitter& em, std::string_view kind, std::string_view operand);

}  // namespace taskivar::ba
