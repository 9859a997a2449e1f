// The compact forms of the tree beyond their common case: leaves whose space or token is too
// long for the short lengths, composites with more children than the short count, fields and
// lists whose children stand beyond the numbers a node member keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aadl/parser/identifiers.h"
#include "aadl/parser/properties.h"
#include "aadl/parser/structure_nodes.h"
#include "common/parser/node.h"
#include "support/lexing.h"

using namespace common::parser;
using test_support::Lexing;

namespace {

TEST(Layout, LeavesWithLongSpaceOrTokenKeepTheirTextsAndPositions) {
  const std::string comment = "-- " + std::string(70000, 'c') + "\n";
  const std::string characters(70000, 's');
  Lexing l(comment + "Name \"" + characters + "\" x");
  const IdentifierNode* name = l->readIdentifier();
  EXPECT_EQ(name->previousSpace(), comment);
  EXPECT_EQ(name->value(), "Name");
  EXPECT_EQ(name->position(), (Position{static_cast<int>(comment.size()), 2, 1}));

  const auto* literal = aadl::parser::readStringLiteral(*l);
  ASSERT_NE(literal, nullptr);
  EXPECT_EQ(literal->literal->value(), characters);
  EXPECT_EQ(literal->literal->position(), (Position{static_cast<int>(comment.size()) + 6, 2, 7}));
  EXPECT_EQ(getText(*literal), " \"" + characters + "\"");
  const IdentifierNode* after = l->readIdentifier();
  EXPECT_EQ(after->position(), (Position{static_cast<int>(comment.size() + characters.size()) + 8, 2, 70009}));
}

TEST(Layout, CompositesWithManyChildrenAndMembersFarAmongThem) {
  Arena arena;
  std::vector<const TokenNode*> leaves;
  for (int i = 0; i < 40000; ++i) leaves.push_back(makeLeaf<TokenNode>(arena, Position{i, 1, i + 1}, "", "t"));

  // More children than the short count holds, the members at a regular step.
  aadl::parser::SpecificationBuilder many;
  for (const TokenNode* leaf : leaves) many.item.add(leaf);
  const auto* specification = many.build(arena);
  ASSERT_EQ(specification->children.size(), leaves.size());
  ASSERT_EQ(specification->items.size(), leaves.size());
  EXPECT_EQ(specification->children[39999], leaves[39999]);
  EXPECT_EQ(specification->items[39999], leaves[39999]);
  EXPECT_EQ(getText(*specification), std::string(40000, 't'));

  // Members at no regular step, and past the first 255 children.
  aadl::parser::SpecificationBuilder irregular;
  std::vector<const Node*> members;
  for (int i = 0; i < 600; ++i) {
    if (i % 3 == 2 || i % 7 == 0) {
      irregular.item.add(leaves[i]);
      members.push_back(leaves[i]);
    } else {
      irregular.add(leaves[i]);
    }
  }
  const auto* mixed = irregular.build(arena);
  ASSERT_EQ(mixed->items.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) ASSERT_EQ(mixed->items[i], members[i]) << i;

  // A field whose child comes after more than 253 others.
  aadl::parser::ElementIdentifierBuilder late;
  for (int i = 0; i < 300; ++i) late.add(leaves[i]);
  const auto* name = makeLeaf<IdentifierNode>(arena, Position{300, 1, 301}, "", "Late");
  late.name.set(name);
  const auto* identifier = late.build(arena);
  EXPECT_EQ(identifier->children.size(), 301u);
  EXPECT_EQ(identifier->name, name);
  EXPECT_EQ(identifier->fullName(), "late");
}

}  // namespace
