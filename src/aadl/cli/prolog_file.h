// The fact file of a run: the facts of the export streamed into `<id>.pro`.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "utilities/file_text.h"
#include "vesk/prolog_model.h"

namespace aadl::cli {

/// Writes each fact's text and its line feed to a file that replaces the one at the path
/// only when the whole export has been written (`commit`). Until then, or when anything
/// fails or the export stops, the file at the path is left as it was and no temporary stays
/// behind.
class PrologFileSink final : public vesk::FactSink {
 public:
  explicit PrologFileSink(const utilities::Path& path) : file_(path) {}

  void add(std::string_view predicate, std::span<const vesk::FactArgument> arguments) override;
  /// Puts the file in place; false when it could not be written.
  bool commit() { return file_.commit(); }
  /// Why the file could not be written.
  std::error_code error() const { return file_.error(); }

 private:
  utilities::ReplacingFile file_;
  std::string text_;  ///< one fact's text, reused
};

}  // namespace aadl::cli
