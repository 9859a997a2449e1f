// Writers called on their own, with a classifier identity their model cannot give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aadl/transformation/to_prolog.h"
#include "support/parsing.h"

namespace {

using common::parser::Node;

/// Every node of kind T below `node`, in source order.
template <class T>
void collect(const Node& node, std::vector<const T*>& found) {
  if (const auto* match = common::parser::dynCast<T>(&node)) found.push_back(match);
  for (const Node* child : common::parser::getChildren(node)) collect(*child, found);
}

/// The texts of the facts that `write(facts)` hands over.
template <class Write>
std::vector<std::string> factsOf(Write&& write) {
  vesk::CollectingSink sink;
  aadl::transformation::Facts facts(sink);
  write(facts);
  std::vector<std::string> texts;
  for (const auto& statement : sink.statements()) texts.push_back(statement.prolog());
  return texts;
}

TEST(WritersTest, FlowSpecificationsOfAnImplementation) {
  // A flow specification stands in a type, so only a direct call gives it an implementation
  // part; the three flows stand on line 20 as in the model they come from.
  std::string source = "package P\npublic\n  system T\n  features\n    i : in data port;\n    o : out data port;\n"
                       "  flows\n";
  for (int line = 8; line < 20; ++line) source += "\n";
  source += "    f1: flow source o; f2: flow sink i; f3: flow Path i -> o;\n  end T;\nend P;\n";
  const auto parsed = test_support::parseText(source);
  ASSERT_NE(parsed->spec(), nullptr) << parsed->errorText();
  std::vector<const aadl::parser::FlowSpecification*> flows;
  collect(*parsed->spec(), flows);
  ASSERT_EQ(flows.size(), 3u);

  const aadl::transformation::ClassifierIdentity identity{"P", "T", "I"};
  EXPECT_EQ(factsOf([&](auto& facts) {
              for (const auto* flow : flows) aadl::transformation::toProlog(*flow, identity, facts);
            }),
            (std::vector<std::string>{
                "isFlowSpec('SOURCE','P','T','I','f1','o','NIL','NIL',20).",
                "isFlowSpec('SINK','P','T','I','f2','NIL','i','NIL',20).",
                "isFlowSpec('PATH','P','T','I','f3','i','o','NIL',20).",
            }));
}

TEST(WritersTest, TheTextOfAParsedVeskAnnex) {
  // The space after "{**" belongs to the content node, the rest of the body to the tree.
  utilities::Arena arena;
  const auto* root = common::parser::makeLeaf<common::parser::TokenNode>(arena, common::parser::Position{},
                                                                         "\r\n  % a comment\n", "x('a\\b').\r\n");
  const auto* content = aadl::parser::makeParsedAnnexContent(arena, " -- after the opener\n", nullptr, root);
  EXPECT_EQ(aadl::transformation::veskAnnexText(*content),
            "\n -- after the opener\n\r\n  % a comment\nx('a\\b').\r\n");
}

}  // namespace
