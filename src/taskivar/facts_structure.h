// Facts of the outer structure: the version fact, packages and their sections, with and
// renames clauses, classifier starts and ends, inverse of, property set frames. Names are
// the source texts as written; comment writers write nothing when no comment is pending.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

/// The tool text and date of the version facts (with factout::kMakersNotice).
inline constexpr std::string_view kToolText = "taskivar2.14";
inline constexpr std::string_view kReleaseDate = "13May2021";

/// isVersion/4: the first fact of every parse.
void isVersion(FactEmitter& em);

void isPackage(FactEmitter& em, std::string_view package, std::string_view section, int line);
void isPackageComment(FactEmitter& em, std::string_view package, std::string_view section,
                      const Comment& comment, int line);
void isPackageEnd(FactEmitter& em, std::string_view package, std::string_view endName, int line);

void isImportDeclaration(FactEmitter& em, std::string_view package, std::string_view section,
                         std::string_view imported, int line);
void isAliasDeclaration(FactEmitter& em, std::string_view package, std::string_view section,
                        std::string_view alias, std::string_view category, std::string_view name,
                        int line);

void isComponentType(FactEmitter& em, std::string_view package, std::string_view section,
                     std::string_view type, std::string_view category, std::string_view extended,
                     int line);
void isCompTypeComment(FactEmitter& em, std::string_view package, std::string_view section,
                       std::string_view type, const Comment& comment, int line);
void isComponentTypeEnd(FactEmitter& em, std::string_view package, std::string_view section,
                        std::string_view type, std::string_view endName, int line);

void isComponentImplementation(FactEmitter& em, std::string_view package, std::string_view section,
                               std::string_view type, std::string_view implementation,
                               std::string_view category, std::string_view extendedType,
                               std::string_view extendedImplementation, int line);
void isCompImpComment(FactEmitter& em, std::string_view package, std::string_view section,
                      std::string_view type, std::string_view implementation, const Comment& comment,
                      int line);
void isComponentImplementationEnd(FactEmitter& em, std::string_view package, std::string_view section,
                                  std::string_view type, std::string_view implementation,
                                  std::string_view endType, std::string_view endImplementation,
                                  int line);

void isInverseOf(FactEmitter& em, std::string_view package, std::string_view type,
                 std::string_view inverse, int line);

void isPropertySet(FactEmitter& em, std::string_view name, int line);
void isPropertySetComment(FactEmitter& em, std::string_view name, const Comment& comment, int line);
void isPropertySetEnd(FactEmitter& em, std::string_view name, std::string_view endName, int line);

}  // namespace taskivar::facts
