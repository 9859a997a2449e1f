// Node types and builders of the Behavior Annex language: the annex with its variables, states
// and transitions, conditions and dispatch triggers, actions, values and value references.
//
// Every node lives in the parse's arena and is valid while the parsed unit lives; its typed
// fields point at entries of its own children, and its typed lists hold the very nodes that
// stand among the children. Interface-typed fields (`Action`, `Condition`, `DispatchTrigger`,
// `TriggerExpression`, `Value`, `ValueReferenceFragment`) are plain `const Node*`; the
// kind's traits say which interface a node implements (see the helpers below). The AADL
// literals and `ModelReference` are values too, without a wrapper.
#pragma once

#include <cstdint>
#include <span>

#include "aadl/parser/identifier_nodes.h"
#include "aadl/parser/keyword_node.h"
#include "common/parser/builder.h"
#include "common/parser/node.h"

namespace aadl::parser {
struct ArrayDimension;           // "[" size "]"
struct NumeralNode;              // a run of decimal digits and "_"
struct PropertyAssociationList;  // { association { association } }
}  // namespace aadl::parser

namespace ba::parser {

using aadl::parser::ArrayDimension;
using aadl::parser::ComponentReference;
using aadl::parser::ElementIdentifier;
using aadl::parser::ElementReference;
using aadl::parser::KeywordNode;
using aadl::parser::ModelReference;
using aadl::parser::NumeralNode;
using aadl::parser::PropertyAssociationList;
using common::parser::Arena;
using common::parser::BuilderBase;
using common::parser::IdentifierNode;
using common::parser::ModelList;
using common::parser::ModelOptional;
using common::parser::ModelProperty;
using common::parser::Node;
using common::parser::NodeKind;
using common::parser::TokenNode;
using common::parser::Field;
using common::parser::List;
using common::parser::TextRef;
using common::parser::Tree;
using Nodes = std::span<const Node* const>;

/// The trait bits of the annex interfaces.
inline constexpr std::uint32_t T_BA_ACTION = common::parser::T_EXTRA_1;
inline constexpr std::uint32_t T_BA_CONDITION = common::parser::T_EXTRA_2;
inline constexpr std::uint32_t T_BA_DISPATCH_TRIGGER = common::parser::T_EXTRA_3;
inline constexpr std::uint32_t T_BA_TRIGGER_EXPRESSION = common::parser::T_EXTRA_4;

/// Interface tests over Behavior Annex trees (a node of another grammar is none of these but
/// a value: the AADL literals and model references are values).
inline bool isAction(const Node* n) { return common::parser::hasTrait(n, T_BA_ACTION); }
inline bool isCondition(const Node* n) { return common::parser::hasTrait(n, T_BA_CONDITION); }
inline bool isDispatchTrigger(const Node* n) { return common::parser::hasTrait(n, T_BA_DISPATCH_TRIGGER); }
inline bool isTriggerExpression(const Node* n) { return common::parser::hasTrait(n, T_BA_TRIGGER_EXPRESSION); }
inline bool isValue(const Node* n) { return common::parser::hasTrait(n, common::parser::T_BA_VALUE); }

struct BehaviorVariable;
struct BehaviorState;
struct BehaviorTransition;
struct SingleBehaviorVariable;
struct SingleBehaviorState;
struct ActionBlock;
struct Time;
struct ValueReference;

// The annex, its variables, states and transitions.

/// [variables { variable }] [states { state }] [transitions { transition }], then the space
/// before the closing "**}" as the last child.
struct BehaviorAnnex final : Tree<BehaviorAnnex, NodeKind::BehaviorAnnex> {
  List<BehaviorVariable> variables{this};
  List<BehaviorState> states{this};
  List<BehaviorTransition> transitions{this};
  auto fields() const { return std::tie(children, variables, states, transitions); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "variables", "states", "transitions"};
};

/// name { "[" size "]" } { , name { "[" size "]" } } : classifier [ := constant ] [ { properties } ] ;
struct BehaviorVariable final : Tree<BehaviorVariable, NodeKind::BehaviorVariable> {
  List<SingleBehaviorVariable> names{this};  ///< never empty
  Field<ComponentReference> type{this};
  Field<Node> initialValue{this};  ///< Value: a literal or a value reference; absent without ":="
  Field<PropertyAssociationList> properties{this};
  auto fields() const { return std::tie(children, names, type, initialValue, properties); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "names", "type", "initialValue",
                                                              "properties"};
};

/// One declared variable name, then its array dimensions, each with its size.
struct SingleBehaviorVariable final : Tree<SingleBehaviorVariable, NodeKind::SingleBehaviorVariable> {
  Field<ElementIdentifier> name{this};
  List<ArrayDimension> dimensions{this};  ///< empty for a variable that is no array
  auto fields() const { return std::tie(children, name, dimensions); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "name", "dimensions"};
};

/// name { , name } : [initial] [complete] [final] state ;
struct BehaviorState final : Tree<BehaviorState, NodeKind::BehaviorState> {
  List<SingleBehaviorState> names{this};  ///< never empty
  List<KeywordNode> kinds{this};          ///< the kind words present, in source order
  auto fields() const { return std::tie(children, names, kinds); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "names", "kinds"};
};

/// One declared state name (its only child).
struct SingleBehaviorState final : Tree<SingleBehaviorState, NodeKind::SingleBehaviorState> {
  Field<ElementIdentifier> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// [ name [ "[" priority "]" ] : ] source { , source } -[ [condition] ]-> destination [block] ;
/// An unnamed transition has the empty name (placed where the token after its first source
/// starts) as its first child.
struct BehaviorTransition final : Tree<BehaviorTransition, NodeKind::BehaviorTransition> {
  Field<ElementIdentifier> name{this};
  Field<NumeralNode> priority{this};
  List<ElementReference> sources{this};  ///< never empty
  Field<Node> condition{this};                   ///< Condition; absent for "-[ ]->"
  Field<ElementReference> destination{this};
  Field<ActionBlock> block{this};
  auto fields() const { return std::tie(children, name, priority, sources, condition, destination, block); }
  static constexpr std::array<std::string_view, 7> fieldNames{"children",  "name",        "priority", "sources",
                                                              "condition", "destination", "block"};
};

// Conditions and dispatch triggers.

/// on dispatch [trigger] [ frozen [(] port { , port } [)] ]
struct DispatchCondition final : Tree<DispatchCondition, NodeKind::DispatchCondition> {
  Field<Node> trigger{this};  ///< DispatchTrigger; absent after a bare "on dispatch"
  List<ElementReference> frozens{this};
  auto fields() const { return std::tie(children, trigger, frozens); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "trigger", "frozens"};
};

/// on trigger-expression
struct ExternalCondition final : Tree<ExternalCondition, NodeKind::ExternalCondition> {
  Field<Node> expression{this};  ///< TriggerExpression
  auto fields() const { return std::tie(children, expression); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "expression"};
};

/// timeout | otherwise | value: the one child tells the forms apart.
struct ExecuteCondition final : Tree<ExecuteCondition, NodeKind::ExecuteCondition> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// on internal [ port { or port } ]: the two keywords, then the ports as one trigger
/// expression.
struct InternalCondition final : Tree<InternalCondition, NodeKind::InternalCondition> {
  Field<Node> expression{this};  ///< TriggerExpression joined by "or" only; absent after a bare "on internal"
  auto fields() const { return std::tie(children, expression); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "expression"};
};

/// A trigger expression as a dispatch trigger (its only child).
struct AccessTrigger final : Tree<AccessTrigger, NodeKind::AccessTrigger> {
  Field<Node> expression{this};  ///< TriggerExpression
  auto fields() const { return std::tie(children, expression); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "expression"};
};

/// timeout [ ( port { or port } ) ] [time]
struct TimeoutTrigger final : Tree<TimeoutTrigger, NodeKind::TimeoutTrigger> {
  Field<Time> timeout{this};
  List<ElementReference> resetPorts{this};
  auto fields() const { return std::tie(children, timeout, resetPorts); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "timeout", "resetPorts"};
};

/// stop: the keyword is its only child.
struct StopTrigger final : Tree<StopTrigger, NodeKind::StopTrigger> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// reference ( and | or ) trigger-expression, nested to the right.
struct BinaryTrigger final : Tree<BinaryTrigger, NodeKind::BinaryTrigger> {
  Field<Node> left{this};  ///< TriggerExpression: always a TriggerReference as read
  Field<KeywordNode> op{this};
  Field<Node> right{this};  ///< TriggerExpression
  auto fields() const { return std::tie(children, left, op, right); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "left", "op", "right"};
};

/// identifier { . identifier } as a trigger (its only child).
struct TriggerReference final : Tree<TriggerReference, NodeKind::TriggerReference> {
  Field<ModelReference> reference{this};
  auto fields() const { return std::tie(children, reference); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "reference"};
};

// Actions.

/// { action-list } [ timeout time ]
struct ActionBlock final : Tree<ActionBlock, NodeKind::ActionBlock> {
  Field<Node> action{this};  ///< Action: one action, an ActionSequence or an ActionSet
  Field<Time> timeout{this};
  auto fields() const { return std::tie(children, action, timeout); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "action", "timeout"};
};

/// action ; action { ; action }
struct ActionSequence final : Tree<ActionSequence, NodeKind::ActionSequence> {
  List<Node> actions{this};  ///< Action, at least two; the separators are children only
  auto fields() const { return std::tie(children, actions); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "actions"};
};

/// action & action { & action }
struct ActionSet final : Tree<ActionSet, NodeKind::ActionSet> {
  List<Node> actions{this};  ///< Action, at least two; the separators are children only
  auto fields() const { return std::tie(children, actions); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "actions"};
};

/// target := ( any | value )
struct AssignmentAction final : Tree<AssignmentAction, NodeKind::AssignmentAction> {
  Field<ValueReference> target{this};
  Field<Node> assignedValue{this};  ///< Value, an `Any` for the keyword any
  auto fields() const { return std::tie(children, target, assignedValue); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "target", "assignedValue"};
};

/// The keyword any as an assigned value (its only child).
struct Any final : Tree<Any, NodeKind::Any> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// target ( !< | !> | >> | ! | ? ) [ ( value { , value } ) ] | *!< | *!>
/// As a value, the dequeue "target ?" alone.
struct CommunicationAction final : Tree<CommunicationAction, NodeKind::CommunicationAction> {
  Field<ValueReference> target{this};    ///< absent for *!< and *!>
  Field<TokenNode> operatorToken{this};  ///< the field "operator"
  List<Node> parameters{this};                          ///< Value; empty without "("
  auto fields() const { return std::tie(children, target, operatorToken, parameters); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "target", "operator", "parameters"};
};

/// if ( value ) branch { elsif ( value ) branch } [ else branch ] end if, a branch being an
/// action list with an optional "{" before it and an optional "}" after it.
struct ConditionalAction final : Tree<ConditionalAction, NodeKind::ConditionalAction> {
  Field<Node> condition{this};  ///< Value
  Field<Node> ifBranch{this};   ///< Action
  List<Node> elsifConditions{this};            ///< Value, one per elsif part
  List<Node> elsifBranches{this};              ///< Action, one per elsif part
  Field<Node> elseBranch{this};  ///< Action; absent without else
  auto fields() const { return std::tie(children, condition, ifBranch, elsifConditions, elsifBranches, elseBranch); }
  static constexpr std::array<std::string_view, 6> fieldNames{"children",        "condition",     "ifBranch",
                                                              "elsifConditions", "elsifBranches", "elseBranch"};
};

/// ( for | forall ) ( name [ : classifier [ . implementation ] ] in value ) { action-list }
struct ForAction final : Tree<ForAction, NodeKind::ForAction> {
  Field<KeywordNode> kind{this};  ///< for or forall as written (hides `Node::kind` by name only)
  Field<ElementIdentifier> iteratorName{this};
  Field<ComponentReference> iteratorType{this};
  Field<Node> values{this};  ///< Value
  Field<Node> action{this};  ///< Action
  auto fields() const { return std::tie(children, kind, iteratorName, iteratorType, values, action); }
  static constexpr std::array<std::string_view, 6> fieldNames{"children", "kind",   "iteratorName",
                                                              "iteratorType", "values", "action"};
};

/// while ( value ) { action-list }
struct WhileAction final : Tree<WhileAction, NodeKind::WhileAction> {
  Field<Node> condition{this};  ///< Value
  Field<Node> action{this};     ///< Action
  auto fields() const { return std::tie(children, condition, action); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "condition", "action"};
};

/// do action-list until ( value )
struct DoUntilAction final : Tree<DoUntilAction, NodeKind::DoUntilAction> {
  Field<Node> condition{this};  ///< Value
  Field<Node> action{this};     ///< Action
  auto fields() const { return std::tie(children, condition, action); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "condition", "action"};
};

/// computation ( time [ .. time ] ) [ in binding ( classifier [ , classifier ] ) ]
struct TimedAction final : Tree<TimedAction, NodeKind::TimedAction> {
  Field<Time> start{this};
  Field<Time> end{this};
  List<ComponentReference> bindings{this};
  auto fields() const { return std::tie(children, start, end, bindings); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "start", "end", "bindings"};
};

// Values.

/// value unit
struct Time final : Tree<Time, NodeKind::Time> {
  Field<Node> timeValue{this};  ///< Value
  Field<ElementReference> unit{this};
  auto fields() const { return std::tie(children, timeValue, unit); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "timeValue", "unit"};
};

/// left operator value: the right operand is always a whole value, so chains nest to the right.
struct BinaryExpression final : Tree<BinaryExpression, NodeKind::BaBinaryExpression> {
  Field<Node> left{this};  ///< Value
  List<Node> operators{this};             ///< the field "operator": one token or keyword, or "and" "then", "or" "else"
  Field<Node> right{this};  ///< Value
  auto fields() const { return std::tie(children, left, operators, right); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "left", "operator", "right"};
};

/// ( + | - | abs | not ) value
struct UnaryExpression final : Tree<UnaryExpression, NodeKind::UnaryExpression> {
  List<Node> operators{this};              ///< the field "operator": exactly one token or keyword
  Field<Node> inner{this};  ///< Value
  auto fields() const { return std::tie(children, operators, inner); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "operator", "inner"};
};

/// ( value )
struct ParenthesisExpression final : Tree<ParenthesisExpression, NodeKind::BaParenthesisExpression> {
  Field<Node> inner{this};  ///< Value
  auto fields() const { return std::tie(children, inner); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "inner"};
};

/// reference ' ( count | fresh | updated )
struct MetaExpression final : Tree<MetaExpression, NodeKind::MetaExpression> {
  Field<Node> inner{this};  ///< always the ValueReference before the quote
  Field<KeywordNode> keyword{this};
  auto fields() const { return std::tie(children, inner, keyword); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "inner", "keyword"};
};

/// value .. value
struct RangeValue final : Tree<RangeValue, NodeKind::RangeValue> {
  Field<Node> start{this};  ///< Value
  Field<Node> end{this};    ///< Value
  auto fields() const { return std::tie(children, start, end); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "start", "end"};
};

/// # name [ :: name ] selections | name { :: name } [indexes] selections [ # name selections ],
/// where selections = { . ( name [indexes] | bound ) }, a bound ending them.
/// The punctuation and the bound keywords are children of the reference, not fragments.
struct ValueReference final : Tree<ValueReference, NodeKind::BaValueReference> {
  List<Node> fragments{this};  ///< ValueReferenceFragment, never empty
  /// The shortened text lower-cased, punctuation and single blanks kept ("a . b[1]"); no
  /// part of equality, hash or the diagnostic text.
  auto fields() const { return std::tie(children, fragments); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "fragments"};
  /// Worked out on first use.
  std::string_view fullName() const;
};

/// A plain name of a value reference (its only child).
struct NameFragment final : Tree<NameFragment, NodeKind::NameFragment> {
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// name "[" value "]" { "[" value "]" }
struct IndexedFragment final : Tree<IndexedFragment, NodeKind::IndexedFragment> {
  Field<IdentifierNode> name{this};
  List<Node> indexes{this};  ///< Value, one per pair of brackets, never empty
  auto fields() const { return std::tie(children, name, indexes); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "name", "indexes"};
};

/// [ property-set :: ] name, after the "#" that the reference holds.
struct PropertyFragment final : Tree<PropertyFragment, NodeKind::PropertyFragment> {
  Field<IdentifierNode> propertySet{this};
  Field<IdentifierNode> name{this};
  auto fields() const { return std::tie(children, propertySet, name); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "propertySet", "name"};
};

// Builders: each builds from a snapshot of its children and its slots. Keywords and tokens
// without a field of their own go in with `add`.

struct BehaviorAnnexBuilder : BuilderBase {
  ModelList<BehaviorVariable> variable{*this};
  ModelList<BehaviorState> state{*this};
  ModelList<BehaviorTransition> transition{*this};
  const BehaviorAnnex* build(Arena& arena) const;
};

struct BehaviourVariableBuilder : BuilderBase {
  ModelList<SingleBehaviorVariable> name{*this};
  ModelProperty<ComponentReference> type{*this};
  ModelOptional<Node> initialValue{*this};
  ModelOptional<PropertyAssociationList> properties{*this};
  const BehaviorVariable* build(Arena& arena) const;
};

struct SingleBehaviorVariableBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelList<ArrayDimension> dimension{*this};
  const SingleBehaviorVariable* build(Arena& arena) const;
};

struct BehaviourStateBuilder : BuilderBase {
  ModelList<SingleBehaviorState> name{*this};
  ModelList<KeywordNode> kind{*this};
  const BehaviorState* build(Arena& arena) const;
};

struct SingleBehaviorStateBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  const SingleBehaviorState* build(Arena& arena) const;
};

struct BehaviorTransitionBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<NumeralNode> priority{*this};
  ModelOptional<Node> condition{*this};
  ModelProperty<ElementReference> destination{*this};
  ModelOptional<ActionBlock> block{*this};
  ModelList<ElementReference> source{*this};
  const BehaviorTransition* build(Arena& arena) const;
};

struct DispatchConditionBuilder : BuilderBase {
  ModelOptional<Node> trigger{*this};
  ModelList<ElementReference> frozen{*this};
  const DispatchCondition* build(Arena& arena) const;
};

struct InternalConditionBuilder : BuilderBase {
  ModelOptional<Node> expression{*this};
  const InternalCondition* build(Arena& arena) const;
};

struct ExternalConditionBuilder : BuilderBase {
  ModelProperty<Node> expression{*this};
  const ExternalCondition* build(Arena& arena) const;
};

struct AccessTriggerBuilder : BuilderBase {
  ModelProperty<Node> expression{*this};
  const AccessTrigger* build(Arena& arena) const;
};

struct TimeoutTriggerBuilder : BuilderBase {
  ModelOptional<Time> timeout{*this};
  ModelList<ElementReference> resetPort{*this};
  const TimeoutTrigger* build(Arena& arena) const;
};

struct BinaryTriggerBuilder : BuilderBase {
  ModelProperty<Node> left{*this};
  ModelProperty<KeywordNode> op{*this};
  ModelProperty<Node> right{*this};
  const BinaryTrigger* build(Arena& arena) const;
};

struct TriggerReferenceBuilder : BuilderBase {
  ModelProperty<ModelReference> reference{*this};
  const TriggerReference* build(Arena& arena) const;
};

struct ActionBlockBuilder : BuilderBase {
  ModelProperty<Node> action{*this};
  ModelOptional<Time> timeout{*this};
  const ActionBlock* build(Arena& arena) const;
};

struct ActionSequenceBuilder : BuilderBase {
  ModelList<Node> action{*this};
  const ActionSequence* build(Arena& arena) const;
};

struct ActionSetBuilder : BuilderBase {
  ModelList<Node> action{*this};
  const ActionSet* build(Arena& arena) const;
};

struct AssignmentActionBuilder : BuilderBase {
  ModelProperty<ValueReference> target{*this};
  ModelProperty<Node> assignedValue{*this};
  const AssignmentAction* build(Arena& arena) const;
};

struct CommunicationActionBuilder : BuilderBase {
  ModelOptional<ValueReference> target{*this};
  ModelProperty<TokenNode> operatorToken{*this};  ///< the property "operator"
  ModelList<Node> parameter{*this};
  const CommunicationAction* build(Arena& arena) const;
};

struct ConditionalActionBuilder : BuilderBase {
  ModelProperty<Node> condition{*this};
  ModelProperty<Node> ifBranch{*this};
  ModelList<Node> elsifCondition{*this};
  ModelList<Node> elsifBranch{*this};
  ModelOptional<Node> elseBranch{*this};
  const ConditionalAction* build(Arena& arena) const;
};

struct ForActionBuilder : BuilderBase {
  ModelProperty<KeywordNode> kind{*this};
  ModelProperty<ElementIdentifier> iteratorName{*this};
  ModelOptional<ComponentReference> iteratorType{*this};
  ModelProperty<Node> values{*this};
  ModelProperty<Node> action{*this};
  const ForAction* build(Arena& arena) const;
};

struct WhileActionBuilder : BuilderBase {
  ModelProperty<Node> condition{*this};
  ModelProperty<Node> action{*this};
  const WhileAction* build(Arena& arena) const;
};

struct DoUntilActionBuilder : BuilderBase {
  ModelProperty<Node> condition{*this};
  ModelProperty<Node> action{*this};
  const DoUntilAction* build(Arena& arena) const;
};

struct TimedActionBuilder : BuilderBase {
  ModelProperty<Time> start{*this};
  ModelOptional<Time> end{*this};
  ModelList<ComponentReference> binding{*this};
  const TimedAction* build(Arena& arena) const;
};

struct TimeBuilder : BuilderBase {
  ModelProperty<Node> timeValue{*this};
  ModelProperty<ElementReference> unit{*this};
  const Time* build(Arena& arena) const;
};

struct BinaryExpressionBuilder : BuilderBase {
  ModelProperty<Node> left{*this};
  ModelList<Node> operators{*this};  ///< the collector "operator"
  ModelProperty<Node> right{*this};
  const BinaryExpression* build(Arena& arena) const;
};

struct UnaryExpressionBuilder : BuilderBase {
  ModelList<Node> operators{*this};  ///< the collector "operator"
  ModelProperty<Node> inner{*this};
  const UnaryExpression* build(Arena& arena) const;
};

struct ParenthesisExpressionBuilder : BuilderBase {
  ModelProperty<Node> inner{*this};
  const ParenthesisExpression* build(Arena& arena) const;
};

struct MetaExpressionBuilder : BuilderBase {
  ModelProperty<Node> inner{*this};
  ModelProperty<KeywordNode> keyword{*this};
  const MetaExpression* build(Arena& arena) const;
};

struct RangeValueBuilder : BuilderBase {
  ModelProperty<Node> start{*this};
  ModelProperty<Node> end{*this};
  const RangeValue* build(Arena& arena) const;
};

struct ValueReferenceBuilder : BuilderBase {
  ModelList<Node> fragment{*this};
  const ValueReference* build(Arena& arena) const;
};

struct NameFragmentBuilder : BuilderBase {
  ModelProperty<IdentifierNode> name{*this};
  const NameFragment* build(Arena& arena) const;
};

struct IndexedFragmentBuilder : BuilderBase {
  ModelProperty<IdentifierNode> name{*this};
  ModelList<Node> index{*this};
  const IndexedFragment* build(Arena& arena) const;
};

struct PropertyFragmentBuilder : BuilderBase {
  ModelOptional<IdentifierNode> propertySet{*this};
  ModelProperty<IdentifierNode> name{*this};
  const PropertyFragment* build(Arena& arena) const;
};

/// The three nodes made by their readers from their children alone: `ExecuteCondition`,
/// `StopTrigger` and `Any`.
template <class T>
const T* makeOfChildren(Arena& arena, std::initializer_list<const Node*> children);

namespace detail {
template <class T>
struct ChildrenOnly : BuilderBase {
  const T* build(Arena& arena) const { return makeNode<T>(arena); }
};
}  // namespace detail

template <class T>
const T* makeOfChildren(Arena& arena, std::initializer_list<const Node*> children) {
  detail::ChildrenOnly<T> b;
  for (const Node* child : children) b.add(child);
  return b.build(arena);
}

}  // namespace ba::parser
