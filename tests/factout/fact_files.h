// Test-only readers that bring both fact outputs of a converter into one form: the text facts
// as SWI-Prolog consults them, and "Predicates.sbp" as the byte-code decoder reads it. Tests of
// the converters compare the two predicate by predicate.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace factout::testing {

/// One fact argument: an integer in decimal, an atom as its bytes, or a list of either.
struct FactValue {
  enum class Kind { Integer, Atom, List } kind = Kind::Atom;
  std::string text;              // integer or atom
  std::vector<FactValue> items;  // list
  bool operator==(const FactValue&) const = default;
};

using FactArguments = std::vector<FactValue>;

/// Facts by "name/arity", each predicate's clauses in file order.
using FactTable = std::map<std::string, std::vector<FactArguments>>;

struct ConsultResult {
  FactTable facts;
  int status = -1;
  /// What the engine wrote on standard error (warnings, errors); empty when it loaded cleanly.
  std::string errors;
};

/// Loads a text fact file into SWI-Prolog as the fact format asks (`character_escapes` off,
/// facts of one predicate spread over the file, bytes read as they stand) and returns every
/// clause the file defined. The engine runs with --on-error=status --on-warning=status.
ConsultResult consultFacts(const std::filesystem::path& file);

/// Decodes a byte-code file; `error` receives the decoder's complaint (empty when the file
/// checked out).
FactTable decodedFacts(std::string_view bytes, std::string& error);

/// A readable form of a table for failure messages: one fact per line, atoms quoted.
std::string describe(const FactTable& facts);

}  // namespace factout::testing
