// The state changes of the property rules.
#include "taskivar/property_actions.h"

#include "taskivar/facts_properties.h"

namespace taskivar::properties {
namespace {

// The list position of a record: the index of the element being read in the k-th open
// list, when that list stands outside every record.
int position(const AssociationState& a, std::size_t k) {
  // Gives a zero-based index only for a list opened outside every record: in "([a=>1;], [a=>2;])"
  // the second record gets 1. A list that is not open, or that stands inside a record, gives 0.
  return k < a.lists.size() && !a.lists[k].inRecord ? a.lists[k].index : 0;
}

}  // namespace

void beginAssociation(ConverterState& st) {
  st.beginAssociation();
  st.records.clear();
  st.secondStack.clear();
  st.recordDepth = 0;
  st.association = AssociationState();
}

void nameRead(ConverterState& st, std::size_t start) { st.takeSlotFrom(Slot::Property, start); }

void valueRead(ConverterState& st, std::size_t start, bool parenthesised) {
  AssociationState& a = st.association;
  // The "(" of the modal list took place 0 in `lists`, so position(a, 0) counted alternatives; the
  // value's own list stood at place 1, kept in innerPositions. Records below valueFirstRecord
  // belong to earlier alternatives and are left alone.
  if (parenthesised) {
    for (std::size_t i = a.valueFirstRecord; i < st.records.count(); ++i) {
      st.records.setPosition(i, a.innerPositions[i]);
    }
  }
  st.takeSlotFrom(Slot::Classifier, start);
  a.valueFirstRecord = st.records.count();
}

std::size_t openList(ConverterState& st) {
  const std::size_t start = st.text.size();
  st.text.append("(");
  // Whether a record surrounds the list is settled at its opening.
  st.association.lists.push_back({0, st.recordDepth > 0});
  return start;
}

void listComma(ConverterState& st) {
  st.text.append(",");
  if (!st.association.lists.empty()) ++st.association.lists.back().index;
}

void closeList(ConverterState& st) {
  st.text.append(")");
  if (!st.association.lists.empty()) st.association.lists.pop_back();
}

void closeModalList(ConverterState& st, std::size_t start) {
  // The entry must leave `lists` as well, or a later list would sit one place too deep for
  // position().
  if (!st.association.lists.empty()) st.association.lists.pop_back();
  st.text.cut(start);
}

std::size_t openRecord(ConverterState& st) {
  const std::size_t start = st.text.size();
  st.text.append("[");
  ++st.recordDepth;
  return start;
}

void fieldName(ConverterState& st, std::string_view name) {
  st.pushName(st.secondStack, name);
  st.text.append(name, "=>");
}

// Inner fields are recorded before the field that holds them: a => [b => 1;] adds "a.b" with "1",
// then "a" with "[b=>1;]". The ";" is appended last, so it ends up in an enclosing value but not
// in this one.
void fieldValue(ConverterState& st, std::size_t valueStart) {
  AssociationState& a = st.association;
  const std::size_t before = st.records.count();
  // innerPositions grows only when a record is stored, so an index names the same record in both
  // lists, as valueRead needs.
  if (before < RecordList::kCapacity) {
    st.addRecord(position(a, 0), st.secondStack.join("."), st.text.from(valueStart));
    a.innerPositions.push_back(position(a, 1));
  } else {
    st.addRecord(0, {}, {});  // refused, and reported once
  }
  st.secondStack.pop();
  st.text.append(";");
}

void closeRecord(ConverterState& st) {
  st.text.append("]");
  --st.recordDepth;
}

void valueDone(FactEmitter& em, ConverterState& st) {
  facts::associationFacts(em, st, st.association.op);
  st.records.clear();
  st.resetSlot(Slot::Classifier);
}

void appliesTo(ConverterState& st) { st.association.savedElement = st.elementSlot(); }

// Records and classifier slot stay as they are, so every path gets facts from the same value;
// appliesToEnd clears them.
void pathRead(FactEmitter& em, ConverterState& st, std::size_t start) {
  st.takeSlotFrom(Slot::Element, start);
  facts::associationFacts(em, st, "APPLIES TO");
}

void appliesToEnd(ConverterState& st) {
  st.records.clear();
  st.resetSlot(Slot::Classifier);
  st.setSlot(Slot::Element, st.association.savedElement);
}

void endDeclaration(ConverterState& st) {
  for (Slot s : {Slot::Element, Slot::Classifier, Slot::Kind, Slot::Extra}) st.resetSlot(s);
  st.records.clear();
}

void endAssociation(ConverterState& st, std::size_t start) {
  st.resetSlot(Slot::Property);
  st.text.cut(start);
}

}  // namespace taskivar::properties
