// Fuzz target of taskivar: one input parsed by a fresh run with text and binary modes on, as
// `taskivar -tb` does with one file. The text facts and the messages go into memory; the
// byte-code file and the spill files go into a private directory in memory (see
// scratch_directory.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "scratch_directory.h"
#include "taskivar/driver.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::makeScratchDirectory(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy, so that the stream has a buffer even for the empty input.
  std::string text(reinterpret_cast<const char*>(data), size);
  std::FILE* input = ::fmemopen(text.data(), text.size(), "rb");
  if (input == nullptr) std::abort();
  const fuzz::InScratchDirectory inScratch;
  std::ostringstream out, err;
  // The counters of unnamed elements and of spill files run over a whole run: a new run per
  // input makes each input's facts its own.
  taskivar::Converter converter("taskivar", out, err);
  converter.output().setOutputModes(true, true);
  converter.parse(input, "fuzz.aadl");
  std::fclose(input);
  return 0;
}
