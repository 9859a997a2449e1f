// Result of a library operation that can refuse its input, and the stream on which the
// library reports refused values.
#pragma once

#include <ostream>
#include <string>
#include <utility>

namespace factout {

/// Success, or an error with its message (one line, without a line feed).
class Status {
 public:
  Status() = default;
  static Status error(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  /// Empty on success.
  const std::string& message() const { return message_; }

 private:
  explicit Status(std::string message) : message_(std::move(message)), failed_(true) {}

  std::string message_;
  bool failed_ = false;
};

/// Where values refused by the adders and by `generate` are reported, one line each.
/// Standard error by default; null silences the reports (the error results stay).
/// Process-wide; the stream must outlive every later library call.
void setDiagnosticStream(std::ostream* stream);

/// Writes the message of a failed status as one line on the diagnostic stream and returns
/// the status unchanged.
Status report(Status status);

}  // namespace factout
