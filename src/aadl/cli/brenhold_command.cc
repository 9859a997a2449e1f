// The brenhold run: check and read the input, parse and report, split packages, time the whole.
#include "aadl/cli/brenhold_command.h"

#include <chrono>
#include <optional>
#include <set>
#include <utility>

#include "aadl/cli/prolog_file.h"
#include "aadl/parser/parser_context.h"
#include "aadl/transformation/to_prolog.h"
#include "common/parser/node.h"
#include "utilities/file_text.h"
#include "utilities/path.h"

namespace aadl::cli {

/// What the package split and the fact file are made from.
struct SplitRequest {
  const parser::Specification& specification;
  const utilities::Path& inputPath;
  const utilities::Path& outputPath;
};

std::string packageFileName(std::string_view packageName) {
  std::string fileName;
  for (std::size_t i = 0; i < packageName.size(); ++i) {
    if (packageName.compare(i, 2, "::") == 0) {
      fileName.push_back('-');
      ++i;
    } else {
      fileName.push_back(packageName[i]);
    }
  }
  fileName.append(".aadl");
  return fileName;
}

BrenholdCommand::BrenholdCommand(const CliOptions& options, std::ostream& out, std::ostream& err)
    : outputDirectory(options.output),
      splitPackages(options.splitPackage),
      generateProlog(options.prolog),
      input(options.input),
      out_(out),
      err_(err) {}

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

  const Outcome outcome = parseAndReport(std::move(*content));
  if (outcome == Outcome::Stop) return 1;

  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  out_ << name << " took " << elapsed.count() << " ms.\n";
  return outcome == Outcome::Done ? 0 : 1;
}

BrenholdCommand::Outcome BrenholdCommand::parseAndReport(std::string content) {
  const utilities::Path inputPath = utilities::Path::get(input);
  parser::AadlParserContext context;
  auto result = context.addUnit({std::string(inputPath.nameWithoutExtension()), input, std::move(content)});
  const auto& errors = result->lexer->errors;

  if (result->specification == nullptr) {
    out_ << "Errors:\n";
    for (const auto& e : errors) out_ << "- " << e.toString() << "\n";
    out_ << "Can't parse AADL source.\n";
    return Outcome::Stop;
  }
  out_ << "AADL source successfully parsed.\n";
  if (!errors.empty()) {
    // The parse went on past these (a skipped line, a wrong end name, a broken annex), so the
    // user must see them even though the model was read.
    err_ << "Problems found while parsing '" << input << "':\n";
    for (const auto& e : errors) err_ << "- " << e.toString() << "\n";
  }

  const utilities::Path outputPath = utilities::Path::get(outputDirectory);
  bool written = true;
  const SplitRequest request{*result->specification, inputPath, outputPath};
  if (splitPackages) written = splitPackageFiles(request);
  if (generateProlog) written = writePrologFile(request) && written;
  return written ? Outcome::Done : Outcome::WriteFailed;
}

bool BrenholdCommand::splitPackageFiles(const SplitRequest& request) {
  out_ << "Splitting '" << request.inputPath.name() << "' packages:\n";
  bool ok = true;
  const utilities::Path directory = request.outputPath.resolve(request.inputPath.nameWithoutExtension());
  // An empty output directory with an input name without a dot leaves the directory text
  // empty: that is the current directory, which needs no creating.
  const bool inCurrentDirectory = directory.toString().empty();
  if (!inCurrentDirectory && !utilities::exists(directory) && !utilities::createDirectory(directory)) {
    err_ << "Can't create the package directory '" << directory.toString() << "'\n";
    ok = false;
  }
  // The shown path leaves out the output directory when the file path starts with it.
  const std::string shownPrefix = outputDirectory + "/";
  std::set<std::string> fileNames;
  for (const common::parser::Node* item : request.specification.items) {
    const auto* package = common::parser::dynCast<parser::Package>(item);
    if (package == nullptr) continue;
    const std::string fullName(package->name->fullName());
    const std::string fileName = packageFileName(fullName);
    const utilities::Path file = directory.resolve(fileName);
    const std::string& filePath = file.toString();
    const bool prefixed = filePath.compare(0, shownPrefix.size(), shownPrefix) == 0;
    out_ << "- Writing package '" << fullName << "' to '"
         << (prefixed ? filePath.substr(shownPrefix.size()) : filePath) << "'\n";
    if (!fileNames.insert(fileName).second)
      err_ << "Warning: package '" << fullName << "' goes to the file '" << filePath
           << "' of an earlier package; the later text replaces the earlier one\n";
    if (!utilities::writeAllContent(file, common::parser::getText(*package))) {
      err_ << "Can't write the package file '" << filePath << "'\n";
      ok = false;
    }
  }
  out_ << "Done splitting.\n";
  return ok;
}

bool BrenholdCommand::writePrologFile(const SplitRequest& request) {
  out_ << "Generating Prolog statements for '" << request.inputPath.name() << "':\n";
  const utilities::Path file =
      request.outputPath.resolve(std::string(request.inputPath.nameWithoutExtension()) + ".pro");
  // The facts stream into a temporary file that replaces the fact file only once all of them
  // are written; a failure of the export leaves the earlier file as it was.
  PrologFileSink sink(file);
  transformation::toProlog(request.specification, std::string(name) + "-" + std::string(version), releaseDate,
                           sink);
  const bool written = sink.commit();
  out_ << "- Writing prolog to '" << file.toString() << "'\n";
  if (!written) {
    err_ << "Can't write the fact file '" << file.toString() << "': " << sink.error().message() << "\n";
    return false;
  }
  out_ << "Done writing prolog.\n";
  return true;
}

}  // namespace aadl::cli
