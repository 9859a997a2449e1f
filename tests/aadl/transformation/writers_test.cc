// Writers called on their own, with a classifier identity their model cannot give.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "aadl/parser/properties.h"
#include "aadl/transformation/to_prolog.h"
#include "support/lexing.h"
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

// The facts of one association under the element e of P::T.I: the element of each applies-to
// path is its dotted names, whatever index and annex parts stand on the way or after them.
TEST(WritersTest, PropertyFactsOfTheWiderForms) {
  struct Case {
    std::string_view name, association;
    std::vector<std::string> facts;
  };
  const Case cases[] = {
      {"computed term", "Rate => compute (Get_Rate);",
       {"isProperty('NIL','=>','P','T','I','e','Rate','compute (Get_Rate)',1).",
        "isPropertyOpt('NIL','=>','P','T','I','E','RATE','COMPUTE (GET_RATE)',1)."}},
      {"signed constants", "R => -Max .. + PS::Max delta -Step;",
       {"isProperty('NIL','=>','P','T','I','e','R','-Max .. + PS::Max delta -Step',1).",
        "isPropertyOpt('NIL','=>','P','T','I','E','R','-MAX .. + PS::MAX DELTA -STEP',1)."}},
      {"indexes everywhere", "P => 1 applies to lane[1].step3.inp[1], cores [0] .runtimes[1 .. n];",
       {"isProperty('NIL','APPLIES TO','P','T','I','lane.step3.inp','P','1',1).",
        "isPropertyOpt('NIL','APPLIES TO','P','T','I','LANE.STEP3.INP','P','1',1).",
        "isProperty('NIL','APPLIES TO','P','T','I','cores .runtimes','P','1',1).",
        "isPropertyOpt('NIL','APPLIES TO','P','T','I','CORES .RUNTIMES','P','1',1)."}},
      {"annex paths", "P => [f => -1;] applies to a.b annex EMV2 {** x.y **}, c[2] annex E {**\n z **};",
       {"isProperty('NIL','APPLIES TO','P','T','I','a.b','P','[f => -1;]',1).",
        "isPropertyOpt('NIL','APPLIES TO','P','T','I','A.B','P','[F => -1;]',1).",
        "isRecordField('P','T','I','a.b','P',1,'f','-1',1).", "isRecordFieldOpt('P','T','I','a.b','P',1,'F','-1',1).",
        "isProperty('NIL','APPLIES TO','P','T','I','c','P','[f => -1;]',1).",
        "isPropertyOpt('NIL','APPLIES TO','P','T','I','C','P','[F => -1;]',1).",
        "isRecordField('P','T','I','c','P',1,'f','-1',1).", "isRecordFieldOpt('P','T','I','c','P',1,'F','-1',1)."}},
      // Text kept raw is no part of a value's text.
      {"annex path in a reference value", "P => reference (a annex E {** x **});",
       {"isProperty('NIL','=>','P','T','I','e','P','reference (a annex E {** **})',1).",
        "isPropertyOpt('NIL','=>','P','T','I','E','P','REFERENCE (A ANNEX E {** **})',1)."}},
  };
  const aadl::transformation::ClassifierIdentity identity{"P", "T", "I"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::Lexing l{std::string(c.association)};
    const auto* association = aadl::parser::readPropertyAssociation(*l);
    ASSERT_TRUE(l->errors.empty()) << l->errors.front().message;
    EXPECT_EQ(common::parser::getText(*association), c.association);
    EXPECT_EQ(factsOf([&](auto& facts) { aadl::transformation::toProlog(*association, identity, "e", facts); }),
              c.facts);
  }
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
