// Runs one classifier reader over a text and keeps what it returned, recorded or threw.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/parser/errors.h"
#include "common/parser/node.h"
#include "support/lexing.h"
#include "support/reading.h"

namespace classifiers_test {

using common::parser::ErrorType;
using common::parser::ParsingError;
using common::parser::ParsingException;

using test_support::Outcome;

/// Runs `read(lexer)` over the lexing's text; the nodes live as long as `lexing`.
template <class Read>
auto run(test_support::Lexing& lexing, Read read) {
  return test_support::runReader(lexing, read);
}

/// The messages of the recorded errors, with their types, one per line.
inline std::string errorLines(const std::vector<ParsingError>& errors) {
  std::string s;
  for (const auto& e : errors) s.append(std::string(common::parser::toString(e.errorType))).append(": ").append(e.message).append("\n");
  return s;
}

}  // namespace classifiers_test
