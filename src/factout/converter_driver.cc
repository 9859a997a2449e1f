// The shared run of the console converters.
#include "factout/converter_driver.h"

#include <sys/stat.h>

#include <memory>
#include <string>

namespace factout {
namespace {

// Runs a console converter over its command line and folds the results into one exit status.
// `runConverter` takes the arguments in a single pass, applying option letters to the shared
// emitter and handing each opened file to the caller's `parse`, so a switch affects only the files
// after it. A file that can't be opened is reported and marks the run as failed, but the loop goes
// on; a `FatalScannerError` ends the run at once.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A directory opens for reading on some systems and then fails at the first read, which the
// scanner would take for a fatal input failure: only regular streams (files, pipes,
// devices) count as opened.
File openInput(const std::string& name) {
  File file(std::fopen(name.c_str(), "rb"));
  if (!file) return file;
  struct stat info {};
  // A failed `fstat` counts as not opened too; `reset` closes the stream and leaves the result
  // empty.
  if (fstat(fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode)) file.reset();
  return file;
}

}  // namespace

void reportSyntaxError(std::ostream& err, std::string_view message, int line,
                       std::string_view lookahead) {
  err << "  " << message << ", on line " << line << ", on input: " << lookahead << '\n';
}

void reportFailure(std::ostream& err, std::string_view program, std::string_view what) {
  err << program << ":  " << what << '\n';
}

bool finishParse(const ConverterRun& run) {
  if (run.emitter.endParse()) return true;
  reportFailure(run.err, run.program, "Can't write " + run.emitter.byteCodePath());
  return false;
}

int runConverter(std::span<const std::string_view> arguments, const ConverterRun& run,
                 const ParseInput& parse, std::FILE* input) {
  Emitter& emitter = run.emitter;
  std::ostream& out = emitter.out();
  long syntaxErrors = 0;
  bool failed = false;
  try {
    if (arguments.empty()) {
      emitter.setOutputModes(true, false);
      out << run.usage;
      const ParseOutcome outcome = parse(ConverterInput{input, {}});
      syntaxErrors += outcome.syntaxErrors;
      failed = failed || outcome.failed;
    }
    for (std::string_view argument : arguments) {
      // A lone "-" also lands here: it has no letters, so it is passed over and does not mean
      // standard input.
      if (argument.starts_with('-')) {
        for (char letter : argument.substr(1)) {
          if (letter == 't') {
            emitter.setOutputModes(true, false);
          } else if (letter == 'b') {
            emitter.setOutputModes(false, true);
          } else {
            out << "Unknown option " << letter << '\n';
          }
        }
        continue;
      }
      const std::string name(argument);
      // Owned by this iteration, so the stream is closed even when `parse` throws.
      File file = openInput(name);
      if (!file) {
        reportFailure(run.err, run.program, "Can't open " + name);
        failed = true;
        continue;
      }
      const ParseOutcome outcome = parse(ConverterInput{file.get(), argument});
      syntaxErrors += outcome.syntaxErrors;
      failed = failed || outcome.failed;
    }
  } catch (const FatalScannerError& error) {
    // Flushed first so that output already produced precedes the message; this return also skips
    // the syntax error summary.
    out.flush();
    run.err << error.what() << '\n';
    return kScannerFailed;
  }
  if (syntaxErrors != 0) {
    run.err << syntaxErrors << " syntax error" << (syntaxErrors == 1 ? "" : "s") << " detected\n";
    failed = true;
  }
  // Buffered output may fail only when flushed, so the status can't be settled before this.
  if (!out.flush()) {
    reportFailure(run.err, run.program, "Can't write standard output");
    failed = true;
  }
  return failed ? kRunFailed : kRunSucceeded;
}

}  // namespace factout
