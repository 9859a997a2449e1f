// The fact file check refuses what a consumer of the facts would misread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/fact_check.h"
#include "support/temp_dir.h"

namespace {

// Each text is written to a file and given to the checker, which must accept it silently or refuse
// it with a message.
TEST(FactCheckTest, RefusesFilesThatDoNotReadBackAsWritten) {
  struct Case {
    std::string_view name, text;
    bool passes;
  };
  // The refused texts stay close to valid ones: "no final line feed" is a correct fact that lacks
  // only its last "\n". Line breaks inside a quoted atom are allowed, and so are negative line
  // numbers.
  const Case cases[] = {
      {"facts", "isPackage('P','PUBLIC',3).\nisPackageEnd('P','P',-4).\nisPackage('Q','PRIVATE',5).\n", true},
      {"quotes, backslashes and line breaks in an atom",
       "isAnnex('P','T','NIL','unnamed_A1','vesk','\nx(''a\\'',\"\\\\\").\r\ny.',9).\n", true},
      {"non-ASCII atom", "isPackage('Stra\xc3\x9f" "e','PUBLIC',1).\n", true},
      {"unknown predicate", "isNothing('P',3).\n", false},
      {"wrong arity", "isPackage('P',3).\n", false},
      {"two facts on one line", "isPackage('P','PUBLIC',3). isPackage('Q','PUBLIC',4).\n", false},
      {"no final line feed", "isPackage('P','PUBLIC',3).", false},
      {"unquoted atom", "isPackage(p,'PUBLIC',3).\n", false},
      {"directive", ":- halt.\nisPackage('P','PUBLIC',3).\n", false},
      {"syntax error", "isPackage('P','PUBLIC',3.\n", false},
  };
  const std::filesystem::path dir = test_support::freshTestDirectory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir / "case.pro";
    // Binary mode keeps "\r\n" and a missing last line feed exactly as given. The temporary stream
    // closes at the end of this statement, so the file is complete before the check reads it, and
    // each case overwrites the one before.
    std::ofstream(file, std::ios::binary) << c.text;
    const test_support::ProcessResult result = test_support::checkFactFile(file);
    if (c.passes) {
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(result.err, "");
    } else {
      // A refusal needs both a failing status and some error text; the wording is left open.
      EXPECT_NE(result.status, 0);
      EXPECT_NE(result.err, "");
    }
  }
}

}  // namespace
