// Writers of the property facts.
#include "taskivar/facts_properties.h"

#include <string>

#include "factout/text_utilities.h"

namespace taskivar::facts {

// Writes the facts of property types, definitions, constants and associations. The plain writers
// forward their arguments to emit, and the comment writers stay silent on an empty comment.
// associationFacts handles a whole association from the converter state: the fact, its upper-case
// Opt twin, the record fields through recordFieldFacts, then the comment. The slots and records
// must be filled before that call, with the value in the classifier slot. Long texts are spilled
// before the twins are made.
void isPropertyType(FactEmitter& em, std::string_view propertySet, std::string_view name,
                    std::string_view type, int line) {
  em.emit("isPropertyType", propertySet, name, type, line);
}

void isPropertyTypeComment(FactEmitter& em, std::string_view propertySet, std::string_view name,
                           const Comment& comment, int line) {
  if (comment) em.emit("isPropertyTypeComment", propertySet, name, *comment, line);
}

// Nothing is filled in for an absent part: the caller supplies the text for a missing default or
// mark, so the fact keeps its eight arguments.
void isPropertyDefinition(FactEmitter& em, std::string_view propertySet, std::string_view name,
                          std::string_view type, std::string_view defaultValue, std::string_view appliesTo,
                          std::string_view inherit, std::string_view listMark, int line) {
  em.emit("isPropertyDefinition", propertySet, name, type, defaultValue, appliesTo, inherit, listMark, line);
}

void isPropertyDefinitionComment(FactEmitter& em, std::string_view propertySet, std::string_view name,
                                 const Comment& comment, int line) {
  if (comment) em.emit("isPropertyDefinitionComment", propertySet, name, *comment, line);
}

void isPropertyConstant(FactEmitter& em, std::string_view propertySet, std::string_view name,
                        std::string_view type, std::string_view value, std::string_view listMark, int line) {
  em.emit("isPropertyConstant", propertySet, name, type, value, listMark, line);
}

void isPropertyConstantComment(FactEmitter& em, std::string_view propertySet, std::string_view name,
                               const Comment& comment, int line) {
  if (comment) em.emit("isPropertyConstantComment", propertySet, name, *comment, line);
}

void isProperty(FactEmitter& em, std::string_view constant, std::string_view op, std::string_view package,
                std::string_view type, std::string_view implementation, std::string_view element,
                std::string_view property, std::string_view value, int line) {
  em.emit("isProperty", constant, op, package, type, implementation, element, property, value, line);
}

// Writes the texts as given and does not change their case; the caller passes them through
// upperTwin first, as associationFacts does.
void isPropertyOpt(FactEmitter& em, std::string_view constant, std::string_view op, std::string_view package,
                   std::string_view type, std::string_view implementation, std::string_view element,
                   std::string_view property, std::string_view value, int line) {
  em.emit("isPropertyOpt", constant, op, package, type, implementation, element, property, value, line);
}

void isRecordField(FactEmitter& em, std::string_view package, std::string_view type,
                   std::string_view implementation, std::string_view element, std::string_view property,
                   int position, std::string_view path, std::string_view value, int line) {
  em.emit("isRecordField", package, type, implementation, element, property, position, path, value, line);
}

void isRecordFieldOpt(FactEmitter& em, std::string_view package, std::string_view type,
                      std::string_view implementation, std::string_view element, std::string_view property,
                      int position, std::string_view path, std::string_view value, int line) {
  em.emit("isRecordFieldOpt", package, type, implementation, element, property, position, path, value, line);
}

void isPropertyComment(FactEmitter& em, std::string_view package, std::string_view type,
                       std::string_view implementation, std::string_view element, std::string_view property,
                       const Comment& comment, int line) {
  if (comment) {
    em.emit("isPropertyComment", package, type, implementation, element, property, *comment, line);
  }
}

// Argument 6 is a fixed "NIL", so the classifier is argument 7 and the fact has eight arguments
// although the caller gives seven.
void isPropertyBinding(FactEmitter& em, std::string_view package, std::string_view type,
                       std::string_view implementation, std::string_view element, std::string_view property,
                       std::string_view classifier, int line) {
  em.emit("isPropertyBinding", package, type, implementation, element, property, "NIL", classifier, line);
}

void isPropertyReference(FactEmitter& em, std::string_view package, std::string_view element,
                         std::string_view qualifier, std::string_view name, int line) {
  em.emit("isPropertyReference", package, element, qualifier, name, line);
}

// Upper-case copy of a text for an Opt fact: "10 ms" becomes "10 MS". A spill name is returned
// unchanged, since it refers to a file and another case could name a different one. Pass text that
// has already been through spilled, so that the twin of a long text repeats the file name.
std::string upperTwin(const FactEmitter& em, std::string_view text) {
  std::string twin(text);
  if (!em.isSpillName(twin)) factout::toUpperInPlace(twin);
  return twin;
}

namespace {

// A text as its facts carry it: long texts are spilled once, here, so that a fact and its
// twin name the same file.
std::string spilled(FactEmitter& em, std::string_view text) { return em.textOrSpill(text); }

}  // namespace

// The element is a parameter rather than the element slot, so a caller can write the same records
// under another name. The state is only read, and the records remain for a further call. With
// `twins` false only the isRecordField facts are written.
void recordFieldFacts(FactEmitter& em, const ConverterState& st, std::string_view element, bool twins) {
  const std::string elementText = spilled(em, element);
  const std::string property = spilled(em, st.propertySlot());
  // An empty record list writes nothing. The position in the fact is the one stored in the record,
  // not the index `i`.
  for (std::size_t i = 0; i < st.records.count(); ++i) {
    const RecordList::Record& record = st.records[i];
    const std::string path = spilled(em, record.path);
    const std::string value = spilled(em, record.value);
    isRecordField(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), elementText, property,
                  record.position, path, value, st.line);
    // The twin is built from the strings already spilled above, not from the record again.
    // Package, type and implementation keep their case; only element, property, path and value are
    // raised.
    if (twins) {
      isRecordFieldOpt(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(),
                       upperTwin(em, elementText), upperTwin(em, property), record.position,
                       upperTwin(em, path), upperTwin(em, value), st.line);
    }
  }
}

// `st` is not const because the pending comment is taken from it; the slots and records are only
// read.
void associationFacts(FactEmitter& em, ConverterState& st, std::string_view op) {
  const std::string element = spilled(em, st.elementSlot());
  const std::string property = spilled(em, st.propertySlot());
  const std::string value = spilled(em, st.classifierSlot());
  const AssociationState& a = st.association;
  isProperty(em, a.constant, op, st.packageSlot(), st.typeSlot(), st.implementationSlot(), element, property,
             value, st.line);
  // The constant mark and the operator are the same in both facts, as are the package, type and
  // implementation.
  isPropertyOpt(em, a.constant, op, st.packageSlot(), st.typeSlot(), st.implementationSlot(),
                upperTwin(em, element), upperTwin(em, property), upperTwin(em, value), st.line);
  // Passes the spilled element, so the field facts carry the same element text as the isProperty
  // fact above.
  recordFieldFacts(em, st, element, true);
  // The comment has no upper-case twin, so it goes to the writer directly instead of through
  // spilled.
  isPropertyComment(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), element, property,
                    st.takeComment(), st.line);
}

}  // namespace taskivar::facts
