// Field-wise equality, hash and diagnostic text for node types, driven by each type's
// `fields()` tuple and `fieldNames` array. Included by the one translation unit that
// dispatches over every node kind.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "common/parser/keyword.h"
#include "common/parser/node.h"

namespace common::parser::detail {

// Gives each node type its equality, hash and debug text from the tuple its `fields()` returns.
// `equalsAs`, `hashAs` and `textAs` cast a `Node` to the concrete type `N` and pass the fields
// through `plain`, which unwraps them, to `plainEquals`, `plainHash` or `plainText`, which pick a
// branch by static type at compile time. Child nodes leave through `nodeEquals`, `nodeHash` and
// `toDebugString`, so a whole subtree is walked recursively. The casts are unchecked: the caller
// must choose `N` to match the node, and for `equalsAs` both nodes must be of that type.
template <class T>
constexpr bool isNodePointer = std::is_pointer_v<T> && std::is_base_of_v<Node, std::remove_cv_t<std::remove_pointer_t<T>>>;

/// Lists of nodes, in whatever form a node keeps them.
template <class T>
constexpr bool isNodeRange = std::is_base_of_v<ListBase, T> || std::is_same_v<T, ChildList>;
template <class T>
struct IsSpan : std::false_type {};
template <class T, std::size_t E>
struct IsSpan<std::span<T, E>> : std::true_type {};

/// The plain value of a field as a node keeps it: a pointer for a single node, a text for a
/// kept text, the value itself otherwise (lists stay what they are).
template <class T>
decltype(auto) plain(const T& v) {
  if constexpr (std::is_base_of_v<FieldBase, T>) {
    return v.get();
  } else if constexpr (requires { typename T::Target; }) {
    return v.get();  // an ArenaRef or a keyword reference
  } else if constexpr (std::is_same_v<T, TextRef> || std::is_same_v<T, TextPoint>) {
    return v.get();
  } else {
    // Returns a reference to the field, not a copy, so the result must not outlive `v`.
    return (v);
  }
}

template <class T>
bool fieldEquals(const T& a, const T& b);

template <class A, class B>
bool plainEquals(const A& a, const B& b) {
  if constexpr (isNodePointer<A>) {
    // A null child equals only another null; this has to come before the dereference below.
    if (a == nullptr || b == nullptr) return a == b;
    // The address test spares a deep walk when both sides share the same child.
    return a == b || nodeEquals(*a, *b);
  } else if constexpr (isNodeRange<A> || IsSpan<A>::value) {
    // Equal sizes are what lets the loop index `b` by the size of `a`.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!plainEquals(a[i], b[i])) return false;
    return true;
  } else if constexpr (std::is_same_v<A, const Keyword*>) {
    // Compares the keywords themselves, not their addresses, so neither pointer may be null.
    return *a == *b;
  } else {
    return a == b;
  }
}

template <class T>
bool fieldEquals(const T& a, const T& b) {
  return plainEquals(plain(a), plain(b));
}

// Depends on order: from 1, the values 2 then 3 give 33 * 31 + 3 = 1026, while 3 then 2 give 1056.
// Overflow wraps, as the arithmetic is unsigned.
inline std::size_t combine(std::size_t h, std::size_t v) { return h * 31 + v; }

template <class T>
std::size_t plainHash(const T& v) {
  if constexpr (isNodePointer<T>) {
    return v == nullptr ? 0 : nodeHash(*v);
  } else if constexpr (isNodeRange<T> || IsSpan<T>::value) {
    // Starting at 1 keeps an empty list (1) apart from a null child (0), and a list holding one
    // null gives 31.
    std::size_t h = 1;
    for (std::size_t i = 0; i < v.size(); ++i) h = combine(h, plainHash(v[i]));
    return h;
  } else if constexpr (std::is_same_v<T, const Keyword*>) {
    return combine(static_cast<std::size_t>(v->table), v->ordinal);
  } else if constexpr (std::is_same_v<T, Position>) {
    // Going through 32 unsigned bits avoids sign extension: -1 becomes 4294967295 on a 64-bit
    // system too.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(v.hashValue()));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::size_t>(v);
  } else {
    return std::hash<T>{}(v);
  }
}

template <class T>
std::size_t fieldHash(const T& v) {
  return plainHash(plain(v));
}

template <class T>
void plainText(std::string& out, const T& v) {
  if constexpr (isNodePointer<T>) {
    if (v == nullptr)
      out.append("null");
    else
      out.append(toDebugString(*v));
  } else if constexpr (isNodeRange<T> || IsSpan<T>::value) {
    out.push_back('[');
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i != 0) out.append(", ");
      plainText(out, v[i]);
    }
    out.push_back(']');
  } else if constexpr (std::is_same_v<T, const Keyword*>) {
    out.append(v->name);
  } else if constexpr (std::is_same_v<T, Position>) {
    out.append(v.toString());
  } else if constexpr (std::is_same_v<T, ErrorType>) {
    out.append(toString(v));
  } else if constexpr (std::is_same_v<T, bool>) {
    // Must stay ahead of the arithmetic branch, since `bool` is arithmetic too and would print as
    // 1 or 0.
    out.append(v ? "true" : "false");
  } else if constexpr (std::is_arithmetic_v<T>) {
    out.append(std::to_string(v));
  } else {
    out.append(std::string_view(v));
  }
}

template <class T>
void fieldText(std::string& out, const T& v) {
  // `decltype(auto)` keeps the reference that `plain` may return; `auto` would copy a list.
  decltype(auto) p = plain(v);
  plainText(out, p);
}

template <class N>
bool equalsAs(const Node& a, const Node& b) {
  auto fa = static_cast<const N&>(a).fields();
  auto fb = static_cast<const N&>(b).fields();
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    // Stops at the first field that differs; a node type without fields compares equal.
    return (fieldEquals(std::get<I>(fa), std::get<I>(fb)) && ...);
  }(std::make_index_sequence<std::tuple_size_v<decltype(fa)>>{});
}

template <class N>
std::size_t hashAs(const Node& n) {
  auto f = static_cast<const N&>(n).fields();
  // Seeding with the kind separates node types whose field values agree.
  std::size_t h = static_cast<std::size_t>(n.kind);
  std::apply([&](const auto&... v) { ((h = combine(h, fieldHash(v))), ...); }, f);
  return h;
}

template <class N>
std::string textAs(const Node& n) {
  auto f = static_cast<const N&>(n).fields();
  static_assert(std::tuple_size_v<decltype(f)> == N::fieldNames.size(), "one name per field");
  std::string out(kindName(n.kind));
  out.push_back('(');
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((out.append(I == 0 ? "" : ", ").append(N::fieldNames[I]).append("="), fieldText(out, std::get<I>(f))), ...);
  }(std::make_index_sequence<std::tuple_size_v<decltype(f)>>{});
  out.push_back(')');
  return out;
}

// Whether `N` has a `name` member is settled at compile time, so types without one need no stub
// and give null.
template <class N>
const Node* nameAs(const Node& n) {
  if constexpr (requires { static_cast<const N&>(n).name; }) {
    return static_cast<const N&>(n).name;
  } else {
    return nullptr;
  }
}

template <class N>
std::string_view fullNameAs(const Node& n) {
  if constexpr (requires { static_cast<const N&>(n).fullName(); }) {
    return static_cast<const N&>(n).fullName();
  } else {
    return {};
  }
}

}  // namespace common::parser::detail
