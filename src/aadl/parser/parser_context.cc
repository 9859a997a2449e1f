// Parsing units and indexing their named elements.
#include "aadl/parser/parser_context.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>

#include "aadl/parser/classifier_nodes.h"
#include "aadl/parser/specification.h"
#include "common/parser/node.h"
#include "utilities/parser/text_units.h"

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

/// Appends the lower-cased full name of `identifier`, a defining name, to `key`, without
/// keeping it in the tree.
void appendLoweredName(const Node& identifier, std::string& key) {
  std::size_t at = key.size();
  appendUnloweredName(identifier, key);
  for (auto c = key.begin() + static_cast<std::ptrdiff_t>(at); c != key.end(); ++c) *c = utilities::parser::asciiLower(*c);
}

/// Appends `nameOf(named)` to `key`, without keeping the full name in the tree.
void appendName(const Node& named, std::string& key) {
  if (const Node* id = getName(named)) appendLoweredName(*id, key);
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
  IdentifierIndex::Filing filing(identifierIndex_, owned.get(), *result->arena);
  try {
    result->specification = parseSpecification(*result->lexer, [&](const Node& item) { filing.add(item); });
  } catch (const common::parser::ParsingException&) {
    // The error that ended the parse is already in the lexer's list.
    return result;
  }
  filing.finish(*result->specification);
  indexedUnits_.push_back(result);
  return result;
}

namespace {

/// One ancestor in an arena: the node and the link of its own parent (0 for the root).
struct AncestorLink {
  std::uint32_t up;
  std::uint32_t node;
};

/// The hash of a key, blind to case. A key is taken as its words and separators (the
/// characters '.' and ':', which no word holds): a word goes in eight bytes at a time, a
/// separator alone. The part of a key in front of a name ends with a separator, so the walk
/// carries the hash on from that part instead of hashing the whole key again for each entry,
/// and a key cut into prefix and name anywhere between its words hashes alike.
class KeyHash {
 public:
  /// Adds any text: its words and separators.
  KeyHash& add(std::string_view text) {
    std::size_t word = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '.' && text[i] != ':') continue;
      addWord(text.substr(word, i - word));
      mix(static_cast<unsigned char>(text[i]));
      word = i + 1;
    }
    return addWord(text.substr(word));
  }
  /// Adds a text of separators only.
  KeyHash& addSeparators(std::string_view separators) {
    for (char c : separators) mix(static_cast<unsigned char>(c));
    return *this;
  }
  /// Adds a text that holds no separator. Its bytes are read in loads of up to eight (the
  /// last two overlap unless the length is a multiple of eight) rather than one at a time,
  /// with the length to tell apart the words that give the same loads.
  KeyHash& addWord(std::string_view word) {
    const char* s = word.data();
    const std::size_t n = word.size();
    state_ ^= n;
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) mix(load<std::uint64_t>(s + i));
      mix(load<std::uint64_t>(s + n - 8));
    } else if (n >= 4) {
      mix(load<std::uint32_t>(s) | std::uint64_t{load<std::uint32_t>(s + n - 4)} << 32);
    } else if (n != 0) {
      mix(byte(s[0]) | byte(s[n / 2]) << 8 | byte(s[n - 1]) << 16);
    }
    return *this;
  }
  /// The high half of a product, whose bits all depend on the whole state.
  std::uint32_t value() const { return static_cast<std::uint32_t>((state_ * 0xD6E8FEB86659FD93ull) >> 32); }

 private:
  template <class T>
  static T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  static std::uint64_t byte(char c) { return static_cast<unsigned char>(c); }
  /// Every byte's 0x20 bit is set first, which makes ASCII capitals their small letters (and
  /// a few pairs of other bytes alike, as a hash may).
  void mix(std::uint64_t v) {
    state_ = (state_ ^ (v | 0x2020202020202020ull)) * 0x9E3779B97F4A7C15ull;
    state_ ^= state_ >> 29;
  }

  std::uint64_t state_ = 0xCBF29CE484222325ull;
};

std::uint32_t hashOf(std::string_view key) { return KeyHash().add(key).value(); }

/// Adds the full name of `identifier`, a defining name, as `appendName` gives it, from the
/// words where they stand.
void addName(KeyHash& hash, const Node& identifier) {
  if (const auto* e = common::parser::dynCast<ElementIdentifier>(&identifier)) {
    // Nearly every named node is a member of one word.
    hash.addWord(e->name->value());
  } else if (const auto* c = common::parser::dynCast<ComponentIdentifier>(&identifier)) {
    hash.addWord(c->name->value());
    if (c->specifier != nullptr) hash.addSeparators(".").addWord(c->specifier->value());
  } else if (const auto* p = common::parser::dynCast<PackageIdentifier>(&identifier)) {
    for (const IdentifierNode* word : p->nameSpace) hash.addWord(word->value()).addSeparators("::");
    hash.addWord(p->name->value());
  } else {
    hash.add(getFullName(identifier));
  }
}

}  // namespace

/// One depth-first walk over a unit's tree, one top-level item at a time. The key of the
/// named ancestors is a stack of parts; the interned key prefix of a part and the link of an
/// ancestor are made where the walk enters the node, once for all the named nodes below that
/// share them (the members of one section, say). Only nodes with named nodes below are
/// entered, so each is made only where some entry will use it. The root, the `Specification`
/// node, is made last: its link is filled in by `finish`.
class IdentifierIndex::Walker {
 public:
  Walker(IdentifierIndex& index, std::uint32_t unit, common::parser::Arena& arena)
      : index_(index), unit_(unit), arena_(arena), rootLink_(arena.make<AncestorLink>(AncestorLink{0, 0})) {}

  /// Files `item`, a top-level item of the `Specification` node, and the named nodes below it.
  void visitItem(const Node& item) {
    visit(item, common::parser::Arena::refTo(&item), common::parser::Arena::refTo(rootLink_));
  }

  /// The root is known: the link made for it points to it.
  void finish(const Node& root) { rootLink_->node = common::parser::Arena::refTo(&root); }

 private:
  /// A part of the key, ended by a named ancestor's separator.
  struct Level {
    std::size_t keyLength;
    std::uint32_t prefix;  ///< the interned key up to here (0 for the empty key)
    KeyHash hash;          ///< of the key up to here
  };

  /// `reference`: the node's own (`Arena::refTo`), which its parent keeps; `parent`: the link
  /// of the node's parent.
  void visit(const Node& node, std::uint32_t reference, std::uint32_t parent) {
    const bool namedBelow = node.has(T_TREE) && static_cast<const TreeNode&>(node).namedBelow();
    bool newLevel = false;
    if (node.has(T_NAMED)) {
      const std::size_t prefixLength = levels_.back().keyLength;
      const std::string_view separator = separatorAfter(node);
      newLevel = !separator.empty() && namedBelow;
      KeyHash hash = levels_.back().hash;
      const Node* name = getName(node);
      if (name != nullptr) addName(hash, *name);
      index_.entries_.push_back({unit_, reference, levels_.back().prefix,
                                 static_cast<std::uint32_t>(prefixLength), parent, hash.value()});
      if (newLevel) {
        // The key is joined whole only where it is the prefix of the named nodes below.
        if (name != nullptr) appendLoweredName(*name, key_);
        key_.append(separator);
        levels_.push_back(
            {key_.size(), common::parser::Arena::refTo(arena_.intern(key_).data()), hash.addSeparators(separator)});
      }
    }
    if (namedBelow) {
      const auto* ancestor = arena_.make<AncestorLink>(AncestorLink{parent, reference});
      const std::uint32_t link = common::parser::Arena::refTo(ancestor);
      static_cast<const TreeNode&>(node).children.forEachLeadingToNamed(
          [this, link](const Node& child, std::uint32_t childReference) { visit(child, childReference, link); });
    }
    if (newLevel) {
      levels_.pop_back();
      key_.resize(levels_.back().keyLength);
    }
  }

  IdentifierIndex& index_;
  std::uint32_t unit_;
  common::parser::Arena& arena_;
  std::string key_;
  std::vector<Level> levels_{{0, 0, {}}};
  AncestorLink* rootLink_;
};

IdentifierIndex::Filing::Filing(IdentifierIndex& index, const AadlUnit* unit, common::parser::Arena& arena)
    : index_(index), first_(index.entries_.size()) {
  // Models have about one named element per 50 to 150 bytes. Room for one per 32 bytes is
  // taken at once: the pages of the room left unused are never touched, whereas growing by
  // doubling would copy the entries and fault in the pages of every larger copy.
  const std::size_t room = first_ + unit->content.size() / 32;
  if (room > index_.entries_.capacity()) index_.entries_.reserve(std::max(room, 2 * index_.entries_.capacity()));
  index_.units_.push_back({unit, nullptr});
  walker_ = std::make_unique<Walker>(index_, static_cast<std::uint32_t>(index_.units_.size() - 1), arena);
}

IdentifierIndex::Filing::~Filing() {
  if (walker_ == nullptr) return;
  index_.entries_.resize(first_);
  index_.units_.back().unit = nullptr;  // the place stays: later units keep their numbers
}

void IdentifierIndex::Filing::add(const Node& item) {
  // Nothing of the unit is looked up before it is finished; until then any node of its arena
  // resolves its references.
  if (index_.units_.back().anchor == nullptr) index_.units_.back().anchor = &item;
  walker_->visitItem(item);
}

void IdentifierIndex::Filing::finish(const Specification& specification) {
  walker_->finish(specification);
  walker_.reset();
  index_.units_.back().anchor = &specification;
  index_.file(first_);
}

const Node* IdentifierIndex::nodeOf(const Entry& e) const {
  return static_cast<const Node*>(common::parser::Arena::resolve(units_[e.unit].anchor, e.node));
}

std::string_view IdentifierIndex::prefixOf(const Entry& e) const {
  if (e.prefixSize == 0) return {};
  return {static_cast<const char*>(common::parser::Arena::resolve(units_[e.unit].anchor, e.prefix)), e.prefixSize};
}

std::string_view IdentifierIndex::keyOf(const Entry& e, std::string& scratch) const {
  scratch.assign(prefixOf(e));
  appendName(*nodeOf(e), scratch);
  return scratch;
}

UnitNode IdentifierIndex::valueOf(const Entry& e) const {
  const Unit& u = units_[e.unit];
  UnitNode value{u.unit, nodeOf(e), {}};
  for (std::uint32_t link = e.parents; link != 0;) {
    const auto* a = static_cast<const AncestorLink*>(common::parser::Arena::resolve(u.anchor, link));
    value.parents.push_back(static_cast<const Node*>(common::parser::Arena::resolve(u.anchor, a->node)));
    link = a->up;
  }
  std::reverse(value.parents.begin(), value.parents.end());
  return value;
}

namespace {

/// Whether `a1` followed by `a2` is the same text as `b1` followed by `b2`.
bool sameJoined(std::string_view a1, std::string_view a2, std::string_view b1, std::string_view b2) {
  if (a1.size() + a2.size() != b1.size() + b2.size()) return false;
  if (a1.size() > b1.size()) return sameJoined(b1, b2, a1, a2);
  // b1 is a1 and a part of a2; the rest of a2 is b2.
  std::string_view common = b1.substr(a1.size());
  return b1.starts_with(a1) && a2.starts_with(common) && a2.substr(common.size()) == b2;
}

}  // namespace

std::string_view IdentifierIndex::nameOf(const Entry& e, std::string& scratch) const {
  scratch.clear();
  appendName(*nodeOf(e), scratch);
  return scratch;
}

bool IdentifierIndex::hasKey(const Entry& e, std::string_view key) const {
  std::string name;
  return sameJoined(prefixOf(e), nameOf(e, name), key, {});
}

bool IdentifierIndex::sameKey(const Entry& a, const Entry& b) const {
  // Keys that meet are nearly always one element filed twice (a package given again), cut
  // alike into prefix and name: the names are then compared word by word in place.
  if (a.prefixSize == b.prefixSize) {
    const Node* nameA = getName(*nodeOf(a));
    const Node* nameB = getName(*nodeOf(b));
    if (nameA != nullptr && nameB != nullptr && nameA->kind == nameB->kind)
      return prefixOf(a) == prefixOf(b) && sameDefiningName(*nameA, *nameB);
  }
  return sameJoinedKey(a, b);
}

bool IdentifierIndex::sameJoinedKey(const Entry& a, const Entry& b) const {
  // One key may be cut into prefix and name at different places: the feature "i" of "p::t"
  // and the implementation "t.i" of "p" are both "p::t.i".
  std::string nameA, nameB;
  return sameJoined(prefixOf(a), nameOf(a, nameA), prefixOf(b), nameOf(b, nameB));
}

void IdentifierIndex::file(std::size_t first) {
  // The table is sized from the count of entries before it is filled: twice as many slots.
  std::size_t needed = 2 * entries_.size();
  if (needed > slots_.size()) {
    std::size_t capacity = 16;
    while (capacity < needed) capacity *= 2;
    rebuildSlots(capacity, first);  // the entries filed before; the new ones follow
  }
  std::size_t mask = slots_.size() - 1;
  std::size_t kept = first;
  // A large model's table and entries stand far beyond the caches, and each entry meets them
  // at random: the slot an entry will ask for first is fetched some entries ahead, and the
  // entry in it (when there is one) half as far ahead, so that both are at hand when the
  // loop gets there.
  constexpr std::size_t kAhead = 16;
  for (std::size_t n = first; n < entries_.size(); ++n) {
    if (n + kAhead < entries_.size()) __builtin_prefetch(&slots_[entries_[n + kAhead].hash & mask]);
    if (n + kAhead / 2 < entries_.size()) {
      // Fetched whether the slot is taken or not (then the first entry, for nothing), as a
      // branch on it is guessed wrong as often as not.
      const std::uint32_t slot = slots_[entries_[n + kAhead / 2].hash & mask];
      __builtin_prefetch(entries_.data() + (slot - static_cast<std::uint32_t>(slot != 0)));
    }
    const Entry e = entries_[n];
    std::size_t i = e.hash & mask;
    // The hashes are compared here, so that only keys that may be the same are compared.
    while (slots_[i] != 0 && (entries_[slots_[i] - 1].hash != e.hash || !sameKey(entries_[slots_[i] - 1], e)))
      i = (i + 1) & mask;
    if (slots_[i] != 0) {
      entries_[slots_[i] - 1] = e;  // a later registration: the value changes, the place stays
    } else {
      entries_[kept] = e;
      slots_[i] = static_cast<std::uint32_t>(++kept);
    }
  }
  entries_.resize(kept);
}

std::optional<UnitNode> IdentifierIndex::find(std::string_view key) const {
  if (slots_.empty()) return std::nullopt;
  std::size_t mask = slots_.size() - 1;
  std::uint32_t hash = hashOf(key);
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    std::uint32_t slot = slots_[i];
    if (slot == 0) return std::nullopt;
    const Entry& e = entries_[slot - 1];
    if (e.hash == hash && hasKey(e, key)) return valueOf(e);
  }
}

void IdentifierIndex::rebuildSlots(std::size_t capacity, std::size_t count) {
  slots_.assign(capacity, 0);
  std::size_t mask = capacity - 1;
  for (std::size_t n = 0; n < count; ++n) {
    std::size_t i = entries_[n].hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = static_cast<std::uint32_t>(n + 1);
  }
}

void IdentifierIndex::removeUnit(std::string_view id) {
  for (Unit& u : units_)
    if (u.unit != nullptr && u.unit->id == id) u.unit = nullptr;
  std::erase_if(entries_, [&](const Entry& e) { return units_[e.unit].unit == nullptr; });
  if (!slots_.empty()) rebuildSlots(slots_.size(), entries_.size());
}


}  // namespace aadl::parser
