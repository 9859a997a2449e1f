// Node builders: a growing list of children with typed slots. A reader makes one builder per
// construct on its stack, hands it every leaf and sub-node in source order, and builds the
// immutable node at the end; a failure simply drops the builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "common/parser/node.h"
#include "common/parser/small_vector.h"

namespace common::parser {

class BuilderBase {
 public:
  BuilderBase() = default;
  BuilderBase(const BuilderBase&) = delete;  // slots keep a reference to their builder
  BuilderBase& operator=(const BuilderBase&) = delete;

  /// Appends a plain child (a token or keyword without a field of its own). The builder keeps
  /// the reference the node will hold, made here, where the child's type is known.
  template <class T>
  void add(const T* node) {
    if (node == nullptr) throw std::invalid_argument("a builder accepts nodes only");
    children_.push_back(ChildList::referenceTo(node));
  }
  void add(std::nullptr_t) { add(static_cast<const Node*>(nullptr)); }

  std::size_t size() const { return children_.size(); }
  bool empty() const { return children_.empty(); }

  /// The position a node built without children answers (the read point); readers that may
  /// build such a node set it.
  void setEmptyPosition(Position p) { emptyPosition_ = p; }

 protected:
  /// Allocates the node with a snapshot of the children; the builder then sets its fields.
  template <class T>
  T* makeNode(Arena& arena) const {
    return makeTree<T>(arena, std::span<const std::uint32_t>(children_.data(), children_.size()), emptyPosition_);
  }

 private:
  SmallVector<std::uint32_t, 16> children_;  ///< references, as `ChildList::referenceTo` makes them
  Position emptyPosition_;
};

/// A required child: set once (a later set replaces the value and appends again); reading it
/// unset is an internal error, not a parse error.
template <class T>
class ModelProperty {
 public:
  explicit ModelProperty(BuilderBase& owner) : owner_(owner) {}
  void set(const T* node) {
    index_ = owner_.size();
    owner_.add(node);
    value_ = node;
  }
  const T* get() const {
    if (value_ == nullptr) throw std::logic_error("Property value has not been initialized");
    return value_;
  }
  bool isSet() const { return value_ != nullptr; }
  /// The node's place among the builder's children, for the node's `Field`.
  std::size_t childIndex() const { return index_; }

 private:
  BuilderBase& owner_;
  const T* value_ = nullptr;
  std::size_t index_ = 0;
};

/// An optional child: setting an absent node does nothing at all.
template <class T>
class ModelOptional {
 public:
  explicit ModelOptional(BuilderBase& owner) : owner_(owner) {}
  void set(const T* node) {
    if (node == nullptr) return;
    index_ = owner_.size();
    owner_.add(node);
    value_ = node;
  }
  const T* get() const { return value_; }
  /// The node's place among the builder's children, for the node's `Field`.
  std::size_t childIndex() const { return index_; }

 private:
  BuilderBase& owner_;
  const T* value_ = nullptr;
  std::size_t index_ = 0;
};

/// A typed list of children: each node goes to the children and to the list.
template <class T>
class ModelList {
 public:
  explicit ModelList(BuilderBase& owner) : owner_(owner) {}
  void add(const T* node) {
    indices_.push_back(static_cast<std::uint32_t>(owner_.size()));
    owner_.add(node);
    items_.push_back(node);
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T* operator[](std::size_t i) const { return items_[i]; }
  /// The members (valid while the builder lives).
  std::span<const T* const> items() const { return {items_.data(), items_.size()}; }
  std::span<const T* const> build(Arena&) const { return items(); }
  /// The members' places among the builder's children, for the node's `List`.
  std::span<const std::uint32_t> childIndices() const { return {indices_.data(), indices_.size()}; }

 private:
  BuilderBase& owner_;
  SmallVector<const T*, 8> items_;
  SmallVector<std::uint32_t, 8> indices_;
};

}  // namespace common::parser
