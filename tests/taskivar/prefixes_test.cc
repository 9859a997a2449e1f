// Every prefix of every fixture, converted in this process with both outputs on: a cut
// anywhere must end in facts and a clean error report, never in a crash, a hang or a
// sanitizer report, and the state must be clean for the next input.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "taskivar/driver.h"
#include "taskivar_test_support.h"

namespace taskivar::testing {
namespace {

TEST(Prefixes, EveryPrefixOfEveryFixtureEndsCleanly) {
  InScratchDirectory scratch;
  std::size_t runs = 0;
  for (const char* folder : {"ok", "err"}) {
    for (const auto& entry : fs::directory_iterator(kTestData / folder)) {
      if (entry.path().extension() != ".aadl") continue;
      const std::string text = readFile(entry.path());
      for (std::size_t length = 0; length <= text.size(); ++length) {
        SCOPED_TRACE(entry.path().filename().string() + " cut at " + std::to_string(length));
        writeFile("prefix.aadl", text.substr(0, length));
        std::ostringstream out, err;
        const std::string_view arguments[] = {"-t", "-b", "prefix.aadl"};
        const int status = run(arguments, "taskivar", out, err);
        ASSERT_TRUE(status == 0 || status == -1) << status << err.str();
        ++runs;
      }
    }
  }
  EXPECT_GT(runs, 1000u);
}

}  // namespace
}  // namespace taskivar::testing
