// The Error Model annexes beyond the golden fixtures: every predicate of version 2 occurs in
// the byte code of the fixtures, and the operand self of version 1 values.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "taskivar/facts_emv1.h"
#include "taskivar_test_support.h"

namespace taskivar::testing {
namespace {

// Converts each fixture model, gathers the predicates decoded from the byte code, and then looks
// up each listed name. The names have the form name/arity, so a predicate written with a wrong
// number of arguments counts as missing.
TEST(ErrorModel, EveryVersion2PredicateOccursInTheFixtures) {
  static const char* const kPredicates[] = {
      "isEMV2Version/4", "isEMV2ExtendsLib/4", "isEMV2TypeDef/5", "isEMV2TypeAlias/5",
      "isEMV2TypeSetDef/4", "isEMV2TypeSetAlias/5", "isEMV2ErrorBehavior/4", "isEMV2TypeMappings/4",
      "isEMV2TypeMapping/6", "isEMV2TypeTransformations/4", "isEMV2TypeTransformation/7",
      "isEMV2TypeSetElement/7", "isEMV2UseTypes/7", "isEMV2UseTypeEquivalence/6",
      "isEMV2UseMappings/6", "isEMV2UseBehavior/6", "isEMV2UseTransformations/7",
      "isEMV2PropagationPoint/6", "isEMV2PropagationConnection/8", "isEMV2Event/10",
      "isEMV2State/9", "isEMV2Transition/12", "isEMV2TransitionBranch/10", "isEMV2Condition/11",
      "isEMV2ConditionTrigger/10", "isEMV2ErrorPropagation/8", "isEMV2ErrorSource/11",
      "isEMV2ErrorSink/8", "isEMV2ErrorPath/11", "isEMV2OutgoingPropagation/11",
      "isEMV2ErrorDetection/11", "isEMV2InModes/8", "isEMV2CompositeState/9",
      "isEMV2CompositeStateExpr/10", "isEMV2CompositeStateElem/9", "isEMV2ConnectionError/10",
      "isEMV2Property/11"};
  // Stops the build when an entry is added or dropped without this number being changed too.
  static_assert(std::size(kPredicates) == 37);

  std::set<std::string> found;
  const fs::path root = test_support::freshTestDirectory();
  for (const auto& entry : fs::directory_iterator(kTestData / "ok")) {
    if (entry.path().extension() != ".aadl") continue;
    // The byte code file has the same name in each run, so each model gets its own folder.
    const fs::path dir = root / entry.path().stem();
    fs::create_directories(dir);
    const auto run = runTaskivar(dir, {"-b", entry.path().string()});
    // A failed conversion ends the test here; going on with an incomplete set would also report
    // predicates as missing that the fixtures do contain.
    ASSERT_EQ(run.status, 0) << entry.path() << run.err;
    std::string error;
    const auto facts = factout::testing::decodedFacts(readFile(dir / "Predicates.sbp"), error);
    ASSERT_EQ(error, "") << entry.path();
    for (const auto& [predicate, clauses] : facts) found.insert(predicate);
  }
  // The check does not stop at the first gap, so one run names all the missing predicates.
  for (const char* predicate : kPredicates) EXPECT_TRUE(found.contains(predicate)) << predicate;
}

TEST(ErrorModel, Version1OperandSelfIsWrittenInUpperCase) {
  struct Case {
    const char* before;
    const char* operand;
    const char* text;
  };
  // The last four rows guard against matching too loosely: "myself" ends in self, "selfish" begins
  // with it, and the other two have it as the last part of a longer name.
  const Case cases[] = {
      {"", "self", "SELF["},
      {"a OR ", "Self", "a OR SELF["},
      {"(", "SELF", "(SELF["},
      // only the whole operand: longer names keep their letters
      {"", "myself", "myself["},
      {"", "selfish", "selfish["},
      {"", "p::self", "p::self["},
      {"", "x.self", "x.self["},
  };
  for (const Case& c : cases) {
    TextAccumulator text;
    text.append(c.before);
    // The offset at which the operand begins lets openIndex judge the operand apart from the text
    // before it. For "a OR " it is 5, so "Self" is seen on its own, becomes "SELF" and is followed
    // by the bracket.
    const std::size_t start = text.size();
    text.append(c.operand);
    emv1::openIndex(text, start);
    EXPECT_EQ(text.text(), c.text) << c.operand;
  }
}

}  // namespace
}  // namespace taskivar::testing
