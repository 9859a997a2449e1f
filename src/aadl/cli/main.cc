// Entry point of brenhold: reads the command line and the environment, prints what the
// command line decides, or runs the command.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "aadl/cli/brenhold_command.h"
#include "aadl/cli/command_line.h"

namespace {

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

/// Reports a failure that ends the program; what was printed before it is delivered first.
int fail(std::string_view message) {
  std::cout.flush();
  std::cerr << "brenhold: " << message << "\n";
  std::cerr.flush();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const aadl::cli::CliEnv env{environmentValue("COLUMNS"),
                                environmentValue("_BRENHOLD_COMPLETE")};
    auto outcome = aadl::cli::parseCommandLine(arguments, env);
    if (const auto* exit = std::get_if<aadl::cli::CliExit>(&outcome)) {
      std::cout << exit->out << std::flush;
      std::cerr << exit->err << std::flush;
      return exit->status;
    }
    aadl::cli::BrenholdCommand command(std::get<aadl::cli::CliOptions>(outcome));
    const int status = command.run();
    std::cout.flush();
    return status;
  } catch (const std::exception& failure) {
    return fail(failure.what());
  } catch (...) {
    return fail("unexpected failure");
  }
}
