// Node types and builders of this family of constructs.
#pragma once

#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

// Placeholder until the family's readers land.
struct InModes final : Tree<InModes, NodeKind::InModes> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

}  // namespace aadl::parser
