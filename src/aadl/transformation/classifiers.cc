// Classifier facts: the identity of a classifier, its start and end facts, and the order in
// which the writers of its members are called.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {
namespace {

using common::parser::dynCast;

/// Calls `write` for every member of the section that is of kind `Member`, counting from 1.
template <class Member, class Write>
void eachMember(const parser::DeclarationParts* section, Write&& write) {
  // A section that was not written is a null pointer and gives no calls, so callers pass their
  // sections unchecked.
  if (section == nullptr) return;
  // Only members of the wanted kind take a number: a connection, some other item and a second
  // connection give 1 and 2. The writers of connections and call sequences build names such as
  // unnamed_C2 from it, so counting other items too would change those names.
  std::int32_t position = 0;
  for (const Node* item : section->items)
    if (const auto* member = dynCast<Member>(item)) write(*member, ++position);
}

/// The reference after `extends` rebuilt from its identifiers, without the implementation
/// part and without whatever space stood between its tokens.
std::string extensionText(const parser::ComponentReference* extension) {
  if (extension == nullptr) return std::string(kNil);
  // Each namespace word brings its own "::" behind it: a::b::c.impl gives "a::b::c", and a
  // reference without a namespace gives the bare name.
  std::string text;
  for (const common::parser::IdentifierNode* word : extension->nameSpace)
    text.append(identifierText(*word)).append("::");
  text.append(identifierText(*extension->name));
  return text;
}

void bindingsToProlog(const parser::PrototypeBindingList* list, const ClassifierIdentity& classifier, Facts& facts) {
  if (list == nullptr) return;
  for (const parser::PrototypeBinding* binding : list->bindings) toProlog(*binding, classifier, facts);
}

// Takes only the property associations of the list and passes over its other items. "NIL" stands
// where the properties of a member carry the member's name, which marks these as the classifier's
// own.
void classifierPropertiesToProlog(const parser::PropertyList* list, const ClassifierIdentity& classifier,
                                  Facts& facts) {
  if (list == nullptr) return;
  for (const Node* item : list->properties)
    if (const auto* association = dynCast<parser::PropertyAssociation>(item))
      toProlog(*association, classifier, kNil, facts);
}

template <class Annexes>
void annexesToProlog(const Annexes& annexes, const ClassifierIdentity& classifier, Facts& facts) {
  // Every subclause takes a number, even one that ends up without an isAnnex fact: a Behavior
  // Annex followed by a raw annex get unnamed_A1 and unnamed_A2.
  std::int32_t position = 0;
  for (const parser::AnnexSubclause* annex : annexes) toProlog(*annex, classifier, ++position, facts);
}

}  // namespace

void toProlog(const parser::ComponentType& classifier, std::string_view packageName, std::string_view visibility,
              Facts& facts) {
  // In an implementation a.b, `implemented` gives the type name a and `simpleName` the part b. In
  // a type, `simpleName` is the type name itself and the specifier becomes "NIL".
  const std::string componentName =
      classifier.implemented != nullptr ? text(*classifier.implemented) : text(*classifier.simpleName);
  const std::string componentSpecifier = classifier.implementation ? text(*classifier.simpleName) : std::string(kNil);
  // The identity holds views into the two strings above, so they must stay alive and unchanged
  // until the last member is written.
  const ClassifierIdentity identity{packageName, componentName, componentSpecifier};
  const std::string category = facts.upperWords(classifier.category->categoryKeywords);
  const std::string extension = extensionText(classifier.extension);

  if (classifier.implementation) {
    // Stays null without an `extends`, and also when the extended reference has no implementation
    // part; both are written as "NIL".
    const common::parser::IdentifierNode* extended = nullptr;
    if (classifier.extension != nullptr) extended = classifier.extension->specifier;
    facts.add("isComponentImplementation", packageName, visibility, componentName, componentSpecifier, category,
              extension, textOrNil(extended), line(classifier));
  } else {
    facts.add("isComponentType", packageName, visibility, componentName, category, extension, line(classifier));
  }
  // Facts reach the sink as they are added, so the order of the calls from here on is the order of
  // the facts, not the order in which the sections stand in the source.
  bindingsToProlog(classifier.prototypeBindings, identity, facts);
  eachMember<parser::Prototype>(classifier.prototypes,
                                [&](const auto& member, std::int32_t) { toProlog(member, identity, facts); });
  eachMember<parser::SubComponent>(classifier.subcomponents,
                                   [&](const auto& member, std::int32_t) { toProlog(member, identity, facts); });
  eachMember<parser::Feature>(classifier.features,
                              [&](const auto& member, std::int32_t) { toProlog(member, identity, facts); });
  eachMember<parser::CallSequence>(classifier.calls, [&](const auto& member, std::int32_t position) {
    toProlog(member, position, identity, facts);
  });
  eachMember<parser::Connection>(classifier.connections, [&](const auto& member, std::int32_t position) {
    toProlog(member, position, identity, facts);
  });
  // Specifications and implementations share this one section and are written in a single pass,
  // which keeps them in source order. Two `eachMember` passes would put all facts of one kind
  // before those of the other.
  if (classifier.flows != nullptr) {
    for (const Node* item : classifier.flows->items) {
      if (const auto* specification = dynCast<parser::FlowSpecification>(item)) {
        toProlog(*specification, identity, facts);
      } else if (const auto* implementation = dynCast<parser::FlowImplementation>(item)) {
        toProlog(*implementation, identity, facts);
      }
    }
  }
  classifierPropertiesToProlog(classifier.properties, identity, facts);
  annexesToProlog(classifier.annexes, identity, facts);

  // The declared names again: the names after `end` are not read.
  if (classifier.implementation) {
    facts.add("isComponentImplementationEnd", packageName, visibility, componentName, componentSpecifier,
              componentName, componentSpecifier, lastLine(classifier));
  } else {
    facts.add("isComponentTypeEnd", packageName, visibility, componentName, componentName, lastLine(classifier));
  }
}

// A feature group type is written with the facts of a component type, under the fixed category
// "FEATURE GROUP". Its members carry "NIL" as the implementation part, as those of a component
// type do.
void toProlog(const parser::FeatureGroup& featureGroup, std::string_view packageName, std::string_view visibility,
              Facts& facts) {
  const std::string name = text(*featureGroup.name);
  const ClassifierIdentity identity{packageName, name, kNil};
  facts.add("isComponentType", packageName, visibility, name, "FEATURE GROUP", extensionText(featureGroup.extension),
            line(featureGroup));
  bindingsToProlog(featureGroup.prototypeBindings, identity, facts);
  eachMember<parser::Prototype>(featureGroup.prototypes,
                                [&](const auto& member, std::int32_t) { toProlog(member, identity, facts); });
  eachMember<parser::Feature>(featureGroup.features,
                              [&](const auto& member, std::int32_t) { toProlog(member, identity, facts); });
  classifierPropertiesToProlog(featureGroup.properties, identity, facts);
  annexesToProlog(featureGroup.annexes, identity, facts);
  facts.add("isComponentTypeEnd", packageName, visibility, name, name, lastLine(featureGroup));
}

}  // namespace aadl::transformation
