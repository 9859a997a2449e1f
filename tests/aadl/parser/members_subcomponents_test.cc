// Subcomponents.
#include <gtest/gtest.h>

#include "members_test_support.h"

namespace {

using namespace members_test;
using aadl::parser::SubComponent;

// Flattens a subcomponent into one line with a label for each clause, so a clause stored in the
// wrong field shows up under the wrong label. An absent single part prints as "-" and an empty
// list as "[]": "s : system [4];" gives ref=- but dims=[[4]]. The cast is unchecked, so n has to
// come from readSubcomponent.
std::string subcomponent(const Node& n) {
  const auto& s = static_cast<const SubComponent&>(n);
  return value(s.name) + (s.refinedTo ? " refined" : "") + " category=" + value(s.category) + " ref=" +
         value(s.reference) + " bindings=" + value(s.bindings) + " dims=" + values(s.dimensions) +
         " impls=" + values(s.implementations) + " props=" + value(s.properties) + " modes=" + value(s.inModes);
}

// The flag allows "refined to" after the colon. Without it, refined is refused because a category
// is due there.
auto plain = [](aadl::parser::AadlLexer& l) { return aadl::parser::readSubcomponent(l, false); };
auto refinable = [](aadl::parser::AadlLexer& l) { return aadl::parser::readSubcomponent(l, true); };

// The optional clauses have a fixed order: classifier, bindings, dimensions, element
// implementations, properties, modes. The case with everything in order fixes that sequence, and
// the others leave clauses out. The category keeps the spelling of the source, so "Thread Group"
// is not turned into lower case.
TEST(MembersSubcomponents, Forms) {
  static const Case cases[] = {
      {"category only", "s : system;", "SubComponent[ElementIdentifier[s] : ComponentCategory[system] ;]",
       "s category=system ref=- bindings=- dims=[] impls=[] props=- modes=-"},
      {"two-word category as written", "s : Thread Group TG.impl;",
       "SubComponent[ElementIdentifier[s] : ComponentCategory[Thread Group] ComponentReference[TG . impl] ;]",
       "s category=Thread Group ref=TG.impl bindings=- dims=[] impls=[] props=- modes=-"},
      {"two dimensions", "s : system S [2][3];",
       "SubComponent[ElementIdentifier[s] : ComponentCategory[system] ComponentReference[S] ArrayDimension[[ 2 ]] "
       "ArrayDimension[[ 3 ]] ;]",
       "s category=system ref=S bindings=- dims=[[2] [3]] impls=[] props=- modes=-"},
      {"dimension without classifier", "s : system [4];",
       "SubComponent[ElementIdentifier[s] : ComponentCategory[system] ArrayDimension[[ 4 ]] ;]",
       "s category=system ref=- bindings=- dims=[[4]] impls=[] props=- modes=-"},
      {"element implementations", "s : system S [2] (S.i1, S.i2 (P => data Q));",
       "SubComponent[ElementIdentifier[s] : ComponentCategory[system] ComponentReference[S] ArrayDimension[[ 2 ]] ( "
       "ArrayElementImplementation[ComponentReference[S . i1]] , ArrayElementImplementation[ComponentReference[S . "
       "i2] PrototypeBindingList[( PrototypeBinding[ElementIdentifier[P] => ComponentPrototypeActual["
       "ComponentCategory[data] ComponentReference[Q]]] )]] ) ;]",
       "s category=system ref=S bindings=- dims=[[2]] impls=[S.i1 S.i2 (P => data Q)] props=- modes=-"},
      {"everything in order",
       "sensor : device Sensors::Gauge.impl (Cell => device Cells::Cell) [2][4] (Sensors::Gauge.i1, "
       "Sensors::Gauge.i2) { Period => 10 ms; } in modes (nominal);",
       "SubComponent[ElementIdentifier[sensor] : ComponentCategory[device] ComponentReference[Sensors :: Gauge . "
       "impl] PrototypeBindingList[( PrototypeBinding[ElementIdentifier[Cell] => ComponentPrototypeActual["
       "ComponentCategory[device] ComponentReference[Cells :: Cell]]] )] ArrayDimension[[ 2 ]] ArrayDimension[[ 4 "
       "]] ( ArrayElementImplementation[ComponentReference[Sensors :: Gauge . i1]] , ArrayElementImplementation["
       "ComponentReference[Sensors :: Gauge . i2]] ) Properties({ Period => 10 ms; }) InModes[in modes ( "
       "ElementReference[nominal] )] ;]",
       "sensor category=device ref=Sensors::Gauge.impl bindings=(Cell => device Cells::Cell) dims=[[2] [4]] "
       "impls=[Sensors::Gauge.i1 Sensors::Gauge.i2] props={ Period => 10 ms; } modes=in modes (nominal)"},
      {"comments between tokens", "s -- a\n: -- b\n system -- c\n S -- d\n;",
       "SubComponent[ElementIdentifier[s] : ComponentCategory[system] ComponentReference[S] ;]",
       "s category=system ref=S bindings=- dims=[] impls=[] props=- modes=-"},
  };
  expectCases(cases, plain, subcomponent);
  // The words "refined to" are kept in the SubComponent node before the category, and the
  // flattened line shows them as "refined" after the name.
  static const Case refined[] = {
      {"refined to", "s : refined to system S.impl;",
       "SubComponent[ElementIdentifier[s] : refined to ComponentCategory[system] ComponentReference[S . impl] ;]",
       "s refined category=system ref=S.impl bindings=- dims=[] impls=[] props=- modes=-"},
  };
  expectCases(refined, refinable, subcomponent);
}

// A parenthesis after the classifier means element implementations only once a dimension has been
// read; before that it opens prototype bindings. In "s : system S (S.i1);" the S in column 15 is
// therefore taken as the name of a prototype, and the arrow is missed at ".i1" in column 16.
TEST(MembersSubcomponents, Failures) {
  static const Failure cases[] = {
      {"no name", "none : system;", expecting("identifier", 1, 1, "none")},
      {"no colon", "s system;", expecting(":", 1, 3, "system;")},
      {"refined without extends", "s : refined to system S.impl;",
       expecting(std::string(categoryWords), 1, 5, "refined to system S.impl;")},
      {"no category", "s : S;", expecting(std::string(categoryWords), 1, 5, "S;")},
      {"parentheses without dimension are bindings", "s : system S (S.i1);", expecting("=>", 1, 16, ".i1);")},
      {"element implementation without name", "s : system S [2] ();", expecting("identifier", 1, 19, ");")},
      {"element list not closed", "s : system S [2] (S.i1 S.i2);", expecting(")", 1, 24, "S.i2);")},
      {"element list at the end", "s : system S [2] (S.i1", expecting(")", 1, 23, "EOF")},
  };
  expectFailures(cases, plain);
  // Once refined has been accepted, to is mandatory, so the failure stands at the word after it.
  static const Failure refined[] = {
      {"refined without to", "s : refined system;", expecting("keyword 'to'", 1, 13, "system;")},
  };
  expectFailures(refined, refinable);
}

TEST(MembersSubcomponents, ClauseOutOfOrderGoesToTheRecovery) {
  // Properties have to come before the modes. After "in modes (m1)" just the semicolon can follow,
  // so the block in column 28 is surplus even though it would be valid earlier.
  Lexing l("s : system S in modes (m1) { P => 1; };\nt : system;");
  auto out = run(l, plain);
  ASSERT_EQ(out.failure, "");
  // The clauses read before the surplus text stay in the tree, and an ERR node takes the place of
  // the semicolon. It runs past the semicolon inside the braces to the one that ends the
  // declaration; stopping at the inner one would leave "};" in front of t.
  EXPECT_EQ(shape(*out.node),
            "SubComponent[ElementIdentifier[s] : ComponentCategory[system] ComponentReference[S] InModes[in modes ( "
            "ElementReference[m1] )] ERR({ P => 1; };)]");
  EXPECT_EQ(out.errors, "[Severe] [1,28] Expecting ; at line 1, column 28 but is '{ P => 1; };'\n");
  EXPECT_EQ(out.rest, "t : system;");
  // The text of the node includes the recovered part, so it still matches the whole source
  // declaration.
  EXPECT_EQ(common::parser::getText(*out.node), "s : system S in modes (m1) { P => 1; };");
}

}  // namespace
