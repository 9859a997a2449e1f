// Node builders: a growing list of children with typed slots. A reader makes one builder per
// construct on its stack, hands it every leaf and sub-node in source order, and builds the
// immutable node at the end; a failure simply drops the builder.
#pragma once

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

  /// Appends a plain child (a token or keyword without a field of its own).
  void add(const Node* node) {
    if (node == nullptr) throw std::invalid_argument("a builder accepts nodes only");
    children_.push_back(node);
  }

  std::size_t size() const { return children_.size(); }
  bool empty() const { return children_.empty(); }
  const Node* operator[](std::size_t i) const { return children_[i]; }
  auto begin() const { return children_.begin(); }
  auto end() const { return children_.end(); }

  /// The position a node built without children answers (the read point); readers that may
  /// build such a node set it.
  void setEmptyPosition(Position p) { emptyPosition_ = p; }

 protected:
  /// Allocates the node and gives it a snapshot of the children.
  template <class T>
  T* makeNode(Arena& arena) const {
    T* node = arena.make<T>();
    node->children = arena.copy(Children(children_.data(), children_.size()));
    node->emptyPosition = emptyPosition_;
    node->namedBelow = false;
    for (const Node* child : children_) {
      if (child->has(T_NAMED) || (child->has(T_TREE) && static_cast<const TreeNode*>(child)->namedBelow)) {
        node->namedBelow = true;
        break;
      }
    }
    return node;
  }

 private:
  SmallVector<const Node*, 16> children_;
  Position emptyPosition_;
};

/// A required child: set once (a later set replaces the value and appends again); reading it
/// unset is an internal error, not a parse error.
template <class T>
class ModelProperty {
 public:
  explicit ModelProperty(BuilderBase& owner) : owner_(owner) {}
  void set(const T* node) {
    owner_.add(node);
    value_ = node;
  }
  const T* get() const {
    if (value_ == nullptr) throw std::logic_error("Property value has not been initialized");
    return value_;
  }
  bool isSet() const { return value_ != nullptr; }

 private:
  BuilderBase& owner_;
  const T* value_ = nullptr;
};

/// An optional child: setting an absent node does nothing at all.
template <class T>
class ModelOptional {
 public:
  explicit ModelOptional(BuilderBase& owner) : owner_(owner) {}
  void set(const T* node) {
    if (node == nullptr) return;
    owner_.add(node);
    value_ = node;
  }
  const T* get() const { return value_; }

 private:
  BuilderBase& owner_;
  const T* value_ = nullptr;
};

/// A typed list of children: each node goes to the children and to the list.
template <class T>
class ModelList {
 public:
  explicit ModelList(BuilderBase& owner) : owner_(owner) {}
  void add(const T* node) {
    owner_.add(node);
    items_.push_back(node);
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T* operator[](std::size_t i) const { return items_[i]; }
  /// The list as the node keeps it.
  std::span<const T* const> build(Arena& arena) const { return arena.copy(std::span<const T* const>(items_.data(), items_.size())); }

 private:
  BuilderBase& owner_;
  SmallVector<const T*, 8> items_;
};

}  // namespace common::parser
