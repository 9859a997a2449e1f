// Writers of the Error Model version 2 facts, and the numbering of its type sets and
// condition nodes.
#include "taskivar/facts_emv2.h"

#include "factout/emitter.h"
#include "taskivar/facts_properties.h"
#include "taskivar/facts_structure.h"

namespace taskivar::facts {
namespace {

// Writes the Error Model version 2 facts and numbers the type sets and condition nodes they refer
// to. Facts that belong to a place in the model go through one template that puts package, type,
// implementation and annex ahead of their own arguments; library facts name just package and
// annex. The helpers in the second half read the converter's slots, write to its emitter and hand
// back kept identifiers, so an enclosing construct can refer to a part already written. Parts
// therefore come before wholes: elements before their type set is taken, operands before their
// operator, and condition nodes before the transition that ends their numbering.
template <class... Arguments>
void placed(FactEmitter& em, std::string_view predicate, const AnnexPlace& at,
            const Arguments&... arguments) {
  em.emit(predicate, at.package, at.type, at.implementation, at.annex, arguments...);
}

}  // namespace

void isEMV2Version(FactEmitter& em) {
  // The arguments are all constants, so the fact is the same for every annex and carries no place.
  em.emit("isEMV2Version", "EMV2-1.0", kToolText, factout::kMakersNotice, kReleaseDate);
}

void isEMV2ExtendsLib(FactEmitter& em, std::string_view package, std::string_view annex,
                      std::string_view library, int line) {
  // Carries neither component type nor implementation, so it takes plain package and annex names
  // instead of an AnnexPlace.
  em.emit("isEMV2ExtendsLib", package, annex, library, line);
}

void isEMV2TypeDef(FactEmitter& em, std::string_view package, std::string_view annex,
                   std::string_view type, std::string_view extended, int line) {
  // The extended type is written as given; the caller supplies the text that stands for no
  // extension.
  em.emit("isEMV2TypeDef", package, annex, type, extended, line);
}

void isEMV2TypeAlias(FactEmitter& em, std::string_view package, std::string_view annex,
                     std::string_view alias, std::string_view type, int line) {
  // The alias comes before the type it stands for; both are strings, so swapped arguments would
  // still compile.
  em.emit("isEMV2TypeAlias", package, annex, alias, type, line);
}

void isEMV2TypeSetDef(FactEmitter& em, std::string_view package, std::string_view annex,
                      std::string_view typeSet, int line) {
  // Names the set only; its members are separate isEMV2TypeSetElement facts.
  em.emit("isEMV2TypeSetDef", package, annex, typeSet, line);
}

void isEMV2TypeSetAlias(FactEmitter& em, std::string_view package, std::string_view annex,
                        std::string_view alias, std::string_view typeSet, int line) {
  // Keeps the order of the type alias fact: the new name first, then the set it stands for.
  em.emit("isEMV2TypeSetAlias", package, annex, alias, typeSet, line);
}

void isEMV2ErrorBehavior(FactEmitter& em, std::string_view package, std::string_view annex,
                         std::string_view behavior, int line) {
  em.emit("isEMV2ErrorBehavior", package, annex, behavior, line);
}

void isEMV2TypeMappings(FactEmitter& em, std::string_view package, std::string_view annex,
                        std::string_view mappings, int line) {
  // Gives only the name of the mappings; the single mappings follow as facts of their own that
  // repeat this name.
  em.emit("isEMV2TypeMappings", package, annex, mappings, line);
}

void isEMV2TypeMapping(FactEmitter& em, std::string_view package, std::string_view annex,
                       std::string_view mappings, std::string_view source, std::string_view target,
                       int line) {
  // One source and target pair per fact. Package, annex and the mappings name together tie it to
  // its isEMV2TypeMappings fact.
  em.emit("isEMV2TypeMapping", package, annex, mappings, source, target, line);
}

void isEMV2TypeTransformations(FactEmitter& em, std::string_view package, std::string_view annex,
                               std::string_view transformations, int line) {
  em.emit("isEMV2TypeTransformations", package, annex, transformations, line);
}

void isEMV2TypeTransformation(FactEmitter& em, std::string_view package, std::string_view annex,
                              std::string_view transformations, std::string_view source,
                              std::string_view contributor, std::string_view target, int line) {
  // The contributor stands between source and target, which is the one difference in layout from a
  // type mapping.
  em.emit("isEMV2TypeTransformation", package, annex, transformations, source, contributor, target,
          line);
}

void isEMV2TypeSetElement(FactEmitter& em, const AnnexPlace& at, std::string_view typeSet,
                          std::string_view element, int line) {
  // Takes a full place, unlike the definition of a named set, because sets written inside a
  // subclause get elements too, under an identifier generated by typeSetElement.
  placed(em, "isEMV2TypeSetElement", at, typeSet, element, line);
}

void isEMV2UseTypes(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                    std::string_view library, int line) {
  // One library per fact, so a list of libraries needs one call for each entry, with the same
  // container.
  placed(em, "isEMV2UseTypes", at, container, library, line);
}

void isEMV2UseTypeEquivalence(FactEmitter& em, const AnnexPlace& at, std::string_view reference, int line) {
  // Has no container argument, unlike isEMV2UseTypes, so the place alone tells where the reference
  // belongs.
  placed(em, "isEMV2UseTypeEquivalence", at, reference, line);
}

void isEMV2UseMappings(FactEmitter& em, const AnnexPlace& at, std::string_view reference, int line) {
  placed(em, "isEMV2UseMappings", at, reference, line);
}

void isEMV2UseBehavior(FactEmitter& em, const AnnexPlace& at, std::string_view reference, int line) {
  placed(em, "isEMV2UseBehavior", at, reference, line);
}

void isEMV2UseTransformations(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                              std::string_view reference, int line) {
  // Carries the container as well as the reference, unlike the facts for used mappings and
  // behavior.
  placed(em, "isEMV2UseTransformations", at, container, reference, line);
}

void isEMV2PropagationPoint(FactEmitter& em, const AnnexPlace& at, std::string_view point, int line) {
  placed(em, "isEMV2PropagationPoint", at, point, line);
}

void isEMV2PropagationConnection(FactEmitter& em, const AnnexPlace& at, std::string_view connection,
                                 std::string_view source, std::string_view target, int line) {
  // Source and target follow the connection name in that order, so the fact keeps the direction.
  placed(em, "isEMV2PropagationConnection", at, connection, source, target, line);
}

void isEMV2Event(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                 std::string_view event, std::string_view kind, std::string_view first,
                 std::string_view second, int line) {
  // The two last texts are written as given whatever the kind, so their meaning has to be read
  // together with it.
  placed(em, "isEMV2Event", at, container, event, kind, first, second, line);
}

void isEMV2State(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                 std::string_view state, std::string_view typeSet, std::string_view initial, int line) {
  // The type set comes before the initial mark; both are plain strings, so the compiler will not
  // catch a swap.
  placed(em, "isEMV2State", at, container, state, typeSet, initial, line);
}

void isEMV2Transition(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                      std::string_view transition, std::string_view source, std::string_view sourceSet,
                      std::string_view condition, std::string_view target, std::string_view token,
                      int line) {
  // The condition argument can carry the identifier of a node, whose own facts share this
  // container and transition name.
  placed(em, "isEMV2Transition", at, container, transition, source, sourceSet, condition, target,
         token, line);
}

void isEMV2TransitionBranch(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                            std::string_view transition, std::string_view target, std::string_view token,
                            std::string_view probability, int line) {
  // Repeats container and transition, which is how a branch is joined to its transition; the
  // probability is text, not a number.
  placed(em, "isEMV2TransitionBranch", at, container, transition, target, token, probability, line);
}

void isEMV2Condition(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                     std::string_view transition, std::string_view node, std::string_view left,
                     std::string_view operation, std::string_view right, int line) {
  // An inner node of a condition tree: left and right are texts that can name other nodes of the
  // same transition.
  placed(em, "isEMV2Condition", at, container, transition, node, left, operation, right, line);
}

void isEMV2ConditionTrigger(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                            std::string_view transition, std::string_view node, std::string_view point,
                            std::string_view typeSetText, int line) {
  // A leaf of the same tree. Its node identifier comes from the same counter as those of the inner
  // nodes, so the two facts never share one within a transition.
  placed(em, "isEMV2ConditionTrigger", at, container, transition, node, point, typeSetText, line);
}

void isEMV2ErrorPropagation(FactEmitter& em, const AnnexPlace& at, std::string_view point,
                            std::string_view direction, std::string_view typeSet, int line) {
  // Direction is an argument, so incoming and outgoing propagations share this predicate.
  placed(em, "isEMV2ErrorPropagation", at, point, direction, typeSet, line);
}

void isEMV2ErrorSource(FactEmitter& em, const AnnexPlace& at, std::string_view flow,
                       std::string_view point, std::string_view typeSet, std::string_view when,
                       std::string_view whenSet, std::string_view condition, int line) {
  // Two type sets appear here, one for the point and one for the when part, so their positions
  // must not be mixed up.
  placed(em, "isEMV2ErrorSource", at, flow, point, typeSet, when, whenSet, condition, line);
}

void isEMV2ErrorSink(FactEmitter& em, const AnnexPlace& at, std::string_view flow,
                     std::string_view point, std::string_view typeSet, int line) {
  placed(em, "isEMV2ErrorSink", at, flow, point, typeSet, line);
}

void isEMV2ErrorPath(FactEmitter& em, const AnnexPlace& at, std::string_view flow,
                     std::string_view source, std::string_view sourceSet, std::string_view target,
                     std::string_view token, std::string_view mappings, int line) {
  // The source with its set comes before the target with its token; the mappings reference closes
  // the list.
  placed(em, "isEMV2ErrorPath", at, flow, source, sourceSet, target, token, mappings, line);
}

void isEMV2OutgoingPropagation(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                               std::string_view source, std::string_view sourceSet,
                               std::string_view condition, std::string_view point,
                               std::string_view token, int line) {
  // Source state and condition come before the point and token that they lead to.
  placed(em, "isEMV2OutgoingPropagation", at, name, source, sourceSet, condition, point, token, line);
}

void isEMV2ErrorDetection(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                          std::string_view source, std::string_view sourceSet,
                          std::string_view condition, std::string_view port, std::string_view code,
                          int line) {
  // Has the same first columns as the outgoing propagation, then a port and a code in place of
  // point and token.
  placed(em, "isEMV2ErrorDetection", at, name, source, sourceSet, condition, port, code, line);
}

void isEMV2InModes(FactEmitter& em, const AnnexPlace& at, std::string_view state,
                   std::string_view token, std::string_view mode, int line) {
  // One mode per fact, so a state with several modes needs one call for each.
  placed(em, "isEMV2InModes", at, state, token, mode, line);
}

void isEMV2CompositeState(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                          std::string_view expression, std::string_view target, std::string_view token,
                          int line) {
  // The expression argument can name the root node; the nodes themselves are written as separate
  // facts under the same state name.
  placed(em, "isEMV2CompositeState", at, name, expression, target, token, line);
}

void isEMV2CompositeStateExpr(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                              std::string_view node, std::string_view left, std::string_view operation,
                              std::string_view right, int line) {
  // The counterpart of isEMV2Condition for composite states, with the state name where that fact
  // has container and transition.
  placed(em, "isEMV2CompositeStateExpr", at, name, node, left, operation, right, line);
}

void isEMV2CompositeStateElem(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                              std::string_view node, std::string_view element,
                              std::string_view typeSetText, int line) {
  // The leaf that goes with isEMV2CompositeStateExpr; the type set is its text, or "NIL" when
  // element finds none.
  placed(em, "isEMV2CompositeStateElem", at, name, node, element, typeSetText, line);
}

void isEMV2ConnectionError(FactEmitter& em, const AnnexPlace& at, std::string_view source,
                           std::string_view connection, std::string_view typeSet,
                           std::string_view when, std::string_view condition, int line) {
  placed(em, "isEMV2ConnectionError", at, source, connection, typeSet, when, condition, line);
}

void isEMV2Property(FactEmitter& em, std::string_view constant, const AnnexPlace& at,
                    std::string_view container, std::string_view target, std::string_view property,
                    std::string_view value, int line) {
  // Cannot go through placed, since the constant and the fixed operation stand ahead of the place
  // atoms.
  em.emit("isEMV2Property", constant, "APPLIES TO", at.package, at.type, at.implementation, at.annex,
          container, target, property, value, line);
}

}  // namespace taskivar::facts

namespace taskivar::emv2 {

void typeSetElement(ConverterState& st, std::string_view element) {
  // "NIL" in the slot means that no set is open, so the first element draws a new name from
  // counter G and later ones reuse it: a set of A and B gives two facts with one identifier.
  if (st.errorTypeSetSlot() == "NIL") st.setSlot(Slot::ErrorTypeSet, st.nextName('G'));
  facts::isEMV2TypeSetElement(st.facts, facts::annexPlace(st), st.errorTypeSetSlot(), element, st.line);
}

// Closes the current set: returns its identifier and removes its text from the accumulator back to
// mark. Without any element since the last reset, the identifier is what the empty slot reads.
const char* takeTypeSet(ConverterState& st, int mark) {
  // The identifier has to be kept before the slot that holds it is reset in the next step.
  const char* id = st.keep(st.errorTypeSetSlot());
  st.resetSlot(Slot::ErrorTypeSet);
  st.text.cut(static_cast<std::size_t>(mark));
  return id;
}

// Writes a leaf and tidies its text for the enclosing condition. The point text starts at offset
// point and the type set at offset set, where a negative set means none; in only affects the text
// of a composite element.
const char* element(ConverterState& st, int point, int set, bool in) {
  // The element slot decides which family of facts is written, so it must be set before the first
  // element of an expression.
  const bool composite = st.elementSlot() == kCompositeRegister;
  const std::size_t pointAt = static_cast<std::size_t>(point);
  // Without a type set the point text runs to the end of the accumulator.
  const std::size_t setAt = set < 0 ? st.text.size() : static_cast<std::size_t>(set);
  const std::string id = st.nextName('F');
  // A view into the accumulator, so the fact has to be written before the inserts below shift or
  // move the text.
  const std::string_view pointText = std::string_view(st.text.text()).substr(pointAt, setAt - pointAt);
  const std::string_view setText = set < 0 ? std::string_view("NIL") : st.text.from(setAt);
  if (composite) {
    facts::isEMV2CompositeStateElem(st.facts, facts::annexPlace(st), st.errorNameSlot(), id, pointText,
                                    setText, st.line);
  } else {
    facts::isEMV2ConditionTrigger(st.facts, facts::annexPlace(st), st.elementSlot(), st.errorNameSlot(),
                                  id, pointText, setText, st.line);
  }
  // The fact carries the set as text, not by identifier, so the open set is dropped here;
  // otherwise elements of the next set would join it.
  st.resetSlot(Slot::ErrorTypeSet);
  // A trigger's text sets its type set apart by a blank and leaves out IN; a composite
  // element's path runs into its type set, and an element after IN keeps the word.
  if (set >= 0 && (!composite || in)) st.text.insert(setAt, " ");
  // Done after the insert at setAt, because three characters put in at the front would shift that
  // offset. With text P{T}, point 0 and set 1, a composite element after IN becomes first P {T},
  // then IN P {T}; a trigger stops at P {T}.
  if (composite && in) st.text.insert(pointAt, "IN ");
  // The identifier is a local string, so the caller gets the kept one, which outlives this call.
  return st.keep(id);
}

const char* node(ConverterState& st, std::string_view left, std::string_view operation,
                 std::string_view right) {
  // Draws from the same counter as element, so leaves and operators of one expression never share
  // an identifier. For two leaves and an operator, the operator gets the third name.
  const std::string id = st.nextName('F');
  // The same test as in element, so that all nodes of one expression end up in the same family of
  // facts.
  if (st.elementSlot() == kCompositeRegister) {
    facts::isEMV2CompositeStateExpr(st.facts, facts::annexPlace(st), st.errorNameSlot(), id, left,
                                    operation, right, st.line);
  } else {
    facts::isEMV2Condition(st.facts, facts::annexPlace(st), st.elementSlot(), st.errorNameSlot(), id,
                           left, operation, right, st.line);
  }
  return st.keep(id);
}

void property(ConverterState& st, std::size_t start) {
  // Spilled once, so that the property fact and the record facts name the same file.
  const std::string target = st.facts.textOrSpill(st.text.from(start));
  // The element slot gives the container. Constant, property name and value must already be in the
  // association state and their slots.
  facts::isEMV2Property(st.facts, st.association.constant, facts::annexPlace(st), st.elementSlot(), target,
                        st.propertySlot(), st.classifierSlot(), st.line);
  // Follows the property fact and uses the same target string, which ties the fields of a record
  // value to their association.
  facts::recordFieldFacts(st.facts, st, target, false);
  // Removes only the target text; what was accumulated before start stays for the enclosing
  // construct.
  st.text.cut(start);
}

void transition(ConverterState& st, std::string_view condition, std::string_view target,
                std::string_view token) {
  // Source, source set and name come from their slots, so these must still hold this transition's
  // values; only what follows the source is passed in.
  facts::isEMV2Transition(st.facts, facts::annexPlace(st), st.elementSlot(), st.errorNameSlot(),
                          st.errorSourceSlot(), st.errorSourceSetSlot(), condition, target, token,
                          st.line);
  // Node names start over for the next transition, and the transition name in the condition facts
  // keeps equal node names apart. Resetting before all nodes of this transition are written would
  // give two of them the same name.
  st.resetCounters('F');
}

}  // namespace taskivar::emv2
