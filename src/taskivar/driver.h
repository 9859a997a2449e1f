// The run of taskivar: options and inputs from left to right, one parse per input.
#pragma once

#include <cstdio>
#include <ostream>
#include <span>
#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar {

/// The usage line, printed when no argument is given.
inline constexpr std::string_view kUsage = "Usage: taskivar [-tb] aadl_file_name ...\n";

/// Parses one input from a clean state (`ConverterState::beginParse`): the version fact, then
/// the facts of the declarations as they are recognised; an accepted parse writes
/// "Predicates.sbp" in binary mode. `name` is the input's file name, empty for standard
/// input. Returns the number of syntax errors reported (illegal characters included). May
/// throw factout::FatalScannerError.
int parseInput(ConverterState& state, FactEmitter& facts, std::FILE* input, std::string_view name);

/// Runs taskivar over `arguments` (argv without the program name) and returns the exit
/// status: 0, -1 after syntax errors or failed files, 2 after a fatal scanner failure.
/// Facts go to `out`, messages to `err`; `input` is read when no argument is given.
int run(std::span<const std::string_view> arguments, std::string_view program, std::ostream& out,
        std::ostream& err, std::FILE* input = stdin);

}  // namespace taskivar
