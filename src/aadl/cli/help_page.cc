// Help layout: the names column is as wide as the longest names (capped at the page width
// divided by 2.5); help texts start two blanks after it and wrap to the page width counted
// from the end of the names, with continuation lines at the help column.
#include "aadl/cli/help_page.h"

#include <algorithm>
#include <climits>

#include "aadl/cli/brenhold_command.h"
#include "aadl/cli/parameters.h"
#include "aadl/cli/terminal_text.h"

namespace aadl::cli {
namespace {

constexpr std::size_t kIndent = 2;       // before the names and before the command help
constexpr std::size_t kColumnGap = 2;    // between the names column and the help texts

std::string namesOf(const OptionSpec& option) {
  std::string names{'-', option.shortName};
  names.append(", ").append(option.longName);
  if (!option.metavar.empty()) names.append(" ").append(option.metavar);
  return names;
}

std::size_t longestNames() {
  std::size_t longest = 0;
  for (const OptionSpec& option : kOptions) {
    longest = std::max(longest, perceivedLength(namesOf(option)));
  }
  return longest;
}

/// A decimal integer of the int range with an optional sign, and nothing else.
std::optional<int> parseInt(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long long magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::size_t minPageWidth() { return kIndent + longestNames(); }

std::size_t pageWidth(const std::optional<std::string>& columns) {
  long long value = static_cast<long long>(kMaxPageWidth);
  if (columns.has_value()) {
    if (const std::optional<int> number = parseInt(*columns)) {
      value = std::min<long long>(*number, value);
    }
  }
  return static_cast<std::size_t>(
      std::max<long long>(value, static_cast<long long>(minPageWidth())));
}

void appendWrapped(std::string& out, std::string_view text, std::size_t width, std::size_t used,
                   std::string_view indent) {
  const std::size_t indentWidth = perceivedLength(indent);
  bool lineHasWord = false;
  bool lineFresh = true;  // nothing visible placed on this line by this call yet
  const auto newLine = [&] {
    out.push_back('\n');
    out.append(indent);
    used = indentWidth;
    lineHasWord = false;
    lineFresh = true;
  };

  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t wordEnd = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, wordEnd - at);
    at = wordEnd;
    const std::size_t wordWidth = perceivedLength(word);

    if (lineHasWord) {
      if (used + 1 + wordWidth > width) {
        newLine();
      } else {
        out.push_back(' ');
        ++used;
      }
    }
    if (used + wordWidth <= width) {
      out.append(word);
      used += wordWidth;
    } else {
      // No line is wide enough for this word: cut it between characters, at least one
      // character per line so that the loop always moves on.
      for (std::size_t i = 0; i < word.size();) {
        const TextStep step = nextTextStep(word, i);
        if (step.visible && used + 1 > width && !lineFresh) newLine();
        out.append(word.substr(i, step.end - i));
        if (step.visible) {
          ++used;
          lineFresh = false;
        }
        i = step.end;
      }
    }
    lineHasWord = true;
    lineFresh = false;
  }
}

std::string usageLine(std::size_t width) {
  const std::string program = "Usage: " + std::string(BrenholdCommand::name);
  std::string text = program;
  text.append(" [OPTIONS] ").append(kInputName);
  std::string out;
  const std::string indent(std::min(width / 3, perceivedLength(program) + 1), ' ');
  appendWrapped(out, text, width, 0, indent);
  return out;
}

std::string helpPage(std::size_t width) {
  std::string page = usageLine(width);
  page.append("\n\n");

  const std::string indent(kIndent, ' ');
  page.append(indent);
  appendWrapped(page, kCommandHelp, width, kIndent, indent);
  page.append("\n\nOptions:");

  const std::size_t namesWidth = std::min(longestNames(), width * 2 / 5);
  const std::string helpIndent(kIndent + namesWidth + kColumnGap, ' ');
  for (const OptionSpec& option : kOptions) {
    const std::string names = namesOf(option);
    const std::size_t length = perceivedLength(names);
    page.push_back('\n');
    page.append(indent).append(names);
    std::size_t used;
    if (length > namesWidth) {
      page.push_back('\n');
      page.append(helpIndent);
      used = helpIndent.size();
    } else {
      const std::size_t fill = namesWidth - length + kColumnGap;
      page.append(fill, ' ');
      used = fill;  // the names and the blanks before them do not count
    }
    appendWrapped(page, option.help, width, used, helpIndent);
  }
  page.push_back('\n');
  return page;
}

}  // namespace aadl::cli
