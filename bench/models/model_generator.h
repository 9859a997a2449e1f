// Generated AADL text for the benchmarks: packages of varied declarations, with the parts a
// benchmark asks for, made unique by a number, repeated up to a size.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace bench {

/// What the generated packages hold. Every part is plain AADL text; a reader that does not
/// take a part yet leaves it out.
struct ModelParts {
  /// Members of the classifiers (features, subcomponents, connections, flows, calls, modes)
  /// and property associations; without them every section is written "none".
  bool members = true;
  /// What the Behavior Annex subclause of the thread implementation holds.
  enum class Behavior {
    Empty,
    OneTransition,  ///< one state and one transition
    Full,           ///< variables, states, transitions with actions and comments
  };
  Behavior behavior = Behavior::Full;
  /// Annexes that are kept as text: Vesk clauses and another tool's annex.
  bool keptAnnexes = true;
  /// A package renaming, comments between the declarations and a private part.
  bool packageExtras = true;
  /// AADL version 1 forms: port group types, refines type sections, Error Model version 1
  /// annexes.
  bool versionOne = false;
  /// A property set after every package.
  bool propertySets = false;
  /// An Error Model version 2 library in every package (error types and an error behavior)
  /// and a subclause in its thread type (propagations, flows, component error behavior).
  bool errorModel2 = false;
  /// Property types, definitions and constants in those property sets, and associations with
  /// long lists, records, modal values and applies-to lists in the classifiers.
  bool richProperties = false;
};

/// One package (and its property set when asked for), names made unique by `n`.
std::string samplePackage(int n, const ModelParts& parts = {});

/// Packages 0, 1, 2 ... until the text holds at least `atLeast` bytes.
std::string generatedModel(std::size_t atLeast, const ModelParts& parts = {});

/// The same text written to `out` package by package, without holding it whole; returns
/// its size.
std::size_t writeModel(std::ostream& out, std::size_t atLeast, const ModelParts& parts = {});

}  // namespace bench
