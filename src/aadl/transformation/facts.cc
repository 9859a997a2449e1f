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

void appendText(const Node& node, std::string& out) {
  // However much space stood in front, one blank is added; `textOf` removes it again before the
  // first node.
  if (!common::parser::getPreviousSpace(node).empty()) out.push_back(' ');
  out.append(common::parser::shortenText(node, false));
}

}  // namespace aadl::transformation
