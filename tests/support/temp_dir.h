// A fresh scratch directory per test, under the build tree when CTest runs the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

/// Returns an empty directory named after the running test (suite and name), made anew on
/// each call. It lives under BRENHOLD_TEST_TMP when set (CTest sets it to a folder of the
/// build tree), else under the system's temporary directory, and is left in place after
/// the test so that a failure can be inspected.
inline std::filesystem::path freshTestDirectory() {
  namespace fs = std::filesystem;
  const char* base = std::getenv("BRENHOLD_TEST_TMP");
  fs::path root = base != nullptr && *base != '\0' ? fs::path(base)
                                                   : fs::temp_directory_path() / "brenhold-tests";
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info != nullptr
                         ? std::string(info->test_suite_name()) + "." + info->name()
                         : std::string("outside-test");
  for (char& c : name) {
    if (c == '/') c = '_';  // parameterised tests put a slash in their names
  }
  const fs::path dir = root / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace test_support
