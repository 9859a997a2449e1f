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

std::shared_ptr<const AadlParsedUnit> AadlParserContext::parsed(std::string_view id) const {
  const auto* found = parsedUnits_.find(id);
  return found ? *found : nullptr;
}

std::shared_ptr<const AadlParsedUnit> AadlParserContext::addUnit(const AadlUnit& unit) {
  if (auto stored = parsed(unit.id); stored && stored->unit->content == unit.content) return stored;
  removeUnit(unit);
  auto result = parseAadl(unit);
  parsedUnits_.put(unit.id, result);
  return result;
}

void AadlParserContext::removeUnit(const AadlUnit& unit) {
  parsedUnits_.erase(unit.id);
  identifierIndex_.eraseIf([&](const UnitNode& entry) { return entry.unit->id == unit.id; });
}

std::shared_ptr<const AadlParsedUnit> AadlParserContext::parseAadl(const AadlUnit& unit) {
  auto result = std::make_shared<AadlParsedUnit>();
  auto owned = std::make_shared<const AadlUnit>(unit);
  result->unit = owned;
  result->arena = std::make_unique<common::parser::Arena>();
  result->input = std::make_unique<utilities::parser::StringParserInput>(owned->content);
  result->lexer = utilities::parser::makeLexer<AadlLexer>(*result->input, *result->arena);
  try {
    const Specification* spec = parseSpecification(*result->lexer);
    registerIdentifiers(owned, *spec, *result->arena);
    result->specification = spec;
  } catch (const common::parser::ParsingException&) {
    // The error that ended the parse is already in the lexer's list.
  }
  return result;
}

void AadlParserContext::registerIdentifiers(const std::shared_ptr<const AadlUnit>& unit, const Specification& root,
                                            common::parser::Arena& arena) {
  // One depth-first walk keeps the ancestor list and the key prefix of the named ancestors as
  // stacks, so nothing is recomputed or copied per level.
  std::vector<const Node*> parents;
  std::string prefix;
  struct Walker {
    const std::shared_ptr<const AadlUnit>& unit;
    common::parser::Arena& arena;
    std::vector<const Node*>& parents;
    std::string& prefix;
    OrderedMap<UnitNode>& index;

    void visit(const Node& node) {
      std::size_t prefixLength = prefix.size();
      if (node.has(T_NAMED)) {
        std::string_view name = nameOf(node);
        std::string key = prefix;
        key.append(name);
        index.put(std::move(key), UnitNode{unit, &node, arena.copy(std::span<const Node* const>(parents))});
        std::string_view separator = separatorAfter(node);
        if (!separator.empty()) prefix.append(name).append(separator);
      }
      if (node.has(T_TREE)) {
        parents.push_back(&node);
        for (const Node* child : static_cast<const TreeNode&>(node).children) visit(*child);
        parents.pop_back();
      }
      prefix.resize(prefixLength);
    }
  };
  Walker{unit, arena, parents, prefix, identifierIndex_}.visit(root);
}

}  // namespace aadl::parser
