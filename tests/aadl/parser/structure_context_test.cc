// The parsing context: caching by id and content, and the identifier index keys.
#include <gtest/gtest.h>

#include "aadl/parser/parser_context.h"
#include "support/fixtures.h"
#include "support/parsing.h"

using namespace aadl::parser;
using test_support::parseText;

namespace {

std::vector<std::string> keys(const AadlParserContext& c) {
  std::vector<std::string> k;
  c.identifierIndex().forEach([&](std::string_view key, const UnitNode&) { k.emplace_back(key); });
  return k;
}

TEST(ParserContext, CachesByContent) {
  AadlParserContext c;
  AadlUnit u{"m", "m.aadl", "package A end A;"};
  auto first = c.addUnit(u);
  auto again = c.addUnit({"m", "other name", "package A end A;"});
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(again->unit->name, "m.aadl");

  auto changed = c.addUnit({"m", "m.aadl", "package B end B;"});
  EXPECT_NE(changed.get(), first.get());
  EXPECT_EQ(keys(c), std::vector<std::string>{"b"});

  c.addUnit({"n", "n.aadl", "package C end C;"});
  c.removeUnit({"m", "", ""});
  EXPECT_EQ(keys(c), std::vector<std::string>{"c"});
  EXPECT_EQ(c.parsed("m"), nullptr);
  EXPECT_NE(c.parsed("n"), nullptr);
}

TEST(ParserContext, FailedParseIsStoredWithoutIdentifiers) {
  AadlParserContext c;
  auto r = c.addUnit({"m", "m.aadl", "garbage"});
  EXPECT_EQ(r->specification, nullptr);
  EXPECT_EQ(r->lexer->errors.size(), 1u);
  EXPECT_EQ(c.identifierIndex().size(), 0u);
  EXPECT_EQ(c.addUnit({"m", "m.aadl", "garbage"}).get(), r.get());
}

TEST(ParserContext, AParseThatFailsAfterItsFirstPackageLeavesTheIndexAsItWas) {
  // The packages are filed as they are read: a later failure takes them back.
  AadlParserContext c;
  c.addUnit({"n", "n.aadl", "package N public data D end D; end N;"});
  auto failed = c.addUnit({"m", "m.aadl", "package A public data E end E; end A; package B garbage"});
  EXPECT_EQ(failed->specification, nullptr);
  EXPECT_EQ(keys(c), (std::vector<std::string>{"n", "n::d"}));
  c.addUnit({"o", "o.aadl", "package O end O;"});
  EXPECT_EQ(keys(c), (std::vector<std::string>{"n", "n::d", "o"}));
  auto d = c.identifierIndex().find("n::d");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->toString(), "Unit[n] ComponentType [1,18]");
  EXPECT_EQ(d->parents.front(), c.parsed("n")->specification);
}

TEST(ParserContext, AKeyCutIntoPrefixAndNameAtAnotherPlaceIsTheSameKey) {
  // "p::t." + "i" for the feature, "p::" + "t.i" for the implementation registered after it.
  auto p = parseText(test_support::readFixture("aadl/structure/one_key_cut_two_ways.aadl"));
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  EXPECT_EQ(keys(p->context), (std::vector<std::string>{"p", "p::t", "p::t.i"}));
  auto found = p->context.identifierIndex().find("p::t.i");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->toString(), "Unit[model] ComponentType [10,3]");  // the implementation
}

TEST(ParserContext, NamesGivenAgainInAnotherCaseAreTheSameKeys) {
  // Packages, types and implementations given again by a second unit, in other case, take the
  // places of the first ones; names of other words or parts stay keys of their own, and a
  // package named like a type of another package is that type's key.
  AadlParserContext c;
  c.addUnit({"m", "m.aadl",
             "package A::B public data T end T; data implementation T.I end T.I; end A::B;"});
  c.addUnit({"n", "n.aadl",
             "package a::b public data t end t; data implementation t.i end t.i; "
             "data implementation T.IJ end T.IJ; data TI end TI; end a::b; package A::B::T end A::B::T;"});
  EXPECT_EQ(keys(c), (std::vector<std::string>{"a::b", "a::b::t", "a::b::t.i", "a::b::t.ij", "a::b::ti"}));
  for (const char* key : {"a::b", "a::b::t", "a::b::t.i"}) {
    auto found = c.identifierIndex().find(key);
    ASSERT_TRUE(found) << key;
    EXPECT_EQ(found->unit->id, "n") << key;
  }
  EXPECT_EQ(c.identifierIndex().find("a::b::t")->node->kind, common::parser::NodeKind::Package);
}

TEST(ParserContext, KeysOfPackagesAndAnnexLibraries) {
  auto p = parseText("package Avionics::Nav public annex Vesk {** x **}; end Avionics::Nav;");
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  EXPECT_EQ(keys(p->context), (std::vector<std::string>{"avionics::nav", "avionics::nav::vesk"}));
  auto annex = p->context.identifierIndex().find("avionics::nav::vesk");
  ASSERT_TRUE(annex);
  EXPECT_EQ(annex->toString(), "Unit[model] AnnexSubclause [1,30]");
  ASSERT_EQ(annex->parents.size(), 3u);  // specification, package, public section
  EXPECT_EQ(AadlParserContext::buildFullName(annex->parents, "vesk"), "avionics::nav::vesk");
}

}  // namespace
