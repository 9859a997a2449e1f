// The brenhold command: its identity, the four properties the command line fills, and the run.
#pragma once

#include <iostream>
#include <ostream>
#include <string>
#include <string_view>

#include "aadl/cli/command_line.h"

namespace aadl::cli {

/// The name of the file that `-s` writes a package into: its full name with every "::" turned
/// into "-", then ".aadl" ("a::b" gives "a-b.aadl").
std::string packageFileName(std::string_view packageName);

class BrenholdCommand {
 public:
  static constexpr std::string_view name = "brenhold";
  static constexpr std::string_view version = "1.0.0";
  static constexpr std::string_view releaseDate = "12th of may 2021";

  /// A command whose messages go to `out` and whose problem reports go to `err`; both must
  /// outlive it.
  explicit BrenholdCommand(std::ostream& out = std::cout, std::ostream& err = std::cerr) : out_(out), err_(err) {}
  /// A command with the properties of a parsed command line.
  explicit BrenholdCommand(const CliOptions& options, std::ostream& out = std::cout, std::ostream& err = std::cerr);

  /// Checks and reads the input, parses it, reports, and prints the elapsed time. Every
  /// message is one line on `out`. Returns the exit status: 0 after a successful run, 1 after
  /// a failure it reported.
  int run();

  std::string outputDirectory = ".";
  bool splitPackages = false;
  bool generateProlog = false;
  std::string input;

 private:
  enum class Outcome {
    Stop,         ///< the parse failed: status 1, no timing line
    Done,         ///< status 0 after the timing line
    WriteFailed,  ///< an output could not be written: status 1 after the timing line
  };

  /// Parses the text of the input file (taken over, so a unit can own it), reports the
  /// outcome and does the requested outputs.
  Outcome parseAndReport(std::string content);
  /// Writes every package of the specification into a file of its own.
  bool splitPackageFiles(const struct SplitRequest& request);
  /// Writes the facts of the specification into the fact file named after the input.
  bool writePrologFile(const struct SplitRequest& request);

  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace aadl::cli
