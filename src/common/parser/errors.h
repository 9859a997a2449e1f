// Diagnostics of the grammars: plain records collected by the lexer, and the one exception
// that ends a parse.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "utilities/parser/position.h"

namespace common::parser {

using utilities::parser::Position;

enum class ErrorType : std::uint8_t { Severe, Reference, Warning, Info };

/// The name of the value as written ("Severe", ...).
std::string_view toString(ErrorType type);

struct ParsingError {
  Position position;
  std::int32_t length = 0;  ///< UTF-16 units of the offending text
  std::string message;
  ErrorType errorType = ErrorType::Severe;

  friend bool operator==(const ParsingError&, const ParsingError&) = default;
  std::size_t hashValue() const;
  /// "[" + type + "] " + position + " " + message.
  std::string toString() const;
};

/// Ends a parse; carries the values of the error recorded just before it was thrown.
class ParsingException : public std::exception {
 public:
  ParsingException(Position position, std::int32_t length, std::string message, ErrorType errorType)
      : position(position), length(length), message(std::move(message)), errorType(errorType) {}

  const char* what() const noexcept override { return message.c_str(); }
  ParsingError toError() const { return {position, length, message, errorType}; }

  Position position;
  std::int32_t length;
  std::string message;
  ErrorType errorType;
};

}  // namespace common::parser
