// Both outputs of one emitter run read back into the same table: the check the converters'
// tests build on.
#include "fact_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "byte_code_decoder.h"
#include "factout/emitter.h"
#include "test_support.h"

namespace factout {
namespace {

using namespace factout::testing;

TEST(FactFiles, TextAndByteCodeOfOneRunReadBackAlike) {
  TempDir dir;
  const std::string text = dir.file("facts.pro"), code = dir.file("Predicates.sbp");
  {
    std::ofstream out(text, std::ios::binary);
    Emitter emitter(out, code);
    emitter.setOutputModes(true, true);
    // Atoms holding a doubled quote, a backslash, a line feed and bytes above 127.
    const FactArgument first[] = {{false, "it''s"}, {true, "42"}, {false, "a\\b\nc"}};
    const FactArgument second[] = {{false, "caf\xc3\xa9"}, {true, "-3"}, {false, ""}};
    const FactArgument other[] = {{true, "7"}};
    emitter.emitFact("p", first);
    emitter.emitFact("q", other);
    emitter.emitFact("p", second);
    ASSERT_TRUE(emitter.endParse().ok());
  }
  const ConsultResult consulted = consultFacts(text);
  EXPECT_EQ(consulted.status, 0);
  EXPECT_EQ(consulted.errors, "");
  std::string error;
  const FactTable decoded = decodedFacts(readFile(code), error);
  EXPECT_EQ(error, "");
  const std::string expected =
      "p('it's',42,'a\\b\nc')\n"
      "p('caf\xc3\xa9',-3,'')\n"
      "q(7)\n";
  EXPECT_EQ(describe(consulted.facts), expected);
  // Byte code keeps the quotes as the writer got them, doubled.
  EXPECT_EQ(describe(decoded),
            "p('it''s',42,'a\\b\nc')\n"
            "p('caf\xc3\xa9',-3,'')\n"
            "q(7)\n");
}

TEST(FactFiles, AFileThatDoesNotLoadCleanlyIsReported) {
  TempDir dir;
  const std::string text = dir.file("broken.pro");
  std::ofstream(text, std::ios::binary) << "p('a').\np('b\n";
  const ConsultResult consulted = consultFacts(text);
  EXPECT_NE(consulted.status, 0);
  EXPECT_NE(consulted.errors, "");
}

}  // namespace
}  // namespace factout
