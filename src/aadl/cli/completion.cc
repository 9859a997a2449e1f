// Completion scripts made from the parameter table, so they always offer what the parser
// accepts: option names, a directory after the output option, files for INPUT.
#include "aadl/cli/completion.h"

#include "aadl/cli/brenhold_command.h"
#include "aadl/cli/parameters.h"

namespace aadl::cli {
namespace {

// An explicit ASCII list, so trimming the requested shell name does not depend on the locale.
bool isTrimmed(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

/// `text` inside single quotes for any of the three shells.
std::string singleQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // A single-quoted string cannot hold a quote, so the string is closed, an escaped quote is
      // added and the string is opened again: it's becomes 'it'\''s'.
      quoted.append("'\\''");
    } else {
      quoted.push_back(c);
    }
  }
  quoted.push_back('\'');
  return quoted;
}

/// A help text as a zsh _arguments description, where brackets and colons are syntax.
std::string zshDescription(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The backslash is escaped too, or it would combine with the character after it; "a:b" becomes
    // "a\:b". Quoting for the shell is a separate, later layer added by `singleQuoted`.
    if (c == '[' || c == ']' || c == ':' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

// One pass over the table fills two lists: `words`, blank-separated for compgen -W, and
// `valueOptions`, joined with "|" as a case pattern, which is "-o|--output" for the present table.
std::string bashScript() {
  const std::string name(BrenholdCommand::name);
  std::string words;
  std::string valueOptions;
  for (const OptionSpec& option : kOptions) {
    if (!words.empty()) words.push_back(' ');
    words.append("-").push_back(option.shortName);
    words.append(" ").append(option.longName);
    if (option.kind == OptionKind::Value) {
      if (!valueOptions.empty()) valueOptions.push_back('|');
      valueOptions.append("-").push_back(option.shortName);
      valueOptions.append("|").append(option.longName);
    }
  }
  const std::string function = "_" + name + "_completion";
  std::string s;
  s += "# bash completion for " + name + "\n";
  s += "# Load it with: eval \"$(_BRENHOLD_COMPLETE=bash " + name + ")\"\n";
  s += "\n";
  s += function + "() {\n";
  s += "    local cur=\"${COMP_WORDS[COMP_CWORD]}\"\n";
  s += "    local prev=\"\"\n";
  s += "    local before=\"\"\n";
  // The guards keep the subscripts from going negative, since bash counts a negative subscript
  // from the end of the array.
  s += "    (( COMP_CWORD > 0 )) && prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n";
  s += "    (( COMP_CWORD > 1 )) && before=\"${COMP_WORDS[COMP_CWORD-2]}\"\n";
  s += "    local i\n";
  // After "--" every word is an operand, so only files are offered. The loop stops before the word
  // at the cursor, so a "--" still being typed completes as an option.
  s += "    for (( i = 1; i < COMP_CWORD; i++ )); do\n";
  s += "        if [[ \"${COMP_WORDS[i]}\" == \"--\" ]]; then\n";
  s += "            compopt -o filenames 2>/dev/null\n";
  s += "            mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n";
  s += "            return 0\n";
  s += "        fi\n";
  s += "    done\n";
  s += "    # --output=dir arrives as three words: --output, = and dir.\n";
  // With the cursor right after "--output=", cur is "=" and prev is "--output"; shifting them and
  // emptying cur gives the same state as a started directory name. The next test then takes prev
  // from before, so both cases reach the case statement with prev set to "--output".
  s += "    if [[ \"$cur\" == \"=\" ]]; then\n";
  s += "        before=\"$prev\"\n";
  s += "        prev=\"=\"\n";
  s += "        cur=\"\"\n";
  s += "    fi\n";
  s += "    if [[ \"$prev\" == \"=\" ]]; then\n";
  s += "        prev=\"$before\"\n";
  s += "    fi\n";
  s += "    case \"$prev\" in\n";
  s += "        " + valueOptions + ")\n";
  s += "            compopt -o filenames 2>/dev/null\n";
  s += "            mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")\n";
  s += "            return 0\n";
  s += "            ;;\n";
  s += "    esac\n";
  s += "    if [[ \"$cur\" == -* ]]; then\n";
  s += "        mapfile -t COMPREPLY < <(compgen -W " + singleQuoted(words) + " -- \"$cur\")\n";
  s += "        return 0\n";
  s += "    fi\n";
  s += "    compopt -o filenames 2>/dev/null\n";
  s += "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n";
  s += "}\n";
  s += "\n";
  s += "complete -F " + function + " " + name + "\n";
  return s;
}

std::string zshScript() {
  const std::string name(BrenholdCommand::name);
  const std::string function = "_" + name;
  std::string s;
  s += "#compdef " + name + "\n";
  s += "# zsh completion for " + name + "\n";
  s += "# Load it with: eval \"$(_BRENHOLD_COMPLETE=zsh " + name + ")\", or save it as " +
       function + " in a directory of $fpath.\n";
  s += "\n";
  s += function + "() {\n";
  s += "    _arguments -s -S";
  for (const OptionSpec& option : kOptions) {
    const std::string shortName = std::string("-") + option.shortName;
    const std::string longName(option.longName);
    std::string pattern;
    // The parentheses list what zsh stops offering once the option is present: everything for an
    // eager option, otherwise just its own two spellings. The braces stay outside the quotes so
    // that the shell expands them into one specification per spelling.
    if (option.kind == OptionKind::Eager) {
      pattern = "'(- *)'{" + shortName + "," + longName + "}";
    } else if (option.kind == OptionKind::Value) {
      // "+" lets the value follow the short name in the same word or the next one; "=" does so for
      // the long name, after an equals sign or as the next word.
      pattern = "'(" + shortName + " " + longName + ")'{" + shortName + "+," + longName + "=}";
    } else {
      pattern = "'(" + shortName + " " + longName + ")'{" + shortName + "," + longName + "}";
    }
    std::string description = "[" + zshDescription(option.help) + "]";
    if (option.kind == OptionKind::Value) {
      description += ":" + std::string(option.metavar) + ":_files -/";
    }
    s += " \\\n        " + pattern + singleQuoted(description);
  }
  s += " \\\n        " + singleQuoted("1:" + std::string(kInputName) + ":_files") + "\n";
  s += "}\n";
  s += "\n";
  // When zsh autoloads the saved file, its body runs as the function itself, so it must pass the
  // call on to the definition just made. Under eval the name differs and the function is
  // registered with compdef instead.
  s += "if [[ \"${funcstack[1]}\" == \"" + function + "\" ]]; then\n";
  s += "    " + function + " \"$@\"\n";
  s += "else\n";
  s += "    compdef " + function + " " + name + "\n";
  s += "fi\n";
  return s;
}

std::string fishScript() {
  const std::string name(BrenholdCommand::name);
  std::string s;
  s += "# fish completion for " + name + "\n";
  s += "# Load it with: _BRENHOLD_COMPLETE=fish " + name + " | source\n";
  s += "\n";
  for (const OptionSpec& option : kOptions) {
    s += "complete -c " + name + " -s ";
    s.push_back(option.shortName);
    // fish wants the long name without dashes, so this relies on each `longName` starting with
    // "--".
    s += " -l " + std::string(option.longName.substr(2));
    if (option.kind == OptionKind::Value) {
      // -x demands a value and turns off plain file completion. The single quotes delay the
      // command substitution until completion time, when the current token is known.
      s += " -x -a '(__fish_complete_directories (commandline -ct))'";
    }
    s += " -d " + singleQuoted(option.help) + "\n";
  }
  return s;
}

}  // namespace

Shell completionShell(std::string_view requested) {
  while (!requested.empty() && isTrimmed(requested.front())) requested.remove_prefix(1);
  while (!requested.empty() && isTrimmed(requested.back())) requested.remove_suffix(1);
  std::string lowered(requested);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (lowered == "fish") return Shell::Fish;
  if (lowered == "zsh") return Shell::Zsh;
  return Shell::Bash;
}

std::string completionScript(Shell shell) {
  switch (shell) {
    case Shell::Fish:
      return fishScript();
    case Shell::Zsh:
      return zshScript();
    // Bash leaves the switch for the final return, so the function returns a script on every path.
    case Shell::Bash:
      break;
  }
  return bashScript();
}

}  // namespace aadl::cli
