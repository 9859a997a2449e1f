// In-modes clauses.
#include <gtest/gtest.h>

#include "members_test_support.h"

namespace {

using namespace members_test;
using aadl::parser::InModes;

// Prints only the list of modes. Mapped subcomponent modes do not appear in it and have to be
// checked through the shape string.
std::string modes(const Node& n) { return values(static_cast<const InModes&>(n).modes); }

auto readInModes = [](aadl::parser::AadlLexer& l) { return aadl::parser::readInModes(l); };
auto readInModesAndTransitions = [](aadl::parser::AadlLexer& l) { return aadl::parser::readInModesAndTransitions(l); };

/// The plain clauses, which every entry reads alike.
std::span<const Case> plainCases() {
  // Static because the returned span points into this table; an automatic array would be gone by
  // the time the caller walks it.
  static const Case cases[] = {
      {"one mode", "in modes (nominal)", "InModes[in modes ( ElementReference[nominal] )]", "[nominal]"},
      {"three modes in order", "in modes (a, b, c)",
       "InModes[in modes ( ElementReference[a] , ElementReference[b] , ElementReference[c] )]", "[a b c]"},
      {"case kept, no spaces", "IN Modes(a,b)", "InModes[IN Modes ( ElementReference[a] , ElementReference[b] )]",
       "[a b]"},
      {"comments and line breaks stay", "in -- x\n modes\n( a -- y\n , b )",
       "InModes[in modes ( ElementReference[a] , ElementReference[b] )]", "[a b]"},
  };
  return cases;
}

TEST(MembersInModes, Forms) {
  // The same table runs through both readers, so a difference between them in the plain form shows
  // up as a failing case.
  expectCases(plainCases(), readInModes, modes);
  expectCases(plainCases(), readInModesAndTransitions, modes);
}

TEST(MembersInModes, ModeMappingsOfSubcomponents) {
  // The implementation's modes stay the list; the modes of the subcomponent they map to are
  // children only.
  auto readSubcomponentInModes = [](aadl::parser::AadlLexer& l) { return aadl::parser::readSubcomponentInModes(l); };
  // A mapping adds two references to the children but one to the list: "a=>b,c=>d" has four
  // ElementReference children and the list [a c]. Mapped and plain modes may be mixed in one
  // clause.
  static const Case cases[] = {
      {"mapping and plain mode", "in modes (m1 => x1, m2)",
       "InModes[in modes ( ElementReference[m1] => ElementReference[x1] , ElementReference[m2] )]", "[m1 m2]"},
      {"every mode mapped", "in modes(a=>b,c=>d)",
       "InModes[in modes ( ElementReference[a] => ElementReference[b] , ElementReference[c] => ElementReference[d] )]",
       "[a c]"},
  };
  expectCases(cases, readSubcomponentInModes, modes);
  // The mapping is optional for each mode, so this reader must also accept the plain clauses with
  // the same result.
  expectCases(plainCases(), readSubcomponentInModes, modes);
  // After "=>" exactly one name is read. In "a => b -> c" the clause should close after b, so the
  // error asks for ")" at column 18.
  static const Failure failures[] = {
      {"mapping to nothing", "in modes (a => )", expecting("identifier", 1, 16, ")")},
      {"mapping to a transition", "in modes (a => b -> c)", expecting(")", 1, 18, "-> c)")},
  };
  expectFailures(failures, readSubcomponentInModes);
  // Elsewhere a mapping is no part of the clause.
  static const Failure elsewhere[] = {
      {"mapping outside a subcomponent", "in modes (a => b)", expecting(")", 1, 13, "=> b)")},
  };
  // These readers stop after the name a and want ")" at column 13, where the "=>" stands.
  expectFailures(elsewhere, readInModes);
  expectFailures(elsewhere, readInModesAndTransitions);
}

TEST(MembersInModes, KeywordsKeepTheirTextAndPositionIsThatOfIn) {
  // The two leading blanks put "IN" at offset 2. Offsets count from zero, lines and columns from
  // one, hence {2, 1, 3}.
  Lexing l("  IN Modes(a)");
  const InModes* n = aadl::parser::readInModes(*l);
  const auto& children = common::parser::getChildren(*n);
  // The first two children are the keyword leaves, which keep the spelling of the input.
  EXPECT_EQ(common::parser::getValue(*children[0]), "IN");
  EXPECT_EQ(common::parser::getValue(*children[1]), "Modes");
  EXPECT_EQ(common::parser::getPosition(*n), (common::parser::Position{2, 1, 3}));
  // The clause reports no space of its own before it, although the input starts with two blanks.
  EXPECT_EQ(common::parser::getPreviousSpace(*n), "");
  EXPECT_EQ(n->modes[0]->fullName(), "a");
}

TEST(MembersInModes, Failures) {
  // A comma asks for another name, so "(a, )" fails at the parenthesis, and an empty list is
  // refused for want of a first name. "none" is reserved and does not count as a mode name. The
  // transition case is picked by its index, 5, further down, so new cases belong at the end.
  static const Failure cases[] = {
      {"not in", "modes (a)", expecting("keyword 'in'", 1, 1, "modes (a)")},
      {"in binding", "in binding (cpu)", expecting("keyword 'modes'", 1, 4, "binding (cpu)")},
      {"no parenthesis", "in modes a", expecting("(", 1, 10, "a")},
      {"empty list", "in modes ()", expecting("identifier", 1, 11, ")")},
      {"none", "in modes (none)", expecting("identifier", 1, 11, "none")},
      {"transition", "in modes (a -> b)", expecting(")", 1, 13, "-> b)")},
      {"dotted name", "in modes (a.b)", expecting(")", 1, 12, ".b)")},
      {"trailing comma", "in modes (a, )", expecting("identifier", 1, 14, ")")},
      {"end of input", "in modes (a", expecting(")", 1, 12, "EOF")},
  };
  expectFailures(cases, readInModes);
  // The entry named after transitions reads the same form.
  expectFailures(std::span(cases).subspan(5, 1), readInModesAndTransitions);
}

}  // namespace
