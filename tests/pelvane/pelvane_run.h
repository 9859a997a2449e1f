// Running the real pelvane program for end-to-end tests, and checking that its two outputs
// say the same: the text facts as SWI-Prolog consults them, the byte code as the decoder
// reads it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fact_files.h"
#include "support/process.h"

namespace pelvane::testing {

inline const std::filesystem::path kData = PELVANE_TEST_DATA;
inline constexpr std::string_view kProgram = PELVANE_EXE;

/// Runs pelvane with `arguments` in `directory`; its standard input is `input`, or
/// /dev/null. Every mention of the program's path in standard error reads "pelvane".
test_support::ProcessResult runPelvane(const std::vector<std::string>& arguments,
                                       const std::filesystem::path& directory,
                                       std::optional<std::string> input = std::nullopt);

/// Reads text facts as they are printed (name('atom',...). with quotes doubled) into a
/// table, every argument an atom; a text that is not such facts fails the test.
factout::testing::FactTable readTextFacts(std::string_view text);

/// Checks the text facts: SWI-Prolog loads `text` cleanly as exactly the facts printed.
/// Returns them.
factout::testing::FactTable expectConsultable(std::string_view text,
                                              const std::filesystem::path& directory);

/// Checks that the byte code `bytes` holds the facts of `text`, each atom as printed (its
/// quotes doubled), but for what the two forms write differently: the line is an integer
/// in the byte code, the declaration of isXMLProlog stands there in place of 'XML', and an
/// atom of more than 255 bytes is ''.
void expectAgreement(std::string_view text, std::string_view bytes,
                     const std::filesystem::path& directory);

}  // namespace pelvane::testing
