// The fact file check of the tests: the same SWI-Prolog program the corpus script runs.
#pragma once

#include <filesystem>

#include "support/process.h"

namespace test_support {

/// Loads `file` into SWI-Prolog as the fact format asks and compares what was loaded with
/// what was written. The check passed when the status is 0 and standard error is empty.
inline ProcessResult checkFactFile(const std::filesystem::path& file) {
  Command command;
  command.program = BRENHOLD_SWIPL;
  command.arguments = {"-f", "none", "--on-error=status", "--on-warning=status", BRENHOLD_FACT_CHECKER,
                       file.string()};
  return runProcess(command);
}

}  // namespace test_support
