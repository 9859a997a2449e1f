// The fact export of brenhold: the syntax tree of one AADL text as Prolog facts, written in a
// fixed walk order. Every writer appends its facts to the export's `Facts` in that order;
// none returns a list, opens a file or keeps anything between calls.
#pragma once

#include <cstdint>
#include <string_view>

#include "aadl/transformation/facts.h"

namespace aadl::transformation {

/// The maker's notice of the version fact.
inline constexpr std::string_view kMakerNotice = "Copyright (c) the brenhold, taskivar and pelvane authors";

// The entry, packages, property sets and imports.

/// Hands every fact of the specification to `sink`, the version fact first. `tool` and
/// `release` go into the version fact.
void toProlog(const parser::Specification& specification, std::string_view tool, std::string_view release,
              vesk::FactSink& sink);
/// The same facts as a model.
vesk::PrologModel toProlog(const parser::Specification& specification, std::string_view tool,
                           std::string_view release);
/// The facts of a package: those of its public, then its private section, then its end.
void toProlog(const parser::Package& package, Facts& facts);
/// The facts of one package section; `visibility` is "PUBLIC" or "PRIVATE".
void toProlog(const parser::Declarations& section, std::string_view packageName, std::string_view visibility,
              Facts& facts);
/// One `isImportDeclaration` per name of the with clause.
void toProlog(const parser::ImportDeclaration& declaration, std::string_view owner, std::string_view visibility,
              Facts& facts);
/// The `isAliasDeclaration` of a renames declaration.
void toProlog(const parser::AliasDeclaration& declaration, std::string_view packageName,
              std::string_view visibility, Facts& facts);
/// The facts of a property set: its start, its with clauses, its end.
void toProlog(const parser::PropertySet& propertySet, Facts& facts);

// Classifiers: the start fact, the facts of every member section in a fixed order, the end fact.

/// A component type or implementation of a package section.
void toProlog(const parser::ComponentType& classifier, std::string_view packageName, std::string_view visibility,
              Facts& facts);
/// A feature group type of a package section.
void toProlog(const parser::FeatureGroup& featureGroup, std::string_view packageName, std::string_view visibility,
              Facts& facts);

// Members: each writes its own fact(s), then the facts of its braced property list with its
// name as element.

/// `isCall` per call, `isCallSequence`, its properties; `position` (from 1 in the calls
/// section) names a sequence written without a name.
void toProlog(const parser::CallSequence& sequence, std::int32_t position, const ClassifierIdentity& classifier,
              Facts& facts);
void toProlog(const parser::Feature& feature, const ClassifierIdentity& classifier, Facts& facts);
void toProlog(const parser::Prototype& prototype, const ClassifierIdentity& classifier, Facts& facts);
/// One `isPrototypeBinding` per component actual of the binding; nothing for the other actuals.
void toProlog(const parser::PrototypeBinding& binding, const ClassifierIdentity& classifier, Facts& facts);
void toProlog(const parser::SubComponent& subcomponent, const ClassifierIdentity& classifier, Facts& facts);
/// `isConnection`, `isConnection2`, its properties; `position` (from 1 in the connections
/// section) names an unnamed connection.
void toProlog(const parser::Connection& connection, std::int32_t position, const ClassifierIdentity& classifier,
              Facts& facts);
void toProlog(const parser::FlowSpecification& flow, const ClassifierIdentity& classifier, Facts& facts);
void toProlog(const parser::FlowImplementation& flow, const ClassifierIdentity& classifier, Facts& facts);

// Properties.

/// The facts of one association owned by `element` ("NIL" for the classifier's own).
void toProlog(const parser::PropertyAssociation& association, const ClassifierIdentity& classifier,
              std::string_view element, Facts& facts);
/// The facts of every association of a braced property list, if there is one.
void toProlog(const parser::PropertyAssociationList* properties, const ClassifierIdentity& classifier,
              std::string_view element, Facts& facts);
/// `isProperty` and `isPropertyOpt` for one value written under one element, then the record
/// field facts of the value.
void propertyStatements(Facts& facts, std::string_view constant, std::string_view operatorText,
                        const ClassifierIdentity& classifier, std::string_view element, std::string_view propertyName,
                        const Node& value, std::int32_t line);
/// `isRecordField` and `isRecordFieldOpt` for every field of every record value in `value`,
/// depth first; `prefix` is the path of the enclosing fields ("" at the top and in a list).
void recordTerms(Facts& facts, const ClassifierIdentity& classifier, std::string_view element,
                 std::string_view propertyName, std::string_view prefix, const Node& value, std::int32_t line);

// Annexes.

/// `isAnnex`, or the Behavior Annex facts of a parsed Behavior Annex; `position` counts from
/// 1 among the classifier's annex subclauses.
void toProlog(const parser::AnnexSubclause& annex, const ClassifierIdentity& classifier, std::int32_t position,
              Facts& facts);
/// The text of a parsed Vesk annex in its fact: a line feed, then the whole text between
/// "{**" and "**}" as written.
std::string veskAnnexText(const parser::ParsedAnnexContentNode& content);

// Behavior Annex subclauses (the action facts: action_to_prolog.h).

/// The facts of a parsed Behavior Annex subclause, under `annexName` ("unnamed_A" and its
/// position): every variable, every state, then per transition its condition facts, its
/// action facts and one `isBATransition` per source.
void toProlog(const ba::parser::BehaviorAnnex& behaviorAnnex, const ClassifierIdentity& classifier,
              std::string_view annexName, Facts& facts);
/// `isBADispatchTrigger` when the transition condition has a dispatch trigger, then its
/// `isBACondition`.
void toProlog(const Node& condition, const ClassifierIdentity& classifier, std::string_view annexName,
              std::string_view transitionName, Facts& facts);
/// A transition priority as written (digits, maybe "_" between them) as a fact integer: 0
/// without any digit, 2147483647 for anything larger.
std::int32_t priorityValue(std::string_view numeral);

}  // namespace aadl::transformation
