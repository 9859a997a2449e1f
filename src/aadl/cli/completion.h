// Shell completion scripts for the brenhold parameters.
#pragma once

#include <string>
#include <string_view>

namespace aadl::cli {

enum class Shell { Bash, Zsh, Fish };

/// The shell a completion request names: its value trimmed and lower-cased is "fish" or
/// "zsh"; anything else asks for bash.
Shell completionShell(std::string_view requested);

/// The completion script for `shell`, with "\n" line ends.
std::string completionScript(Shell shell);

}  // namespace aadl::cli
