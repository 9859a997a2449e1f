// Facts of the members of classifiers: subcomponents, prototypes and bindings, features,
// connections, flows, calls, modes and the in modes clauses. "package", "type" and
// "implementation" are the slots as they stand ("NIL" for the implementation inside a type);
// "refined" is "NIL" or "REFINED TO". Comment writers write nothing when no comment is
// pending.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

/// The comment facts of the members named by their package, type, implementation and
/// name: isSubcompComment/6, isPrototypeComment/6, isConnectionComment/6, isFlowSpecComment/6,
/// isFlowImplementationComment/6, isCallSeqComment/6 (the name is the sequence's),
/// isModeComment/6, isModeTransitionComment/6.
enum class MemberComment {
  Subcomponent,
  Prototype,
  Connection,
  FlowSpec,
  FlowImplementation,
  CallSequence,
  Mode,
  ModeTransition,
};
void isMemberComment(FactEmitter& em, MemberComment which, std::string_view package, std::string_view type,
                     std::string_view implementation, std::string_view name, const Comment& comment,
                     int line);

/// isSubcomponent/9: the dimensions text is "NIL" without dimensions.
void isSubcomponent(FactEmitter& em, std::string_view package, std::string_view type,
                    std::string_view implementation, std::string_view name, std::string_view category,
                    std::string_view classifier, std::string_view dimensions, std::string_view refined,
                    int line);

/// isPrototype/10: the category text comes first; the array mark is "[]" or "NIL".
void isPrototype(FactEmitter& em, std::string_view category, std::string_view package, std::string_view type,
                 std::string_view implementation, std::string_view name, std::string_view direction,
                 std::string_view classifier, std::string_view arrayMark, std::string_view refined, int line);

/// isPrototypeBinding/9: the enclosing actual is the classifier of the component actual
/// whose bindings these are, "NIL" at the outer level.
void isPrototypeBinding(FactEmitter& em, std::string_view package, std::string_view type,
                        std::string_view implementation, std::string_view element, std::string_view formal,
                        std::string_view kind, std::string_view classifier, std::string_view enclosing,
                        int line);
void isPrototypeBindingComment(FactEmitter& em, std::string_view package, std::string_view type,
                               std::string_view implementation, std::string_view element,
                               std::string_view formal, const Comment& comment, int line);

/// isFeature/10: the kind comes first; no implementation argument (the type is the type slot).
void isFeature(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
               std::string_view name, std::string_view direction, std::string_view detail,
               std::string_view classifier, std::string_view dimensions, std::string_view refined, int line);
void isFeatureComment(FactEmitter& em, std::string_view package, std::string_view type, std::string_view name,
                      const Comment& comment, int line);

void isInternalFeature(FactEmitter& em, std::string_view package, std::string_view type,
                       std::string_view implementation, std::string_view name, std::string_view kind,
                       std::string_view classifier, int line);

/// isConnection/10, and isConnection2/11 with the access category (or "NIL") first.
void isConnection(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
                  std::string_view implementation, std::string_view name, std::string_view source,
                  std::string_view arrow, std::string_view destination, std::string_view refined, int line);
void isConnection2(FactEmitter& em, std::string_view category, std::string_view kind,
                   std::string_view package, std::string_view type, std::string_view implementation,
                   std::string_view name, std::string_view source, std::string_view arrow,
                   std::string_view destination, std::string_view refined, int line);

void isFlowSpec(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
                std::string_view implementation, std::string_view name, std::string_view end1,
                std::string_view end2, std::string_view refined, int line);

/// isFlowImplementation/8: the path text joins the ends and connections with "->".
void isFlowImplementation(FactEmitter& em, std::string_view kind, std::string_view package,
                          std::string_view type, std::string_view implementation, std::string_view name,
                          std::string_view path, std::string_view refined, int line);

void isCallSequence(FactEmitter& em, std::string_view package, std::string_view type,
                    std::string_view implementation, std::string_view sequence, int line);
void isCall(FactEmitter& em, std::string_view package, std::string_view type, std::string_view implementation,
            std::string_view sequence, std::string_view call, std::string_view called, int line);
void isCallComment(FactEmitter& em, std::string_view package, std::string_view type,
                   std::string_view implementation, std::string_view sequence, std::string_view call,
                   const Comment& comment, int line);

/// isMode/7: "MODE" or "REQUIRES MODE" first; "NIL" or "INITIAL".
void isMode(FactEmitter& em, std::string_view kind, std::string_view package, std::string_view type,
            std::string_view implementation, std::string_view name, std::string_view initial, int line);
/// isModeTransition/8: the triggers text joins the triggers with ",".
void isModeTransition(FactEmitter& em, std::string_view package, std::string_view type,
                      std::string_view implementation, std::string_view name, std::string_view source,
                      std::string_view triggers, std::string_view destination, int line);

/// isInMode/8: one per mode of an in modes clause, with the element, property and
/// classifier slots as they stand.
void isInMode(FactEmitter& em, std::string_view package, std::string_view type,
              std::string_view implementation, std::string_view element, std::string_view property,
              std::string_view classifier, std::string_view mode, int line);

}  // namespace taskivar::facts
