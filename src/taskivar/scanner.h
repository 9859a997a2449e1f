// The AADL scanner of taskivar (flex, reentrant): one scanner per input.
#pragma once

#include <cstdio>

namespace taskivar {

class ConverterState;

/// A scanner reading one input stream, sharing `state` with the grammar actions. Internal
/// failures of its input buffering throw factout::FatalScannerError.
class Scanner {
 public:
  Scanner(ConverterState& state, std::FILE* input);
  ~Scanner();
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;

  /// The flex scanner handle that the parser passes back to `scanToken`.
  void* handle() const { return handle_; }

 private:
  void* handle_ = nullptr;
};

}  // namespace taskivar
