// The brenhold command: its identity, the four properties the command line fills, and the run.
#pragma once

#include <iostream>
#include <ostream>
#include <string>
#include <string_view>

#include "aadl/cli/command_line.h"

namespace aadl::cli {

class BrenholdCommand {
 public:
  static constexpr std::string_view name = "brenhold";
  static constexpr std::string_view version = "1.0.0";
  static constexpr std::string_view releaseDate = "12th of may 2021";

  /// A command whose messages go to `out`, which must outlive it.
  explicit BrenholdCommand(std::ostream& out = std::cout) : out_(out) {}
  /// A command with the properties of a parsed command line.
  explicit BrenholdCommand(const CliOptions& options, std::ostream& out = std::cout);

  /// Checks and reads the input, parses it, reports, and prints the elapsed time. Every
  /// message is one line on `out`. Returns the exit status: 0 after a successful run, 1 after
  /// a failure it reported.
  int run();

  std::string outputDirectory = ".";
  bool splitPackages = false;
  bool generateProlog = false;
  std::string input;

 private:
  /// Parses the text of the input file (taken over, so a unit can own it), reports the
  /// outcome and does the requested outputs. Returns false when the run must end with
  /// status 1 after what it printed.
  bool parseAndReport(std::string content);

  std::ostream& out_;
};

}  // namespace aadl::cli
