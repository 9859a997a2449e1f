// The brenhold command line as a pure function: arguments and environment in, either the
// options for a run or the text and status the program ends with.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace aadl::cli {

/// What a valid command line asks the run to do.
struct CliOptions {
  std::string output = ".";
  bool splitPackage{}, prolog{};
  std::string input;
};

/// The program ends without a run: print `out` on standard output and `err` on standard
/// error, then end with `status`.
struct CliExit {
  int status;
  std::string out, err;
};

/// The environment the command line depends on, read once by `main`; absent when unset.
struct CliEnv {
  std::optional<std::string> columns;   ///< COLUMNS: help page width
  std::optional<std::string> complete;  ///< _BRENHOLD_COMPLETE: asks for a completion script
};

/// Reads the arguments (without the program name). In order: a completion request prints a
/// script; an empty list prints the help page with status 1; "@file" arguments are replaced
/// by the file's tokens (files are opened relative to the working directory); then options
/// and arguments are split, a version or help option acts, and INPUT is checked. Usage
/// errors give status 1 and the usage line with the message on standard error.
std::variant<CliOptions, CliExit> parseCommandLine(std::span<const std::string_view> arguments,
                                                   const CliEnv& env);

}  // namespace aadl::cli
