// Positions and texts of nodes, derived from leaves and children.
#include "common/parser/node.h"

namespace common::parser {

namespace {

bool isRawAnnexContent(const Node& n) { return n.kind == NodeKind::RawAnnexContentNode; }

}  // namespace

Position getPosition(const Node& n) {
  if (n.isLeaf()) return static_cast<const LeafNode&>(n).position;
  if (n.has(T_ANNEX_CONTENT)) return static_cast<const AnnexContentLayout&>(n).position;
  const auto& t = static_cast<const TreeNode&>(n);
  return t.children.empty() ? t.emptyPosition : getPosition(*t.children.front());
}

std::string_view getPreviousSpace(const Node& n) {
  if (n.isLeaf()) return static_cast<const LeafNode&>(n).previousSpace;
  if (n.has(T_ANNEX_CONTENT)) return static_cast<const AnnexContentLayout&>(n).previousSpace;
  return {};
}

void textTo(const Node& n, std::string& out, bool withPreviousSpace) {
  if (n.isLeaf()) {
    const auto& l = static_cast<const LeafNode&>(n);
    if (withPreviousSpace) out.append(l.previousSpace);
    out.append(l.value);
    return;
  }
  if (n.has(T_ANNEX_CONTENT)) {
    const auto& a = static_cast<const AnnexContentLayout&>(n);
    if (withPreviousSpace) out.append(a.previousSpace);
    if (isRawAnnexContent(n)) {
      out.append(a.value);
      return;
    }
  }
  bool first = true;
  for (const Node* child : static_cast<const TreeNode&>(n).children) {
    textTo(*child, out, first ? withPreviousSpace : true);
    first = false;
  }
}

std::string getText(const Node& n) {
  std::string out;
  textTo(n, out, true);
  return out;
}

std::string getValue(const Node& n) {
  if (n.isLeaf()) return std::string(static_cast<const LeafNode&>(n).value);
  if (n.has(T_ANNEX_CONTENT)) return std::string(static_cast<const AnnexContentLayout&>(n).value);
  std::string out;
  for (const Node* child : static_cast<const TreeNode&>(n).children) textTo(*child, out, false);
  return out;
}

namespace {

void shortenTo(const Node& n, std::string& out) {
  if (n.isLeaf()) {
    out.append(static_cast<const LeafNode&>(n).value);
    return;
  }
  for (const Node* child : static_cast<const TreeNode&>(n).children) {
    if (!getPreviousSpace(*child).empty()) out.push_back(' ');
    shortenTo(*child, out);
  }
}

}  // namespace

std::string shortenText(const Node& n, bool trim) {
  std::string out;
  shortenTo(n, out);
  if (trim && !n.isLeaf()) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    std::size_t b = 0, e = out.size();
    while (b < e && isSpace(out[b])) ++b;
    while (e > b && isSpace(out[e - 1])) --e;
    out = out.substr(b, e - b);
  }
  return out;
}

Children getChildren(const Node& n) {
  if (n.isLeaf()) return {};
  return static_cast<const TreeNode&>(n).children;
}

}  // namespace common::parser
