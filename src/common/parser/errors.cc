// Text forms of the diagnostics.
#include "common/parser/errors.h"

#include <functional>

namespace common::parser {

std::string_view toString(ErrorType type) {
  switch (type) {
    case ErrorType::Severe: return "Severe";
    case ErrorType::Reference: return "Reference";
    case ErrorType::Warning: return "Warning";
    case ErrorType::Info: return "Info";
  }
  // Reached only by a value outside the four enumerators, so that every input gives a name.
  return "Severe";
}

// Mixes exactly the fields that the defaulted `operator==` compares, so equal errors hash alike.
std::size_t ParsingError::hashValue() const {
  std::size_t h = static_cast<std::size_t>(position.hashValue());
  h = h * 31 + static_cast<std::size_t>(length);
  h = h * 31 + std::hash<std::string>{}(message);
  h = h * 31 + static_cast<std::size_t>(errorType);
  return h;
}

std::string ParsingError::toString() const {
  std::string s = "[";
  // Qualified, because the member `toString` hides the free function here.
  s.append(common::parser::toString(errorType)).append("] ").append(position.toString()).append(" ").append(message);
  return s;
}

}  // namespace common::parser
