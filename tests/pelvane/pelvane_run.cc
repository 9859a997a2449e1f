// Running pelvane and comparing its two outputs.
#include "pelvane_run.h"

#include <gtest/gtest.h>

#include <fstream>

#include "factout/text_utilities.h"

namespace pelvane::testing {

using factout::testing::FactArguments;
using factout::testing::FactTable;
using factout::testing::FactValue;

// Runs the program and checks its two outputs against each other. The printed facts are parsed
// into a table keyed by name and argument count, and that table is the reference:
// expectConsultable compares it with what SWI-Prolog loaded, then expectAgreement rewrites it into
// the form of the byte code and compares it with the decoded facts. Mismatches are reported as
// test failures and do not stop the caller.
test_support::ProcessResult runPelvane(const std::vector<std::string>& arguments,
                                       const std::filesystem::path& directory,
                                       std::optional<std::string> input) {
  test_support::Command command;
  command.program = std::string(kProgram);
  command.arguments = arguments;
  command.workingDirectory = directory.string();
  command.input = std::move(input);
  test_support::ProcessResult result = test_support::runProcess(command);
  for (std::size_t at = result.err.find(kProgram); at != std::string::npos;
       at = result.err.find(kProgram, at)) {
    result.err.replace(at, kProgram.size(), "pelvane");
  }
  return result;
}

FactTable readTextFacts(std::string_view text) {
  FactTable table;
  std::size_t at = 0;
  // Captures the position by reference, so the message gives the byte where reading stopped. The
  // empty table it returns drops the facts read before that point.
  auto fail = [&](const char* what) {
    ADD_FAILURE() << what << " at byte " << at << " of:\n" << text;
    return FactTable{};
  };
  while (at < text.size()) {
    const std::size_t open = text.find('(', at);
    if (open == std::string_view::npos) return fail("no argument list");
    const std::string name(text.substr(at, open - at));
    at = open + 1;
    FactArguments arguments;
    for (;;) {
      if (at >= text.size() || text[at] != '\'') return fail("no quoted atom");
      FactValue atom;
      // Starts on the opening quote and ends on the closing one. A quote followed by another
      // stands for one quote and both are skipped, so 'it''s' reads as it's.
      for (++at;; ++at) {
        if (at >= text.size()) return fail("unclosed atom");
        if (text[at] != '\'') {
          atom.text += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '\'') {
          atom.text += '\'';
          ++at;
        } else {
          break;
        }
      }
      arguments.push_back(atom);
      ++at;
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      // The position is at most the text's size here, so substr cannot throw; a text cut short
      // gives a shorter piece and fails the comparison.
      if (text.substr(at, 3) != ").\n") return fail("no end of fact");
      at += 3;
      break;
    }
    table[name + "/" + std::to_string(arguments.size())].push_back(std::move(arguments));
  }
  return table;
}

FactTable expectConsultable(std::string_view text, const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / "facts.pl";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // SWI-Prolog opens it.
  std::ofstream(file, std::ios::binary) << text;
  const factout::testing::ConsultResult consulted = factout::testing::consultFacts(file);
  EXPECT_EQ(consulted.status, 0);
  EXPECT_EQ(consulted.errors, "");
  const FactTable printed = readTextFacts(text);
  EXPECT_EQ(factout::testing::describe(consulted.facts), factout::testing::describe(printed));
  return printed;
}

void expectAgreement(std::string_view text, std::string_view bytes,
                     const std::filesystem::path& directory) {
  FactTable expected = expectConsultable(text, directory);
  for (auto& [key, facts] : expected) {
    for (FactArguments& arguments : facts) {
      // The byte code holds each atom as printed, its quotes doubled.
      for (FactValue& argument : arguments) {
        // The argument is both source and destination, so the source is passed as a copy.
        factout::doubleQuotes(std::string(argument.text), argument.text);
        // Measured after doubling, as the writers do: 128 single quotes become 256 bytes and are
        // expected as an empty atom.
        if (argument.text.size() > 255) argument.text.clear();
      }
      // The last argument is the line number except in isVersion, which ends in a date and stays
      // an atom.
      if (key != "isVersion/4") arguments.back().kind = FactValue::Kind::Integer;
    }
  }
  std::string error;
  FactTable decoded = factout::testing::decodedFacts(bytes, error);
  EXPECT_EQ(error, "");
  // The two forms differ here by design, so the declaration's shape is checked first and then
  // replaced by the printed word; otherwise the comparison below would fail.
  if (auto prolog = decoded.find("isXMLProlog/2"); prolog != decoded.end()) {
    for (FactArguments& arguments : prolog->second) {
      EXPECT_TRUE(arguments[0].text.starts_with("<?xml") && arguments[0].text.ends_with("?>"))
          << arguments[0].text;
      arguments[0].text = "XML";
    }
  }
  EXPECT_EQ(factout::testing::describe(decoded), factout::testing::describe(expected));
}

}  // namespace pelvane::testing
