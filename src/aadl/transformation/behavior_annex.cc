// Behavior Annex facts: variables, states, and per transition its conditions, its actions and
// one fact per source state.
#include <algorithm>
#include <limits>
#include <string>

#include "aadl/transformation/action_to_prolog.h"
#include "aadl/transformation/to_prolog.h"
#include "ba/parser/ba_nodes.h"

namespace aadl::transformation {

using common::parser::dynCast;

std::int32_t priorityValue(std::string_view numeral) {
  // Digit runs may be long and may hold "_" between digits: read the digits alone, and stop
  // growing at the largest fact integer rather than fail.
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (const char c : numeral) {
    if (c < '0' || c > '9') continue;
    value = std::min(value * 10 + (c - '0'), kLargest);
  }
  return static_cast<std::int32_t>(value);
}

namespace {

/// The shortened text of a variable's dimensions as they stand one after the other: [2][3],
/// or "[2] [3]" where a blank stood between them; empty for none.
std::string dimensionsText(const common::parser::List<parser::ArrayDimension>& dimensions) {
  return textOf(dimensions, [](const Node&) { return true; });
}

}  // namespace

void toProlog(const Node& condition, const ClassifierIdentity& classifier, std::string_view annexName,
              std::string_view transitionName, Facts& facts) {
  const std::int32_t at = line(condition);
  // Only a dispatch trigger is written; its text serves both facts. The ports of an internal
  // condition are its operand alone.
  std::string operand(kNil);
  const auto* dispatch = dynCast<ba::parser::DispatchCondition>(&condition);
  const auto* internal = dynCast<ba::parser::InternalCondition>(&condition);
  if (dispatch != nullptr && dispatch->trigger != nullptr) {
    operand = text(*dispatch->trigger);
    facts.add("isBADispatchTrigger", classifier.packageName, classifier.componentName,
              classifier.componentSpecifier, annexName, transitionName, "$1", operand, at);
  } else if (internal != nullptr && internal->expression != nullptr) {
    operand = text(*internal->expression);
  }
  // The condition's own keywords as written: on dispatch [frozen], on internal, on, timeout,
  // otherwise, or none for a value.
  std::string keywords;
  for (const Node* child : common::parser::getChildren(condition)) {
    const auto* keyword = dynCast<KeywordNode>(child);
    if (keyword == nullptr) continue;
    if (!keywords.empty()) keywords.push_back(' ');
    keywords.append(keywordText(*keyword));
  }
  facts.add("isBACondition", classifier.packageName, classifier.componentName, classifier.componentSpecifier,
            annexName, transitionName, std::int32_t{1}, keywords, operand, at);
}

void toProlog(const ba::parser::BehaviorAnnex& behaviorAnnex, const ClassifierIdentity& classifier,
              std::string_view annexName, Facts& facts) {
  for (const ba::parser::BehaviorVariable* variable : behaviorAnnex.variables) {
    const std::string type = text(*variable->type);
    const std::string initialValue = variable->initialValue != nullptr ? text(*variable->initialValue) : "";
    for (const ba::parser::SingleBehaviorVariable* single : variable->names) {
      const std::string dimensions = dimensionsText(single->dimensions);
      facts.add("isBAVariable", classifier.packageName, classifier.componentName, classifier.componentSpecifier,
                annexName, text(*single->name), type, dimensions.empty() ? kNil : dimensions, initialValue,
                line(*single));
    }
  }
  for (const ba::parser::BehaviorState* state : behaviorAnnex.states) {
    const std::string options = facts.upperWordsOrNil(state->kinds);
    for (const ba::parser::SingleBehaviorState* single : state->names)
      facts.add("isBAState", classifier.packageName, classifier.componentName, classifier.componentSpecifier,
                annexName, text(*single->name), options, line(*single));
  }
  for (const ba::parser::BehaviorTransition* transition : behaviorAnnex.transitions) {
    // Empty for an unnamed transition, in its condition and action facts too.
    const std::string name = text(*transition->name);
    if (transition->condition != nullptr) toProlog(*transition->condition, classifier, annexName, name, facts);
    if (transition->block != nullptr) {
      ActionToProlog actions(classifier, annexName, name, 1, facts);
      actions.compute(*transition->block->action);
    }
    const std::int32_t priority = transition->priority != nullptr ? priorityValue(text(*transition->priority)) : 0;
    const std::string_view destination = common::parser::getFullName(*transition->destination);
    const std::int32_t at = line(*transition);
    for (const common::parser::Node* source : transition->sources)
      facts.add("isBATransition", classifier.packageName, classifier.componentName, classifier.componentSpecifier,
                annexName, name, common::parser::getFullName(*source), destination, priority, at);
  }
}

}  // namespace aadl::transformation
