// The brenhold run: check and read the input, parse and report, time the whole.
#include "aadl/cli/brenhold_command.h"

#include <chrono>
#include <optional>
#include <utility>

#include "utilities/file_text.h"
#include "utilities/path.h"

namespace aadl::cli {

BrenholdCommand::BrenholdCommand(const CliOptions& options, std::ostream& out)
    : outputDirectory(options.output),
      splitPackages(options.splitPackage),
      generateProlog(options.prolog),
      input(options.input),
      out_(out) {}

int BrenholdCommand::run() {
  const auto start = std::chrono::steady_clock::now();

  const utilities::Path inputPath = utilities::Path::get(input);
  if (!utilities::exists(inputPath)) {
    out_ << "Input file '" << input << "` doesn't exist, can't parse source.\n";
    return 1;
  }
  std::optional<std::string> content = utilities::readAllContent(inputPath);
  if (!content.has_value()) {
    out_ << "Input file '" << input << "` can't be opened for reading.\n";
    return 1;
  }

  if (!parseAndReport(std::move(*content))) return 1;

  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  out_ << name << " took " << elapsed.count() << " ms.\n";
  return 0;
}

bool BrenholdCommand::parseAndReport(std::string content) {
  // Parsing, the report of its outcome, the package split and the fact file belong here.
  // Until the grammar exists nothing is parsed, so nothing may claim a successful parse.
  static_cast<void>(content);
  return true;
}

}  // namespace aadl::cli
