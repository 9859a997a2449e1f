// The leaf that holds a reserved word as written.
#pragma once

#include "common/parser/keyword.h"
#include "common/parser/node.h"

namespace aadl::parser {

using common::parser::Keyword;

/// A reserved word: the matched keyword constant and the source characters in their case.
struct KeywordNode final : common::parser::Leaf<KeywordNode, common::parser::NodeKind::KeywordNode> {
  KeywordNode(common::parser::Position p, std::string_view space, const Keyword* k, std::string_view v)
      : Leaf(p, space, v), keyword(k) {}
  const Keyword* keyword;
  auto fields() const { return std::tie(position, previousSpace, keyword, value); }
  static constexpr std::array<std::string_view, 4> fieldNames{"position", "previousSpace", "keyword", "value"};
};

}  // namespace aadl::parser
