// Whole models with classifiers: lossless text (also with CRLF line ends), the errors a
// successful parse records, and the index entries of classifiers and their members.
#include <gtest/gtest.h>

#include <string>

#include "aadl/parser/all_nodes.h"
#include "aadl/parser/classifiers.h"
#include "support/fixtures.h"
#include "support/parsing.h"

using namespace aadl::parser;
using common::parser::dynCast;
using common::parser::getText;
using common::parser::isa;
using test_support::parseText;

namespace {

// Parses models from fixture files and checks the tree, the recorded errors and the identifier
// index together. parseText gives a result that holds the specification, the errors and the
// context with the index; publicSection leads from the specification to the declarations, which
// the tests pick by number. The first test expects the same outcome for LF and CRLF line ends, the
// second a usable tree in spite of several recorded errors.
std::string fixture(const std::string& name) { return test_support::readFixture("aadl/classifiers/" + name); }

// The first item must be a package with a public section, since both are dereferenced directly.
const Declarations& publicSection(const Specification& spec) {
  return *dynCast<Package>(spec.items[0])->publicSection;
}

TEST(ClassifierModel, EveryKindOfClassifier) {
  const std::string text = fixture("flight.aadl");
  ASSERT_FALSE(text.empty());
  for (const std::string& variant : {text, test_support::withCrLf(text)}) {
    // A CRLF copy is longer by one character per line end, so the size tells the variants apart.
    SCOPED_TRACE(variant.size() == text.size() ? "LF" : "CRLF");
    auto p = parseText(variant, "flight");
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    EXPECT_EQ(getText(*p->spec()), variant);
    // One expected text serves both variants: the extra carriage return must not move a line or
    // column.
    EXPECT_EQ(p->errorText(),
              "[Warning] [42,5] Call sequence should have an identifier\n"
              "[Warning] [62,5] Connection should have an identifier\n"
              "[Severe] [73,14] Name isn't impl\n");

    const Declarations& decls = publicSection(*p->spec());
    // The indices below follow the order of the classifiers in flight.aadl; one added in front of
    // them shifts the numbers.
    ASSERT_EQ(decls.declarations.size(), 10u);
    const auto* group = dynCast<FeatureGroup>(decls.declarations[2]);
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->extension, nullptr);
    EXPECT_NE(group->inverse, nullptr);
    EXPECT_EQ(group->inverse->fullName(), "sensor_bundle");

    const auto* impl = dynCast<ComponentType>(decls.declarations[5]);
    ASSERT_NE(impl, nullptr);
    // A component implementation uses the ComponentType node as well; its name joins the type name
    // and the implementation name with a dot.
    EXPECT_EQ(impl->name->fullName(), "controller.impl");
    ASSERT_NE(impl->calls, nullptr);
    ASSERT_EQ(impl->calls->items.size(), 2u);
    // A call sequence without an identifier still has a name node, whose full name is empty.
    EXPECT_EQ(dynCast<CallSequence>(impl->calls->items[1])->name->fullName(), "");
    ASSERT_NE(impl->connections, nullptr);
    EXPECT_EQ(dynCast<Connection>(impl->connections->items[0])->types[0]->value(), "parameter");

    const auto* process = dynCast<ComponentType>(decls.declarations[7]);
    ASSERT_NE(process, nullptr);
    ASSERT_EQ(process->annexes.size(), 1u);
    EXPECT_EQ(process->annexes[0]->name->fullName(), "behavior_specification");

    const auto& index = p->context.identifierIndex();
    // A member is entered under its implementation after another dot, as c1 is under
    // controller.impl.
    for (std::string_view key : {"flight::control::altitude", "flight::control::sensor_bundle_ext",
                                 "flight::control::controller.impl", "flight::control::controller.impl.c1",
                                 "flight::control::controller.impl.main", "flight::control::flight.impl"}) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(index.find(key));
    }
    auto type = index.find("flight::control::controller");
    ASSERT_TRUE(type);
    EXPECT_TRUE(isa<ComponentType>(type->node));
  }
}

TEST(ClassifierModel, RecordedErrorsLeaveATree) {
  const std::string text = fixture("errors.aadl");
  auto p = parseText(text, "errors");
  // Three of the errors expected below are Severe, and the specification must still be there.
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  EXPECT_EQ(getText(*p->spec()), text);
  EXPECT_EQ(p->errorText(),
            "[Severe] [4,7] Name isn't s\n"
            "[Warning] [8,5] Call sequence should have an identifier\n"
            "[Warning] [10,5] Connection should have an identifier\n"
            "[Severe] [11,5] Expecting ; at line 11, column 5 but is 'c2 : port x -> y;'\n"
            "[Severe] [12,9] Name isn't i\n");
  const auto& errors = p->errors();
  EXPECT_EQ(errors[0].length, 2);
  EXPECT_EQ(errors[1].length, 10);
  EXPECT_EQ(errors[2].length, 10);
  EXPECT_EQ(errors[4].length, 1);
  // The skipped line is the value of the error leaf that closes the unnamed connection.
  const auto* impl = dynCast<ComponentType>(publicSection(*p->spec()).declarations[1]);
  ASSERT_EQ(impl->connections->items.size(), 1u);
  const auto* c = dynCast<Connection>(impl->connections->items[0]);
  const auto* skipped = dynCast<common::parser::ErrorNode>(c->children.back());
  ASSERT_NE(skipped, nullptr);
  EXPECT_EQ(skipped->value(), "c2 : port x -> y;");
}

}  // namespace
