// Argument files: "@file" on the command line stands for the tokens written in the file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace aadl::cli {

/// Tokens, or the usage-error message that stopped their reading.
struct ArgumentTokens {
  std::vector<std::string> tokens;
  std::optional<std::string> error;
};

/// Splits the text of argument file `fileName` into tokens: blanks and line breaks separate,
/// single or double quotes group (within one line), a backslash takes the next character
/// literally (before a line break it joins the lines), "#" outside quotes starts a comment to
/// the end of the line.
ArgumentTokens splitArgumentFile(std::string_view fileName, std::string_view text);

/// Replaces every argument "@file" by the tokens of `file` (opened relative to the working
/// directory) and "@@text" by "@text". Tokens read from a file are taken as they are: an
/// "@" inside a file expands nothing, so a file that names itself cannot loop.
ArgumentTokens expandArgumentFiles(std::span<const std::string_view> arguments);

}  // namespace aadl::cli
