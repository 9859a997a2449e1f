// The run of taskivar: options and inputs from left to right, one parse per input.
#pragma once

#include <cstdio>
#include <ostream>
#include <span>
#include <string_view>

#include "factout/converter_driver.h"
#include "factout/emitter.h"
#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar {

/// The usage line, printed when no argument is given.
inline constexpr std::string_view kUsage = "Usage: taskivar [-tb] aadl_file_name ...\n";

/// One run of the converter: its outputs and the state its inputs share. A new object is a
/// fresh run; each input it parses starts from a clean state.
class Converter {
 public:
  /// Facts go to `out` (and "Predicates.sbp" in the current directory), messages to `err`;
  /// `program` is the name the messages give.
  Converter(std::string_view program, std::ostream& out, std::ostream& err);

  /// The output switches; the command line sets them in `run`.
  factout::Emitter& output() { return output_; }

  /// Parses one input (`name` empty for standard input) from the clean state that
  /// `ConverterState::beginParse` makes:
  /// the version fact, then the facts of the declarations as they are recognised; an
  /// accepted parse writes "Predicates.sbp" in binary mode. May throw
  /// factout::FatalScannerError.
  factout::ParseOutcome parse(std::FILE* input, std::string_view name);

  /// Runs over `arguments` (argv without the program name) and returns the exit status:
  /// 0, -1 after syntax errors or failed files, 2 after a fatal scanner failure. `input` is
  /// read when no argument is given.
  int run(std::span<const std::string_view> arguments, std::FILE* input = stdin);

 private:
  factout::Emitter output_;
  FactEmitter facts_;
  ConverterState state_;
  factout::ConverterRun run_;
};

/// A whole run of taskivar (what main does).
int run(std::span<const std::string_view> arguments, std::string_view program, std::ostream& out,
        std::ostream& err, std::FILE* input = stdin);

}  // namespace taskivar
