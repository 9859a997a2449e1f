// Property facts: one association's value under each element it applies to, with an
// upper-cased twin, and the fields of the record values it holds.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

using common::parser::dynCast;

namespace {

/// The dotted names of a path as written, without the index parts of the elements on the way:
/// lane[1].step3 gives lane.step3. The index parts after the last name and the annex part are
/// not in `reference`.
std::string elementText(const parser::ModelReference& reference) {
  return textOf(reference.children,
                [](const Node& child) { return !common::parser::isa<parser::ArrayAccess>(&child); });
}

}  // namespace

void toProlog(const parser::PropertyAssociation& association, const ClassifierIdentity& classifier,
              std::string_view element, Facts& facts) {
  const std::string_view constant = association.constant ? "CONSTANT" : kNil;
  const std::string operatorText =
      association.appliesTo.empty() ? text(*association.operatorToken) : std::string("APPLIES TO");
  // Only the first value is written; later values and every in modes clause are dropped.
  const Node& value = *association.assignment->propertyValue();
  const std::string propertyName = text(*association.propertyName);
  const std::int32_t at = line(association);
  if (association.appliesTo.empty()) {
    propertyStatements(facts, constant, operatorText, classifier, element, propertyName, value, at);
    return;
  }
  // Each path's dotted names name the element; its annex and index parts are dropped.
  for (const parser::ModelElementPath* path : association.appliesTo)
    propertyStatements(facts, constant, operatorText, classifier, elementText(*path->reference), propertyName, value,
                       at);
}

void toProlog(const parser::PropertyAssociationList* properties, const ClassifierIdentity& classifier,
              std::string_view element, Facts& facts) {
  if (properties == nullptr) return;
  for (const parser::PropertyAssociation* association : properties->associations)
    toProlog(*association, classifier, element, facts);
}

void propertyStatements(Facts& facts, std::string_view constant, std::string_view operatorText,
                        const ClassifierIdentity& classifier, std::string_view element, std::string_view propertyName,
                        const Node& value, std::int32_t line) {
  const std::string valueText = text(value);
  facts.add("isProperty", constant, operatorText, classifier.packageName, classifier.componentName,
            classifier.componentSpecifier, element, propertyName, valueText, line);
  facts.add("isPropertyOpt", constant, operatorText, classifier.packageName, classifier.componentName,
            classifier.componentSpecifier, facts.upper(element), facts.upper(propertyName), facts.upper(valueText),
            line);
  recordTerms(facts, classifier, element, propertyName, "", value, line);
}

void recordTerms(Facts& facts, const ClassifierIdentity& classifier, std::string_view element,
                 std::string_view propertyName, std::string_view prefix, const Node& value, std::int32_t line) {
  if (const auto* list = dynCast<parser::PropertyValueList>(&value)) {
    // The elements of a list start their paths afresh, also inside a record field.
    for (const Node* item : list->values) recordTerms(facts, classifier, element, propertyName, "", *item, line);
    return;
  }
  const auto* record = dynCast<parser::RecordTerm>(&value);
  if (record == nullptr) return;
  std::int32_t number = 0;
  for (const parser::RecordField* field : record->recordFields) {
    const std::string path = std::string(prefix) + text(*field->reference);
    const std::string fieldValue = text(*field->propertyValue);
    facts.add("isRecordField", classifier.packageName, classifier.componentName, classifier.componentSpecifier,
              element, propertyName, ++number, path, fieldValue, line);
    // The element keeps its case here, unlike in the twin of the property fact.
    facts.add("isRecordFieldOpt", classifier.packageName, classifier.componentName, classifier.componentSpecifier,
              element, facts.upper(propertyName), number, facts.upper(path), facts.upper(fieldValue), line);
    recordTerms(facts, classifier, element, propertyName, path + ".", *field->propertyValue, line);
  }
}

}  // namespace aadl::transformation
