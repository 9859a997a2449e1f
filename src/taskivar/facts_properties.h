// Facts of the property language: property types, definitions and constants, associations,
// record fields, bindings and property references.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

void isPropertyType(FactEmitter& em, std::string_view propertySet, std::string_view name,
                    std::string_view type, int line);
void isPropertyTypeComment(FactEmitter& em, std::string_view propertySet, std::string_view name,
                           const Comment& comment, int line);

/// isPropertyDefinition/8: the default is "NIL" when none is given; inherit is "NIL" or
/// "INHERIT"; the list mark "NIL" or "LIST OF" (" LIST OF" once more per further list of).
void isPropertyDefinition(FactEmitter& em, std::string_view propertySet, std::string_view name,
                          std::string_view type, std::string_view defaultValue, std::string_view appliesTo,
                          std::string_view inherit, std::string_view listMark, int line);
void isPropertyDefinitionComment(FactEmitter& em, std::string_view propertySet, std::string_view name,
                                 const Comment& comment, int line);

void isPropertyConstant(FactEmitter& em, std::string_view propertySet, std::string_view name,
                        std::string_view type, std::string_view value, std::string_view listMark, int line);
void isPropertyConstantComment(FactEmitter& em, std::string_view propertySet, std::string_view name,
                               const Comment& comment, int line);

/// isProperty/9: constant is "NIL" or "CONSTANT", the operator "=>", "+=>" or "APPLIES TO".
void isProperty(FactEmitter& em, std::string_view constant, std::string_view op, std::string_view package,
                std::string_view type, std::string_view implementation, std::string_view element,
                std::string_view property, std::string_view value, int line);
/// isPropertyOpt/9: the arguments of isProperty as they are given (the caller upper-cases).
void isPropertyOpt(FactEmitter& em, std::string_view constant, std::string_view op, std::string_view package,
                   std::string_view type, std::string_view implementation, std::string_view element,
                   std::string_view property, std::string_view value, int line);

/// isRecordField/9: the list position is the index of the top-level list element that holds
/// the record (0 outside lists); the path joins the field names from the outermost record.
void isRecordField(FactEmitter& em, std::string_view package, std::string_view type,
                   std::string_view implementation, std::string_view element, std::string_view property,
                   int position, std::string_view path, std::string_view value, int line);
void isRecordFieldOpt(FactEmitter& em, std::string_view package, std::string_view type,
                      std::string_view implementation, std::string_view element, std::string_view property,
                      int position, std::string_view path, std::string_view value, int line);

void isPropertyComment(FactEmitter& em, std::string_view package, std::string_view type,
                       std::string_view implementation, std::string_view element, std::string_view property,
                       const Comment& comment, int line);

/// isPropertyBinding/8: the sixth argument is always "NIL".
void isPropertyBinding(FactEmitter& em, std::string_view package, std::string_view type,
                       std::string_view implementation, std::string_view element, std::string_view property,
                       std::string_view classifier, int line);

/// isPropertyReference/5: qualifier is the property set before "::", or "NIL".
void isPropertyReference(FactEmitter& em, std::string_view package, std::string_view element,
                         std::string_view qualifier, std::string_view name, int line);

/// The upper-cased twin of an argument: a copy with a to z turned into A to Z, or the text
/// itself when it names a spill file (an upper-cased name would name no file).
std::string upperTwin(const FactEmitter& em, std::string_view text);

/// The facts of an association's value once it is complete, with the element slot as it
/// stands: isProperty and its twin (value: the classifier slot), the record fields of the
/// record list with their twins, then the comment fact. `op` is the association's operator
/// or "APPLIES TO".
void associationFacts(FactEmitter& em, ConverterState& st, std::string_view op);

/// isRecordField (and, when `twins`, isRecordFieldOpt right after each) for every record of
/// the record list, in order, with the given element.
void recordFieldFacts(FactEmitter& em, const ConverterState& st, std::string_view element, bool twins);

}  // namespace taskivar::facts
