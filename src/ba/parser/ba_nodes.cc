// Builders of the Behavior Annex nodes.
#include "ba/parser/ba_nodes.h"

#include <string>

#include "common/parser/node.h"
#include "utilities/parser/text_units.h"

namespace ba::parser {

const BehaviorAnnex* BehaviorAnnexBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorAnnex>(arena);
  n->variables = variable.build(arena);
  n->states = state.build(arena);
  n->transitions = transition.build(arena);
  return n;
}

const BehaviorVariable* BehaviourVariableBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorVariable>(arena);
  n->names = name.build(arena);
  n->type = type.get();
  n->initialValue = initialValue.get();
  n->properties = properties.get();
  return n;
}

const SingleBehaviorVariable* SingleBehaviorVariableBuilder::build(Arena& arena) const {
  auto* n = makeNode<SingleBehaviorVariable>(arena);
  n->name = name.get();
  return n;
}

const BehaviorState* BehaviourStateBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorState>(arena);
  n->names = name.build(arena);
  n->kinds = kind.build(arena);
  return n;
}

const SingleBehaviorState* SingleBehaviorStateBuilder::build(Arena& arena) const {
  auto* n = makeNode<SingleBehaviorState>(arena);
  n->name = name.get();
  return n;
}

const BehaviorTransition* BehaviorTransitionBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorTransition>(arena);
  n->name = name.get();
  n->priority = priority.get();
  n->sources = source.build(arena);
  n->condition = condition.get();
  n->destination = destination.get();
  n->block = block.get();
  return n;
}

const DispatchCondition* DispatchConditionBuilder::build(Arena& arena) const {
  auto* n = makeNode<DispatchCondition>(arena);
  n->trigger = trigger.get();
  n->frozens = frozen.build(arena);
  return n;
}

const ExternalCondition* ExternalConditionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ExternalCondition>(arena);
  n->expression = expression.get();
  return n;
}

const AccessTrigger* AccessTriggerBuilder::build(Arena& arena) const {
  auto* n = makeNode<AccessTrigger>(arena);
  n->expression = expression.get();
  return n;
}

const TimeoutTrigger* TimeoutTriggerBuilder::build(Arena& arena) const {
  auto* n = makeNode<TimeoutTrigger>(arena);
  n->timeout = timeout.get();
  n->resetPorts = resetPort.build(arena);
  return n;
}

const BinaryTrigger* BinaryTriggerBuilder::build(Arena& arena) const {
  auto* n = makeNode<BinaryTrigger>(arena);
  n->left = left.get();
  n->op = op.get();
  n->right = right.get();
  return n;
}

const TriggerReference* TriggerReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<TriggerReference>(arena);
  n->reference = reference.get();
  return n;
}

const ActionBlock* ActionBlockBuilder::build(Arena& arena) const {
  auto* n = makeNode<ActionBlock>(arena);
  n->action = action.get();
  n->timeout = timeout.get();
  return n;
}

const ActionSequence* ActionSequenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ActionSequence>(arena);
  n->actions = action.build(arena);
  return n;
}

const ActionSet* ActionSetBuilder::build(Arena& arena) const {
  auto* n = makeNode<ActionSet>(arena);
  n->actions = action.build(arena);
  return n;
}

const AssignmentAction* AssignmentActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<AssignmentAction>(arena);
  n->target = target.get();
  n->assignedValue = assignedValue.get();
  return n;
}

const CommunicationAction* CommunicationActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<CommunicationAction>(arena);
  n->target = target.get();
  n->operatorToken = operatorToken.get();
  n->parameters = parameter.build(arena);
  return n;
}

const ConditionalAction* ConditionalActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ConditionalAction>(arena);
  n->condition = condition.get();
  n->ifBranch = ifBranch.get();
  n->elsifConditions = elsifCondition.build(arena);
  n->elsifBranches = elsifBranch.build(arena);
  n->elseBranch = elseBranch.get();
  return n;
}

const ForAction* ForActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ForAction>(arena);
  n->kind = kind.get();
  n->iteratorName = iteratorName.get();
  n->iteratorType = iteratorType.get();
  n->values = values.get();
  n->action = action.get();
  return n;
}

const WhileAction* WhileActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<WhileAction>(arena);
  n->condition = condition.get();
  n->action = action.get();
  return n;
}

const DoUntilAction* DoUntilActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<DoUntilAction>(arena);
  n->condition = condition.get();
  n->action = action.get();
  return n;
}

const TimedAction* TimedActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<TimedAction>(arena);
  n->start = start.get();
  n->end = end.get();
  n->bindings = binding.build(arena);
  return n;
}

const Time* TimeBuilder::build(Arena& arena) const {
  auto* n = makeNode<Time>(arena);
  n->timeValue = timeValue.get();
  n->unit = unit.get();
  return n;
}

const BinaryExpression* BinaryExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<BinaryExpression>(arena);
  n->left = left.get();
  n->operators = operators.build(arena);
  n->right = right.get();
  return n;
}

const UnaryExpression* UnaryExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<UnaryExpression>(arena);
  n->operators = operators.build(arena);
  n->inner = inner.get();
  return n;
}

const ParenthesisExpression* ParenthesisExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ParenthesisExpression>(arena);
  n->inner = inner.get();
  return n;
}

const MetaExpression* MetaExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<MetaExpression>(arena);
  n->inner = inner.get();
  n->keyword = keyword.get();
  return n;
}

const RangeValue* RangeValueBuilder::build(Arena& arena) const {
  auto* n = makeNode<RangeValue>(arena);
  n->start = start.get();
  n->end = end.get();
  return n;
}

const ValueReference* ValueReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ValueReference>(arena);
  n->fragments = fragment.build(arena);
  // Most references are one name: its lower-cased word is the whole shortened text.
  if (const auto* only = n->children.size() == 1 ? common::parser::dynCast<NameFragment>(n->children[0]) : nullptr) {
    n->fullName = aadl::parser::lowerCased(arena, only->name->value);
    return n;
  }
  std::string text = common::parser::shortenText(*n);
  for (char& c : text) c = utilities::parser::asciiLower(c);
  n->fullName = arena.intern(text);
  return n;
}

const NameFragment* NameFragmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<NameFragment>(arena);
  n->name = name.get();
  return n;
}

const IndexedFragment* IndexedFragmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<IndexedFragment>(arena);
  n->name = name.get();
  n->index = index.get();
  return n;
}

const PropertyFragment* PropertyFragmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyFragment>(arena);
  n->propertySet = propertySet.get();
  n->name = name.get();
  return n;
}

}  // namespace ba::parser
