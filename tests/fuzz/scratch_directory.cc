// A working directory of one's own for a fuzz target.
#include "scratch_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fuzz {
namespace {

// Gives the process a private working directory and moves in and out of it with fchdir.
// makeScratchDirectory must run first: it rewrites the command line, creates the directory and
// opens descriptors for it and for the starting directory, which each InScratchDirectory then
// switches between. They share one Scratch object that is never deleted, so the pointers handed
// back through argv and the path used at exit stay valid.
struct Scratch {
  std::string path;
  int directory = -1;  ///< the scratch directory
  int home = -1;       ///< the directory the process was started in
  std::vector<std::string> arguments;
  std::vector<char*> argv;
};

Scratch& scratch() {
  static Scratch* state = new Scratch;  // used until the very end of the process
  return *state;
}

[[noreturn]] void fail(const std::string& what) {
  std::perror(what.c_str());
  std::abort();
}

// Runs from atexit, so an abort leaves the directory in place.
void removeScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch().path, ignored);
}

std::string parentDirectory() {
  if (const char* chosen = std::getenv("BRENHOLD_FUZZ_SCRATCH"); chosen != nullptr && *chosen != '\0') return chosen;
  if (::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  const char* temporary = std::getenv("TMPDIR");
  return temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
}

// The command line with absolute artifact paths.
void absoluteArtifactPaths(int* argc, char*** argv) {
  Scratch& s = scratch();
  const std::string home = std::filesystem::current_path().string() + "/";
  bool prefixed = false;
  for (int i = 0; i < *argc; ++i) {
    std::string argument = (*argv)[i];
    // Started in /work, -artifact_prefix=out/ becomes -artifact_prefix=/work/out/; an absolute or
    // empty value stays as it is.
    for (std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
      if (!argument.starts_with(flag)) continue;
      prefixed = prefixed || flag == "-artifact_prefix=";
      if (argument.size() > flag.size() && argument[flag.size()] != '/') argument.insert(flag.size(), home);
    }
    s.arguments.push_back(std::move(argument));
  }
  if (!prefixed) s.arguments.push_back("-artifact_prefix=" + home);
  // The pointers are taken after the last push_back, because growth of the vector could move the
  // strings they point into.
  for (std::string& argument : s.arguments) s.argv.push_back(argument.data());
  s.argv.push_back(nullptr);
  *argc = static_cast<int>(s.arguments.size());
  *argv = s.argv.data();
}

}  // namespace

void makeScratchDirectory(int* argc, char*** argv) {
  Scratch& s = scratch();
  // A second call ends here; going on would append the arguments twice.
  if (!s.path.empty()) return;
  absoluteArtifactPaths(argc, argv);
  std::string path = parentDirectory() + "/brenhold-fuzz-XXXXXX";
  if (::mkdtemp(path.data()) == nullptr) fail(path);
  s.path = path;
  std::atexit(removeScratch);
  s.directory = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  s.home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (s.directory < 0 || s.home < 0) fail(path);
}

InScratchDirectory::InScratchDirectory() {
  if (::fchdir(scratch().directory) != 0) fail(scratch().path);
}

InScratchDirectory::~InScratchDirectory() {
  if (::fchdir(scratch().home) != 0) fail("the starting directory");
}

}  // namespace fuzz
