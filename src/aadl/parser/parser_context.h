// The entry point that turns a unit of AADL text into a syntax tree with its diagnostics, and
// the index of every named element of the parsed units.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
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

/// One entry of the identifier index.
struct UnitNode {
  std::shared_ptr<const AadlUnit> unit;
  const Node* node = nullptr;            ///< a named node
  std::span<const Node* const> parents;  ///< its ancestors, outermost first (in the unit's arena)

  /// "Unit[<id>] <class name> [line,column]"
  std::string toString() const;
};

class AadlParserContext {
 public:
  /// Parses the unit, or returns the stored result when its id is known with the same content.
  std::shared_ptr<const AadlParsedUnit> addUnit(const AadlUnit& unit);
  /// The stored result for the id, or nullptr.
  std::shared_ptr<const AadlParsedUnit> parsed(std::string_view id) const;
  /// Forgets the unit with this id and every identifier it registered.
  void removeUnit(const AadlUnit& unit);
  /// Parses one unit and registers its identifiers, without storing the result.
  std::shared_ptr<const AadlParsedUnit> parseAadl(const AadlUnit& unit);

  /// The index key of an element: the full names of its named ancestors ("::" after a package
  /// or property set, "." after a declaration, nothing after other named nodes), then `name`.
  static std::string buildFullName(std::span<const Node* const> parents, std::string_view name);

  const OrderedMap<UnitNode>& identifierIndex() const { return identifierIndex_; }

 private:
  void registerIdentifiers(const std::shared_ptr<const AadlUnit>& unit, const Specification& root,
                           common::parser::Arena& arena);

  OrderedMap<std::shared_ptr<const AadlParsedUnit>> parsedUnits_;
  OrderedMap<UnitNode> identifierIndex_;
};

}  // namespace aadl::parser
