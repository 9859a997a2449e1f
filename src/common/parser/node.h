// The lossless syntax-tree model shared by the AADL, Behavior Annex and Vesk grammars.
//
// A leaf holds one token exactly as written with the white space and comments in front of it;
// a composite holds its children in source order. Node behaviour (position, texts, value,
// equality, hash, diagnostic text) is a set of free functions written once over kinds, leaves
// and children: nodes have no virtual functions. Nodes live in the parse's arena, are never
// changed after they are built, and every text they give is a view into the parsed text or
// into the arena.
//
// The layout is compact, because a tree holds about one leaf per five bytes of model text:
// - a leaf is 12 bytes: where its previous space starts in the parsed text and the lengths of
//   that space and of its token (they are adjacent in the text); its position is worked out
//   from the text when asked for (see `SourceText`);
// - a composite is its kind, its child count and its own fields, followed in the same
//   allocation by its children as 4-byte arena references (`ArenaRef`);
// - a typed field (`Field<T>`) is the number of the child it names, a typed list (`List<T>`)
//   the place of its members among the children: both find their node from their own address.
// Node types therefore cannot be copied: they exist only where the arena put them.
#pragma once

#include <array>
#include <cassert>
#include <compare>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/parser/errors.h"
#include "utilities/arena.h"
#include "utilities/parser/position.h"
#include "utilities/parser/source_text.h"
#include "utilities/parser/text_units.h"

namespace common::parser {

using utilities::Arena;
using utilities::ArenaRef;
using utilities::parser::Position;

/// Interfaces a node kind implements, as bits.
enum NodeTrait : std::uint32_t {
  T_LEAF = 1u << 0,
  T_TREE = 1u << 1,
  T_NAMED = 1u << 2,
  T_SPECIFICATION_PART = 1u << 3,
  T_DECLARATION = 1u << 4,
  T_DECLARATION_PART = 1u << 5,
  T_IDENTIFIER = 1u << 6,
  T_REFERENCE = 1u << 7,
  T_TYPED = 1u << 8,
  T_PROPERTY_VALUE = 1u << 9,
  T_PROPERTY_TYPE_DESIGNATOR = 1u << 10,
  T_ANNEX_CONTENT = 1u << 11,
  T_ALIAS_OR_IMPORT = 1u << 12,
  T_FLOW = 1u << 13,
  T_MODE_OR_TRANSITION = 1u << 14,
  T_PROTOTYPE_PART = 1u << 15,
  T_BA_VALUE = 1u << 16,
  T_PROPERTY_TYPE = 1u << 17,
  // Bits 18 and above are free for the annex languages.
  T_EXTRA_1 = 1u << 18,
  T_EXTRA_2 = 1u << 19,
  T_EXTRA_3 = 1u << 20,
  T_EXTRA_4 = 1u << 21,
};

enum class NodeKind : std::uint16_t {
#define NODE(ns, type, kind, traits) kind,
#include "common/parser/nodes.def"
#undef NODE
};

inline constexpr std::uint32_t nodeTraitTable[] = {
#define NODE(ns, type, kind, traits) static_cast<std::uint32_t>(traits),
#include "common/parser/nodes.def"
#undef NODE
};

inline constexpr std::string_view nodeKindNames[] = {
#define NODE(ns, type, kind, traits) #type,
#include "common/parser/nodes.def"
#undef NODE
};

/// sizeof of each node type, by kind (defined with the dispatch over every kind); a
/// composite's children follow its own fields at this distance, rounded up to 4.
extern const std::uint16_t nodeSizeTable[];

constexpr std::uint32_t traitsOf(NodeKind k) { return nodeTraitTable[static_cast<std::size_t>(k)]; }
/// The simple class name of a kind ("Package", "IdentifierNode", ...).
constexpr std::string_view kindName(NodeKind k) { return nodeKindNames[static_cast<std::size_t>(k)]; }

struct Node {
  explicit constexpr Node(NodeKind k) : kind(k) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  NodeKind kind;

  constexpr bool has(std::uint32_t trait) const { return (traitsOf(kind) & trait) != 0; }
  constexpr bool isLeaf() const { return has(T_LEAF); }
};

/// A list of children handed around while nodes are made (not how nodes keep them).
using Children = std::span<const Node* const>;

// Leaves.

/// What a leaf is made of. `space` and `value` are normally adjacent stretches of the parsed
/// text (the arena's context), and `at` points where the token starts (needed when both are
/// empty). A leaf made of other texts (tests build such leaves by hand) keeps them, and its
/// position, in a side record of the arena: `position`, or where `at` stands in `positions`
/// when that is given.
struct LeafText {
  Position position;
  std::string_view space;
  std::string_view value;
  const char* at = nullptr;
  const utilities::parser::SourceText* positions = nullptr;
  /// The leaf keeps `position` even though its texts stand in the arena's text: for a leaf
  /// whose position is not where its token starts.
  bool ownPosition = false;
};

/// Where a leaf's texts stand, as the leaf keeps it: its space from byte `start` of the
/// arena's text, then its token; or, for a detached leaf, a reference to its side record.
struct LeafPlace {
  std::uint32_t start = 0;
  std::uint32_t spaceBytes = 0;
  std::uint32_t valueBytes = 0;
  bool detached = false;

  /// Whether the lengths do not fit the leaf's compact form (then the leaf keeps them in
  /// front of itself).
  bool isLong() const { return !detached && (spaceBytes >= kShort || valueBytes >= kShort); }
  static constexpr std::uint32_t kShort = 0xFFFF;
};

/// Common layout of every leaf.
struct LeafNode : Node {
  // The compact form (nearly every leaf) is read inline: readers ask leaves for their texts
  // all the time.
  /// The white space and comments in front of the token.
  std::string_view previousSpace() const {
    return form() == Compact ? inText(start_, lengths_ >> 16) : otherPreviousSpace();
  }
  /// The token as written.
  std::string_view value() const {
    return form() == Compact ? inText(start_ + (lengths_ >> 16), lengths_ & 0xFFFF) : otherValue();
  }
  /// Where the token starts.
  Position position() const;

 protected:
  /// `tag`: 14 bits that a leaf type may keep for itself (see `tag()`). A leaf in the long
  /// form is made where `makeLeaf` left room for its lengths.
  LeafNode(NodeKind k, const LeafPlace& place, std::uint16_t tag = 0) : Node(k), start_(place.start) {
    assert(tag < 0x4000);
    if (place.detached) {
      form_ = static_cast<std::uint16_t>(Away | tag << 2);
      lengths_ = 0;
    } else if (!place.isLong()) {
      form_ = static_cast<std::uint16_t>(Compact | tag << 2);
      lengths_ = place.spaceBytes << 16 | place.valueBytes;
    } else {
      form_ = static_cast<std::uint16_t>(Long | tag << 2);
      auto* lengths = reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(this) - kLongPrefix);
      lengths[0] = place.spaceBytes;
      lengths[1] = place.valueBytes;
      lengths_ = 0;
    }
  }
  std::uint16_t tag() const { return static_cast<std::uint16_t>(form_ >> 2); }

 private:
  struct Detached;
  template <class T, class... Extra>
  friend const T* makeLeaf(Arena& arena, const LeafText& text, Extra&&... extra);
  template <class T, class... Extra>
  friend const T* makeLeafAt(Arena& arena, const LeafPlace& place, Extra&&... extra);

  static constexpr std::size_t kLongPrefix = 2 * sizeof(std::uint32_t);
  /// Where the texts stand in the arena's text, or a detached record made for them.
  static LeafPlace place(Arena& arena, const LeafText& text);

  const utilities::parser::SourceText& source() const {
    return *static_cast<const utilities::parser::SourceText*>(Arena::contextOf(this));
  }
  std::string_view inText(std::size_t at, std::size_t size) const { return {source().text().data() + at, size}; }
  std::string_view otherPreviousSpace() const;
  std::string_view otherValue() const;
  const Detached& detached() const;

  enum Form : std::uint16_t { Compact, Long, Away };
  Form form() const { return static_cast<Form>(form_ & 3); }
  std::uint16_t form_;     ///< the Form, and the tag above it
  std::uint32_t start_;    ///< Compact, Long: byte offset of the previous space; Away: reference to the record
  std::uint32_t lengths_;  ///< Compact: space bytes << 16 | value bytes; Long: both stand in front of the leaf
};
static_assert(sizeof(LeafNode) == 12);

template <class D, NodeKind K>
struct Leaf : LeafNode {
  static constexpr NodeKind staticKind = K;

 protected:
  explicit Leaf(const LeafPlace& place, std::uint16_t tag = 0) : LeafNode(K, place, tag) {}
};

/// Makes a leaf of type T whose texts stand at `place` (`extra` goes to T's constructor after
/// the place): the lexers' way, which know where they read. Every token read ends here, so it
/// is made in place in the read rather than called.
template <class T, class... Extra>
[[gnu::always_inline]] inline const T* makeLeafAt(Arena& arena, const LeafPlace& place, Extra&&... extra) {
  static_assert(std::is_trivially_destructible_v<T>);
  std::size_t prefix = place.isLong() ? LeafNode::kLongPrefix : 0;
  char* p = static_cast<char*>(arena.allocate(prefix + sizeof(T), alignof(T) < 4 ? 4 : alignof(T))) + prefix;
  const T* leaf = ::new (p) T(place, std::forward<Extra>(extra)...);
  assert(static_cast<const void*>(static_cast<const Node*>(leaf)) == p);
  return leaf;
}

/// Makes a leaf of type T of these texts, wherever they are.
template <class T, class... Extra>
const T* makeLeaf(Arena& arena, const LeafText& text, Extra&&... extra) {
  return makeLeafAt<T>(arena, LeafNode::place(arena, text), std::forward<Extra>(extra)...);
}

/// The same, from a position and two texts (for leaves made by hand).
template <class T, class... Extra>
const T* makeLeaf(Arena& arena, Position position, std::string_view space, std::string_view value,
                  Extra&&... extra) {
  return makeLeaf<T>(arena, LeafText{position, space, value, value.data()}, std::forward<Extra>(extra)...);
}

// Composites.

struct TreeNode;

/// A random-access iterator over a container that is read by index, `container[i]`: the
/// children and the typed lists, which hold no array of pointers to point into.
template <class Container, class Value>
class IndexIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Value;
  IndexIterator() = default;
  IndexIterator(const Container* container, std::size_t i) : container_(container), i_(i) {}
  Value operator*() const { return (*container_)[i_]; }
  Value operator[](difference_type n) const { return (*container_)[i_ + static_cast<std::size_t>(n)]; }
  IndexIterator& operator++() { ++i_; return *this; }
  IndexIterator operator++(int) { IndexIterator t = *this; ++i_; return t; }
  IndexIterator& operator--() { --i_; return *this; }
  IndexIterator operator--(int) { IndexIterator t = *this; --i_; return t; }
  IndexIterator& operator+=(difference_type n) { i_ += static_cast<std::size_t>(n); return *this; }
  IndexIterator& operator-=(difference_type n) { i_ -= static_cast<std::size_t>(n); return *this; }
  friend IndexIterator operator+(IndexIterator a, difference_type n) { return a += n; }
  friend IndexIterator operator+(difference_type n, IndexIterator a) { return a += n; }
  friend IndexIterator operator-(IndexIterator a, difference_type n) { return a -= n; }
  friend difference_type operator-(const IndexIterator& a, const IndexIterator& b) {
    return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
  }
  friend bool operator==(const IndexIterator& a, const IndexIterator& b) { return a.i_ == b.i_; }
  friend auto operator<=>(const IndexIterator& a, const IndexIterator& b) { return a.i_ <=> b.i_; }

 private:
  const Container* container_ = nullptr;
  std::size_t i_ = 0;
};

/// The children of a composite, as its `children` member: stored after the composite's own
/// fields as 4-byte references. The member itself holds the count (and one flag of the node).
class ChildList {
 public:
  using Iterator = IndexIterator<ChildList, const Node*>;

  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Node* operator[](std::size_t i) const;
  const Node* front() const { return (*this)[0]; }
  const Node* back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
  /// The number of the first child at or after `from` that is `node`; `size()` when none is.
  std::size_t find(const Node* node, std::size_t from = 0) const;
  /// Whether child i is a named node or has one below, known without looking at the child.
  bool leadsToNamed(std::size_t i) const { return (references()[i] & kLeadsToNamed) != 0; }
  /// Calls `visit(child)` for each child that is a named node or has one below, in order, or
  /// `visit(child, reference)` with the child's arena reference (`Arena::refTo(child)`) when
  /// `visit` takes it. The walks over named nodes go through here: the count and the
  /// references are read once for the list, not again for each child, as the calls in between
  /// may write anywhere.
  template <class Visit>
  void forEachLeadingToNamed(Visit&& visit) const;

  /// The reference a composite keeps to `child`, marked when the child leads to named nodes.
  /// For a child of a final node type that is known from the type, and only a composite of an
  /// unnamed type is looked at: builders take each child this way where they are handed it,
  /// with its static type (a test of the kind at run time, in one place for every child of
  /// every node, was a branch the processor kept guessing wrong).
  template <class T>
  static std::uint32_t referenceTo(const T* child);
  /// Whether a reference made by `referenceTo` is marked.
  static bool marked(std::uint32_t reference) { return (reference & kLeadsToNamed) != 0; }

 private:
  friend struct TreeNode;
  template <class T, class... Args>
  friend T* makeTree(Arena& arena, Children children, Position emptyPosition, Args&&... args);
  template <class T, class... Args>
  friend T* makeTree(Arena& arena, std::span<const std::uint32_t> references, Position emptyPosition, Args&&... args);
  template <class T, class... Args>
  friend std::pair<T*, std::uint32_t*> makeTreeRoom(Arena& arena, std::size_t count, Position emptyPosition,
                                                    Args&&... args);
  /// The composite's word once its children are known.
  static std::uint16_t wordFor(std::size_t count, bool namedBelow) {
    return static_cast<std::uint16_t>((count >= kFarCount ? kFarCount : count) | (namedBelow ? kNamedBelow : 0));
  }

  /// Counts of 0x7FFF and more stand as a 4-byte number in front of the references.
  static constexpr std::uint16_t kFarCount = 0x7FFF;
  static constexpr std::uint16_t kNamedBelow = 0x8000;
  /// Marks the reference of a child that is named or has named nodes below, so that walks over
  /// named nodes skip the other children without touching them.
  static constexpr std::uint32_t kLeadsToNamed = Arena::kSpareBit;

  const TreeNode& owner() const;
  const std::uint32_t* references() const;

  std::uint16_t word_ = 0;  ///< the count (or kFarCount), and kNamedBelow
};

/// Common layout of every composite.
struct TreeNode : Node {
  explicit TreeNode(NodeKind k) : Node(k) {}
  ChildList children;

  /// False only when no named node stands below, so that walks over named nodes can skip it.
  bool namedBelow() const { return (children.word_ & ChildList::kNamedBelow) != 0; }
  /// Position answered by a composite without children (the read point when it was made).
  Position emptyPosition() const;

  /// Where the children's references start, seen from the node.
  std::size_t childrenOffset() const { return (nodeSizeTable[static_cast<std::size_t>(kind)] + 3u) & ~std::size_t{3}; }
};
static_assert(sizeof(TreeNode) == sizeof(Node) + sizeof(ChildList), "the children word follows the kind");

inline const TreeNode& ChildList::owner() const {
  return *reinterpret_cast<const TreeNode*>(reinterpret_cast<const char*>(this) - sizeof(Node));
}

template <class D, NodeKind K>
struct Tree : TreeNode {
  static constexpr NodeKind staticKind = K;
  Tree() : TreeNode(K) {}
};

/// Makes a composite of type T (`args` go to its constructor) with the given children; a
/// composite without children answers `emptyPosition`. The only ways composites are made:
/// from the children, or from their references made by `ChildList::referenceTo` (which
/// builders keep).
template <class T, class... Args>
T* makeTree(Arena& arena, Children children, Position emptyPosition, Args&&... args);
template <class T, class... Args>
T* makeTree(Arena& arena, std::span<const std::uint32_t> references, Position emptyPosition, Args&&... args);

/// A point of the parsed text (the arena's context) inside an arena object, kept as its byte
/// offset; it reads like the `Position` it stands for, which is worked out when asked for. A
/// point of no text (a node made by hand in an arena without one) reads as the first position.
class TextPoint {
 public:
  TextPoint() = default;
  TextPoint(const TextPoint&) = delete;
  TextPoint& operator=(const TextPoint&) = delete;
  /// `at` points into the parsed text.
  TextPoint& operator=(const char* at);
  Position get() const;
  operator Position() const { return get(); }
  friend bool operator==(const TextPoint& a, const Position& b) { return a.get() == b; }

 private:
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};
  std::uint32_t offset_ = kNone;
};

/// Common layout of the annex content nodes, which hold the space in front of the annex text
/// themselves.
struct AnnexContentLayout : TreeNode {
  explicit AnnexContentLayout(NodeKind k) : TreeNode(k) {}
  std::string_view previousSpace;
  TextPoint position;
  std::string_view value;  ///< the kept text, or the sub-tree's text for parsed content
};

template <class T>
constexpr bool isa(const Node* n) {
  return n != nullptr && n->kind == T::staticKind;
}
template <class T>
constexpr const T* dynCast(const Node* n) {
  return isa<T>(n) ? static_cast<const T*>(n) : nullptr;
}
constexpr bool hasTrait(const Node* n, std::uint32_t trait) { return n != nullptr && n->has(trait); }

// Typed fields and lists of composites.

/// A node as its own type and back. Every node type derives from `Node` alone, without virtual
/// functions, so the `Node` part starts where the node does (`makeTree` and `makeLeaf` check it
/// in debug builds); going through `void*` lets fields of types only declared at that point
/// work like the pointers they stand for.
template <class T>
const Node* asNode(const T* node) {
  return static_cast<const Node*>(static_cast<const void*>(node));
}
template <class T>
const T* asType(const Node* node) {
  return static_cast<const T*>(static_cast<const void*>(node));
}

/// What `Field` and `List` share: they find their node from their own address.
class NodeMember {
 protected:
  explicit NodeMember(const TreeNode* owner)
      : back_(static_cast<std::uint8_t>(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner))) {
    assert(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner) > 0 &&
           reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner) <= 0xFF);
  }
  NodeMember(const NodeMember&) = delete;
  NodeMember& operator=(const NodeMember&) = delete;
  const TreeNode& owner() const {
    return *reinterpret_cast<const TreeNode*>(reinterpret_cast<const char*>(this) - back_);
  }

 private:
  std::uint8_t back_;  ///< bytes from the start of the node to this member
};

/// One child of the node, or none: `Field<T> name{this};` in a node type. It reads like a
/// `const T*`. Kept as the child's number; a node that is not a child of the owner, or a
/// child beyond the 253rd, is filed in the arena's side table.
class FieldBase : public NodeMember {
 public:
  const Node* node() const {
    if (index_ < kFar) return owner().children[index_];
    return index_ == kNone ? nullptr : static_cast<const Node*>(Arena::recall(this));
  }

 protected:
  using NodeMember::NodeMember;
  void set(const Node* node) {
    if (node == nullptr)
      index_ = kNone;
    else
      find(node);
  }
  /// `node` is child number `index` of the node (a builder's slot knows where it put it).
  void set(const Node* node, std::size_t index) {
    if (node != nullptr && index < kFar)
      index_ = static_cast<std::uint8_t>(index);
    else
      set(node);
  }

 private:
  /// Keeps `node` by its place among the children, or in the side table.
  void find(const Node* node);
  static constexpr std::uint8_t kFar = 0xFE;
  static constexpr std::uint8_t kNone = 0xFF;
  std::uint8_t index_ = kNone;
};

template <class T>
class Field : public FieldBase {
 public:
  explicit Field(const TreeNode* owner) : FieldBase(owner) {}
  Field& operator=(const T* node) {
    set(asNode(node));
    return *this;
  }
  /// From a builder's slot, which knows the node's place among the children.
  template <class Slot>
    requires requires(const Slot& s) { s.childIndex(); }
  Field& operator=(const Slot& slot) {
    set(asNode(slot.get()), slot.childIndex());
    return *this;
  }
  const T* get() const { return asType<T>(node()); }
  operator const T*() const { return get(); }
  /// `static_cast<const Derived*>(field)`, as for a pointer.
  template <class U>
    requires std::is_base_of_v<T, U>
  explicit operator const U*() const {
    return asType<U>(node());
  }
  const T* operator->() const { return get(); }
  const T& operator*() const { return *get(); }
};

/// Children of the node in their order: `List<T> items{this};` in a node type. Kept as the
/// first child, the step between members and the count when the members stand at a regular
/// step among the first 255 children (nearly always), or as a count of absent members;
/// otherwise the members are filed in the arena's side table. A member may be absent.
class ListBase : public NodeMember {
 public:
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Node* node(std::size_t i) const;

 protected:
  using NodeMember::NodeMember;
  void set(std::span<const Node* const> members);
  /// The members are the children at these places.
  void set(std::span<const Node* const> members, std::span<const std::uint32_t> places) {
    // No member or one among the first children, as most lists hold: kept inline.
    if (places.size() <= 1 && (places.empty() || places[0] < kFar)) {
      first_ = places.empty() ? 0 : static_cast<std::uint8_t>(places[0]);
      step_ = 0;
      count_ = static_cast<std::uint8_t>(places.size());
      return;
    }
    setAt(members, places);
  }
  void setAt(std::span<const Node* const> members, std::span<const std::uint32_t> places);

 private:
  static constexpr std::uint8_t kFar = 0xFF;     ///< in `count_`
  static constexpr std::uint8_t kAbsent = 0xFF;  ///< in `first_`: every member is absent
  const std::uint32_t* far() const;
  std::uint8_t first_ = 0;
  std::uint8_t step_ = 0;
  std::uint8_t count_ = 0;  ///< kFar: filed in the side table
};

template <class T>
class List : public ListBase {
 public:
  using Iterator = IndexIterator<List, const T*>;

  explicit List(const TreeNode* owner) : ListBase(owner) {}
  /// Builders hand over the members (children of the node, in their order).
  template <class U>
  List& operator=(std::span<const U* const> members) {
    static_assert(std::is_convertible_v<const U*, const T*>);
    set(nodes(members));
    return *this;
  }
  /// From a builder's list, which knows its members' places among the children.
  template <class Collector>
    requires requires(const Collector& c) { c.childIndices(); }
  List& operator=(const Collector& collector) {
    assign(collector.items(), collector.childIndices());
    return *this;
  }
  /// The members, with their places among the children (so that they need not be looked for).
  template <class U>
  void assign(std::span<const U* const> members, std::span<const std::uint32_t> places) {
    static_assert(std::is_convertible_v<const U*, const T*>);
    set(nodes(members), places);
  }
  const T* operator[](std::size_t i) const { return asType<T>(node(i)); }
  // Pointers to nodes and to their `Node` parts are the same addresses (see `asNode`).
  template <class U>
  static std::span<const Node* const> nodes(std::span<const U* const> members) {
    return {reinterpret_cast<const Node* const*>(members.data()), members.size()};
  }
  const T* front() const { return (*this)[0]; }
  const T* back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
};

/// A text kept in 8 bytes inside an arena object: a stretch of the parsed text, or a copy in
/// the arena (any other text assigned is copied there).
class TextRef {
 public:
  TextRef() = default;
  TextRef(const TextRef&) = delete;
  TextRef& operator=(const TextRef&) = delete;
  TextRef& operator=(std::string_view text);
  /// Keeps the pieces joined and lower-cased (ASCII letters only): the one piece itself when it
  /// is a stretch of the parsed text already in lower case, else a copy made in the arena.
  void assignLowered(std::span<const std::string_view> pieces);

  std::string_view get() const;
  operator std::string_view() const { return get(); }
  std::size_t size() const { return size_ & ~kInSource; }
  bool empty() const { return size() == 0; }
  friend bool operator==(const TextRef& a, std::string_view b) { return a.get() == b; }

 private:
  static constexpr std::uint32_t kInSource = 0x80000000u;
  std::uint32_t where_ = 0;  ///< byte offset in the parsed text, or an arena reference
  std::uint32_t size_ = 0;   ///< bytes, with kInSource
};

/// A text of the node `owner` worked out by `make(TextRef&)` when first asked for, then kept
/// in the arena and filed in its side table under the node. The lower-cased full names of
/// references are such texts: a parse needs few of them, so their nodes keep no room for them
/// (working each out as its node was built took a tenth of the parse). This is the one part
/// of a tree that changes after the tree is built, on the thread that reads it.
template <class Make>
std::string_view keptText(const Node& owner, Make&& make) {
  if (const void* kept = Arena::recall(&owner)) return *static_cast<const TextRef*>(kept);
  auto* text = ::new (Arena::allocateBeside(&owner, sizeof(TextRef), alignof(TextRef))) TextRef();
  make(*text);
  Arena::remember(&owner, text);
  return *text;
}

// Leaves of every grammar.

/// An identifier as written (case kept).
struct IdentifierNode final : Leaf<IdentifierNode, NodeKind::IdentifierNode> {
  explicit IdentifierNode(const LeafPlace& place) : Leaf(place) {}
  auto fields() const { return std::make_tuple(position(), previousSpace(), value()); }
  static constexpr std::array<std::string_view, 3> fieldNames{"position", "previousSpace", "value"};
};

/// Punctuation, an operator or another token as written.
struct TokenNode final : Leaf<TokenNode, NodeKind::TokenNode> {
  explicit TokenNode(const LeafPlace& place) : Leaf(place) {}
  auto fields() const { return std::make_tuple(position(), previousSpace(), value()); }
  static constexpr std::array<std::string_view, 3> fieldNames{"position", "previousSpace", "value"};
};

/// A string literal as the literal readers make it.
struct StringNode final : Leaf<StringNode, NodeKind::StringNode> {
  explicit StringNode(const LeafPlace& place) : Leaf(place) {}
  auto fields() const { return std::make_tuple(position(), previousSpace(), value()); }
  static constexpr std::array<std::string_view, 3> fieldNames{"position", "previousSpace", "value"};
};

/// The white space and comments after the last token of a text; its value is always "".
struct SpaceAndCommentNode final : Leaf<SpaceAndCommentNode, NodeKind::SpaceAndCommentNode> {
  explicit SpaceAndCommentNode(const LeafPlace& place) : Leaf(place) {}
  auto fields() const { return std::make_tuple(position(), previousSpace()); }
  static constexpr std::array<std::string_view, 2> fieldNames{"position", "previousSpace"};
};

/// Stands where a ";" is missing; its value is the text the recovery skipped, if any.
struct ErrorNode final : Leaf<ErrorNode, NodeKind::ErrorNode> {
  ErrorNode(const LeafPlace& place, std::string_view msg, ErrorType type) : Leaf(place), message(msg), errorType(type) {}
  std::string_view message;  ///< in the arena
  ErrorType errorType;
  auto fields() const { return std::make_tuple(position(), previousSpace(), value(), message, errorType); }
  static constexpr std::array<std::string_view, 5> fieldNames{"position", "previousSpace", "value", "message",
                                                              "errorType"};
};

// Behaviour written once for every node.

/// Position of the node's first character (of its first leaf for a composite).
Position getPosition(const Node& n);
/// White space and comments directly in front of the node ("" for composites, whose space is
/// held by their first leaf, except annex contents).
std::string_view getPreviousSpace(const Node& n);
/// Appends the exact source text of the node, with or without the space in front of it.
void textTo(const Node& n, std::string& out, bool withPreviousSpace = true);
/// The exact source text including the space in front of the node.
std::string getText(const Node& n);
/// The text without the space in front of the node (for composites: without the space in
/// front of each direct child).
std::string getValue(const Node& n);
/// The tokens with every run of space and comments reduced to one blank.
std::string shortenText(const Node& n, bool trim = true);
/// The children of a composite; empty for a leaf.
const ChildList& getChildren(const Node& n);

/// Value equality over the fields of the node's type, children first.
bool nodeEquals(const Node& a, const Node& b);
/// Hash over the same fields.
std::size_t nodeHash(const Node& n);
/// Diagnostic text: the type name, then the fields as name=value pairs in parentheses.
std::string toDebugString(const Node& n);

/// The defining name of a named node (its `Identifier`); nullptr for other nodes.
const Node* getName(const Node& n);
/// The lower-cased full name of an identifier or reference node; "" for other nodes.
std::string_view getFullName(const Node& n);

inline bool isNamed(const Node* n) { return hasTrait(n, T_NAMED); }

/// Depth-first walk in source order, visiting a node before its children: calls
/// `block(parents, node)` for every named node, where `parents` lists every composite from
/// the start node down to the node's parent. The list is one stack shared by the whole walk:
/// copy it if it must outlive the call.
template <class Block>
void walkNamedWithContext(const Node& node, std::vector<const Node*>& parents, Block&& block) {
  if (node.has(T_NAMED)) block(std::span<const Node* const>(parents), node);
  if (node.has(T_TREE) && static_cast<const TreeNode&>(node).namedBelow()) {
    parents.push_back(&node);
    static_cast<const TreeNode&>(node).children.forEachLeadingToNamed(
        [&](const Node& child) { walkNamedWithContext(child, parents, block); });
    parents.pop_back();
  }
}

// Inline parts of the composites.

inline std::size_t ChildList::size() const {
  if ((word_ & kFarCount) != kFarCount) return word_ & kFarCount;
  return *reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(&owner()) + owner().childrenOffset());
}

inline const std::uint32_t* ChildList::references() const {
  const char* at = reinterpret_cast<const char*>(&owner()) + owner().childrenOffset();
  if ((word_ & kFarCount) == kFarCount) at += sizeof(std::uint32_t);
  return reinterpret_cast<const std::uint32_t*>(at);
}

inline const Node* ChildList::operator[](std::size_t i) const {
  return static_cast<const Node*>(Arena::resolve(&owner(), references()[i] & ~kLeadsToNamed));
}

template <class Visit>
void ChildList::forEachLeadingToNamed(Visit&& visit) const {
  const TreeNode* from = &owner();
  const std::uint32_t* refs = references();
  const std::size_t count = size();
  for (std::size_t i = 0; i < count; ++i) {
    if ((refs[i] & kLeadsToNamed) == 0) continue;
    const std::uint32_t reference = refs[i] & ~kLeadsToNamed;
    const Node& child = *static_cast<const Node*>(Arena::resolve(from, reference));
    if constexpr (std::is_invocable_v<Visit, const Node&, std::uint32_t>)
      visit(child, reference);
    else
      visit(child);
  }
}

inline std::size_t ChildList::find(const Node* node, std::size_t from) const {
  const std::uint32_t wanted = Arena::refTo(node);
  const std::uint32_t* refs = references();
  const std::size_t count = size();
  while (from < count && (refs[from] & ~kLeadsToNamed) != wanted) ++from;
  return from;
}

template <class T>
std::uint32_t ChildList::referenceTo(const T* child) {
  static_assert(std::is_base_of_v<Node, T>);
  const std::uint32_t reference = Arena::refTo(child);
  if constexpr (std::is_final_v<T> && requires { T::staticKind; }) {
    constexpr std::uint32_t traits = traitsOf(T::staticKind);
    if constexpr ((traits & T_NAMED) != 0) {
      return reference | kLeadsToNamed;
    } else if constexpr ((traits & T_TREE) == 0) {
      return reference;
    } else {
      static_assert(std::uint32_t{kNamedBelow} << 16 == kLeadsToNamed);
      const std::uint16_t word = static_cast<const TreeNode*>(asNode(child))->children.word_;
      return reference | static_cast<std::uint32_t>(word & kNamedBelow) << 16;
    }
  } else {
    const Node* node = child;
    const bool leads =
        node->has(T_NAMED) || (node->has(T_TREE) && static_cast<const TreeNode*>(node)->namedBelow());
    return reference | (leads ? kLeadsToNamed : 0);
  }
}

/// Room for a composite of type T with `count` children, made with `args`: the node, and
/// where the references of its children go (the caller writes them and the node's word).
template <class T, class... Args>
std::pair<T*, std::uint32_t*> makeTreeRoom(Arena& arena, std::size_t count, Position emptyPosition, Args&&... args) {
  static_assert(std::is_trivially_destructible_v<T>);
  static_assert(std::is_base_of_v<TreeNode, T>);
  const std::size_t fields = (sizeof(T) + 3u) & ~std::size_t{3};
  const bool far = count >= ChildList::kFarCount;
  const std::size_t tail = count == 0 ? sizeof(Position) : (far ? 4 : 0) + 4 * count;
  char* p = static_cast<char*>(arena.allocate(fields + tail, alignof(T) < 4 ? 4 : alignof(T)));
  T* node = ::new (p) T(std::forward<Args>(args)...);
  assert(static_cast<const void*>(static_cast<const Node*>(node)) == p);
  char* tailAt = p + fields;
  if (count == 0) {
    ::new (tailAt) Position(emptyPosition);
    return {node, nullptr};
  }
  if (far) {
    *reinterpret_cast<std::uint32_t*>(tailAt) = static_cast<std::uint32_t>(count);
    tailAt += 4;
  }
  return {node, reinterpret_cast<std::uint32_t*>(tailAt)};
}

template <class T, class... Args>
T* makeTree(Arena& arena, Children children, Position emptyPosition, Args&&... args) {
  auto [node, references] = makeTreeRoom<T>(arena, children.size(), emptyPosition, std::forward<Args>(args)...);
  bool named = false;
  for (std::size_t i = 0; i < children.size(); ++i) {
    references[i] = ChildList::referenceTo(children[i]);
    named = named || ChildList::marked(references[i]);
  }
  node->children.word_ = ChildList::wordFor(children.size(), named);
  return node;
}

template <class T, class... Args>
T* makeTree(Arena& arena, std::span<const std::uint32_t> references, Position emptyPosition, Args&&... args) {
  auto [node, to] = makeTreeRoom<T>(arena, references.size(), emptyPosition, std::forward<Args>(args)...);
  std::uint32_t marks = 0;
  for (std::size_t i = 0; i < references.size(); ++i) {
    to[i] = references[i];
    marks |= references[i];
  }
  node->children.word_ = ChildList::wordFor(references.size(), ChildList::marked(marks));
  return node;
}

}  // namespace common::parser
