// Every fixture of tests/data/pelvane converted by the real program with -t -b: standard
// output, standard error, status and whether "Predicates.sbp" was written, against the
// fixture's .expected file (UPDATE_GOLDEN=1 rewrites them); then the text facts loaded by
// SWI-Prolog and the byte code decoded must say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pelvane_run.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace pelvane::testing {
namespace {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expected file: "== status N, Predicates.sbp written|not written", then each stream
// after its own marker line, followed by a line feed of its own.
std::string describeRun(const test_support::ProcessResult& result, bool written) {
  return "== status " + std::to_string(result.status) + ", Predicates.sbp " +
         (written ? "written" : "not written") + "\n== stdout\n" + result.out +
         "\n== stderr\n" + result.err + "\n== end\n";
}

std::vector<fs::path> fixtures() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(kData)) {
    if (entry.path().extension() == ".xml") found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(Golden, EveryFixture) {
  const bool update = std::getenv("UPDATE_GOLDEN") != nullptr;
  const std::vector<fs::path> cases = fixtures();
  ASSERT_FALSE(cases.empty());
  for (const fs::path& fixture : cases) {
    SCOPED_TRACE(fixture.filename().string());
    const fs::path directory = test_support::freshTestDirectory() / fixture.stem();
    fs::create_directories(directory);
    const test_support::ProcessResult result = runPelvane({"-t", "-b", fixture.string()}, directory);
    ASSERT_FALSE(result.timedOut);
    const fs::path byteCode = directory / "Predicates.sbp";
    const bool written = fs::exists(byteCode);
    const std::string actual = describeRun(result, written);
    fs::path expectedFile = fixture;
    expectedFile.replace_extension(".expected");
    if (update) std::ofstream(expectedFile, std::ios::binary) << actual;
    EXPECT_EQ(actual, readFile(expectedFile));

    // A syntax error or an output failure leaves no byte code; a good run always writes it.
    EXPECT_EQ(written, result.status == 0);
    if (written) {
      expectAgreement(result.out, readFile(byteCode), directory);
    } else {
      expectConsultable(result.out, directory);
    }
  }
}

}  // namespace
}  // namespace pelvane::testing
