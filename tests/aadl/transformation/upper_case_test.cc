// Upper-casing of fact texts: ASCII and the full Unicode mapping.
#include "aadl/transformation/upper_case.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(UpperCaseTest, FullMappingOfTheRootLocale) {
  struct Case {
    std::string_view text, expected;
  };
  const Case cases[] = {
      {"", ""},
      {"thread group", "THREAD GROUP"},
      {"In Data_Port 12 ms", "IN DATA_PORT 12 MS"},
      {"reference (cpu1)", "REFERENCE (CPU1)"},
      // One character may become two; the dotted i stays the plain I of the root locale.
      {"stra\xc3\x9f" "e", "STRASSE"},
      {"istanbul", "ISTANBUL"},
      {"\xc3\xa9t\xc3\xa9 \xce\xb1\xce\xb2", "\xc3\x89T\xc3\x89 \xce\x91\xce\x92"},
      {"\xef\xac\x81", "FI"},  // the ligature fi
      {"\xe2\x82\xac 5 \xe6\x97\xa5", "\xe2\x82\xac 5 \xe6\x97\xa5"},
  };
  aadl::transformation::UpperCaser upper;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(upper(c.text), c.expected);
  }
  std::string out = "kept ";
  upper.appendTo(out, "\xc3\x9f");
  EXPECT_EQ(out, "kept SS");
  // Texts that grow by more than the first guess.
  std::string many;
  for (int i = 0; i < 100; ++i) many += "\xc3\x9f";
  EXPECT_EQ(upper(many), std::string(200, 'S'));
}

}  // namespace
