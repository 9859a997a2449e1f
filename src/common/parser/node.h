// The lossless syntax-tree model shared by the AADL, Behavior Annex and Vesk grammars.
//
// A leaf holds one token exactly as written with the white space and comments in front of it;
// a composite holds its children in source order. Node behaviour (position, texts, value,
// equality, hash, diagnostic text) is a set of free functions written once over kinds, leaves
// and children: nodes have no virtual functions. Nodes live in the parse's arena, are never
// changed after they are built, and every text they hold is a view into the parsed text or
// into the arena.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/parser/errors.h"
#include "utilities/arena.h"
#include "utilities/parser/position.h"

namespace common::parser {

using utilities::Arena;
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

constexpr std::uint32_t traitsOf(NodeKind k) { return nodeTraitTable[static_cast<std::size_t>(k)]; }
/// The simple class name of a kind ("Package", "IdentifierNode", ...).
constexpr std::string_view kindName(NodeKind k) { return nodeKindNames[static_cast<std::size_t>(k)]; }

struct Node {
  explicit constexpr Node(NodeKind k) : kind(k) {}
  NodeKind kind;

  constexpr bool has(std::uint32_t trait) const { return (traitsOf(kind) & trait) != 0; }
  constexpr bool isLeaf() const { return has(T_LEAF); }
};

using Children = std::span<const Node* const>;

/// Common layout of every leaf.
struct LeafNode : Node {
  LeafNode(NodeKind k, Position p, std::string_view space, std::string_view v)
      : Node(k), position(p), previousSpace(space), value(v) {}
  Position position;
  std::string_view previousSpace;
  std::string_view value;
};

template <class D, NodeKind K>
struct Leaf : LeafNode {
  static constexpr NodeKind staticKind = K;
  Leaf(Position p, std::string_view space, std::string_view v) : LeafNode(K, p, space, v) {}
};

/// Common layout of every composite.
struct TreeNode : Node {
  explicit TreeNode(NodeKind k) : Node(k) {}
  /// False only when the node is known to hold no named node below it, so that walks over
  /// named nodes can skip it; builders compute it, nodes made otherwise keep true.
  bool namedBelow = true;
  Children children;
  /// Position answered by a composite built without children (the read point at the time);
  /// not a field of any node.
  Position emptyPosition;
};

template <class D, NodeKind K>
struct Tree : TreeNode {
  static constexpr NodeKind staticKind = K;
  Tree() : TreeNode(K) {}
};

/// Common layout of the annex content nodes, which hold the space in front of the annex text
/// themselves.
struct AnnexContentLayout : TreeNode {
  explicit AnnexContentLayout(NodeKind k) : TreeNode(k) {}
  std::string_view previousSpace;
  Position position;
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

// Leaves of every grammar.

/// An identifier as written (case kept).
struct IdentifierNode final : Leaf<IdentifierNode, NodeKind::IdentifierNode> {
  using Leaf::Leaf;
  auto fields() const { return std::tie(position, previousSpace, value); }
  static constexpr std::array<std::string_view, 3> fieldNames{"position", "previousSpace", "value"};
};

/// Punctuation, an operator or another token as written.
struct TokenNode final : Leaf<TokenNode, NodeKind::TokenNode> {
  using Leaf::Leaf;
  auto fields() const { return std::tie(position, previousSpace, value); }
  static constexpr std::array<std::string_view, 3> fieldNames{"position", "previousSpace", "value"};
};

/// A string literal as the literal readers make it.
struct StringNode final : Leaf<StringNode, NodeKind::StringNode> {
  using Leaf::Leaf;
  auto fields() const { return std::tie(position, previousSpace, value); }
  static constexpr std::array<std::string_view, 3> fieldNames{"position", "previousSpace", "value"};
};

/// The white space and comments after the last token of a text; its value is always "".
struct SpaceAndCommentNode final : Leaf<SpaceAndCommentNode, NodeKind::SpaceAndCommentNode> {
  SpaceAndCommentNode(Position p, std::string_view space) : Leaf(p, space, {}) {}
  auto fields() const { return std::tie(position, previousSpace); }
  static constexpr std::array<std::string_view, 2> fieldNames{"position", "previousSpace"};
};

/// Stands where a ";" is missing; its value is the text the recovery skipped, if any.
struct ErrorNode final : Leaf<ErrorNode, NodeKind::ErrorNode> {
  ErrorNode(Position p, std::string_view space, std::string_view v, std::string_view msg, ErrorType type)
      : Leaf(p, space, v), message(msg), errorType(type) {}
  std::string_view message;
  ErrorType errorType;
  auto fields() const { return std::tie(position, previousSpace, value, message, errorType); }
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
Children getChildren(const Node& n);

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
  if (node.has(T_TREE) && static_cast<const TreeNode&>(node).namedBelow) {
    parents.push_back(&node);
    for (const Node* child : static_cast<const TreeNode&>(node).children) walkNamedWithContext(*child, parents, block);
    parents.pop_back();
  }
}

}  // namespace common::parser
