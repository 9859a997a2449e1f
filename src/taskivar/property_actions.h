// What the property rules of the grammar do to the support state while an association or a
// property declaration is read.
//
// A value's text is built in the main accumulator in source order, each token's text
// appended when its rule is reduced; every value rule knows where its text starts (an offset
// into the accumulator), so the texts of nested values (list elements, record fields, the
// alternatives of a modal value) are pieces of the one growing text and nothing is copied
// per token.
#pragma once

#include <cstddef>
#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::properties {

/// A property association or declaration starts: no record, no open list or record.
void beginAssociation(ConverterState& st);

/// The association's name, accumulated from `start`, goes to the property slot.
void nameRead(ConverterState& st, std::size_t start);

/// A value of an association is complete (a whole value, or one alternative of a modal
/// value): its text from `start` goes to the classifier slot, and the next alternative's
/// lists count from 0 again. `parenthesised`: the value stands in a modal list in
/// parentheses, whose records were counted one list too far out.
void valueRead(ConverterState& st, std::size_t start, bool parenthesised = false);

/// "(" of a list (or of a modal list in parentheses); returns where its text starts.
std::size_t openList(ConverterState& st);
/// "," between two elements of a list.
void listComma(ConverterState& st);
/// ")" of a list.
void closeList(ConverterState& st);
/// The ")" of a modal list in parentheses: its "(" is no part of any value text.
void closeModalList(ConverterState& st, std::size_t start);

/// "[" of a record value; returns where its text starts.
std::size_t openRecord(ConverterState& st);
/// A field's name and "=>".
void fieldName(ConverterState& st, std::string_view name);
/// A field's value, from `valueStart`, is complete: one record for the record list.
void fieldValue(ConverterState& st, std::size_t valueStart);
/// "]" of a record value.
void closeRecord(ConverterState& st);

/// The value of an association without applies-to list is complete: its facts.
void valueDone(FactEmitter& em, ConverterState& st);

/// "applies to": the element slot is kept to be given back after the last path.
void appliesTo(ConverterState& st);
/// One applies-to path, accumulated from `start`: its facts, with the path as element.
void pathRead(FactEmitter& em, ConverterState& st, std::size_t start);
/// After the last path.
void appliesToEnd(ConverterState& st);

/// After the facts of a property type, definition or constant: the slots it used are "NIL".
void endDeclaration(ConverterState& st);

/// At the final ";" of an association that started at `start` in the accumulator.
void endAssociation(ConverterState& st, std::size_t start);

}  // namespace taskivar::properties
