// The fact export of brenhold: the syntax tree of one AADL text as Prolog facts, written in a
// fixed walk order. Every writer appends its facts to the export's `Facts` in that order;
// none returns a list, opens a file or keeps anything between calls.
#pragma once

#include <cstdint>
#include <string_view>

#include "aadl/transformation/facts.h"

namespace aadl::transformation {

/// The maker's notice of the version fact.
inline constexpr std::string_view kMakerNotice = "Copyright (c) the brenhold, taskivar and pelvane authors";

// The entry, packages, property sets and imports.

/// Hands every fact of the specification to `sink`, the version fact first. `tool` and
/// `release` go into the version fact.
void toProlog(const parser::Specification& specification, std::string_view tool, std::string_view release,
              vesk::FactSink& sink);
/// The same facts as a model.
vesk::PrologModel toProlog(const parser::Specification& specification, std::string_view tool,
                           std::string_view release);
/// The facts of a package: those of its public, then its private section, then its end.
void toProlog(const parser::Package& package, Facts& facts);
/// The facts of one package section; `visibility` is "PUBLIC" or "PRIVATE".
void toProlog(const parser::Declarations& section, std::string_view packageName, std::string_view visibility,
              Facts& facts);
/// One `isImportDeclaration` per name of the with clause.
void toProlog(const parser::ImportDeclaration& declaration, std::string_view owner, std::string_view visibility,
              Facts& facts);
/// The `isAliasDeclaration` of a renames declaration.
void toProlog(const parser::AliasDeclaration& declaration, std::string_view packageName,
              std::string_view visibility, Facts& facts);
/// The facts of a property set: its start, its with clauses, its end.
void toProlog(const parser::PropertySet& propertySet, Facts& facts);

}  // namespace aadl::transformation
