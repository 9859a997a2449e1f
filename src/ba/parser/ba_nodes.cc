// Builders of the Behavior Annex nodes.
#include "ba/parser/ba_nodes.h"

#include <string>

#include "common/parser/node.h"
#include "utilities/parser/text_units.h"

namespace ba::parser {

// The builders below share one pattern: makeNode allocates the node in the arena with the children
// added so far, then each slot is copied to its typed field. A field added to a node needs a slot
// and an assignment here, or it stays unset although its child is present.
const BehaviorAnnex* BehaviorAnnexBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorAnnex>(arena);
  n->variables = variable;
  n->states = state;
  n->transitions = transition;
  return n;
}

const BehaviorVariable* BehaviourVariableBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorVariable>(arena);
  // Slots are named in the singular and node lists in the plural: "a, b : T;" gives one
  // BehaviorVariable with two entries in names, sharing type, initialValue and properties.
  n->names = name;
  n->type = type;
  n->initialValue = initialValue;
  n->properties = properties;
  return n;
}

const SingleBehaviorVariable* SingleBehaviorVariableBuilder::build(Arena& arena) const {
  auto* n = makeNode<SingleBehaviorVariable>(arena);
  n->name = name;
  n->dimensions = dimension;
  return n;
}

const BehaviorState* BehaviourStateBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorState>(arena);
  n->names = name;
  // A state declared without initial, complete or final leaves this list empty.
  n->kinds = kind;
  return n;
}

const SingleBehaviorState* SingleBehaviorStateBuilder::build(Arena& arena) const {
  auto* n = makeNode<SingleBehaviorState>(arena);
  n->name = name;
  return n;
}

// The name slot is a ModelProperty, while priority, condition and block are ModelOptional: an
// unnamed transition still carries an identifier node with empty text, so test the text rather
// than the field's presence.
const BehaviorTransition* BehaviorTransitionBuilder::build(Arena& arena) const {
  auto* n = makeNode<BehaviorTransition>(arena);
  n->name = name;
  n->priority = priority;
  n->sources = source;
  n->condition = condition;
  n->destination = destination;
  n->block = block;
  return n;
}

const DispatchCondition* DispatchConditionBuilder::build(Arena& arena) const {
  auto* n = makeNode<DispatchCondition>(arena);
  n->trigger = trigger;
  n->frozens = frozen;
  return n;
}

const InternalCondition* InternalConditionBuilder::build(Arena& arena) const {
  auto* n = makeNode<InternalCondition>(arena);
  // Optional here, unlike the expression of ExternalCondition, so readers of this node must handle
  // its absence.
  n->expression = expression;
  return n;
}

const ExternalCondition* ExternalConditionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ExternalCondition>(arena);
  n->expression = expression;
  return n;
}

const AccessTrigger* AccessTriggerBuilder::build(Arena& arena) const {
  auto* n = makeNode<AccessTrigger>(arena);
  n->expression = expression;
  return n;
}

// Both slots may stay unfilled: a bare "timeout" gives an absent time and an empty port list.
const TimeoutTrigger* TimeoutTriggerBuilder::build(Arena& arena) const {
  auto* n = makeNode<TimeoutTrigger>(arena);
  n->timeout = timeout;
  n->resetPorts = resetPort;
  return n;
}

// For "a or b and c" the left is a, op is "or" and the right is another BinaryTrigger for "b and
// c"; the nesting follows reading order, not operator precedence.
const BinaryTrigger* BinaryTriggerBuilder::build(Arena& arena) const {
  auto* n = makeNode<BinaryTrigger>(arena);
  n->left = left;
  n->op = op;
  n->right = right;
  return n;
}

const TriggerReference* TriggerReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<TriggerReference>(arena);
  n->reference = reference;
  return n;
}

const ActionBlock* ActionBlockBuilder::build(Arena& arena) const {
  auto* n = makeNode<ActionBlock>(arena);
  n->action = action;
  n->timeout = timeout;
  return n;
}

// For "a ; b ; c" the list holds three actions in one flat node, not nested pairs.
const ActionSequence* ActionSequenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ActionSequence>(arena);
  n->actions = action;
  return n;
}

const ActionSet* ActionSetBuilder::build(Arena& arena) const {
  auto* n = makeNode<ActionSet>(arena);
  n->actions = action;
  return n;
}

const AssignmentAction* AssignmentActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<AssignmentAction>(arena);
  n->target = target;
  n->assignedValue = assignedValue;
  return n;
}

const CommunicationAction* CommunicationActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<CommunicationAction>(arena);
  n->target = target;
  // The token alone tells the forms apart; for "*!<" and "*!>" there is no target to look at.
  n->operatorToken = operatorToken;
  n->parameters = parameter;
  return n;
}

const ConditionalAction* ConditionalActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ConditionalAction>(arena);
  n->condition = condition;
  n->ifBranch = ifBranch;
  // The two elsif lists run in parallel: condition i guards branch i. With two elsif parts both
  // have two entries, so a condition added without its branch would shift the later pairs.
  n->elsifConditions = elsifCondition;
  n->elsifBranches = elsifBranch;
  n->elseBranch = elseBranch;
  return n;
}

const ForAction* ForActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ForAction>(arena);
  // This sets the keyword field of ForAction, not the NodeKind tag of the base node, which it
  // hides.
  n->kind = kind;
  n->iteratorName = iteratorName;
  n->iteratorType = iteratorType;
  n->values = values;
  n->action = action;
  return n;
}

const WhileAction* WhileActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<WhileAction>(arena);
  n->condition = condition;
  n->action = action;
  return n;
}

const DoUntilAction* DoUntilActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<DoUntilAction>(arena);
  n->condition = condition;
  n->action = action;
  return n;
}

const TimedAction* TimedActionBuilder::build(Arena& arena) const {
  auto* n = makeNode<TimedAction>(arena);
  n->start = start;
  // Absent when a single time is given, as in "computation (5 ms)"; only "5 ms .. 10 ms" fills it.
  n->end = end;
  n->bindings = binding;
  return n;
}

const Time* TimeBuilder::build(Arena& arena) const {
  auto* n = makeNode<Time>(arena);
  n->timeValue = timeValue;
  n->unit = unit;
  return n;
}

const BinaryExpression* BinaryExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<BinaryExpression>(arena);
  n->left = left;
  // A list because "and then" and "or else" take two entries. For "a - b - c" this node holds a,
  // "-" and a right operand that is itself "b - c".
  n->operators = operators;
  n->right = right;
  return n;
}

const UnaryExpression* UnaryExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<UnaryExpression>(arena);
  n->operators = operators;
  n->inner = inner;
  return n;
}

const ParenthesisExpression* ParenthesisExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<ParenthesisExpression>(arena);
  n->inner = inner;
  return n;
}

const MetaExpression* MetaExpressionBuilder::build(Arena& arena) const {
  auto* n = makeNode<MetaExpression>(arena);
  n->inner = inner;
  n->keyword = keyword;
  return n;
}

const RangeValue* RangeValueBuilder::build(Arena& arena) const {
  auto* n = makeNode<RangeValue>(arena);
  n->start = start;
  n->end = end;
  return n;
}

const ValueReference* ValueReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ValueReference>(arena);
  n->fragments = fragment;
  return n;
}

// A reference whose only child is a NameFragment takes its text straight from that identifier.
// Others, including a single IndexedFragment such as "A[1]", are shortened from the whole node and
// lower-cased to "a[1]".
std::string_view ValueReference::fullName() const {
  // Most references are one name: its lower-cased word is the whole shortened text.
  if (const auto* only = children.size() == 1 ? common::parser::dynCast<NameFragment>(children[0]) : nullptr)
    return aadl::parser::fullNameOf(*this, nullptr, only->name);
  return common::parser::keptText(*this, [&](TextRef& text) {
    std::string shortened = common::parser::shortenText(*this);
    // The views in pieces point into this string, so it must be a named local that lives through
    // the assignLowered call.
    std::string_view pieces[] = {shortened};
    text.assignLowered(pieces);
  });
}

const NameFragment* NameFragmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<NameFragment>(arena);
  n->name = name;
  return n;
}

const IndexedFragment* IndexedFragmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<IndexedFragment>(arena);
  n->name = name;
  // One entry per bracket pair: "m[1][2]" gives two indexes under one name.
  n->indexes = index;
  return n;
}

const PropertyFragment* PropertyFragmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyFragment>(arena);
  // Absent for "#Name"; "#Set::Name" fills both fields.
  n->propertySet = propertySet;
  n->name = name;
  return n;
}

}  // namespace ba::parser
