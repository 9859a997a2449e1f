// The entry point that turns a unit of AADL text into a syntax tree with its diagnostics, and
// the index of every named element of the parsed units.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

/// One entry of the identifier index, as `find` and `forEach` give it. Its pointers stay valid
/// while the entry is in the index.
struct UnitNode {
  const AadlUnit* unit = nullptr;
  const Node* node = nullptr;          ///< a named node
  std::vector<const Node*> parents;    ///< its ancestors, outermost first

  /// "Unit[<id>] <class name> [line,column]"
  std::string toString() const;
};

/// Every named element of the parsed units under its full name, in first-registration order;
/// a later registration under a known key replaces the value and keeps the key's place.
///
/// It is kept small, for it has about one entry per 60 bytes of model text: an entry is six
/// 4-byte numbers (references into its unit's arena, and the key's hash) and a key is not
/// stored whole. Its part before the element's own name is interned once for all the elements
/// it prefixes, and the element's name is lowered again from its identifier's leaves when a
/// key is compared or given. The ancestors are a chain of links, one per composite that stands
/// above a named node, shared by all below it.
class IdentifierIndex {
  class Walker;

 public:
  /// Files the named nodes of one unit while it is parsed: `add` each package and property
  /// set as soon as it is read, while its nodes are still in the processor's cache (a walk
  /// over the whole tree afterwards would wait on memory at nearly every node), then `finish`
  /// with the specification. A filing that ends unfinished (the parse failed) takes its
  /// entries back. The unit must stay alive while it has entries.
  class Filing {
   public:
    Filing(IdentifierIndex& index, const AadlUnit* unit, common::parser::Arena& arena);
    Filing(const Filing&) = delete;
    Filing& operator=(const Filing&) = delete;
    ~Filing();
    void add(const Node& item);
    void finish(const Specification& specification);

   private:
    IdentifierIndex& index_;
    std::size_t first_;  ///< the unit's first entry
    std::unique_ptr<Walker> walker_;
  };

  /// The entry under `key`, if any.
  std::optional<UnitNode> find(std::string_view key) const;
  /// Removes every entry of the unit with this id.
  void removeUnit(std::string_view id);
  std::size_t size() const { return entries_.size(); }

  /// Calls `f(key, value)` in registration order; `key` is valid during the call only.
  template <class F>
  void forEach(F f) const {
    std::string key;
    for (const Entry& e : entries_) f(keyOf(e, key), valueOf(e));
  }

 private:
  struct Entry {
    std::uint32_t unit;        ///< into `units_`
    std::uint32_t node;        ///< the named node
    std::uint32_t prefix;      ///< the key's text in front of the node's own name (0: none)
    std::uint32_t prefixSize;
    std::uint32_t parents;     ///< the link of the node's parent (0 for the root)
    std::uint32_t hash;        ///< of the key
  };
  struct Unit {
    const AadlUnit* unit;
    const Node* anchor;  ///< an object of the unit's arena, to resolve the references from
  };

  std::string_view keyOf(const Entry& e, std::string& scratch) const;
  /// The part of the key after the prefix, made in `scratch` (not kept in the tree).
  std::string_view nameOf(const Entry& e, std::string& scratch) const;
  UnitNode valueOf(const Entry& e) const;
  std::string_view prefixOf(const Entry& e) const;
  const Node* nodeOf(const Entry& e) const;
  bool hasKey(const Entry& e, std::string_view key) const;
  /// Whether two entries of the same hash have the same key.
  bool sameKey(const Entry& a, const Entry& b) const;
  /// `sameKey` of two keys whose names are joined to their prefixes first.
  bool sameJoinedKey(const Entry& a, const Entry& b) const;
  /// Files the entries from `first` on, which a walk has just added in registration order: an
  /// entry whose key is already filed replaces the value of the earlier one (which keeps its
  /// place) and is dropped.
  void file(std::size_t first);
  /// Files the first `count` entries (which have distinct keys) in a table of `capacity`.
  void rebuildSlots(std::size_t capacity, std::size_t count);

  std::vector<Entry> entries_;
  std::vector<Unit> units_;
  /// Open addressing over the entries: entry number + 1, 0 for a free slot; the size is a
  /// power of two at least twice the number of entries.
  std::vector<std::uint32_t> slots_;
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

  OrderedMap<std::shared_ptr<const AadlParsedUnit>> parsedUnits_;
  IdentifierIndex identifierIndex_;
  /// The results whose nodes the index points into, kept alive with their entries.
  std::vector<std::shared_ptr<const AadlParsedUnit>> indexedUnits_;
};

}  // namespace aadl::parser
