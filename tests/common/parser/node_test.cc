// Texts, values and short texts of leaves and composites; builder slots; value equality.
#include <gtest/gtest.h>

#include <stdexcept>

#include "aadl/parser/identifiers.h"
#include "aadl/parser/structure_nodes.h"
#include "common/parser/node.h"
#include "support/lexing.h"

using namespace common::parser;
using aadl::parser::ElementIdentifierBuilder;
using aadl::parser::PackageIdentifierBuilder;
using test_support::Lexing;

namespace {

struct Composite {
  // Members are initialised in declaration order, so the arena must stay above the leaves that are
  // made in it.
  Arena arena;
  const IdentifierNode* a = makeLeaf<IdentifierNode>(arena, Position{1, 1, 2}, " ", "a");
  const TokenNode* sep = makeLeaf<TokenNode>(arena, Position{2, 1, 3}, "", "::");
  const IdentifierNode* b = makeLeaf<IdentifierNode>(arena, Position{12, 2, 2}, " -- c\n ", "b");

  const aadl::parser::PackageIdentifier* build() {
    PackageIdentifierBuilder builder;
    // The order of these calls is the order of the children, and so of the text: a, then the
    // separator, then b.
    builder.nameSpace.add(a);
    builder.add(sep);
    builder.name.set(b);
    return builder.build(arena);
  }
};

TEST(Node, CompositeTexts) {
  Composite c;
  const auto* n = c.build();
  EXPECT_EQ(getText(*n), " a:: -- c\n b");
  std::string without;
  // The false flag drops only the space before the first leaf; the comment and line break before b
  // stay.
  textTo(*n, without, false);
  EXPECT_EQ(without, "a:: -- c\n b");
  EXPECT_EQ(getValue(*n), "a::b");
  EXPECT_EQ(shortenText(*n), "a:: b");
  // Here false keeps the leading space, the reverse of its effect in textTo. Either way the
  // comment and line break before b shrink to one space.
  EXPECT_EQ(shortenText(*n, false), " a:: b");
  EXPECT_EQ(getPosition(*n), (Position{1, 1, 2}));
  EXPECT_EQ(getPreviousSpace(*n), "");
  EXPECT_EQ(n->fullName(), "a::b");
}

TEST(Node, LeafTexts) {
  Arena arena;
  auto* space = makeLeaf<SpaceAndCommentNode>(arena, Position{3, 1, 4}, "\n-- x\n", "");
  EXPECT_EQ(getText(*space), "\n-- x\n");
  EXPECT_EQ(getValue(*space), "");
  // The message is kept out of the text, so an error node adds nothing when source text is put
  // together again.
  auto* error = makeLeaf<ErrorNode>(arena, Position{3, 2, 1}, "", "", "Missing ; before line 2", ErrorType::Severe);
  EXPECT_EQ(getText(*error), "");
  auto* id = makeLeaf<IdentifierNode>(arena, Position{0, 1, 1}, "  ", "Abc");
  EXPECT_EQ(shortenText(*id), "Abc");
  EXPECT_EQ(toDebugString(*id), "IdentifierNode(position=[1,1], previousSpace=  , value=Abc)");
}

TEST(Node, ValueEquality) {
  Arena arena;
  auto* t1 = makeLeaf<TokenNode>(arena, Position{4, 1, 5}, " ", "::");
  auto* t2 = makeLeaf<TokenNode>(arena, Position{4, 1, 5}, " ", "::");
  // Same space and value as t1, but another position, which alone makes the nodes unequal.
  auto* t3 = makeLeaf<TokenNode>(arena, Position{9, 1, 10}, " ", "::");
  EXPECT_TRUE(nodeEquals(*t1, *t2));
  EXPECT_EQ(nodeHash(*t1), nodeHash(*t2));
  EXPECT_FALSE(nodeEquals(*t1, *t3));

  // Two arenas give the nodes different addresses, so equality here has to come from comparing the
  // contents.
  Composite c1, c2;
  EXPECT_TRUE(nodeEquals(*c1.build(), *c2.build()));
}

TEST(Builder, Slots) {
  Arena arena;
  auto* x = makeLeaf<IdentifierNode>(arena, Position{0, 1, 1}, "", "x");
  auto* y = makeLeaf<IdentifierNode>(arena, Position{2, 1, 3}, " ", "y");

  ElementIdentifierBuilder twice;
  twice.name.set(x);
  twice.name.set(y);
  // Both calls add a child, while the named field keeps the last one set.
  EXPECT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice.build(arena)->name, y);

  ElementIdentifierBuilder unset;
  EXPECT_THROW(unset.build(arena), std::logic_error);

  aadl::parser::AnnexSubclauseBuilder optional;
  optional.content.set(x);
  // Setting null leaves the slot and the child count as they were, whereas add refuses null with
  // an exception.
  optional.content.set(nullptr);
  EXPECT_EQ(optional.size(), 1u);
  EXPECT_EQ(optional.content.get(), x);
  EXPECT_THROW(optional.add(nullptr), std::invalid_argument);
}

TEST(Node, CompositeWithoutChildrenKeepsAPosition) {
  Arena arena;
  aadl::parser::DeclarationPartsBuilder b;
  b.setEmptyPosition(Position{7, 2, 3});
  const auto* n = b.build(arena);
  EXPECT_EQ(getPosition(*n), (Position{7, 2, 3}));
  EXPECT_EQ(getText(*n), "");
}

TEST(Node, ReferenceFullNames) {
  Lexing l("Pkg :: Sub::Thread_T . Impl");
  const auto* r = aadl::parser::readComponentReference(*l, true);
  EXPECT_EQ(r->fullName(), "pkg::sub::thread_t.impl");
  // Four names, two double colons and one dot make seven; spaces belong to the leaves and add no
  // child.
  EXPECT_EQ(r->children.size(), 7u);
  EXPECT_EQ(getText(*r), "Pkg :: Sub::Thread_T . Impl");
  EXPECT_EQ(getFullName(*r), "pkg::sub::thread_t.impl");
  // Made once when first asked for, then kept.
  EXPECT_EQ(r->fullName().data(), getFullName(*r).data());
  // A word without capitals is its own full name.
  Lexing lower("thread_t");
  const auto* e = aadl::parser::readElementReference(*lower);
  // Comparing the data pointers shows that both views share the same characters, which equal text
  // alone would not.
  EXPECT_EQ(e->fullName().data(), e->name->value().data());
}

}  // namespace
