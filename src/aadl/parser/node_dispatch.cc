// Equality, hash, diagnostic text and names of every node kind, generated from the kind table.
#include "aadl/parser/all_nodes.h"
#include "common/parser/node_ops.h"

namespace common::parser {

// Each function here switches on the node's kind and forwards to a `detail` template for the
// concrete type. Every inclusion of nodes.def expands its rows through the current `NODE`, so a
// new row reaches the size table and all the switches together. The sizes stand in row order, and
// the braces reject at compile time a type over 65535 bytes.
const std::uint16_t nodeSizeTable[] = {
#define NODE(ns, type, kind, traits) sizeof(ns::type),
#include "common/parser/nodes.def"
#undef NODE
};

bool nodeEquals(const Node& a, const Node& b) {
  if (&a == &b) return true;
  // Equal kinds let the single case below treat both nodes as the same concrete type.
  if (a.kind != b.kind) return false;
  switch (a.kind) {
#define NODE(ns, type, kind, traits) \
  case NodeKind::kind:               \
    return detail::equalsAs<ns::type>(a, b);
#include "common/parser/nodes.def"
#undef NODE
  }
  return false;
}

std::size_t nodeHash(const Node& n) {
  switch (n.kind) {
#define NODE(ns, type, kind, traits) \
  case NodeKind::kind:               \
    return detail::hashAs<ns::type>(n);
#include "common/parser/nodes.def"
#undef NODE
  }
  return 0;
}

std::string toDebugString(const Node& n) {
  switch (n.kind) {
#define NODE(ns, type, kind, traits) \
  case NodeKind::kind:               \
    return detail::textAs<ns::type>(n);
#include "common/parser/nodes.def"
#undef NODE
  }
  return {};
}

const Node* getName(const Node& n) {
  // Callers must expect nullptr, as `separatorAfter` and `nameOf` in parser_context.cc take nodes
  // of differing kinds.
  if (!n.has(T_NAMED)) return nullptr;
  switch (n.kind) {
#define NODE(ns, type, kind, traits) \
  case NodeKind::kind:               \
    return detail::nameAs<ns::type>(n);
#include "common/parser/nodes.def"
#undef NODE
  }
  return nullptr;
}

// Takes the identifier that `getName` returns, not the named element itself.
std::string_view getFullName(const Node& n) {
  if (!n.has(T_IDENTIFIER | T_REFERENCE)) return {};
  switch (n.kind) {
#define NODE(ns, type, kind, traits) \
  case NodeKind::kind:               \
    return detail::fullNameAs<ns::type>(n);
#include "common/parser/nodes.def"
#undef NODE
  }
  return {};
}

}  // namespace common::parser
