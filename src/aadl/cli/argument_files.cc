// Reading and splitting argument files.
#include "aadl/cli/argument_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace aadl::cli {
namespace {

// Both '\r' and '\n' count as blanks, so a CRLF ending separates tokens without leaving a '\r' on
// the last one.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string formatError(std::string_view fileName, std::size_t line, std::string_view reason) {
  std::string message = "incorrect format in file ";
  message.append(fileName).append(" line ").append(std::to_string(line)).append(": ");
  message.append(reason);
  return message;
}

/// The bytes of a regular file, or nothing when it is missing, not a file or unreadable.
std::optional<std::string> readArgumentFile(const std::string& name) {
  // The error_code overload reports a failed lookup through the returned status instead of
  // throwing, so a missing file simply fails the test.
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::status(name, error))) {
    return std::nullopt;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace

ArgumentTokens splitArgumentFile(std::string_view fileName, std::string_view text) {
  ArgumentTokens result;
  std::string current;
  bool inToken = false;  // true once a character or a quote began a token, so '' is a token
  char quote = 0;
  std::size_t line = 1;
  // Captures by reference, so the message names the line reached at the time of the call. Tokens
  // gathered so far are dropped: a failed result carries only the error.
  const auto fail = [&](std::string_view reason) {
    result.tokens.clear();
    result.error = formatError(fileName, line, reason);
    return result;
  };
  const auto lineBreakAt = [&](std::size_t i) -> std::size_t {  // its length, or 0
    if (text[i] == '\n') return 1;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return 2;
    return 0;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Tested before the quote state, so a backslash also escapes inside either kind of quote:
    // 'a\'b' gives a'b.
    if (c == '\\') {
      if (i + 1 == text.size()) return fail("file ends with \\");
      // The break is skipped without touching inToken, so "ab", backslash, newline, "cd" gives the
      // single token abcd. The line is counted here because the blank branch never sees this
      // newline.
      if (const std::size_t breakLength = lineBreakAt(i + 1); breakLength != 0) {
        i += 1 + breakLength;
        ++line;
        continue;
      }
      current.push_back(text[i + 1]);
      inToken = true;
      i += 2;
      continue;
    }
    if (quote != 0) {
      if (lineBreakAt(i) != 0) return fail("unclosed quote");
      // Closing a quote does not end the token, so a"b c"d becomes the one token ab cd.
      if (c == quote) {
        quote = 0;
      } else {
        current.push_back(c);
      }
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      inToken = true;
      ++i;
      continue;
    }
    if (c == '#') {
      // Stops on the newline rather than after it, so the blank branch still counts the line and
      // ends a token that the "#" directly followed.
      const std::size_t end = text.find('\n', i);
      i = end == std::string_view::npos ? text.size() : end;
      continue;
    }
    if (isBlank(c)) {
      if (c == '\n') ++line;
      if (inToken) {
        result.tokens.push_back(std::move(current));
        // A moved-from string has unspecified content, so it is cleared before the next token
        // starts.
        current.clear();
        inToken = false;
      }
      ++i;
      continue;
    }
    current.push_back(c);
    inToken = true;
    ++i;
  }
  if (quote != 0) return fail("unclosed quote");
  // The last token has no blank after it when the text ends without a line break.
  if (inToken) result.tokens.push_back(std::move(current));
  return result;
}

ArgumentTokens expandArgumentFiles(std::span<const std::string_view> arguments) {
  ArgumentTokens result;
  for (const std::string_view argument : arguments) {
    if (argument.empty() || argument.front() != '@') {
      result.tokens.emplace_back(argument);
      continue;
    }
    if (argument.starts_with("@@")) {
      result.tokens.emplace_back(argument.substr(1));
      continue;
    }
    const std::string fileName(argument.substr(1));
    const std::optional<std::string> text = readArgumentFile(fileName);
    if (!text.has_value()) {
      result.tokens.clear();
      result.error = fileName + " not found";
      return result;
    }
    ArgumentTokens fromFile = splitArgumentFile(fileName, *text);
    // One bad file fails the whole expansion, and tokens from earlier arguments are left behind in
    // the discarded result.
    if (fromFile.error.has_value()) return fromFile;
    for (std::string& token : fromFile.tokens) result.tokens.push_back(std::move(token));
  }
  return result;
}

}  // namespace aadl::cli
