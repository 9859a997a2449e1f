// Whole models through the parsing context: the classifier readers hand every section item to
// the member readers, with the refinement flag of the classifier.
#include <gtest/gtest.h>

#include "members_test_support.h"
#include "support/fixtures.h"
#include "support/parsing.h"

namespace {

using namespace members_test;
using namespace aadl::parser;
using common::parser::dynCast;
using common::parser::getText;
using test_support::parseText;

// Names are relative to the folder of member fixtures.
std::string fixture(const std::string& name) { return test_support::readFixture("aadl/members/" + name); }

/// One line per member node, in source order: its kind, name, refinement and the parts that
/// tell the forms apart.
void describe(const Node& n, std::string& out) {
  // Appends to the caller's string, so the lines of all recursion levels end up in one text. An
  // unnamed member prints an empty name, which leaves two blanks in a row, as in "Transition
  // triggers=1".
  auto line = [&](std::string_view kind, const Node* name, bool refined, const std::string& more = "") {
    out.append(kind).append(" ").append(value(name)).append(refined ? " refined" : "").append(more).append("\n");
  };
  // The casts are tried one after another, and each yields null for a node of another kind. A node
  // that matches none of them, such as a call or a classifier, prints nothing but is still
  // searched for members below it.
  if (const auto* f = dynCast<Feature>(&n)) line("Feature", f->name, f->refinedTo, " " + values(f->categories));
  if (const auto* f = dynCast<InternalFeature>(&n)) line("InternalFeature", f->name, false);
  if (const auto* f = dynCast<ProcessorFeature>(&n)) line("ProcessorFeature", f->name, false);
  // The kind of the declaration is printed because prototypes share one node type; it separates a
  // ComponentPrototype from a FeaturePrototype.
  if (const auto* p = dynCast<Prototype>(&n))
    line("Prototype", p->name, p->refined, std::string(" ") + std::string(common::parser::kindName(p->declaration->kind)));
  if (const auto* s = dynCast<SubComponent>(&n))
    line("SubComponent", s->name, s->refinedTo,
         " dims=" + std::to_string(s->dimensions.size()) + " impls=" + std::to_string(s->implementations.size()));
  if (const auto* f = dynCast<FlowSpecification>(&n)) line("FlowSpecification", f->name, f->refinedTo, " " + value(f->type));
  // Only the number of points is printed. A refinement that leaves its points out shows
  // "points=0", and the text of the points is checked in the flow tests.
  if (const auto* f = dynCast<FlowImplementation>(&n))
    line("FlowImplementation", f->name, f->refinedTo, " points=" + std::to_string(f->points.size()));
  if (const auto* m = dynCast<Mode>(&n)) line("Mode", m->name, false);
  if (const auto* t = dynCast<Transition>(&n)) line("Transition", t->name, false, " triggers=" + std::to_string(t->triggers.size()));
  // The children come after the node's own line, so the output follows the source order and the
  // whole text can be compared in one step.
  for (const Node* c : common::parser::getChildren(n)) describe(*c, out);
}

/// Each key has an entry in the identifier index.
template <class Index>
void expectFiled(const Index& index, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    // Names the key in a failure message, which would otherwise show only the shared line below.
    SCOPED_TRACE(key);
    // A missing key does not stop the loop, so one run reports all the missing keys.
    EXPECT_TRUE(index.find(key));
  }
}

/// The braced list of the member filed under the key, through the one operation every member
/// answers.
template <class Index>
std::string propertiesOf(const Index& index, const char* key) {
  // The key must be filed, as the result of the lookup is dereferenced at once. A member without a
  // property list gives "-".
  return value(getProperties(*index.find(key)->node));
}

/// Parses the fixture with LF and with CRLF line ends; each must parse without any recorded
/// error and keep its text; `check` then looks at the result.
template <class Check>
void parseBothLineEnds(const std::string& name, Check check) {
  const std::string text = fixture(name);
  // An empty fixture would leave nothing to check. This stops the helper before such a text is
  // parsed.
  ASSERT_FALSE(text.empty());
  // The second pass turns the line ends into CRLF, so the reading of members, the error list and
  // the kept text are all tested with both kinds.
  for (const std::string& variant : {text, test_support::withCrLf(text)}) {
    SCOPED_TRACE(variant == text ? "LF" : "CRLF");
    auto p = parseText(variant);
    // The error text is added to the message because a null model alone would not say where the
    // parse failed. The assertion also protects the dereference further down.
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    EXPECT_EQ(p->errorText(), "");
    // The text put together again from the tree must equal the input exactly, line ends and
    // comments included. A token or blank lost by a member reader shows here even if no check
    // looks at that member.
    EXPECT_EQ(getText(*p->spec()), variant);
    check(*p);
  }
}

TEST(MembersModel, EveryMemberKindIsReadAndTheTextKept) {
  parseBothLineEnds("members.aadl", [](const test_support::Parsed& parsed) {
    std::string members;
    describe(*parsed.spec(), members);
    // The whole list is compared as one string, so a missing, additional or reordered member fails
    // the test. "Mode nominal" and "Mode degraded" appear several times because members are listed
    // wherever they are declared, without the classifier's name. "Feature par []" is a feature
    // whose list of categories is empty, and the closing lines marked "refined" show the
    // refinement flag reaching the member readers.
    EXPECT_EQ(members,
              "Feature tx [event data]\n"
              "Feature rx [event data]\n"
              "Prototype worker ComponentPrototype\n"
              "Prototype pool ComponentPrototype\n"
              "Prototype chan FeatureGroupTypePrototype\n"
              "Prototype input FeaturePrototype\n"
              "Feature p_in [data]\n"
              "Feature p_out [event data]\n"
              "Feature p_evt [event]\n"
              "Feature bus_a [bus]\n"
              "Feature vbus [virtual bus]\n"
              "Feature calc [subprogram]\n"
              "Feature group_a [subprogram group]\n"
              "Feature shared [data]\n"
              "Feature arr [data]\n"
              "Feature grp [feature inverse of]\n"
              "Feature abs [feature]\n"
              "Feature par []\n"
              "Feature proto [prototype]\n"
              "FlowSpecification src source\n"
              "FlowSpecification snk sink\n"
              "FlowSpecification pth path\n"
              "Mode nominal\n"
              "Mode degraded\n"
              "Transition go triggers=2\n"
              "Transition  triggers=1\n"
              "Mode nominal\n"
              "Mode degraded\n"
              "Prototype helper ComponentPrototype\n"
              "SubComponent worker1 dims=0 impls=0\n"
              "SubComponent cells dims=2 impls=2\n"
              "SubComponent memories dims=1 impls=0\n"
              "SubComponent wires dims=0 impls=0\n"
              "InternalFeature tick\n"
              "InternalFeature carry\n"
              "ProcessorFeature clk\n"
              "ProcessorFeature svc\n"
              "FlowImplementation pth points=5\n"
              "FlowImplementation e2e points=3\n"
              "Mode nominal\n"
              "Mode degraded\n"
              "Prototype worker refined ComponentPrototype\n"
              "Feature p_in refined [data]\n"
              "FlowSpecification snk refined sink\n"
              "SubComponent wires refined dims=0 impls=0\n"
              "FlowImplementation e2e refined points=3\n");
  });
}

TEST(MembersModel, WiderFormsParseWithoutErrorsAndKeepTheirText) {
  // No member list is compared here. The clean parse and the kept text are checked by the helper,
  // and the keys show that the names were filed under the right classifier.
  parseBothLineEnds("aadl22_forms.aadl", [](const test_support::Parsed& parsed) {
    // Required modes are filed as in the parenthesised form, prototype parts under the full
    // name of their classifier as with a single name.
    expectFiled(parsed.context.identifierIndex(),
                {"empty_public", "forms::sample::node.normal", "forms::sample::node.safe", "forms::sample::node.link",
                 "forms::sample::node.net.i", "forms::sample::node.forms::sample::ram.i",
                 "forms::sample::node.impl.c3", "forms::sample::node.impl.e2e", "props::leak"});
  });
}

TEST(MembersModel, OpenAndRefinedMembersParseWithoutErrorsAndKeepTheirText) {
  parseBothLineEnds("aadl22_member_forms.aadl", [](const test_support::Parsed& parsed) {
    std::string members;
    describe(*parsed.spec(), members);
    // The same flow names appear twice: first with three points, then refined with none, so a
    // refinement's points are not filled in from the flow it refines.
    EXPECT_EQ(members,
              "Prototype cpu ComponentPrototype\n"
              "Prototype link FeaturePrototype\n"
              "Prototype input FeaturePrototype\n"
              "Feature tick [event]\n"
              "Mode idle\n"
              "Mode busy\n"
              "Mode lost\n"
              "Transition  triggers=1\n"
              "Transition back triggers=2\n"
              "InternalFeature e\n"
              "InternalFeature ed\n"
              "ProcessorFeature q\n"
              "ProcessorFeature pp\n"
              "FlowImplementation f points=3\n"
              "FlowImplementation e2e points=3\n"
              "FlowImplementation f refined points=0\n"
              "FlowImplementation e2e refined points=0\n"
              "SubComponent w dims=0 impls=0\n"
              "SubComponent v dims=0 impls=0\n");
    // The new forms file their names as the narrow ones do: a transition under its name (the
    // unnamed one under the empty name), features and calls under the implementation.
    const auto& index = parsed.context.identifierIndex();
    // A key is the classifier's full name, a dot and the member's name. The unnamed transition has
    // an empty name, so its key ends with the dot.
    expectFiled(index, {"member_forms::worker.", "member_forms::worker.back", "member_forms::worker.impl.e",
                        "member_forms::worker.impl.q", "member_forms::worker.impl.now",
                        "member_forms::worker.special.f", "member_forms::worker.special.e2e",
                        "member_forms::host.impl.cpu", "member_forms::host.impl.input"});
    // From here on the lists are read through the index, which shows that the filed node is the
    // member that carries the properties. For a member without a list, such as pp, the result is
    // "-".
    EXPECT_EQ(propertiesOf(index, "member_forms::worker.back"), "{ Urgency => 1; }");
    EXPECT_EQ(propertiesOf(index, "member_forms::worker.impl.e"), "{ Urgency => 1; }");
    EXPECT_EQ(propertiesOf(index, "member_forms::worker.impl.ed"), "{ Urgency => 2; }");
    EXPECT_EQ(propertiesOf(index, "member_forms::worker.impl.q"), "{ P => 1; }");
    EXPECT_EQ(propertiesOf(index, "member_forms::worker.impl.pp"), "-");
    EXPECT_EQ(propertiesOf(index, "member_forms::worker.special.f"), "{ Latency => 1 ms .. 2 ms; }");
    // The cast also checks the kind: if the key led to a node of another kind, the result would be
    // null and the assertion below would stop this check before it is used.
    const auto* back = dynCast<Transition>(index.find("member_forms::worker.back")->node);
    ASSERT_NE(back, nullptr);
    // "triggers=2" in the member list says nothing about the sources, so their number and order
    // are checked here.
    EXPECT_EQ(values(back->sources), "[lost busy]");
    const auto* unnamed = dynCast<Transition>(index.find("member_forms::worker.")->node);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(values(unnamed->sources), "[idle busy]");
    // describe has no line for calls, so this one is reached through the index alone.
    const auto* now = dynCast<Call>(index.find("member_forms::worker.impl.now")->node);
    ASSERT_NE(now, nullptr);
    // The reference keeps its "processor" prefix as part of the text.
    EXPECT_EQ(value(now->reference), "processor.Get_Time");
  });
}

TEST(MembersModel, MembersAreInTheIdentifierIndex) {
  // One parse is enough, since the line ends and the kept text are covered by the tests above.
  auto p = parseText(fixture("members.aadl"));
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  const auto& index = p->context.identifierIndex();
  // The keys cover a feature, a flow specification and a transition of a type, then members of its
  // implementation, which go under the longer name ending in "impl". The last one is a mode of
  // another classifier.
  expectFiled(index, {"members::sample::generic.p_out", "members::sample::generic.src", "members::sample::generic.go",
                      "members::sample::generic.impl.cells", "members::sample::generic.impl.clk",
                      "members::sample::generic.impl.e2e", "members::sample::follower.degraded"});
  // The same call is put to members of different kinds: here a feature, below a flow
  // specification, a mode and a subcomponent. p_in has no list and gives "-".
  EXPECT_EQ(propertiesOf(index, "members::sample::generic.p_out"), "{ Queue_Size => 4; }");
  EXPECT_EQ(propertiesOf(index, "members::sample::generic.p_in"), "-");
  EXPECT_EQ(propertiesOf(index, "members::sample::generic.src"), "{ Latency => 1 ms .. 2 ms; }");
  EXPECT_EQ(propertiesOf(index, "members::sample::generic.degraded"), "{ Period => 10 ms; }");
  EXPECT_EQ(propertiesOf(index, "members::sample::generic.impl.cells"), "{ Count => 8; }");
  EXPECT_EQ(propertiesOf(index, "members::sample::special.worker"), "{ Priority => 3; }");
  // The call also accepts a node that is no member, here the whole model, and finds no list.
  EXPECT_EQ(value(getProperties(*p->spec())), "-");
}

TEST(MembersModel, RecoveryRecordsEachErrorAndGoesOn) {
  const std::string text = fixture("recovery.aadl");
  auto p = parseText(text);
  // Missing semicolons are recorded and the parse goes on, so a model is built in spite of the
  // five errors listed below.
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  // The text skipped by the recovery stays in the tree, so the model still gives back its input
  // unchanged.
  EXPECT_EQ(getText(*p->spec()), text);
  // The reference after "data port" is optional, so the next line's name is taken for it;
  // an indented next line is not "line breaks only", so the recovery takes that whole line.
  EXPECT_EQ(p->errorText(),
            "[Severe] [7,20] Expecting ; at line 7, column 20 but is 'U;'\n"
            "[Severe] [10,9] Expecting ; at line 10, column 9 but is ': out data port;'\n"
            "[Severe] [13,7] Expecting ; at line 13, column 7 but is 'm2 : mode;'\n"
            "[Severe] [18,34] Expecting ; at line 18, column 34 but is '{ P => 1; };'\n"
            "[Severe] [20,23] Expecting ; at line 20, column 23 but is 'b;'\n");
}

TEST(MembersModel, Failures) {
  // The list does not offer "refined": in a type without "extends" that word is no possible start
  // of a feature.
  const std::string kinds = "one of keywords 'feature, prototype, data, event, parameter'";
  // In contrast to the recovery test, these errors end the parse and no model is built. Each model
  // stands on one line, so the columns count from "package": in the first case "refined" starts at
  // column 40. Together the cases show that the flag depends on "extends" and that an
  // implementation with "extends" still needs "refined to" before it may leave out its points.
  static const Failure cases[] = {
      {"refined to without extends", "package P public system S features p : refined to in data port; end S; end P;",
       expecting(kinds, 1, 40, "refined to in data port; end S; end P;")},
      {"flow end left out without extends", "package P public system S flows f : flow sink; end S; end P;",
       expecting("identifier", 1, 46, "; end S; end P;")},
      {"requires modes neither named nor in parentheses", "package P public system S requires modes 5; end S; end P;",
       expecting("(", 1, 42, "5; end S; end P;")},
      {"transition with a comma and no second source", "package P public system S modes a, -[ e ]-> c; end S; end P;",
       expecting("identifier", 1, 36, "-[ e ]-> c; end S; end P;")},
      {"refined flow implementation without refined to",
       "package P public system implementation S.i extends S.j flows f : flow path; end S.i; end P;",
       expecting("identifier", 1, 75, "; end S.i; end P;")},
  };
  // The cases go through the whole parse instead of the shared failure helper, because the
  // classifier readers are what choose the flag.
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = parseText(std::string(c.input));
    EXPECT_EQ(p->spec(), nullptr);
    // Must hold before the last error is read, as back() on an empty list is undefined.
    ASSERT_FALSE(p->errors().empty());
    // Only the last error is compared, the one with which the parse ended.
    EXPECT_EQ(p->errors().back().message, c.message);
  }
}

TEST(MembersModel, DeeplyNestedBindingsFailTheParseNormally) {
  std::string bindings;
  // Every opening is matched by a closing parenthesis below, so the text is balanced and the depth
  // is what stops the parse. 5000 levels are five times the limit of 1000 named in the message.
  for (int i = 0; i < 5000; ++i) bindings += "(p => system S ";
  bindings += std::string(5000, ')');
  auto p = parseText("package P public system S extends T " + bindings + "\nend S; end P;");
  EXPECT_EQ(p->spec(), nullptr);
  // Leaving a thousand open levels must add no further errors: one message stands for the whole
  // nesting.
  ASSERT_EQ(p->errors().size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix. The
  // column and the text after it are left open.
  EXPECT_EQ(p->errors()[0].message.rfind("Expecting at most 1000 levels of nesting at line 1, column ", 0), 0u);
}

}  // namespace
