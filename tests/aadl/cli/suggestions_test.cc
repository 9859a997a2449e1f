// Jaro-Winkler scores and the similar-name list behind "Did you mean".
#include "aadl/cli/suggestions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct ScoreCase {
  std::string_view a, b;
  double jaro, jaroWinkler;
};

// Textbook pairs, plus pairs whose common prefix is longer than four characters: the bonus
// is not capped there, only the total is capped at 1.
constexpr ScoreCase kScores[] = {
    {"MARTHA", "MARHTA", 0.944444, 0.961111},
    {"DIXON", "DICKSONX", 0.766667, 0.813333},
    {"--outptu", "--output", 0.958333, 0.983333},
    {"--split", "--split-package", 0.822222, 0.946667},
    {"--split-packagex", "--split-package", 0.979167, 1.0},
    {"abc", "xyz", 0.0, 0.0},
    {"", "", 1.0, 1.0},
    {"a", "", 0.0, 0.0},
    {"-x", "-v", 0.666667, 0.7},
};

TEST(SuggestionsTest, JaroAndJaroWinklerScores) {
  for (const ScoreCase& c : kScores) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
    EXPECT_NEAR(aadl::cli::jaroSimilarity(c.a, c.b), c.jaro, 1e-6);
    EXPECT_NEAR(aadl::cli::jaroWinklerSimilarity(c.a, c.b), c.jaroWinkler, 1e-6);
    EXPECT_NEAR(aadl::cli::jaroWinklerSimilarity(c.b, c.a), c.jaroWinkler, 1e-6);
  }
}

TEST(SuggestionsTest, SimilarNamesBestFirst) {
  const std::vector<std::string> names = {"-v", "--version", "-o", "--output", "-s",
                                          "--split-package", "-p", "--prolog", "-h", "--help"};
  EXPECT_EQ(aadl::cli::similarNames("--p", names),
            (std::vector<std::string>{"--prolog", "--output"}));
  EXPECT_EQ(aadl::cli::similarNames("--pro", names),
            (std::vector<std::string>{"--prolog", "-p"}));
  EXPECT_EQ(aadl::cli::similarNames("--x", names), std::vector<std::string>{});
}

}  // namespace
