// The top of the export: the version fact, packages and their sections, with and renames
// declarations, property sets.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

using common::parser::dynCast;

void toProlog(const parser::Specification& specification, std::string_view tool, std::string_view release,
              vesk::FactSink& sink) {
  // One object serves the whole run, so all writers share its sink and its upper-caser. The
  // version fact goes in before any item is walked.
  Facts facts(sink);
  facts.add("isVersion", "AADL-2.2", tool, kMakerNotice, release);
  for (const Node* item : specification.items) {
    if (const auto* package = dynCast<parser::Package>(item)) {
      toProlog(*package, facts);
    } else if (const auto* propertySet = dynCast<parser::PropertySet>(item)) {
      toProlog(*propertySet, facts);
    }
  }
}

// The same walk as above, but into a sink that collects the facts, for callers that want the
// finished model instead of a stream.
vesk::PrologModel toProlog(const parser::Specification& specification, std::string_view tool,
                           std::string_view release) {
  vesk::CollectingSink sink;
  toProlog(specification, tool, release, sink);
  return sink.takeModel();
}

void toProlog(const parser::Package& package, Facts& facts) {
  const std::string name = text(*package.name);
  // The public section comes first and an absent section gives no isPackage fact, so a package
  // with neither still gets its isPackageEnd.
  if (package.publicSection != nullptr) toProlog(*package.publicSection, name, "PUBLIC", facts);
  if (package.privateSection != nullptr) toProlog(*package.privateSection, name, "PRIVATE", facts);
  // The declared name twice: the name after `end` is not read.
  facts.add("isPackageEnd", name, name, lastLine(package));
}

void toProlog(const parser::Declarations& section, std::string_view packageName, std::string_view visibility,
              Facts& facts) {
  facts.add("isPackage", packageName, visibility, line(section));
  // The `with` and renames declarations are walked before the classifiers, so their facts stand
  // directly behind isPackage.
  for (const Node* declaration : section.imports) {
    if (const auto* with = dynCast<parser::ImportDeclaration>(declaration)) {
      toProlog(*with, packageName, visibility, facts);
    } else if (const auto* alias = dynCast<parser::AliasDeclaration>(declaration)) {
      toProlog(*alias, packageName, visibility, facts);
    }
  }
  // Annex libraries give no facts.
  for (const Node* declaration : section.declarations) {
    if (const auto* classifier = dynCast<parser::ComponentType>(declaration)) {
      toProlog(*classifier, packageName, visibility, facts);
    } else if (const auto* featureGroup = dynCast<parser::FeatureGroup>(declaration)) {
      toProlog(*featureGroup, packageName, visibility, facts);
    }
  }
}

void toProlog(const parser::ImportDeclaration& declaration, std::string_view owner, std::string_view visibility,
              Facts& facts) {
  // One fact per reference, each on the line of that reference: a declaration that names two
  // packages gives two facts. `owner` is a package or a property set.
  for (const parser::PackageReference* reference : declaration.references)
    facts.add("isImportDeclaration", owner, visibility, text(*reference), line(*reference));
}

void toProlog(const parser::AliasDeclaration& declaration, std::string_view packageName,
              std::string_view visibility, Facts& facts) {
  // The all form wins over a defining identifier written in front of it.
  const std::string name = declaration.allReference != nullptr ? "ALL" : textOrNil(declaration.definingIdentifier);
  // A target reference is taken as its text. Without one, the all form joins its namespace words,
  // so the words a and b give "a::b" with no "::" at the end, and no words leave the text empty.
  // "NIL" appears only when both forms are absent.
  std::string target;
  if (declaration.targetReference != nullptr) {
    target = text(*declaration.targetReference);
  } else if (declaration.allReference != nullptr) {
    for (const common::parser::IdentifierNode* word : declaration.allReference->nameSpace) {
      if (!target.empty()) target.append("::");
      target.append(identifierText(*word));
    }
  } else {
    target = kNil;
  }
  facts.add("isAliasDeclaration", packageName, visibility, name, textOrNil(declaration.category), target,
            line(declaration));
}

void toProlog(const parser::PropertySet& propertySet, Facts& facts) {
  const std::string name = text(*propertySet.name);
  facts.add("isPropertySet", name, line(propertySet));
  // A property set has no public or private section, so its imports go through the writer that
  // packages use, with its own name as the owner and the fixed visibility "PUBLIC". Of its
  // contents only these imports become facts.
  for (const parser::ImportDeclaration* with : propertySet.imports) toProlog(*with, name, "PUBLIC", facts);
  facts.add("isPropertySetEnd", name, name, lastLine(propertySet));
}

}  // namespace aadl::transformation
