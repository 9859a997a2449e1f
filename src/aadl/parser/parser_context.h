// The entry point that turns a unit of AADL text into a syntax tree with its diagnostics, and
// the index of every named element of the parsed units.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "aadl/api/aadl_unit.h"
#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/ordered_map.h"
#include "aadl/parser/structure_nodes.h"
#include "utilities/parser/parser_input.h"

namespace aadl::parser {

using aadl::api::AadlUnit;

/// The result of parsing one unit. It owns the unit's text, the arena of the tree and the
/// lexer; the tree is valid as long as the result lives.
struct AadlParsedUnit {
  std::shared_ptr<const AadlUnit> unit;
  /// The tree; nullptr when the parse ended by a syntax error.
  const Specification* specification = nullptr;
  std::unique_ptr<common::parser::Arena> arena;
  std::unique_ptr<utilities::parser::StringParserInput> input;
  /// Its error list holds every diagnostic of the parse, in the order recorded.
  std::unique_ptr<AadlLexer> lexer;

  /// "AadlParsedUnit(unit=..., specification=..., lexer=...)" for diagnostics.
  std::string toString() const;
};

/// One entry of the identifier index. Its pointers stay valid while the entry is in the index.
struct UnitNode {
  const AadlUnit* unit = nullptr;
  const Node* node = nullptr;            ///< a named node
  std::span<const Node* const> parents;  ///< its ancestors, outermost first (in the unit's arena)

  /// "Unit[<id>] <class name> [line,column]"
  std::string toString() const;
};

/// Every named element of the parsed units under its full name, in first-registration order;
/// a later registration under a known key replaces the value and keeps the key's place.
class IdentifierIndex {
 public:
  /// `key` must live as long as the value's unit (it is interned in that unit's arena).
  void put(std::string_view key, const UnitNode& value);
  const UnitNode* find(std::string_view key) const;
  /// Removes every entry of the unit with this id.
  void removeUnit(std::string_view id);
  std::size_t size() const { return slots_.size(); }
  void reserve(std::size_t more) { slots_.reserve(slots_.size() + more); }

  /// Calls `f(key, value)` in registration order.
  template <class F>
  void forEach(F f) const {
    for (const auto& e : entries_)
      if (e.alive) f(e.key, e.value);
  }

 private:
  struct Entry {
    std::string_view key;
    UnitNode value;
    bool alive;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, std::size_t> slots_;
};

class AadlParserContext {
 public:
  /// Parses the unit, or returns the stored result when its id is known with the same content.
  std::shared_ptr<const AadlParsedUnit> addUnit(AadlUnit unit);
  /// The stored result for the id, or nullptr.
  std::shared_ptr<const AadlParsedUnit> parsed(std::string_view id) const;
  /// Forgets the unit with this id and every identifier it registered.
  void removeUnit(const AadlUnit& unit);
  /// Parses one unit and registers its identifiers, without storing the result.
  std::shared_ptr<const AadlParsedUnit> parseAadl(AadlUnit unit);

  /// The index key of an element: the full names of its named ancestors ("::" after a package
  /// or property set, "." after a declaration, nothing after other named nodes), then `name`.
  static std::string buildFullName(std::span<const Node* const> parents, std::string_view name);

  const IdentifierIndex& identifierIndex() const { return identifierIndex_; }

 private:
  void registerIdentifiers(const AadlParsedUnit& result);

  OrderedMap<std::shared_ptr<const AadlParsedUnit>> parsedUnits_;
  IdentifierIndex identifierIndex_;
  /// The results whose nodes the index points into, kept alive with their entries.
  std::vector<std::shared_ptr<const AadlParsedUnit>> indexedUnits_;
};

}  // namespace aadl::parser
