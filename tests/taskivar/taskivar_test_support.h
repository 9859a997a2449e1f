// Shared helpers of taskivar's tests: running the real program in a scratch directory, and
// the check that its two outputs hold the same facts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fact_files.h"
#include "factout/emitter.h"
#include "factout/text_utilities.h"
#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace taskivar::testing {

namespace fs = std::filesystem;

inline const fs::path kTestData = TASKIVAR_TEST_DATA;

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

/// The fact output and the state of a converter, with text facts and messages in strings,
/// ready for the facts of `input` (whose name gives the spill files theirs).
struct Outputs {
  std::ostringstream out, err;
  factout::Emitter emitter{out};
  FactEmitter facts{emitter, "prog", err};
  ConverterState state{facts, err};

  explicit Outputs(bool text = true, bool binary = false, std::string_view input = "model.aadl") {
    emitter.setOutputModes(text, binary);
    state.beginParse(input);
  }
};

/// Makes a fresh directory the working directory for the object's lifetime (spill files and
/// "Predicates.sbp" are written there). Each test runs in a process of its own.
class InScratchDirectory {
 public:
  InScratchDirectory() : previous_(fs::current_path()), dir_(test_support::freshTestDirectory()) {
    fs::current_path(dir_);
  }
  ~InScratchDirectory() { fs::current_path(previous_); }
  const fs::path& path() const { return dir_; }

 private:
  fs::path previous_, dir_;
};

/// Runs taskivar in `dir` with the given arguments (and standard input, when given).
inline test_support::ProcessResult runTaskivar(const fs::path& dir, std::vector<std::string> arguments,
                                               std::optional<std::string> input = std::nullopt) {
  test_support::Command command;
  command.program = TASKIVAR_EXE;
  command.arguments = std::move(arguments);
  command.workingDirectory = dir.string();
  command.input = std::move(input);
  return test_support::runProcess(command);
}

/// Expects that the text facts `textFacts` (the standard output of a -t -b run in `dir`)
/// load cleanly into SWI-Prolog and, when the run wrote "Predicates.sbp", that the byte
/// code holds the same facts, predicate by predicate: its atoms are the text atoms with
/// their quotes doubled, but for the isAnnex text and the names of spill files in `dir`,
/// which both outputs carry as they stand.
inline void expectOutputsAgree(const fs::path& dir, const std::string& textFacts) {
  using factout::testing::FactTable;
  using factout::testing::FactValue;
  const fs::path factFile = dir / "facts.pl";
  writeFile(factFile, textFacts);
  const factout::testing::ConsultResult consulted = factout::testing::consultFacts(factFile);
  EXPECT_EQ(consulted.status, 0) << consulted.errors;
  EXPECT_EQ(consulted.errors, "");
  if (!fs::exists(dir / "Predicates.sbp")) return;

  FactTable expected = consulted.facts;
  for (auto& [predicate, clauses] : expected) {
    for (auto& arguments : clauses) {
      for (std::size_t i = 0; i < arguments.size(); ++i) {
        FactValue& value = arguments[i];
        if (value.kind != FactValue::Kind::Atom) continue;
        const bool asItStands = (predicate == "isAnnex/7" && i == 5) ||
                                (value.text.starts_with("tmp_") && fs::is_regular_file(dir / value.text));
        if (!asItStands) {
          std::string doubled;
          factout::doubleQuotes(value.text, doubled);
          value.text = doubled;
        }
      }
    }
  }
  std::string error;
  const FactTable decoded = factout::testing::decodedFacts(readFile(dir / "Predicates.sbp"), error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(factout::testing::describe(decoded), factout::testing::describe(expected));
}

}  // namespace taskivar::testing
