// Console texts of brenhold as users see them, shared by the unit and end-to-end tests.
#pragma once

#include <string>
#include <string_view>

namespace cli_texts {

inline constexpr std::string_view kHelp78 =
    "Usage: brenhold [OPTIONS] INPUT\n"
    "\n"
    "  Parse and manipulate AADL files.\n"
    "\n"
    "Options:\n"
    "  -v, --version        Show the version and exit\n"
    "  -o, --output TEXT    Output directory for all actions\n"
    "  -s, --split-package  Split all packages into its own file.\n"
    "  -p, --prolog         Generate a file with Prolog statements describing the input.\n"
    "  -h, --help           Show this message and exit\n";

// 40 columns: the names column is capped at 16, so the two longer names put their help on
// the next line; help texts wrap to 40 counted from the end of the names on a row's first
// line and from the line start on continuation lines.
inline constexpr std::string_view kHelp40 =
    "Usage: brenhold [OPTIONS] INPUT\n"
    "\n"
    "  Parse and manipulate AADL files.\n"
    "\n"
    "Options:\n"
    "  -v, --version     Show the version and exit\n"
    "  -o, --output TEXT\n"
    "                    Output directory for\n"
    "                    all actions\n"
    "  -s, --split-package\n"
    "                    Split all packages\n"
    "                    into its own file.\n"
    "  -p, --prolog      Generate a file with Prolog\n"
    "                    statements\n"
    "                    describing the\n"
    "                    input.\n"
    "  -h, --help        Show this message and exit\n";

// The narrowest page (COLUMNS of 0, negative or tiny): 21 columns, the indented names of the
// split flag. Words longer than the 9 columns left for help are cut.
inline constexpr std::string_view kHelpNarrowest =
    "Usage: brenhold\n"
    "       [OPTIONS]\n"
    "       INPUT\n"
    "\n"
    "  Parse and\n"
    "  manipulate AADL\n"
    "  files.\n"
    "\n"
    "Options:\n"
    "  -v, --version\n"
    "            Show the\n"
    "            version\n"
    "            and exit\n"
    "  -o, --output TEXT\n"
    "            Output\n"
    "            directory\n"
    "            for all\n"
    "            actions\n"
    "  -s, --split-package\n"
    "            Split all\n"
    "            packages\n"
    "            into its\n"
    "            own file.\n"
    "  -p, --prolog\n"
    "            Generate\n"
    "            a file\n"
    "            with\n"
    "            Prolog\n"
    "            statement\n"
    "            s\n"
    "            describin\n"
    "            g the\n"
    "            input.\n"
    "  -h, --help\n"
    "            Show this\n"
    "            message\n"
    "            and exit\n";

inline constexpr std::string_view kVersion = "brenhold version 1.0.0 of 12th of may 2021\n";

/// What a usage error prints on standard error at the default width.
inline std::string usageError(std::string_view message) {
  return "Usage: brenhold [OPTIONS] INPUT\n\nError: " + std::string(message) + "\n";
}

}  // namespace cli_texts
