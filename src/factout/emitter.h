// The fact emitter of the converters: the two output modes, the generic fact writer and
// the end-of-parse step that writes the byte-code file.
#pragma once

#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "factout/status.h"
#include "factout/value_list.h"

namespace factout {

/// The maker's notice of the converters' version facts, the same text in every tool.
inline constexpr std::string_view kMakersNotice =
    "Copyright (c) the brenhold, taskivar and pelvane authors";

/// One argument of `emitFact`: an atom text, or a decimal integer given as text.
struct FactArgument {
  bool integer;
  std::string_view text;
};

/// Reads a decimal integer the way the converters' C form did: leading white space, an
/// optional sign, then as many digits as there are (0 when there are none); a value out
/// of the 32-bit range is clamped.
std::int32_t readDecimal(std::string_view text);

/// Output switches, the current value list and where facts go. One per converter run.
class Emitter {
 public:
  /// Text facts go to `text`; `endParse` writes the value list to `byteCodePath`.
  explicit Emitter(std::ostream& text = std::cout, std::string byteCodePath = "Predicates.sbp")
      : text_(text), byteCodePath_(std::move(byteCodePath)) {}

  /// A true flag switches that mode on; a false flag leaves it as it is.
  void setOutputModes(bool text, bool binary) {
    textMode_ = textMode_ || text;
    binaryMode_ = binaryMode_ || binary;
  }
  bool textMode() const { return textMode_; }
  bool binaryMode() const { return binaryMode_; }

  /// Where text facts are printed.
  std::ostream& out() { return text_; }
  /// The value list of the current parse.
  GlobalListe& values() { return values_; }
  /// Starts a parse's value list afresh (the previous one is released).
  void newValues() { freeValues(values_); }

  /// Writes one fact. Text mode: name('atom',17,...). with atoms printed as they stand.
  /// Binary mode: each argument is added to the value list under (name, argument count).
  /// Returns the first refusal of the value list, if any (already reported).
  Status emitFact(std::string_view name, std::span<const FactArgument> arguments);

  /// In binary mode writes the value list with `generate` to a new file beside the
  /// byte-code path and renames it over that path, so a failure leaves an existing file
  /// as it was; the list is consumed in any case. Returns the writer's result (success
  /// when binary mode is off).
  Status endParse();

  /// Where `endParse` writes the byte code.
  const std::string& byteCodePath() const { return byteCodePath_; }

 private:
  std::ostream& text_;
  std::string byteCodePath_;
  bool textMode_ = false;
  bool binaryMode_ = false;
  GlobalListe values_;
};

}  // namespace factout
