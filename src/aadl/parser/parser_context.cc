// Parsing units and indexing their named elements.
#include "aadl/parser/parser_context.h"

#include "aadl/parser/specification.h"
#include "common/parser/node.h"

namespace aadl::parser {

using common::parser::getFullName;
using common::parser::getName;
using common::parser::T_DECLARATION;
using common::parser::T_NAMED;
using common::parser::T_TREE;
using common::parser::TreeNode;

namespace {

/// What a named ancestor adds to the keys of the elements below it.
std::string_view separatorAfter(const Node& ancestor) {
  if (ancestor.kind == NodeKind::Package || ancestor.kind == NodeKind::PropertySet) return "::";
  if (ancestor.has(T_DECLARATION)) return ".";
  return {};
}

std::string_view nameOf(const Node& named) {
  const Node* id = getName(named);
  return id == nullptr ? std::string_view{} : getFullName(*id);
}

}  // namespace

std::string AadlParsedUnit::toString() const {
  return "AadlParsedUnit(unit=" + (unit ? unit->id : std::string("null")) +
         ", specification=" + (specification ? common::parser::toDebugString(*specification) : std::string("null")) +
         ", lexer=AadlLexer)";
}

std::string UnitNode::toString() const {
  return "Unit[" + (unit ? unit->id : std::string()) + "] " + std::string(common::parser::kindName(node->kind)) + " " +
         common::parser::getPosition(*node).toString();
}

std::string AadlParserContext::buildFullName(std::span<const Node* const> parents, std::string_view name) {
  std::string key;
  for (const Node* p : parents) {
    if (!p->has(T_NAMED)) continue;
    std::string_view separator = separatorAfter(*p);
    if (separator.empty()) continue;
    key.append(nameOf(*p)).append(separator);
  }
  key.append(name);
  return key;
}

void IdentifierIndex::put(std::string_view key, const UnitNode& value) {
  auto [slot, inserted] = slots_.try_emplace(key, entries_.size());
  if (inserted) {
    entries_.push_back({key, value, true});
    return;
  }
  // The key text now belongs to the new value's unit, which may outlive the old one.
  Entry& e = entries_[slot->second];
  slots_.erase(slot);
  e.key = key;
  e.value = value;
  slots_.emplace(key, &e - entries_.data());
}

const UnitNode* IdentifierIndex::find(std::string_view key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? nullptr : &entries_[it->second].value;
}

void IdentifierIndex::removeUnit(std::string_view id) {
  std::vector<Entry> kept;
  kept.reserve(entries_.size());
  slots_.clear();
  for (auto& e : entries_) {
    if (!e.alive || e.value.unit->id == id) continue;
    slots_.emplace(e.key, kept.size());
    kept.push_back(e);
  }
  entries_ = std::move(kept);
}

std::shared_ptr<const AadlParsedUnit> AadlParserContext::parsed(std::string_view id) const {
  const auto* found = parsedUnits_.find(id);
  return found ? *found : nullptr;
}

std::shared_ptr<const AadlParsedUnit> AadlParserContext::addUnit(AadlUnit unit) {
  if (auto stored = parsed(unit.id); stored && stored->unit->content == unit.content) return stored;
  removeUnit(unit);
  std::string id = unit.id;
  auto result = parseAadl(std::move(unit));
  parsedUnits_.put(std::move(id), result);
  return result;
}

void AadlParserContext::removeUnit(const AadlUnit& unit) {
  parsedUnits_.erase(unit.id);
  identifierIndex_.removeUnit(unit.id);
  std::erase_if(indexedUnits_, [&](const auto& r) { return r->unit->id == unit.id; });
}

std::shared_ptr<const AadlParsedUnit> AadlParserContext::parseAadl(AadlUnit unit) {
  auto result = std::make_shared<AadlParsedUnit>();
  auto owned = std::make_shared<const AadlUnit>(std::move(unit));
  result->unit = owned;
  result->arena = std::make_unique<common::parser::Arena>();
  result->input = std::make_unique<utilities::parser::StringParserInput>(owned->content);
  result->lexer = utilities::parser::makeLexer<AadlLexer>(*result->input, *result->arena);
  try {
    result->specification = parseSpecification(*result->lexer);
  } catch (const common::parser::ParsingException&) {
    // The error that ended the parse is already in the lexer's list.
    return result;
  }
  registerIdentifiers(*result);
  indexedUnits_.push_back(result);
  return result;
}

void AadlParserContext::registerIdentifiers(const AadlParsedUnit& result) {
  // One depth-first walk keeps the ancestor list and the key of the named ancestors as stacks,
  // so nothing is recomputed or copied per level; each key is interned once in the unit's arena.
  struct Walker {
    const AadlUnit* unit;
    common::parser::Arena& arena;
    IdentifierIndex& index;
    std::vector<const Node*> parents;
    std::string key;

    void visit(const Node& node) {
      std::size_t prefixLength = key.size();
      if (node.has(T_NAMED)) {
        std::string_view name = nameOf(node);
        key.append(name);
        index.put(arena.intern(key), UnitNode{unit, &node, arena.copy(std::span<const Node* const>(parents))});
        key.resize(prefixLength);
        std::string_view separator = separatorAfter(node);
        if (!separator.empty()) key.append(name).append(separator);
      }
      if (node.has(T_TREE) && static_cast<const TreeNode&>(node).namedBelow) {
        parents.push_back(&node);
        for (const Node* child : static_cast<const TreeNode&>(node).children) visit(*child);
        parents.pop_back();
      }
      key.resize(prefixLength);
    }
  };
  // About one named element per 60 bytes of text in typical models.
  identifierIndex_.reserve(result.unit->content.size() / 60);
  Walker{result.unit.get(), *result.arena, identifierIndex_, {}, {}}.visit(*result.specification);
}

}  // namespace aadl::parser
