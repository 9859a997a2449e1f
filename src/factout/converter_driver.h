// The run of a console converter (taskivar, pelvane): options and input files from left to
// right, the messages for options and files, the syntax error summary and the exit status.
// The converter supplies the parse of one input.
#pragma once

#include <cstdio>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>

#include "factout/emitter.h"

namespace factout {

/// Thrown by a scanner's fatal-error hook (no rule matched, input buffer failures ...): the
/// run stops at once, the message and a line feed go to standard error, the status is 2.
class FatalScannerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Exit statuses of a converter run.
inline constexpr int kRunSucceeded = 0;
inline constexpr int kRunFailed = -1;  // 255 where the system keeps 8 bits
inline constexpr int kScannerFailed = 2;

/// One input handed to the converter: an open stream positioned at its start and its name
/// (empty for standard input). The stream stays valid for the call only.
struct ConverterInput {
  std::FILE* stream;
  std::string_view name;
};

/// What the parse of one input gives back to the run.
struct ParseOutcome {
  /// A syntax error count alone converts, so a parse may simply return it.
  ParseOutcome(int syntaxErrors = 0, bool failed = false)
      : syntaxErrors(syntaxErrors), failed(failed) {}

  /// Syntax errors reported (already written to standard error), summed over the run.
  int syntaxErrors;
  /// A failure that is no syntax error (an output that could not be written), already
  /// reported: the run ends with `kRunFailed`.
  bool failed;
};

/// Parses one input from a fresh state. May throw `FatalScannerError`.
using ParseInput = std::function<ParseOutcome(const ConverterInput&)>;

/// What the run needs of its tool.
struct ConverterRun {
  /// The name the program was invoked by, used in the file messages.
  std::string_view program;
  /// The usage line with its line feed, printed when no argument is given.
  std::string_view usage;
  /// Output switches and text output; its text stream is the converter's standard output.
  Emitter& emitter;
  /// Standard error.
  std::ostream& err;
};

/// Runs the converter over `arguments` (argv without the program name):
/// - no argument: text mode on, the usage line, then standard input (`input`) is parsed;
/// - "-" followed by letters: `t` text mode on, `b` binary mode on, any other letter prints
///   "Unknown option %c\n" on standard output;
/// - anything else: a file, opened and parsed at once. One that cannot be opened for reading
///   as a regular stream (missing, unreadable, a directory) gives "%s:  Can't open %s\n"
///   on standard error, is skipped and makes the run end with `kRunFailed`.
/// At the end a syntax error count above 0 prints "%d syntax error%s detected\n" and gives
/// `kRunFailed`; standard output is flushed and a failed write gives
/// "%s:  Can't write standard output\n" and `kRunFailed`. A `FatalScannerError` ends the
/// run with its message and `kScannerFailed`.
int runConverter(std::span<const std::string_view> arguments, const ConverterRun& run,
                 const ParseInput& parse, std::FILE* input = stdin);

/// Writes the syntax error report: "  <message>, on line <line>, on input: <lookahead>\n".
/// `message` is "syntax error" or "memory exhausted"; `lookahead` is the tool's description
/// of the look-ahead token, without its line feed.
void reportSyntaxError(std::ostream& err, std::string_view message, int line,
                       std::string_view lookahead);

/// Ends a parse that succeeded: in binary mode the value list goes to the byte-code file
/// (`Emitter::endParse`). A file that cannot be written gives "%s:  Can't write %s\n"
/// (program, byte-code path) on standard error and false, and the parse should report
/// itself failed. The value list is consumed in any case.
bool finishParse(const ConverterRun& run);

/// Writes "%s:  <what>\n" with the program name, for the converters' own failures (files
/// that cannot be written, ...).
void reportFailure(std::ostream& err, std::string_view program, std::string_view what);

}  // namespace factout
