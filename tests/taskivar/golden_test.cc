// The fixtures of tests/data/taskivar: each ok/<case>.aadl converts with status 0 to the text
// facts of <case>.expected; each err/<case>.aadl stops with status 255, the facts written
// before the error in <case>.expected and the messages in <case>.stderr. Every run's text
// facts load into SWI-Prolog, and those of -t -b agree with its byte code.
// UPDATE_GOLDEN=1 rewrites the expected files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "taskivar_test_support.h"

namespace taskivar::testing {
namespace {

std::vector<fs::path> cases(const std::string& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(kTestData / folder)) {
    if (entry.path().extension() == ".aadl") found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

void compareOrUpdate(const fs::path& expectedFile, const std::string& actual) {
  if (std::getenv("UPDATE_GOLDEN") != nullptr) {
    writeFile(expectedFile, actual);
    return;
  }
  ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile;
  EXPECT_EQ(actual, readFile(expectedFile)) << expectedFile;
}

void runCases(const std::string& folder, int status) {
  const fs::path root = test_support::freshTestDirectory();
  const std::vector<fs::path> fixtures = cases(folder);
  ASSERT_FALSE(fixtures.empty());
  for (const fs::path& fixture : fixtures) {
    SCOPED_TRACE(fixture.filename().string());
    const std::string name = fixture.stem().string();
    const fs::path textDir = root / (name + ".t");
    const fs::path bothDir = root / (name + ".tb");
    fs::create_directories(textDir);
    fs::create_directories(bothDir);

    const auto text = runTaskivar(textDir, {"-t", fixture.string()});
    EXPECT_EQ(text.status, status);
    compareOrUpdate(fs::path(fixture).replace_extension(".expected"), text.out);
    const fs::path stderrFile = fs::path(fixture).replace_extension(".stderr");
    if (status == 0) {
      EXPECT_EQ(text.err, "");
    } else {
      compareOrUpdate(stderrFile, text.err);
    }

    const auto both = runTaskivar(bothDir, {"-t", "-b", fixture.string()});
    EXPECT_EQ(both.out, text.out);
    EXPECT_EQ(both.err, text.err);
    EXPECT_EQ(both.status, status);
    // A parse that stops at a syntax error writes no byte code.
    const bool stopped = text.err.find("  syntax error") != std::string::npos;
    EXPECT_EQ(fs::exists(bothDir / "Predicates.sbp"), !stopped);
    expectOutputsAgree(bothDir, both.out);
  }
}

TEST(Golden, CorrectModels) { runCases("ok", 0); }

TEST(Golden, ModelsWithErrors) { runCases("err", 255); }

// The agreement check over a folder of models: the corpus of public models named at build
// time (ctest runs it when that folder exists), or any folder named by hand:
//   TASKIVAR_AGREE_DIR=<folder> taskivar_tests --gtest_filter=*Agreement*
// Every file that converts with status 0 must load into SWI-Prolog and agree with its byte
// code; the others are only counted, but every run must end with one of taskivar's statuses.
// The files are shared out over a few tests, every kAgreementShards-th file to each, so that
// ctest runs them side by side.
constexpr int kAgreementShards = 4;

class Agreement : public ::testing::TestWithParam<int> {};

TEST_P(Agreement, EveryModelOfTheFolderThatConverts) {
  const char* named = std::getenv("TASKIVAR_AGREE_DIR");
  const fs::path folder = fs::absolute(named != nullptr ? fs::path(named) : fs::path(TASKIVAR_AGREE_CORPUS));
  if (!fs::is_directory(folder)) {
    GTEST_SKIP() << "no model folder at " << folder << " (TASKIVAR_AGREE_DIR names another)";
  }
  std::vector<fs::path> models;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".aadl") models.push_back(entry.path());
  }
  std::sort(models.begin(), models.end());
  const fs::path root = test_support::freshTestDirectory();
  int files = 0, converted = 0;
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < models.size(); i += kAgreementShards) {
    SCOPED_TRACE(models[i].string());
    const fs::path dir = root / std::to_string(files++);
    fs::create_directories(dir);
    const auto r = runTaskivar(dir, {"-t", "-b", models[i].string()});
    EXPECT_TRUE(r.status == 0 || r.status == 255) << "status " << r.status << ", signal " << r.signal;
    if (r.status != 0) continue;
    ++converted;
    expectOutputsAgree(dir, r.out);
  }
  std::printf("%s: %d files, %d converted and checked\n", folder.string().c_str(), files, converted);
}

INSTANTIATE_TEST_SUITE_P(Shard, Agreement, ::testing::Range(0, kAgreementShards));

}  // namespace
}  // namespace taskivar::testing
