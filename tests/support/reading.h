// Runs one reader over a text and keeps what it built, recorded or threw, for tests of the
// grammar readers.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/parser/errors.h"
#include "support/lexing.h"

namespace test_support {

/// What one reader call did.
template <class N>
struct Outcome {
  const N* node = nullptr;
  std::optional<std::string> failure;            ///< the message of the exception that ended the read
  std::vector<common::parser::ParsingError> errors;  ///< everything recorded, the failure included
  std::string pending;                           ///< the space and comments after the last token read
  std::string rest;                              ///< the input the reader left unread
  std::string consumed;                          ///< the input read, without the space after the last token

  /// Every recorded error as "[type] position message", one per line.
  std::string errorText() const {
    std::string s;
    for (const auto& e : errors) s.append(e.toString()).append("\n");
    return s;
  }
};

/// Runs `read(lexer)` over the lexing's text; the nodes live as long as `lexing`.
template <class L, class Read>
auto runReader(LexingOf<L>& lexing, Read read) {
  using N = std::remove_cv_t<std::remove_pointer_t<decltype(read(*lexing))>>;
  Outcome<N> out;
  try {
    out.node = read(*lexing);
  } catch (const common::parser::ParsingException& e) {
    out.failure = e.message;
  }
  out.errors = lexing->errors;
  out.pending = std::string(lexing->previousEmptySpace());
  out.rest = std::string(lexing->rest());
  out.consumed = lexing.text.substr(0, lexing.text.size() - out.rest.size() - out.pending.size());
  return out;
}

}  // namespace test_support
