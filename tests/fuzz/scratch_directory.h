// The private working directory of a fuzz target whose tool writes files of its own (the
// byte-code file, spill files): a directory in memory where the system offers a tmpfs,
// removed with what it holds when the process exits normally. The tool runs in it; libFuzzer
// keeps the directory it was started in, so relative corpus and dictionary paths work.
#pragma once

namespace fuzz {

/// Makes the directory (under $BRENHOLD_FUZZ_SCRATCH, else /dev/shm, else $TMPDIR or /tmp).
/// A crash or a timeout is reported while the tool runs in it, so the artifact paths of the
/// command line are made absolute first (and "-artifact_prefix=<working directory>/" added
/// when none is given). Call it from LLVMFuzzerInitialize; it aborts when it fails.
void makeScratchDirectory(int* argc, char*** argv);

/// While it lives, the scratch directory is the working directory.
class InScratchDirectory {
 public:
  InScratchDirectory();
  ~InScratchDirectory();
  InScratchDirectory(const InScratchDirectory&) = delete;
  InScratchDirectory& operator=(const InScratchDirectory&) = delete;
};

}  // namespace fuzz
