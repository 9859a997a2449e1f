// The leaf that holds a reserved word as written.
#pragma once

#include <cassert>

#include "common/parser/keyword.h"
#include "common/parser/node.h"

namespace aadl::parser {

using common::parser::Keyword;

struct KeywordNode;

/// The keyword constant of a keyword leaf, as its `keyword` member; it reads like a
/// `const Keyword*`. It takes no room: the leaf keeps which constant of which table in its
/// tag, and this member, which shares the leaf's address, reads it from there.
class KeywordRef {
 public:
  using Target = Keyword;
  KeywordRef() = default;
  KeywordRef(const KeywordRef&) = delete;
  KeywordRef& operator=(const KeywordRef&) = delete;
  const Keyword* get() const;
  operator const Keyword*() const { return get(); }
  const Keyword* operator->() const { return get(); }
  const Keyword& operator*() const { return *get(); }
};

/// A reserved word: the matched keyword constant and the source characters in their case.
struct KeywordNode final : common::parser::Leaf<KeywordNode, common::parser::NodeKind::KeywordNode> {
  KeywordNode(const common::parser::LeafPlace& place, const Keyword& k) : Leaf(place, tagOf(k)) {
    assert(static_cast<const void*>(&keyword) == static_cast<const void*>(this) &&
           "the keyword member shares the leaf's address");
  }
  [[no_unique_address]] KeywordRef keyword;
  auto fields() const { return std::make_tuple(position(), previousSpace(), keyword.get(), value()); }
  static constexpr std::array<std::string_view, 4> fieldNames{"position", "previousSpace", "keyword", "value"};

 private:
  friend class KeywordRef;
  /// Table and ordinal of a keyword constant, as the tag keeps them.
  static std::uint16_t tagOf(const Keyword& k) { return static_cast<std::uint16_t>(static_cast<unsigned>(k.table) << 8 | k.ordinal); }
};
static_assert(sizeof(KeywordNode) == sizeof(common::parser::LeafNode));

}  // namespace aadl::parser
