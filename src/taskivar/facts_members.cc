// Writers of the member facts.
#include "taskivar/facts_members.h"

namespace taskivar::facts {

// Turns the members of a classifier into facts, at most one per call: each writer hands a
// predicate name and its arguments to emit, with the line last. The writers read no converter
// state, so the caller passes the slots as they stand at that moment. Nearly all parameters are
// string views, so two swapped arguments still compile and give a wrong fact; the order in a
// signature, in its emit call and in the fact has to change together. The comment writers test
// their Comment first and emit nothing when it is empty.
void isMemberComment(FactEmitter& em, MemberComment which, std::string_view package, std::string_view type,
                     std::string_view implementation, std::string_view name, const Comment& comment,
                     int line) {
  // The value of MemberComment is the index, so the names must stand in the order of the
  // enumerators: FlowSpec is 3 and picks "isFlowSpecComment". The array takes its size from this
  // list and the compiler does not compare it with the enum, so a new enumerator needs its name at
  // the same position, or the lookup finds the wrong name or runs past the end.
  static constexpr std::string_view kPredicates[] = {
      "isSubcompComment",  "isPrototypeComment",          "isConnectionComment",
      "isFlowSpecComment", "isFlowImplementationComment", "isCallSeqComment",
      "isModeComment",     "isModeTransitionComment"};
  if (comment) {
    em.emit(kPredicates[static_cast<int>(which)], package, type, implementation, name, *comment, line);
  }
}

// The category is argument 5, after the name, while isPrototype puts it first; the two argument
// lists are not interchangeable.
void isSubcomponent(FactEmitter& em, std::string_view package, std::string_view type,
                    std::string_view implementation, std::string_view name, std::string_view category,
                    std::string_view classifier, std::string_view dimensions, std::string_view refined,
                    int line) {
  em.emit("isSubcomponent", package, type, implementation, name, category, classifier, dimensions, refined,
          line);
}

void isPrototype(FactEmitter& em, std::string_view category, std::string_view package, std::string_view type,
                 std::string_view implementation, std::string_view name, std::string_view direction,
                 std::string_view classifier, std::string_view arrayMark, std::string_view refined,
                 int line) {
  em.emit("isPrototype", category, package, type, implementation, name, direction, classifier, arrayMark,
          refined, line);
}

// Bindings inside a component actual are not nested in the output: each is a fact of its own, tied
// to its parent only by the text of `enclosing`.
void isPrototypeBinding(FactEmitter& em, std::string_view package, std::string_view type,
                        std::string_view implementation, std::string_view element, std::string_view formal,
                        std::string_view kind, std::string_view classifier, std::string_view enclosing,
                        int line) {
  em.emit("isPrototypeBinding", package, type, implementation, element, formal, kind, classifier, enclosing,
          line);
}

// The enclosing actual is not part of this fact, so comments on the same formal at two levels of
// one element differ only in their text and line.
void isPrototypeBindingComment(FactEmitter& em, std::string_view package, std::string_view type,
                               std::string_view implementation, std::string_view element,
                               std::string_view formal, const Comment& comment, int line) {
  if (comment)
    em.emit("isPrototypeBindingComment", package, type, implementation, element, formal, *comment, line);
}

// With the kind in front and no implementation, the name is still argument 4 as in isSubcomponent,
// but arguments 2 and 3 are the package and type here.
void isFeature(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
               std::string_view name, std::string_view direction, std::string_view detail,
               std::string_view classifier, std::string_view dimensions, std::string_view refined, int line) {
  em.emit("isFeature", kind, package, type, name, direction, detail, classifier, dimensions, refined, line);
}

// Features have no implementation argument, which is why their comments do not go through
// isMemberComment: five arguments instead of six.
void isFeatureComment(FactEmitter& em, std::string_view package, std::string_view type, std::string_view name,
                      const Comment& comment, int line) {
  if (comment) em.emit("isFeatureComment", package, type, name, *comment, line);
}

void isInternalFeature(FactEmitter& em, std::string_view package, std::string_view type,
                       std::string_view implementation, std::string_view name, std::string_view kind,
                       std::string_view classifier, int line) {
  em.emit("isInternalFeature", package, type, implementation, name, kind, classifier, line);
}

// The ends are not reordered to suit the arrow: the source is argument 6, the arrow text 7 and the
// destination 8, whatever the arrow says.
void isConnection(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
                  std::string_view implementation, std::string_view name, std::string_view source,
                  std::string_view arrow, std::string_view destination, std::string_view refined, int line) {
  em.emit("isConnection", kind, package, type, implementation, name, source, arrow, destination, refined,
          line);
}

// The category in front moves everything after it by one, so the source is argument 7 here and 6
// in isConnection. Neither writer calls the other; a caller that wants both facts makes both
// calls.
void isConnection2(FactEmitter& em, std::string_view category, std::string_view kind,
                   std::string_view package, std::string_view type, std::string_view implementation,
                   std::string_view name, std::string_view source, std::string_view arrow,
                   std::string_view destination, std::string_view refined, int line) {
  em.emit("isConnection2", category, kind, package, type, implementation, name, source, arrow, destination,
          refined, line);
}

void isFlowSpec(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
                std::string_view implementation, std::string_view name, std::string_view end1,
                std::string_view end2, std::string_view refined, int line) {
  em.emit("isFlowSpec", kind, package, type, implementation, name, end1, end2, refined, line);
}

// The path comes already joined and stays one argument, so "a->c1->b" and a longer path both give
// a fact of eight arguments.
void isFlowImplementation(FactEmitter& em, std::string_view kind, std::string_view package,
                          std::string_view type, std::string_view implementation, std::string_view name,
                          std::string_view path, std::string_view refined, int line) {
  em.emit("isFlowImplementation", kind, package, type, implementation, name, path, refined, line);
}

void isCallSequence(FactEmitter& em, std::string_view package, std::string_view type,
                    std::string_view implementation, std::string_view sequence, int line) {
  em.emit("isCallSequence", package, type, implementation, sequence, line);
}

// The sequence text is the only link between a call and its isCallSequence fact, so both writers
// must be given the same text.
void isCall(FactEmitter& em, std::string_view package, std::string_view type, std::string_view implementation,
            std::string_view sequence, std::string_view call, std::string_view called, int line) {
  em.emit("isCall", package, type, implementation, sequence, call, called, line);
}

// A call is named by its sequence and its own name, one key more than isMemberComment takes, hence
// seven arguments. The comment of the sequence itself goes out as MemberComment::CallSequence.
void isCallComment(FactEmitter& em, std::string_view package, std::string_view type,
                   std::string_view implementation, std::string_view sequence, std::string_view call,
                   const Comment& comment, int line) {
  if (comment) em.emit("isCallComment", package, type, implementation, sequence, call, *comment, line);
}

void isMode(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
            std::string_view implementation, std::string_view name, std::string_view initial, int line) {
  em.emit("isMode", kind, package, type, implementation, name, initial, line);
}

void isModeTransition(FactEmitter& em, std::string_view package, std::string_view type,
                      std::string_view implementation, std::string_view name, std::string_view source,
                      std::string_view triggers, std::string_view destination, int line) {
  em.emit("isModeTransition", package, type, implementation, name, source, triggers, destination, line);
}

// A clause naming modes m1 and m2 takes two calls that differ in `mode`; nothing is split here.
void isInMode(FactEmitter& em, std::string_view package, std::string_view type,
              std::string_view implementation, std::string_view element, std::string_view property,
              std::string_view classifier, std::string_view mode, int line) {
  em.emit("isInMode", package, type, implementation, element, property, classifier, mode, line);
}

}  // namespace taskivar::facts
