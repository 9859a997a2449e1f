// Shared helpers of the library's tests: a private temporary directory per test and a
// capture of the library's diagnostic stream.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "factout/status.h"

namespace factout::testing {

inline const std::filesystem::path kTestData = FACTOUT_TEST_DATA;

/// A fresh directory, removed with everything in it when the test ends.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "factout_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp failed";
    }
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// Sends the library's reports into a string for the lifetime of the object.
class CapturedDiagnostics {
 public:
  CapturedDiagnostics() { setDiagnosticStream(&stream_); }
  ~CapturedDiagnostics() { setDiagnosticStream(&std::cerr); }
  std::string text() const { return stream_.str(); }

 private:
  std::ostringstream stream_;
};

}  // namespace factout::testing
