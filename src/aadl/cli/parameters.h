// The brenhold parameters, listed once: the parser, the help page, the suggestions and the
// completion scripts all read this table.
#pragma once

#include <array>
#include <string_view>

namespace aadl::cli {

enum class OptionId { Version, Output, SplitPackage, Prolog, Help };

enum class OptionKind {
  Eager,  ///< acts alone once the line is read (version, help); takes no value
  Value,  ///< takes exactly one value
  Flag,   ///< takes no value
};

struct OptionSpec {
  OptionId id;
  OptionKind kind;
  char shortName;             ///< the letter after "-"
  std::string_view longName;  ///< with its leading "--"
  std::string_view metavar;   ///< shown after the names for a value option, else empty
  std::string_view help;
};

/// In help-page order; help comes after the command's own options.
inline constexpr std::array<OptionSpec, 5> kOptions{{
    {OptionId::Version, OptionKind::Eager, 'v', "--version", "", "Show the version and exit"},
    {OptionId::Output, OptionKind::Value, 'o', "--output", "TEXT",
     "Output directory for all actions"},
    {OptionId::SplitPackage, OptionKind::Flag, 's', "--split-package", "",
     "Split all packages into its own file."},
    {OptionId::Prolog, OptionKind::Flag, 'p', "--prolog", "",
     "Generate a file with Prolog statements describing the input."},
    {OptionId::Help, OptionKind::Eager, 'h', "--help", "", "Show this message and exit"},
}};

inline constexpr std::string_view kCommandHelp = "Parse and manipulate AADL files.";
inline constexpr std::string_view kInputName = "INPUT";

}  // namespace aadl::cli
