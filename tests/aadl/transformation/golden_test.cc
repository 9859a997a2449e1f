// Whole fact files: each model of tests/data/transformation beside the fact file its export
// must give, byte for byte, and that SWI-Prolog must load as written. UPDATE_GOLDEN=1
// rewrites the expected files (review the diff before committing it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "aadl/transformation/to_prolog.h"
#include "support/fact_check.h"
#include "support/parsing.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(BRENHOLD_TEST_DATA) / "transformation";

// Binary mode avoids any line end conversion, which the comparison byte for byte depends on.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the .aadl files directly in the directory, not those in subdirectories. The order of a
// directory iterator is unspecified, so sorting keeps the order of the tests stable.
std::vector<fs::path> models() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(kCases))
    if (entry.path().extension() == ".aadl") found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

class GoldenTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(GoldenTest, ModelGivesItsFactFile) {
  const fs::path& model = GetParam();
  const std::string source = readFile(model);
  const auto parsed = test_support::parseText(source, model.stem().string());
  ASSERT_NE(parsed->spec(), nullptr) << parsed->errorText();
  // The parsed tree must give back the source unchanged before its export is compared.
  EXPECT_EQ(common::parser::getText(*parsed->spec()), source);

  // The version and date are fixed arguments, so the same model gives the same text on each run.
  const std::string facts =
      aadl::transformation::toProlog(*parsed->spec(), "brenhold-1.0.0", "12th of may 2021").prolog();
  // For "x.aadl" this is "x.pro" in the same directory. The path is copied first because
  // replace_extension changes the object it is called on.
  const fs::path expected = fs::path(model).replace_extension(".pro");
  // The rewrite comes before the comparison, and the temporary stream closes here, so the next
  // line already reads the new content.
  if (std::getenv("UPDATE_GOLDEN") != nullptr) std::ofstream(expected, std::ios::binary) << facts;
  EXPECT_EQ(facts, readFile(expected));

  // The check reads the expected file on disk, not `facts`, and it runs even when the comparison
  // above has failed.
  const test_support::ProcessResult check = test_support::checkFactFile(expected);
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.err, "");
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. A stem "a-b" becomes "a_b", so two models must not differ in such characters alone.
INSTANTIATE_TEST_SUITE_P(Models, GoldenTest, ::testing::ValuesIn(models()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
