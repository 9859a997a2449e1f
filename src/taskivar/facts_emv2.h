// Facts of Error Model version 2 libraries and subclauses, one per declaration, and the
// helpers of the grammar actions that number type sets and condition nodes.
#pragma once

#include <cstddef>
#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

/// Where an annex stands: the first four arguments of most Error Model version 2 facts. The
/// type and implementation are "NIL" in a package; the annex is "unnamed_A" + n.
struct AnnexPlace {
  std::string_view package, type, implementation, annex;
};

/// The place of the current annex, from the state's slots.
inline AnnexPlace annexPlace(const ConverterState& st) {
  return {st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.annexIdSlot()};
}

/// isEMV2Version/4: the first fact of every Error Model version 2 annex.
void isEMV2Version(FactEmitter& em);

// Library facts: the package and the annex identifier, then their own arguments and the
// line. "NIL" stands for an absent part.
void isEMV2ExtendsLib(FactEmitter& em, std::string_view package, std::string_view annex,
                      std::string_view library, int line);
void isEMV2TypeDef(FactEmitter& em, std::string_view package, std::string_view annex,
                   std::string_view type, std::string_view extended, int line);
void isEMV2TypeAlias(FactEmitter& em, std::string_view package, std::string_view annex,
                     std::string_view alias, std::string_view type, int line);
void isEMV2TypeSetDef(FactEmitter& em, std::string_view package, std::string_view annex,
                      std::string_view typeSet, int line);
void isEMV2TypeSetAlias(FactEmitter& em, std::string_view package, std::string_view annex,
                        std::string_view alias, std::string_view typeSet, int line);
void isEMV2ErrorBehavior(FactEmitter& em, std::string_view package, std::string_view annex,
                         std::string_view behavior, int line);
void isEMV2TypeMappings(FactEmitter& em, std::string_view package, std::string_view annex,
                        std::string_view mappings, int line);
void isEMV2TypeMapping(FactEmitter& em, std::string_view package, std::string_view annex,
                       std::string_view mappings, std::string_view source, std::string_view target,
                       int line);
void isEMV2TypeTransformations(FactEmitter& em, std::string_view package, std::string_view annex,
                               std::string_view transformations, int line);
void isEMV2TypeTransformation(FactEmitter& em, std::string_view package, std::string_view annex,
                              std::string_view transformations, std::string_view source,
                              std::string_view contributor, std::string_view target, int line);

// Facts of libraries and subclauses: the annex place, then their own arguments and the
// line. `container` is the container register (the element slot).
void isEMV2TypeSetElement(FactEmitter& em, const AnnexPlace& at, std::string_view typeSet,
                          std::string_view element, int line);
void isEMV2UseTypes(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                    std::string_view library, int line);
void isEMV2UseTypeEquivalence(FactEmitter& em, const AnnexPlace& at, std::string_view reference, int line);
void isEMV2UseMappings(FactEmitter& em, const AnnexPlace& at, std::string_view reference, int line);
void isEMV2UseBehavior(FactEmitter& em, const AnnexPlace& at, std::string_view reference, int line);
void isEMV2UseTransformations(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                              std::string_view reference, int line);
void isEMV2PropagationPoint(FactEmitter& em, const AnnexPlace& at, std::string_view point, int line);
void isEMV2PropagationConnection(FactEmitter& em, const AnnexPlace& at, std::string_view connection,
                                 std::string_view source, std::string_view target, int line);
/// `kind` is "ERROR", "RECOVER" or "REPAIR"; `first` and `second` are arguments 8 and 9.
void isEMV2Event(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                 std::string_view event, std::string_view kind, std::string_view first,
                 std::string_view second, int line);
void isEMV2State(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                 std::string_view state, std::string_view typeSet, std::string_view initial, int line);
void isEMV2Transition(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                      std::string_view transition, std::string_view source, std::string_view sourceSet,
                      std::string_view condition, std::string_view target, std::string_view token,
                      int line);
void isEMV2TransitionBranch(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                            std::string_view transition, std::string_view target, std::string_view token,
                            std::string_view probability, int line);
void isEMV2Condition(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                     std::string_view transition, std::string_view node, std::string_view left,
                     std::string_view operation, std::string_view right, int line);
void isEMV2ConditionTrigger(FactEmitter& em, const AnnexPlace& at, std::string_view container,
                            std::string_view transition, std::string_view node, std::string_view point,
                            std::string_view typeSetText, int line);
void isEMV2ErrorPropagation(FactEmitter& em, const AnnexPlace& at, std::string_view point,
                            std::string_view direction, std::string_view typeSet, int line);
void isEMV2ErrorSource(FactEmitter& em, const AnnexPlace& at, std::string_view flow,
                       std::string_view point, std::string_view typeSet, std::string_view when,
                       std::string_view whenSet, std::string_view condition, int line);
void isEMV2ErrorSink(FactEmitter& em, const AnnexPlace& at, std::string_view flow,
                     std::string_view point, std::string_view typeSet, int line);
/// `token` is the target's type token, `mappings` the type mappings it uses instead.
void isEMV2ErrorPath(FactEmitter& em, const AnnexPlace& at, std::string_view flow,
                     std::string_view source, std::string_view sourceSet, std::string_view target,
                     std::string_view token, std::string_view mappings, int line);
void isEMV2OutgoingPropagation(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                               std::string_view source, std::string_view sourceSet,
                               std::string_view condition, std::string_view point,
                               std::string_view token, int line);
void isEMV2ErrorDetection(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                          std::string_view source, std::string_view sourceSet,
                          std::string_view condition, std::string_view port, std::string_view code,
                          int line);
void isEMV2InModes(FactEmitter& em, const AnnexPlace& at, std::string_view state,
                   std::string_view token, std::string_view mode, int line);
void isEMV2CompositeState(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                          std::string_view expression, std::string_view target, std::string_view token,
                          int line);
void isEMV2CompositeStateExpr(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                              std::string_view node, std::string_view left, std::string_view operation,
                              std::string_view right, int line);
void isEMV2CompositeStateElem(FactEmitter& em, const AnnexPlace& at, std::string_view name,
                              std::string_view node, std::string_view element,
                              std::string_view typeSetText, int line);
void isEMV2ConnectionError(FactEmitter& em, const AnnexPlace& at, std::string_view source,
                           std::string_view connection, std::string_view typeSet,
                           std::string_view when, std::string_view condition, int line);
/// `constant` is "CONSTANT" or "NIL"; the operator is always "APPLIES TO".
void isEMV2Property(FactEmitter& em, std::string_view constant, const AnnexPlace& at,
                    std::string_view container, std::string_view target, std::string_view property,
                    std::string_view value, int line);

}  // namespace taskivar::facts

namespace taskivar::emv2 {

/// The element slot's value in a composite error behavior section, where the nodes of an
/// expression are composite state nodes rather than condition nodes.
inline constexpr std::string_view kCompositeRegister = "COMPOSITE";

/// One element of the type set being read (its text from the main accumulator): the set
/// takes the next "unnamed_G" identifier at its first element unless it is a named set.
void typeSetElement(ConverterState& st, std::string_view element);
/// The identifier of the type set just read, whose text starts at `mark`; the text is cut
/// off and the identifier slot is "NIL" again.
const char* takeTypeSet(ConverterState& st, int mark);

/// A condition trigger, or in a composite section an expression element: the point (or
/// path) from `point`, its type set from `set` (-1: none), `in` when written after IN. The
/// node's fact is written; the accumulator keeps the element's text. Returns the node
/// identifier ("$" + n).
const char* element(ConverterState& st, int point, int set, bool in);
/// An AND, OR, parenthesised, ORMORE or ORLESS node of a condition or composite expression.
const char* node(ConverterState& st, std::string_view left, std::string_view operation,
                 std::string_view right);

/// One target of a property association, accumulated from `start`: isEMV2Property with
/// the property and value slots, then the record fields of the value with the target as
/// element. The target's text is dropped.
void property(ConverterState& st, std::size_t start);

/// Writes the transition named by the name and source slots; the node counter restarts.
void transition(ConverterState& st, std::string_view condition, std::string_view target,
                std::string_view token);

}  // namespace taskivar::emv2
