// Fixture files under tests/data, and their texts with CRLF line ends.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

/// The bytes of tests/data/<path>; empty when the file cannot be read.
inline std::string readFixture(const std::string& path) {
  std::ifstream in(std::string(BRENHOLD_TEST_DATA) + "/" + path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// The text with a carriage return in front of every line feed.
inline std::string withCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace test_support
