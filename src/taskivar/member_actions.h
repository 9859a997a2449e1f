// What the member rules of the grammar do to the support state, and the facts they write
// from it. Texts are built in the main accumulator; a rule hands over the offset at which
// its text starts there (property_actions.h), so the texts of a member's parts stand one
// after the other until its fact takes them.
#pragma once

#include <cstddef>
#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/facts_warnings.h"
#include "taskivar/state.h"

namespace taskivar::members {

/// The accumulator's text from `start`, or "NIL" when there is none.
std::string_view textOrNil(const ConverterState& st, std::size_t start);

/// A warning whose context is the type name, ".", the implementation name.
void classifierWarning(FactEmitter& em, ConverterState& st, Warning warning);

/// At a member's final ";": the slots a member may have set are "NIL" again; the kind slot
/// keeps the mode kind of a modes section.
void endMember(ConverterState& st, bool keepKind = false);

/// refines type starts (true) or ends (false): refined features are accepted inside.
void refinesType(ConverterState& st, bool entering);

void prototype(FactEmitter& em, ConverterState& st, std::string_view category, std::string_view refined);

/// The formal of a binding, "=>" read.
void bindingFormal(ConverterState& st, std::string_view formal);
/// One actual of the innermost open binding, with its classifier from `start` (none when
/// the accumulator holds nothing from there).
void actual(FactEmitter& em, ConverterState& st, std::string_view kind, std::size_t start);
/// The same with the classifier given as a text.
void namedActual(FactEmitter& em, ConverterState& st, std::string_view kind, std::string_view classifier);
/// The bindings of a component or feature group actual start: its classifier, from
/// `start`, is their enclosing actual.
void nestedStart(ConverterState& st, std::size_t start);
void nestedEnd(ConverterState& st);
/// After the actual (or the list of actuals) of a binding: its comment fact.
void bindingEnd(FactEmitter& em, ConverterState& st);

void subcomponent(FactEmitter& em, ConverterState& st, std::string_view category, std::size_t dimensionsStart,
                  std::string_view refined);
/// One item of an in modes clause of the mapping form: a mode, two modes, or all.
void modeMapping(FactEmitter& em, ConverterState& st, std::string_view from, std::string_view to = {});
void allModes(FactEmitter& em, ConverterState& st);

/// A feature of the forms with dimensions; the direction, detail and classifier are in
/// their slots.
void feature(FactEmitter& em, ConverterState& st, std::string_view kind, std::size_t dimensionsStart,
             std::string_view refined);
/// A feature of the version 1 forms, followed by its warning.
void versionOneFeature(FactEmitter& em, ConverterState& st, std::string_view kind, std::string_view detail,
                       std::string_view refined, Warning warning);

void internalFeature(FactEmitter& em, ConverterState& st, std::string_view name, std::string_view kind);

/// The last end of a feature group connection or a flow specification, from `start`. An end
/// of two parts was complete without the token after it, and the member's facts went out
/// before that token was read; ends that go deeper need the token first (`lookaheadRead`),
/// so after an end of two parts the facts keep the line and comments from before it.
void lastEnd(ConverterState& st, std::size_t start, bool lookaheadRead);

void namedConnection(ConverterState& st, std::string_view name);
/// The two ends of a connection, the source from `source` to `destination`, and its arrow.
void connectionEnds(ConverterState& st, std::size_t source, std::string_view arrow, std::size_t destination);
void connection(FactEmitter& em, ConverterState& st, std::string_view kind, std::string_view refined);
void endConnection(FactEmitter& em, ConverterState& st);

/// A flow specification; an end offset below 0 stands for no end.
void flowSpec(FactEmitter& em, ConverterState& st, std::string_view kind, int end1, int end2,
              std::string_view refined);
void flowImplementation(FactEmitter& em, ConverterState& st, std::string_view kind, std::size_t pathStart,
                        std::string_view refined);

/// A call sequence's "{": its name, or the next unnamed one when `name` is empty.
void callSequenceStart(ConverterState& st, std::string_view name);
/// After its "}".
void callSequence(FactEmitter& em, ConverterState& st);
void call(FactEmitter& em, ConverterState& st, std::string_view name);
void endCall(ConverterState& st);

void mode(FactEmitter& em, ConverterState& st, std::string_view name, std::string_view initial);
/// A mode transition from the source modes read (one fact for each); the next unnamed name
/// when `name` is empty.
void transition(FactEmitter& em, ConverterState& st, std::string_view name, std::size_t triggersStart,
                std::string_view destination);

}  // namespace taskivar::members
