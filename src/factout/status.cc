// The diagnostic stream of the library.
#include "factout/status.h"

#include <iostream>

namespace factout {

namespace {
std::ostream* diagnostics = &std::cerr;
}

void setDiagnosticStream(std::ostream* stream) { diagnostics = stream; }

Status report(Status status) {
  if (!status.ok() && diagnostics != nullptr) {
    *diagnostics << status.message() << '\n';
    diagnostics->flush();
  }
  return status;
}

}  // namespace factout
