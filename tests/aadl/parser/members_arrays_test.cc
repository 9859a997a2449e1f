// Array dimensions and the element implementations of subcomponent arrays.
#include <gtest/gtest.h>

#include "members_test_support.h"

namespace {

using namespace members_test;
using aadl::parser::ArrayDimension;
using aadl::parser::ArrayElementImplementation;

// Checks the readers for array dimensions and for the element implementations of subcomponent
// arrays. expectCases takes rows with a text, the shape of its tree and a line of typed fields;
// expectFailures takes rows with the message of a failed read. dimension and element build the
// field lines and cast their node without a check, so they must be paired with the matching
// reader.
std::string dimension(const Node& n) {
  const auto& d = static_cast<const ArrayDimension&>(n);
  // At most one of the two is set in these rows: a numeral fills constantSize, a named constant
  // fills reference, and '[]' leaves both out. A dash stands for an absent part, and fullName
  // turns Max into max.
  return "size=" + value(d.constantSize) + " ref=" + (d.reference ? std::string(d.reference->fullName()) : "-");
}

std::string element(const Node& n) {
  const auto& e = static_cast<const ArrayElementImplementation&>(n);
  // Both parts show as written, so P::S.i2 keeps its capitals here, unlike the constant in
  // dimension.
  return "ref=" + value(e.reference) + " bindings=" + value(e.bindings);
}

auto readArrayDimension = [](aadl::parser::AadlLexer& l) { return aadl::parser::readArrayDimension(l); };
auto readElement = [](aadl::parser::AadlLexer& l) { return aadl::parser::readArrayElementImplementation(l); };

TEST(MembersArrays, Dimensions) {
  static const Case cases[] = {
      {"open", "[]", "ArrayDimension[[ ]]", "size=- ref=-"},
      {"open with space", "[ ]", "ArrayDimension[[ ]]", "size=- ref=-"},
      {"numeral", "[8]", "ArrayDimension[[ 8 ]]", "size=8 ref=-"},
      {"numeral as written", "[1_000]", "ArrayDimension[[ 1_000 ]]", "size=1_000 ref=-"},
      {"constant", "[Max]", "ArrayDimension[[ ComponentReference[Max] ]]", "size=- ref=max"},
      {"qualified constant", "[Sizes::Max]", "ArrayDimension[[ ComponentReference[Sizes :: Max] ]]",
       "size=- ref=sizes::max"},
      {"comments inside", "[ -- n\n 4 -- m\n ]", "ArrayDimension[[ 4 ]]", "size=4 ref=-"},
  };
  expectCases(cases, readArrayDimension, dimension);
}

TEST(MembersArrays, ShortenedTextKeepsOneBlankWhereSpaceWas) {
  Lexing tight("[4]");
  EXPECT_EQ(common::parser::shortenText(*aadl::parser::readArrayDimension(*tight)), "[4]");
  // The comment and the space around it shrink to one blank before the 4, while '[4]' above gains
  // none.
  Lexing spaced("[ -- four\n 4 ]");
  EXPECT_EQ(common::parser::shortenText(*aadl::parser::readArrayDimension(*spaced)), "[ 4 ]");
}

// The size is optional, so a text that cannot start one is reported as a missing ]: '-1' fails at
// column 2. A numeral ends at the first character that does not fit, which leaves '#FF#' at column
// 4 of '[16#FF#]' and 'max' at column 3 of '[_max]'.
TEST(MembersArrays, DimensionFailures) {
  static const Failure cases[] = {
      {"no bracket", "4]", expecting("[", 1, 1, "4]")},
      {"signed", "[-1]", expecting("]", 1, 2, "-1]")},
      {"range", "[1 .. 4]", expecting("]", 1, 4, ".. 4]")},
      {"reserved word", "[none]", expecting("]", 1, 2, "none]")},
      {"two sizes", "[2 3]", expecting("]", 1, 4, "3]")},
      {"based numeral", "[16#FF#]", expecting("]", 1, 4, "#FF#]")},
      {"underscore name is a numeral", "[_max]", expecting("]", 1, 3, "max]")},
      {"string", "[\"4\"]", expecting("]", 1, 2, "\"4\"]")},
      {"end of input", "[4", expecting("]", 1, 3, "EOF")},
  };
  expectFailures(cases, readArrayDimension);
}

TEST(MembersArrays, ElementImplementations) {
  static const Case cases[] = {
      {"reference only", "S.i1", "ArrayElementImplementation[ComponentReference[S . i1]]", "ref=S.i1 bindings=-"},
      {"qualified with bindings", "P::S.i2 (P => data Q)",
       "ArrayElementImplementation[ComponentReference[P :: S . i2] PrototypeBindingList[( PrototypeBinding["
       "ElementIdentifier[P] => ComponentPrototypeActual[ComponentCategory[data] ComponentReference[Q]]] )]]",
       "ref=P::S.i2 bindings=(P => data Q)"},
  };
  expectCases(cases, readElement, element);
  // Bindings may be left out but the reference may not, so a text that starts with a parenthesis
  // fails at column 1.
  static const Failure failures[] = {
      {"no reference", "()", expecting("identifier", 1, 1, "()")},
  };
  expectFailures(failures, readElement);
}

}  // namespace
