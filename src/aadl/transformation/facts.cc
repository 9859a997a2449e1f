// Fact texts and lines read from the syntax tree.
#include "aadl/transformation/facts.h"

namespace aadl::transformation {

std::string text(const Node& node) { return common::parser::shortenText(node); }

std::string textOrNil(const Node* node) { return node == nullptr ? std::string(kNil) : text(*node); }

std::int32_t line(const Node& node) { return common::parser::getPosition(node).line; }

std::int32_t lastLine(const Node& node) {
  const auto& children = common::parser::getChildren(node);
  return line(children.empty() ? node : *children.back());
}

std::string_view keywordText(const KeywordNode& keyword) { return keyword.value(); }

std::string_view identifierText(const common::parser::IdentifierNode& identifier) { return identifier.value(); }

std::string_view leafText(const common::parser::LeafNode& leaf) { return leaf.value(); }

bool spaceBefore(const common::parser::LeafNode& leaf) { return !leaf.previousSpace().empty(); }

}  // namespace aadl::transformation
