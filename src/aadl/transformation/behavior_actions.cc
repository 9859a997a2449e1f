// Behavior Annex action facts: the walk over one transition's actions.
#include <string>

#include "aadl/transformation/action_to_prolog.h"
#include "ba/parser/ba_nodes.h"

namespace aadl::transformation {

using common::parser::dynCast;

NotImplementedError::NotImplementedError(std::string_view operation)
    : std::runtime_error("An operation is not implemented: " + std::string(operation)) {}

void ActionToProlog::write(std::string_view subject, std::string_view kind, std::string_view operand,
                           std::string_view separator, std::int32_t line) {
  facts_.add("isBAAction", classifier_.packageName, classifier_.componentName, classifier_.componentSpecifier,
             annexName_, transitionName_, counter_, subject, kind, operand, separator, line);
  ++counter_;
}

template <class Actions>
void ActionToProlog::computeList(const Actions& actions, std::string_view separator) {
  bool first = true;
  for (const Node* action : actions) {
    compute(*action, first ? kNil : separator);
    first = false;
  }
}

void ActionToProlog::compute(const Node& action, std::string_view terminal) {
  namespace ba = ::ba::parser;
  // The markers that close a conditional or a loop, and those between its branches, stand
  // on the line of its last token; every other fact on the line of the action's first.
  if (const auto* timed = dynCast<ba::TimedAction>(&action)) {
    std::string times = text(*timed->start);
    if (timed->end != nullptr) times.append("..").append(text(*timed->end));
    write(kNil, "COMPUTATION", times, terminal, line(action));
  } else if (const auto* communication = dynCast<ba::CommunicationAction>(&action)) {
    // Each parameter as its parts stand, without the space in front of each part: a + b
    // gives a+b.
    std::string parameters;
    for (const Node* parameter : communication->parameters) {
      parameters.push_back(parameters.empty() ? '(' : ',');
      parameters.append(common::parser::getValue(*parameter));
    }
    if (parameters.empty())
      parameters = kNil;
    else
      parameters.push_back(')');
    write(textOrNil(communication->target), text(*communication->operatorToken), parameters, terminal,
          line(action));
  } else if (const auto* assignment = dynCast<ba::AssignmentAction>(&action)) {
    write(text(*assignment->target), ":=", text(*assignment->assignedValue), terminal, line(action));
  } else if (const auto* conditional = dynCast<ba::ConditionalAction>(&action)) {
    write(kNil, "IF", text(*conditional->condition), terminal, line(action));
    compute(*conditional->ifBranch);
    const std::int32_t closing = lastLine(action);
    for (std::size_t i = 0; i < conditional->elsifConditions.size(); ++i) {
      write(kNil, "ELSIF", text(*conditional->elsifConditions[i]), kNil, closing);
      compute(*conditional->elsifBranches[i]);
    }
    if (conditional->elseBranch != nullptr) {
      write(kNil, "ELSE", kNil, kNil, closing);
      compute(*conditional->elseBranch);
    }
    write(kNil, "END IF", kNil, kNil, closing);
  } else if (const auto* loop = dynCast<ba::ForAction>(&action)) {
    write(text(*loop->iteratorName), facts_.upper(keywordText(*loop->kind)), text(*loop->values), terminal,
          line(action));
    compute(*loop->action);
    write(kNil, "END FOR", kNil, kNil, lastLine(action));
  } else if (common::parser::isa<ba::WhileAction>(&action)) {
    throw NotImplementedError("while action");
  } else if (const auto* sequence = dynCast<ba::ActionSequence>(&action)) {
    computeList(sequence->actions, ";");
  } else if (const auto* set = dynCast<ba::ActionSet>(&action)) {
    computeList(set->actions, "&");
  } else if (const auto* block = dynCast<ba::ActionBlock>(&action)) {
    compute(*block->action);
  } else if (const auto* doUntil = dynCast<ba::DoUntilAction>(&action)) {
    // Written as the converter writes it, so that the loop's actions are not lost: a DO
    // marker, the body, then an UNTIL marker with the condition on the line of the closing
    // ")".
    write(kNil, "DO", kNil, terminal, line(action));
    compute(*doUntil->action);
    write(kNil, "UNTIL", text(*doUntil->condition), kNil, lastLine(action));
  }
}

}  // namespace aadl::transformation
