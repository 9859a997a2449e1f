// The pelvane run: the shared converter run with the XML parse of one input.
#pragma once

#include <cstdio>
#include <ostream>
#include <span>
#include <string_view>

#include "factout/converter_driver.h"
#include "pelvane/state.h"

namespace pelvane {

inline constexpr std::string_view kUsage = "Usage: pelvane [-tb] xml_file_name ...\n";

/// Parses one input from a fresh state (`ConverterState::reset`) and gives its outcome.
/// The value list of a parse that failed is released at once.
factout::ParseOutcome parseInput(ConverterState& state, std::FILE* input);

/// The whole run: options and files in `arguments` (argv without the program name), text
/// facts on `out`, messages on `err`, `input` read when no argument is given. Returns the
/// exit status.
int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
        std::string_view program, std::FILE* input = stdin);

}  // namespace pelvane
