// Behavior Annex facts that the golden models cannot show: priorities beyond the plain
// numbers, the texts of variable dimensions and internal ports however they are spaced, the
// while action that ends the export wherever it stands, and the numbers of an action walk that
// does not start at 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aadl/transformation/action_to_prolog.h"
#include "aadl/transformation/to_prolog.h"
#include "ba/parser/ba_nodes.h"
#include "support/parsing.h"

namespace {

using common::parser::Node;

/// A thread type of package P whose Behavior Annex holds `body`.
std::string modelWith(const std::string& body) {
  return "package P\npublic\n  thread T\n  annex behavior_specification {**\n" + body + "\n  **};\n  end T;\nend P;\n";
}

/// The first node of kind T below `node`, in source order.
template <class T>
const T* first(const Node& node) {
  if (const auto* match = common::parser::dynCast<T>(&node)) return match;
  for (const Node* child : common::parser::getChildren(node))
    if (const T* found = first<T>(*child)) return found;
  return nullptr;
}

/// The texts of the facts the whole export hands over before it ends, and the message of the
/// failure that ended it ("" when it ran to its end).
struct Export {
  std::vector<std::string> facts;
  std::string failure;
};

Export exportOf(const std::string& source) {
  const auto parsed = test_support::parseText(source);
  EXPECT_NE(parsed->spec(), nullptr) << parsed->errorText();
  EXPECT_EQ(parsed->errorText(), "");
  Export result;
  if (parsed->spec() == nullptr) return result;
  vesk::CollectingSink sink;
  try {
    aadl::transformation::toProlog(*parsed->spec(), "brenhold-1.0.0", "12th of may 2021", sink);
  } catch (const aadl::transformation::NotImplementedError& failure) {
    result.failure = failure.what();
  }
  for (const auto& statement : sink.statements()) result.facts.push_back(statement.prolog());
  return result;
}

TEST(BehaviorAnnexTest, PrioritiesAsFactIntegers) {
  struct Case {
    std::string written;
    std::string priority;
  };
  const Case cases[] = {
      {"3", "3"}, {"007", "7"}, {"1_0", "10"}, {"_", "0"}, {"99999999999", "2147483647"}, {"2147483647", "2147483647"},
      {"2147483648", "2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const Export result = exportOf(modelWith("transitions t [" + c.written + "] : s -[ ]-> s;"));
    ASSERT_GE(result.facts.size(), 4u);
    EXPECT_EQ(result.facts[3], "isBATransition('P','T','NIL','unnamed_A1','t','s','s'," + c.priority + ",5).");
  }
  // No digit string, however long, can make the reading fail.
  EXPECT_EQ(aadl::transformation::priorityValue(std::string(10000, '9')), 2147483647);
  EXPECT_EQ(aadl::transformation::priorityValue(""), 0);
}

TEST(BehaviorAnnexTest, VariableDimensionsAndInternalPortsAsTheirTexts) {
  struct Case {
    std::string name, body;
    std::vector<std::string> facts;  ///< the facts of the annex
  };
  const std::vector<Case> cases = {
      {"dimensions per name, NIL without",
       "variables a, b[2][PS::N] : T := 1;",
       {"isBAVariable('P','T','NIL','unnamed_A1','a','T','NIL','1',5).",
        "isBAVariable('P','T','NIL','unnamed_A1','b','T','[2][PS::N]','1',5)."}},
      {"one blank where space or comments stood",
       "variables m [ 2 ] -- rows\n  [3]: T;",
       {"isBAVariable('P','T','NIL','unnamed_A1','m','T','[ 2 ] [3]','',5)."}},
      {"internal ports as the operand, with no trigger fact",
       "states s : initial state;\ntransitions t : s -[ on internal p or q.r or s ]-> s;",
       {"isBAState('P','T','NIL','unnamed_A1','s','INITIAL',5).",
        "isBACondition('P','T','NIL','unnamed_A1','t',1,'on internal','p or q.r or s',6).",
        "isBATransition('P','T','NIL','unnamed_A1','t','s','s',0,6)."}},
      {"a bare internal condition keeps NIL",
       "states s : initial state;\ntransitions t : s -[ on internal ]-> s;",
       {"isBAState('P','T','NIL','unnamed_A1','s','INITIAL',5).",
        "isBACondition('P','T','NIL','unnamed_A1','t',1,'on internal','NIL',6).",
        "isBATransition('P','T','NIL','unnamed_A1','t','s','s',0,6)."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Export result = exportOf(modelWith(c.body));
    EXPECT_EQ(result.failure, "");
    // After the version, package and type facts; before the type's end.
    ASSERT_EQ(result.facts.size(), c.facts.size() + 5);
    EXPECT_EQ(std::vector<std::string>(result.facts.begin() + 3, result.facts.end() - 2), c.facts);
  }
}

TEST(BehaviorAnnexTest, AWhileActionEndsTheExportWhereverItStands) {
  // The action before the while is written; nothing of the while, nor anything after it.
  const std::string loop = "while (c) { w := 0 }";
  const std::string before = "isBAAction('P','T','NIL','unnamed_A1','t',1,'x',':=','1','NIL',7).";
  struct Case {
    std::string name, block;
    std::vector<std::string> lastFacts;  ///< the facts after the condition
  };
  const std::vector<Case> cases = {
      {"alone in the block", "{ " + loop + " }", {}},
      {"in a sequence", "{ x := 1; " + loop + "; z := 2 }", {before}},
      {"in a set", "{ x := 1 & " + loop + " }", {before}},
      {"in the branch of a conditional",
       "{ x := 1; if (a) y := 2 elsif (b) " + loop + " end if; z := 3 }",
       {before,
        "isBAAction('P','T','NIL','unnamed_A1','t',2,'NIL','IF','a',';',7).",
        "isBAAction('P','T','NIL','unnamed_A1','t',3,'y',':=','2','NIL',7).",
        "isBAAction('P','T','NIL','unnamed_A1','t',4,'NIL','ELSIF','b','NIL',7)."}},
      {"in an else branch", "{ if (a) y := 2 else " + loop + " end if }",
       {"isBAAction('P','T','NIL','unnamed_A1','t',1,'NIL','IF','a','NIL',7).",
        "isBAAction('P','T','NIL','unnamed_A1','t',2,'y',':=','2','NIL',7).",
        "isBAAction('P','T','NIL','unnamed_A1','t',3,'NIL','ELSE','NIL','NIL',7)."}},
      {"in a loop body", "{ for (i in 1 .. 2) { " + loop + " } }",
       {"isBAAction('P','T','NIL','unnamed_A1','t',1,'i','FOR','1 .. 2','NIL',7)."}},
      {"in a do-until body", "{ do " + loop + " until (d) }",
       {"isBAAction('P','T','NIL','unnamed_A1','t',1,'NIL','DO','NIL','NIL',7)."}},
      {"in the body of another while", "{ while (a) { " + loop + " } }", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Export result = exportOf(modelWith("states s : initial state;\ntransitions\nt : s -[ on dispatch ]-> s " +
                                             c.block + ";\nu : s -[ ]-> s;"));
    EXPECT_EQ(result.failure, "An operation is not implemented: while action");
    std::vector<std::string> expected = {
        "isBAState('P','T','NIL','unnamed_A1','s','INITIAL',5).",
        "isBACondition('P','T','NIL','unnamed_A1','t',1,'on dispatch','NIL',7).",
    };
    expected.insert(expected.end(), c.lastFacts.begin(), c.lastFacts.end());
    ASSERT_GE(result.facts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(result.facts.begin() + 3, result.facts.end()), expected);
  }
}

TEST(BehaviorAnnexTest, AnActionWalkNumbersOnFromItsStart) {
  const auto parsed = test_support::parseText(
      modelWith("states s : initial state;\ntransitions\nt : s -[ ]-> s { a := 1; if (b) c! end if };"));
  ASSERT_NE(parsed->spec(), nullptr) << parsed->errorText();
  const auto* block = first<ba::parser::ActionBlock>(*parsed->spec());
  ASSERT_NE(block, nullptr);

  vesk::CollectingSink sink;
  aadl::transformation::Facts facts(sink);
  aadl::transformation::ActionToProlog actions({"P", "T", "I"}, "unnamed_A2", "t", 5, facts);
  actions.compute(*block, ";");
  EXPECT_EQ(actions.counter(), 9);
  std::vector<std::string> texts;
  for (const auto& statement : sink.statements()) texts.push_back(statement.prolog());
  // The block starts a fresh separator context: its first action carries "NIL".
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "isBAAction('P','T','I','unnamed_A2','t',5,'a',':=','1','NIL',7).",
                       "isBAAction('P','T','I','unnamed_A2','t',6,'NIL','IF','b',';',7).",
                       "isBAAction('P','T','I','unnamed_A2','t',7,'c','!','NIL','NIL',7).",
                       "isBAAction('P','T','I','unnamed_A2','t',8,'NIL','END IF','NIL','NIL',7).",
                   }));
}

}  // namespace
