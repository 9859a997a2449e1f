// The state changes and facts of the member rules.
#include "taskivar/member_actions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "taskivar/facts_members.h"

namespace taskivar::members {
namespace {

// The comment fact of the member named by the element slot.
void memberComment(FactEmitter& em, ConverterState& st, facts::MemberComment which) {
  facts::isMemberComment(em, which, st.packageSlot(), st.typeSlot(), st.implementationSlot(),
                         st.elementSlot(), st.takeComment(), st.line);
}

// Writes a member's facts with `write`, before the look-ahead when its last end says so.
template <class Write>
void memberFacts(ConverterState& st, Write&& write) {
  // Reads and clears the flag in one step, before anything is written, so that lastEnd's decision
  // holds for one member and does not leak into the next.
  if (std::exchange(st.members.factsBeforeLookahead, false)) {
    st.beforeLookahead(write);
  } else {
    write();
  }
}

}  // namespace

// The result is a view, so a caller must use or copy it before it changes st.text. An empty tail,
// where start equals the text's size, gives "NIL".
std::string_view textOrNil(const ConverterState& st, std::size_t start) {
  const std::string_view text = st.text.from(start);
  return text.empty() ? std::string_view("NIL") : text;
}

// Type "Cpu" with implementation "impl" gives the context "Cpu.impl".
void classifierWarning(FactEmitter& em, ConverterState& st, Warning warning) {
  const std::string context = st.typeSlot() + "." + st.implementationSlot();
  facts::isWarning(em, warning, em.textOrSpill(context), st.line);
}

// Clears what one member left behind so that the next starts fresh. The package, type,
// implementation and nested slots are not touched. With keepKind the kind slot outlives the
// member, which matters to code such as mode() that reads it without setting it.
void endMember(ConverterState& st, bool keepKind) {
  for (Slot s : {Slot::Element, Slot::Direction, Slot::Classifier, Slot::Formal, Slot::Extra}) {
    st.resetSlot(s);
  }
  if (!keepKind) st.resetSlot(Slot::Kind);
  st.text.reset();
}

// Only one earlier value is saved, so calls must come in pairs, entering first and leaving second.
// Entering twice in a row would overwrite the value to go back to.
void refinesType(ConverterState& st, bool entering) {
  if (entering) {
    st.members.refinableBefore = st.members.refinable;
    st.members.refinable = true;
  } else {
    st.members.refinable = st.members.refinableBefore;
  }
}

void prototype(FactEmitter& em, ConverterState& st, std::string_view category, std::string_view refined) {
  facts::isPrototype(em, category, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                     st.directionSlot(), st.classifierSlot(), st.kindSlot(), refined, st.line);
  memberComment(em, st, facts::MemberComment::Prototype);
}

// The stack lets bindings nest, and the slot mirrors its top. bindingEnd takes the formal off
// again.
void bindingFormal(ConverterState& st, std::string_view formal) {
  st.members.formals.emplace_back(formal);
  st.setSlot(Slot::Formal, formal);
}

void actual(FactEmitter& em, ConverterState& st, std::string_view kind, std::size_t start) {
  // Copied into a string before the cut below removes the text it came from.
  const std::string classifier = em.textOrSpill(textOrNil(st, start));
  st.text.cut(start);
  namedActual(em, st, kind, classifier);
}

void namedActual(FactEmitter& em, ConverterState& st, std::string_view kind, std::string_view classifier) {
  // The innermost open formal wins; the slot serves only when no binding is open.
  const std::string_view formal = st.members.formals.empty() ? st.formalSlot() : st.members.formals.back();
  facts::isPrototypeBinding(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                            formal, kind, classifier, st.nestedSlot(), st.line);
}

void nestedStart(ConverterState& st, std::size_t start) {
  // The current value must be saved before the next line overwrites it, as nestedEnd puts it back.
  st.members.enclosing.push_back(st.nestedSlot());
  st.setSlot(Slot::Nested, st.facts.textOrSpill(st.text.from(start)));
}

void nestedEnd(ConverterState& st) {
  if (st.members.enclosing.empty()) return;
  st.setSlot(Slot::Nested, st.members.enclosing.back());
  st.members.enclosing.pop_back();
}

void bindingEnd(FactEmitter& em, ConverterState& st) {
  std::vector<std::string>& formals = st.members.formals;
  // A copy, because the pop below destroys the stack's own string.
  const std::string formal = formals.empty() ? st.formalSlot() : formals.back();
  facts::isPrototypeBindingComment(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(),
                                   st.elementSlot(), formal, st.takeComment(), st.line);
  if (!formals.empty()) formals.pop_back();
  // Back to the enclosing binding: with formals a and b open, ending b sets the slot to a, and
  // ending a sets it to "NIL".
  st.setSlot(Slot::Formal, formals.empty() ? "NIL" : formals.back());
}

void subcomponent(FactEmitter& em, ConverterState& st, std::string_view category, std::size_t dimensionsStart,
                  std::string_view refined) {
  facts::isSubcomponent(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                        category, st.classifierSlot(), textOrNil(st, dimensionsStart), refined, st.line);
  // Must follow the fact, whose dimensions argument is still read from this text.
  st.text.reset();
  // A refined subcomponent keeps its classifier for its in modes clause.
  if (refined == "NIL") st.resetSlot(Slot::Classifier);
  memberComment(em, st, facts::MemberComment::Subcomponent);
}

void modeMapping(FactEmitter& em, ConverterState& st, std::string_view from, std::string_view to) {
  // The shared text serves as scratch space here: remembering its size lets the cut below drop
  // just this item and keep what was gathered before. From "m1" and to "m2" give "m1=>m2"; an
  // empty to gives "m1".
  const std::size_t start = st.text.size();
  st.text.append(from);
  if (!to.empty()) st.text.append("=>", to);
  const std::string item = em.textOrSpill(st.text.from(start));
  st.text.cut(start);
  facts::isInMode(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                  st.propertySlot(), st.classifierSlot(), item, st.line);
}

void allModes(FactEmitter& em, ConverterState& st) {
  facts::isInMode(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                  st.propertySlot(), st.classifierSlot(), "ALL", st.line);
  facts::isWarning(em, Warning::InModesAll, st.elementSlot(), st.line);
}

void feature(FactEmitter& em, ConverterState& st, std::string_view kind, std::size_t dimensionsStart,
             std::string_view refined) {
  // The fact names no implementation, unlike that of a subcomponent.
  facts::isFeature(em, kind, st.packageSlot(), st.typeSlot(), st.elementSlot(), st.directionSlot(),
                   st.kindSlot(), st.classifierSlot(), textOrNil(st, dimensionsStart), refined, st.line);
  st.text.reset();
  facts::isFeatureComment(em, st.packageSlot(), st.typeSlot(), st.elementSlot(), st.takeComment(), st.line);
}

void versionOneFeature(FactEmitter& em, ConverterState& st, std::string_view kind, std::string_view detail,
                       std::string_view refined, Warning warning) {
  st.setSlot(Slot::Kind, detail);
  // Passing the text's current size as the start leaves an empty tail, so the dimensions come out
  // as "NIL". The kind slot must be set first, since feature() reads it.
  feature(em, st, kind, st.text.size(), refined);
  facts::isWarning(em, warning, st.typeSlot(), st.line);
}

void internalFeature(FactEmitter& em, ConverterState& st, std::string_view name, std::string_view kind) {
  st.setSlot(Slot::Element, name);
  facts::isInternalFeature(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), name, kind,
                           st.classifierSlot(), st.line);
  st.text.reset();
}

void lastEnd(ConverterState& st, std::size_t start, bool lookaheadRead) {
  const std::string_view end = st.text.from(start);
  // Exactly one dot is required: "a.b" qualifies, while "a" and "a.b.c" do not. memberFacts
  // consumes the flag.
  st.members.factsBeforeLookahead = lookaheadRead && std::count(end.begin(), end.end(), '.') == 1;
}

void namedConnection(ConverterState& st, std::string_view name) {
  st.setSlot(Slot::Element, name);
  st.members.connectionNamed = true;
}

// Both offsets index the gathered text, with source <= destination <= its size. For "a.bc.d" with
// source 0 and destination 3, the classifier slot gets "a.b" and the kind slot "c.d". The cut
// comes last because both ends are read from that text.
void connectionEnds(ConverterState& st, std::size_t source, std::string_view arrow, std::size_t destination) {
  const std::string_view text = st.text.text();
  st.setSlot(Slot::Classifier, st.facts.textOrSpill(text.substr(source, destination - source)));
  st.setSlot(Slot::Direction, arrow);
  st.setSlot(Slot::Kind, st.facts.textOrSpill(text.substr(destination)));
  st.text.cut(source);
}

void connection(FactEmitter& em, ConverterState& st, std::string_view kind, std::string_view refined) {
  // The name has to be in the slot before the facts below read it. connectionNamed stays false, so
  // endConnection can still warn about the missing name.
  if (!st.members.connectionNamed) st.setSlot(Slot::Element, st.nextName('C'));
  memberFacts(st, [&] {
    facts::isConnection(em, kind, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                        st.classifierSlot(), st.directionSlot(), st.kindSlot(), refined, st.line);
    facts::isConnection2(em, st.extraSlot(), kind, st.packageSlot(), st.typeSlot(), st.implementationSlot(),
                         st.elementSlot(), st.classifierSlot(), st.directionSlot(), st.kindSlot(), refined,
                         st.line);
    memberComment(em, st, facts::MemberComment::Connection);
  });
}

void endConnection(FactEmitter& em, ConverterState& st) {
  // Leaves the type and implementation slots alone, which the warning below needs for its context.
  endMember(st);
  if (!st.members.connectionNamed) classifierWarning(em, st, Warning::MissingConnectionName);
  st.members.connectionNamed = false;
}

// The ends are offsets into the gathered text, negative when absent. For "p1p2", offsets 0 and 2
// give "p1" and "p2"; offsets 0 and -1 give "p1p2" and "NIL".
void flowSpec(FactEmitter& em, ConverterState& st, std::string_view kind, int end1, int end2,
              std::string_view refined) {
  const std::string_view text = st.text.text();
  const std::size_t stop = end2 >= 0 ? static_cast<std::size_t>(end2) : text.size();
  const std::string first = end1 >= 0 ? std::string(text.substr(end1, stop - end1)) : "NIL";
  const std::string second = end2 >= 0 ? std::string(text.substr(end2)) : "NIL";
  // A flow path's first end stays in the classifier slot for its in modes clause.
  if (end1 >= 0 && end2 >= 0) st.setSlot(Slot::Classifier, em.textOrSpill(first));
  // Safe for the facts below only because first and second are copies.
  st.text.reset();
  memberFacts(st, [&] {
    facts::isFlowSpec(em, kind, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                      first, second, refined, st.line);
    memberComment(em, st, facts::MemberComment::FlowSpec);
  });
}

void flowImplementation(FactEmitter& em, ConverterState& st, std::string_view kind, std::size_t pathStart,
                        std::string_view refined) {
  facts::isFlowImplementation(em, kind, st.packageSlot(), st.typeSlot(), st.implementationSlot(),
                              st.elementSlot(), textOrNil(st, pathStart), refined, st.line);
  st.text.reset();
  memberComment(em, st, facts::MemberComment::FlowImplementation);
}

void callSequenceStart(ConverterState& st, std::string_view name) {
  const bool unnamed = name.empty();
  st.setSlot(Slot::Element, unnamed ? st.nextName('S') : std::string(name));
  // Kept until callSequence, which writes the warning after the sequence's own facts.
  st.members.sequenceUnnamed = unnamed;
}

void callSequence(FactEmitter& em, ConverterState& st) {
  facts::isCallSequence(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                        st.line);
  memberComment(em, st, facts::MemberComment::CallSequence);
  if (st.members.sequenceUnnamed) classifierWarning(em, st, Warning::MissingCallSequenceName);
  st.members.sequenceUnnamed = false;
}

void call(FactEmitter& em, ConverterState& st, std::string_view name) {
  st.setSlot(Slot::Formal, name);
  facts::isCall(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(), name,
                st.classifierSlot(), st.line);
  st.resetSlot(Slot::Classifier);
  facts::isCallComment(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(), name,
                       st.takeComment(), st.line);
  // The facts above needed the sequence in the element slot. From here the call takes its place
  // and the kind slot holds the sequence's name until endCall; the order of these two lines
  // matters.
  st.setSlot(Slot::Kind, st.elementSlot());
  st.setSlot(Slot::Element, name);
}

void endCall(ConverterState& st) {
  // Must come before the kind slot is reset, or the sequence's name would be lost.
  st.setSlot(Slot::Element, st.kindSlot());
  st.resetSlot(Slot::Formal);
  st.resetSlot(Slot::Kind);
  st.resetSlot(Slot::Classifier);
  st.text.reset();
}

void mode(FactEmitter& em, ConverterState& st, std::string_view name, std::string_view initial) {
  // Set first, because memberComment takes the name from this slot.
  st.setSlot(Slot::Element, name);
  facts::isMode(em, st.kindSlot(), st.packageSlot(), st.typeSlot(), st.implementationSlot(), name, initial,
                st.line);
  memberComment(em, st, facts::MemberComment::Mode);
}

void transition(FactEmitter& em, ConverterState& st, std::string_view name, std::size_t triggersStart,
                std::string_view destination) {
  st.setSlot(Slot::Element, name.empty() ? st.nextName('T') : std::string(name));
  const std::string triggers = em.textOrSpill(st.text.from(triggersStart));
  // One fact per source, sharing name, triggers and destination: sources m1 and m2 give two facts.
  // The list is cleared afterwards so that the next transition does not repeat them.
  for (const std::string& source : st.members.sources) {
    facts::isModeTransition(em, st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.elementSlot(),
                            source, triggers, destination, st.line);
  }
  st.members.sources.clear();
  st.text.reset();
  memberComment(em, st, facts::MemberComment::ModeTransition);
}

}  // namespace taskivar::members
