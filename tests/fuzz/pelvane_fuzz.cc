// Fuzz target of pelvane: one input parsed with text and binary modes on, as `pelvane -tb`
// does with each file of its command line. One state serves every input, as it serves every
// file of a run: each parse starts from what `ConverterState::reset` makes, which must be the
// state of a fresh run. The text facts and the messages go into memory; the byte-code file
// goes into a private directory in memory (see scratch_directory.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "pelvane/driver.h"
#include "scratch_directory.h"

namespace {

struct Run {
  std::ostringstream out, err;
  factout::Emitter emitter{out};
  pelvane::ConverterState state{emitter, err, "pelvane"};
  Run() { emitter.setOutputModes(true, true); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::makeScratchDirectory(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Run* run = new Run;  // left for the process's end, like the tool's own run
  run->out.str({});
  run->err.str({});
  // A copy, so that the stream has a buffer even for the empty input.
  std::string text(reinterpret_cast<const char*>(data), size);
  std::FILE* input = ::fmemopen(text.data(), text.size(), "rb");
  if (input == nullptr) std::abort();
  const fuzz::InScratchDirectory inScratch;
  pelvane::parseInput(run->state, input);
  std::fclose(input);
  return 0;
}
