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

namespace classifiers_test {

using common::parser::ErrorType;
using common::parser::ParsingError;
using common::parser::ParsingException;

/// The result of one reader call over a text.
template <class N>
struct Outcome {
  const N* node = nullptr;
  std::optional<std::string> failure;  ///< the message of the exception that ended the read
  std::vector<ParsingError> errors;    ///< everything recorded, the failure included
  std::string rest;                    ///< the input the reader left unread
};

/// Runs `read(lexer)` over `text`; the lexing (and so the nodes' arena) lives in `lexing`.
template <class Read>
auto run(testing_support::Lexing& lexing, Read read) {
  using N = std::remove_cv_t<std::remove_pointer_t<decltype(read(*lexing))>>;
  Outcome<N> out;
  try {
    out.node = read(*lexing);
  } catch (const ParsingException& e) {
    out.failure = e.message;
  }
  out.errors = lexing->errors;
  out.rest = std::string(lexing->rest());
  return out;
}

/// The messages of the recorded errors, with their types, one per line.
inline std::string errorLines(const std::vector<ParsingError>& errors) {
  std::string s;
  for (const auto& e : errors) s.append(std::string(common::parser::toString(e.errorType))).append(": ").append(e.message).append("\n");
  return s;
}

}  // namespace classifiers_test
