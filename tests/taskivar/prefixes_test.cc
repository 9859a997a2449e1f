// Every prefix of every fixture, converted in this process with both outputs on: a cut
// anywhere must end in facts and a clean error report, never in a crash, a hang or a
// sanitizer report, and the state must be clean for the next input. One test per fixture,
// so that they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "taskivar/driver.h"
#include "taskivar_test_support.h"

namespace taskivar::testing {
namespace {

std::vector<fs::path> allFixtures() {
  std::vector<fs::path> found;
  for (const char* folder : {"ok", "err"}) {
    for (const auto& entry : fs::directory_iterator(kTestData / folder)) {
      if (entry.path().extension() == ".aadl") found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

class Prefixes : public ::testing::TestWithParam<fs::path> {};

TEST_P(Prefixes, EveryPrefixEndsCleanly) {
  InScratchDirectory scratch;
  const std::string text = readFile(GetParam());
  for (std::size_t length = 0; length <= text.size(); ++length) {
    SCOPED_TRACE("cut at " + std::to_string(length));
    writeFile("prefix.aadl", text.substr(0, length));
    std::ostringstream out, err;
    const std::string_view arguments[] = {"-t", "-b", "prefix.aadl"};
    const int status = run(arguments, "taskivar", out, err);
    ASSERT_TRUE(status == 0 || status == -1) << status << err.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Prefixes, ::testing::ValuesIn(allFixtures()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.parent_path().filename().string() + "_" +
                                              info.param.stem().string();
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace taskivar::testing
