// Scanner helpers of the state: "<?" classification, line ends across reads, the syntax
// error report.
#include "pelvane/state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace pelvane {
namespace {

// Checks three helpers of the scanner without running a parse. Instructions are classified from
// their complete text, line ends are read through an InputReader over an in-memory file, and
// syntax errors are reported by a ConverterState that writes to a string stream. The last two keep
// state between calls: the reader across reads, the converter state in its last token and its
// error count.
TEST(ClassifyInstruction, DeclarationsAndInstructions) {
  using enum Instruction;
  const std::pair<std::string, Instruction> cases[] = {
      {"<?xml version=\"1.0\"?>", Declaration},
      {"<?xml version='1.0'?>", Declaration},
      {"<?xml\n version\n=\n'1.0'\t?>", Declaration},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", Declaration},
      {"<?xml version=\"1.0\" encoding='iso-8859_1.x' standalone=\"no\" ?>", Declaration},
      {"<?xml version=\"1.0\" standalone='yes'?>", Declaration},
      {"<?xml version=\"1.1\"?>", BadDeclaration},
      {"<?xml version=\"1.0'?>", BadDeclaration},
      {"<?xml?>", BadDeclaration},
      {"<?xml encoding=\"UTF-8\" version=\"1.0\"?>", BadDeclaration},
      {"<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?>", BadDeclaration},
      {"<?xml version=\"1.0\"encoding=\"UTF-8\"?>", BadDeclaration},
      {"<?xml version=\"1.0\" encoding=\"8bit\"?>", BadDeclaration},
      {"<?xml version=\"1.0\" standalone=\"maybe\"?>", BadDeclaration},
      {"<?xml version=\"1.0\" other=\"x\"?>", BadDeclaration},
      {"<?xml-stylesheet href=\"a\"?>", Processing},
      {"<?XML version=\"1.0\"?>", Processing},
      {"<?xmlfoo?>", Processing},
      {"<?target data?>", Processing},
      {"<?" "?>", Processing},
  };
  for (const auto& [text, kind] : cases) {
    EXPECT_EQ(classifyInstruction(text), kind) << text;
  }
}

// Reads all of `input` through the reader, `capacity` bytes at a time.
std::string readAll(const std::string& input, std::size_t capacity) {
  std::FILE* file = fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
  EXPECT_NE(file, nullptr);
  InputReader reader(file);
  std::string result;
  // A read of 0 bytes ends the loop, so the reader must not return 0 before the end of input, even
  // when a one-byte read meets a carriage return.
  std::string buffer(capacity, '\0');
  while (std::size_t n = reader.read(buffer.data(), capacity)) result.append(buffer.data(), n);
  std::fclose(file);
  return result;
}

TEST(InputReader, CarriageReturnLineFeedReadsAsLineFeedAcrossReads) {
  // Only the carriage return directly before a line feed goes: "\r\r\n" becomes "\r\n", and those
  // before d and at the end stay.
  const std::string input = "a\r\nb\r\r\nc\rd\r\n\r\ne\r";
  const std::string expected = "a\nb\r\nc\rd\n\ne\r";
  // A capacity of 1 separates every pair, while 64 exceeds the 16 bytes of input.
  for (std::size_t capacity : {1u, 2u, 3u, 4u, 5u, 64u}) {
    EXPECT_EQ(readAll(input, capacity), expected) << "capacity " << capacity;
  }
  EXPECT_EQ(readAll("", 8), "");
  EXPECT_EQ(readAll("\r", 1), "\r");
}

TEST(SyntaxError, LookAheadDescriptions) {
  std::ostringstream out, err;
  factout::Emitter emitter(out);
  ConverterState state(emitter, err, "pelvane");
  const std::pair<int, std::string> cases[] = {
      {0, "$end"},
      {'>', "(char) >"},
      {258, "(token) START_TAG #258"},
      {267, "(token) REFERENCE #267"},
      {270, "(token) PI #270"},
  };
  // Collects all reports, because the error stream is not cleared between cases.
  std::string expected;
  for (const auto& [code, text] : cases) {
    state.setLastToken(code);
    state.syntaxError("syntax error");
    expected += "  syntax error, on line 1, on input: " + text + "\n";
  }
  // No new token is set, so the report still names the last one of the loop. This call counts too:
  // five cases and this one make 6.
  state.syntaxError("memory exhausted");
  expected += "  memory exhausted, on line 1, on input: (token) PI #270\n";
  EXPECT_EQ(err.str(), expected);
  EXPECT_EQ(state.outcome().syntaxErrors, 6);
}

}  // namespace
}  // namespace pelvane
