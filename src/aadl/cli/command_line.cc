// The brenhold command-line parser. No Debian C++ option library reproduces brenhold's help
// layout, messages, suggestions, argument files and completion trigger, so this parser is
// our own.
#include "aadl/cli/command_line.h"

#include <vector>

#include "aadl/cli/argument_files.h"
#include "aadl/cli/brenhold_command.h"
#include "aadl/cli/completion.h"
#include "aadl/cli/help_page.h"
#include "aadl/cli/parameters.h"
#include "aadl/cli/suggestions.h"

namespace aadl::cli {
namespace {

std::string quoted(std::string_view text) {
  std::string q = "\"";
  q.append(text).push_back('"');
  return q;
}

// Compares the whole name, leading dashes included, so an abbreviated long option is not accepted.
// Returns null when nothing matches.
const OptionSpec* findLong(std::string_view name) {
  for (const OptionSpec& option : kOptions) {
    if (option.longName == name) return &option;
  }
  return nullptr;
}

// Takes a view rather than a char because the caller passes a whole UTF-8 character. One of
// several bytes can never match a short name and yields null.
const OptionSpec* findShort(std::string_view letter) {
  for (const OptionSpec& option : kOptions) {
    if (letter.size() == 1 && letter.front() == option.shortName) return &option;
  }
  return nullptr;
}

// Offers both spellings of every option as candidates, each with its dashes, so the suggestions
// can be typed as shown. One similar name becomes a question, several become a list, and none
// leaves the plain message.
std::string noSuchOption(std::string_view name) {
  std::vector<std::string> names;
  for (const OptionSpec& option : kOptions) {
    names.push_back(std::string("-") + option.shortName);
    names.emplace_back(option.longName);
  }
  const std::vector<std::string> similar = similarNames(name, names);
  std::string message = "no such option: " + quoted(name);
  if (similar.size() == 1) {
    message += ". Did you mean " + quoted(similar.front()) + "?";
  } else if (similar.size() > 1) {
    message += ". (Possible options: ";
    for (std::size_t i = 0; i < similar.size(); ++i) {
      if (i > 0) message += ", ";
      message += similar[i];
    }
    message += ")";
  }
  return message;
}

// Expects at least one extra argument. Names the first three and marks the rest: a b c d gives
// "Got unexpected extra arguments (a b c ...)".
std::string extraArguments(std::span<const std::string> extra) {
  std::string message = extra.size() == 1 ? "Got unexpected extra argument ("
                                          : "Got unexpected extra arguments (";
  constexpr std::size_t kShown = 3;
  for (std::size_t i = 0; i < extra.size() && i < kShown; ++i) {
    if (i > 0) message += " ";
    message += extra[i];
  }
  if (extra.size() > kShown) message += " ...";
  message += ")";
  return message;
}

/// The length of the UTF-8 character at the start of `text` (at least 1), so that an
/// unknown short option is named by a whole character.
std::size_t characterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte gives the length: 0xC3 announces two bytes, 0xE2 three. A truncated or malformed
  // sequence falls back to one byte below, so the caller always advances and never reads past the
  // token.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

/// What the line holds once split into options and arguments.
struct SplitLine {
  CliOptions options;
  std::vector<std::string> arguments;
  // The first version or help option on the line, pointing into kOptions; null when there is none.
  const OptionSpec* firstEager = nullptr;
};

// Records one recognised option. Only Output uses the value; when it is repeated the last one
// wins, whereas the first of version and help is kept.
void apply(SplitLine& line, const OptionSpec& option, std::string value) {
  switch (option.id) {
    case OptionId::Output:
      line.options.output = std::move(value);
      break;
    case OptionId::SplitPackage:
      line.options.splitPackage = true;
      break;
    case OptionId::Prolog:
      line.options.prolog = true;
      break;
    case OptionId::Version:
    case OptionId::Help:
      if (line.firstEager == nullptr) line.firstEager = &option;
      break;
  }
}

/// Splits `tokens` into options and arguments; the message of the first usage error met.
std::optional<std::string> splitLine(const std::vector<std::string>& tokens, SplitLine& line) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    // A lone "-" and an empty token are too short to be options and count as arguments, as does
    // everything after "--".
    if (optionsEnded || token.size() < 2 || token.front() != '-') {
      line.arguments.push_back(token);
      continue;
    }
    if (token == "--") {
      optionsEnded = true;
      continue;
    }

    if (token[1] == '-') {
      // --name, --name=value, --name value
      const std::size_t equals = token.find('=');
      // Without "=", equals is npos and substr takes the whole token.
      const std::string name = token.substr(0, equals);
      const OptionSpec* option = findLong(name);
      if (option == nullptr) return noSuchOption(name);
      if (option->kind != OptionKind::Value) {
        if (equals != std::string::npos) return "option " + name + " does not take a value";
        apply(line, *option, {});
      } else if (equals != std::string::npos) {
        // An empty value is accepted here: "--name=" passes "" on, unlike "--name" at the end of
        // the line, which is an error.
        apply(line, *option, token.substr(equals + 1));
      } else if (i + 1 < tokens.size()) {
        // The next token is taken whatever it looks like, even if it starts with "-". Advancing i
        // keeps it from being read again as an option or argument.
        apply(line, *option, tokens[++i]);
      } else {
        return "option " + name + " requires a value";
      }
      continue;
    }

    // -x, clustered flags -sp, and a value option ending the cluster: -odir, -so dir
    for (std::size_t at = 1; at < token.size();) {
      const std::size_t length = characterLength(std::string_view(token).substr(at));
      const std::string name = "-" + token.substr(at, length);
      const OptionSpec* option = findShort(std::string_view(token).substr(at, length));
      if (option == nullptr) return noSuchOption(name);
      // Moves past the letter first, so the tests below look at what follows it. In "-so dir", s
      // is applied as a flag, then o finds the token used up and takes "dir"; in "-odir" the rest,
      // "dir", is the value.
      at += length;
      if (option->kind == OptionKind::Value) {
        if (at < token.size()) {
          apply(line, *option, token.substr(at));
        } else if (i + 1 < tokens.size()) {
          apply(line, *option, tokens[++i]);
        } else {
          return "option " + name + " requires a value";
        }
        // The value used up the rest of the token, so no flags can follow in this cluster.
        break;
      }
      // "-p=yes" means a value for the flag, not an option named "=".
      if (at < token.size() && token[at] == '=') return "option " + name + " does not take a value";
      apply(line, *option, {});
    }
  }
  return std::nullopt;
}

// Usage errors all end here: status 1, nothing for standard output, and the usage line, a blank
// line and the message as error text.
CliExit usageError(std::size_t width, std::string_view message) {
  std::string err = usageLine(width);
  err.append("\n\nError: ").append(message).append("\n");
  return CliExit{1, "", std::move(err)};
}

}  // namespace

// Yields options only when the line is complete and holds exactly one argument; every other path
// yields a CliExit with the text to print and the status. The steps run in a fixed order:
// completion, empty line, argument files, options, help or version, argument count.
std::variant<CliOptions, CliExit> parseCommandLine(std::span<const std::string_view> arguments,
                                                   const CliEnv& env) {
  if (env.complete.has_value()) {
    return CliExit{0, completionScript(completionShell(*env.complete)), ""};
  }
  const std::size_t width = pageWidth(env.columns);
  // Looks at the arguments before expansion. A line whose argument files hold no tokens gets past
  // this and ends as a missing argument instead of the help page.
  if (arguments.empty()) return CliExit{1, helpPage(width), ""};

  ArgumentTokens expanded = expandArgumentFiles(arguments);
  if (expanded.error.has_value()) return usageError(width, *expanded.error);

  SplitLine line;
  if (const std::optional<std::string> error = splitLine(expanded.tokens, line)) {
    return usageError(width, *error);
  }
  // Comes before the argument count, so help and version work without an input file. It comes
  // after splitting, so an unknown option elsewhere on the line is still reported as an error.
  if (line.firstEager != nullptr) {
    if (line.firstEager->id == OptionId::Help) return CliExit{0, helpPage(width), ""};
    std::string text(BrenholdCommand::name);
    text.append(" version ").append(BrenholdCommand::version);
    text.append(" of ").append(BrenholdCommand::releaseDate).append("\n");
    return CliExit{0, std::move(text), ""};
  }
  if (line.arguments.empty()) {
    return usageError(width, "Missing argument " + quoted(kInputName));
  }
  if (line.arguments.size() > 1) {
    // The first argument is the input, so only those after it are named as extra.
    return usageError(width, extraArguments(std::span(line.arguments).subspan(1)));
  }
  line.options.input = std::move(line.arguments.front());
  return line.options;
}

}  // namespace aadl::cli
