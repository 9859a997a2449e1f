// Writers of the outer structure's facts.
#include "taskivar/facts_structure.h"

#include "factout/emitter.h"

namespace taskivar::facts {

// Turns the outer structure of a model into facts. Each writer hands a fixed fact name and its
// arguments to the emitter and keeps no state of its own, so the facts come out in the order the
// callers make their calls. Starts, comments and ends are separate calls. The writers neither pair
// them up nor fill in defaults: whatever text the caller passes for an argument goes to the
// emitter, in the argument order that the fact's readers rely on.
void isVersion(FactEmitter& em) {
  em.emit("isVersion", "AADL-2.2", kToolText, factout::kMakersNotice, kReleaseDate);
}

void isPackage(FactEmitter& em, std::string_view package, std::string_view section, int line) {
  em.emit("isPackage", package, section, line);
}

void isPackageComment(FactEmitter& em, std::string_view package, std::string_view section,
                      const Comment& comment, int line) {
  // The test has to come before the dereference, since an empty comment has no text to pass on.
  if (comment) em.emit("isPackageComment", package, section, *comment, line);
}

// Takes the opening name and the closing name separately and does not compare them, so a mismatch
// shows only as two different arguments of the fact.
void isPackageEnd(FactEmitter& em, std::string_view package, std::string_view endName, int line) {
  em.emit("isPackageEnd", package, endName, line);
}

void isImportDeclaration(FactEmitter& em, std::string_view package, std::string_view section,
                         std::string_view imported, int line) {
  em.emit("isImportDeclaration", package, section, imported, line);
}

// The text arguments share one type, so a swapped pair still compiles and yields a wrong fact;
// check the order at each call.
void isAliasDeclaration(FactEmitter& em, std::string_view package, std::string_view section,
                        std::string_view alias, std::string_view category, std::string_view name,
                        int line) {
  em.emit("isAliasDeclaration", package, section, alias, category, name, line);
}

void isComponentType(FactEmitter& em, std::string_view package, std::string_view section,
                     std::string_view type, std::string_view category, std::string_view extended,
                     int line) {
  em.emit("isComponentType", package, section, type, category, extended, line);
}

void isCompTypeComment(FactEmitter& em, std::string_view package, std::string_view section,
                       std::string_view type, const Comment& comment, int line) {
  if (comment) em.emit("isCompTypeComment", package, section, type, *comment, line);
}

void isComponentTypeEnd(FactEmitter& em, std::string_view package, std::string_view section,
                        std::string_view type, std::string_view endName, int line) {
  em.emit("isComponentTypeEnd", package, section, type, endName, line);
}

// What is extended takes two arguments here, type and implementation, where isComponentType has a
// single one. A caller with nothing to extend must still supply a text for both.
void isComponentImplementation(FactEmitter& em, std::string_view package, std::string_view section,
                               std::string_view type, std::string_view implementation,
                               std::string_view category, std::string_view extendedType,
                               std::string_view extendedImplementation, int line) {
  em.emit("isComponentImplementation", package, section, type, implementation, category,
          extendedType, extendedImplementation, line);
}

void isCompImpComment(FactEmitter& em, std::string_view package, std::string_view section,
                      std::string_view type, std::string_view implementation, const Comment& comment,
                      int line) {
  if (comment) em.emit("isCompImpComment", package, section, type, implementation, *comment, line);
}

void isComponentImplementationEnd(FactEmitter& em, std::string_view package, std::string_view section,
                                  std::string_view type, std::string_view implementation,
                                  std::string_view endType, std::string_view endImplementation,
                                  int line) {
  em.emit("isComponentImplementationEnd", package, section, type, implementation, endType,
          endImplementation, line);
}

// Carries no section, unlike the component type facts, so the package and type alone place it.
void isInverseOf(FactEmitter& em, std::string_view package, std::string_view type,
                 std::string_view inverse, int line) {
  em.emit("isInverseOf", package, type, inverse, line);
}

void isPropertySet(FactEmitter& em, std::string_view name, int line) {
  em.emit("isPropertySet", name, line);
}

void isPropertySetComment(FactEmitter& em, std::string_view name, const Comment& comment, int line) {
  if (comment) em.emit("isPropertySetComment", name, *comment, line);
}

void isPropertySetEnd(FactEmitter& em, std::string_view name, std::string_view endName, int line) {
  em.emit("isPropertySetEnd", name, endName, line);
}

}  // namespace taskivar::facts
