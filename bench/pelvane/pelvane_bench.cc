// Speed and memory of pelvane against xmllint, run by hand:
//   pelvane_bench [mondial.xml [pelvane]]
// Builds about 100 MB of XML in a temporary folder from copies of mondial.xml (its
// declaration dropped) under one root, and converts it with `pelvane -t` into /dev/null
// beside `xmllint --stream --noout`, then with `pelvane -b`; then a document holding one
// 20 MB text and one holding a 20 MB comment. Each figure is the best of three runs, with
// the peak memory of the process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the child
// gets the parent's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// One run as runOnce measures it, or several merged by best. The status is the exit code, or -1
// when the program didn't exit by itself, for example when a signal ended it.
struct Figures {
  double seconds = 0;
  double peakMegabytes = 0;
  int status = 0;
};

// Runs the program in `directory` with standard output and error to /dev/null.
Figures runOnce(const std::vector<std::string>& command, const fs::path& directory) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // Whatever the program writes into its working directory lands in the given folder, which main
  // removes at the end.
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  std::vector<char*> argv;
  // argv needs writable char pointers, so the words are copied. The pointers lead into these
  // strings, so `words` must not change until the program has been started.
  std::vector<std::string> words = command;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The clock runs from before the start of the program until it has been waited for, so process
  // start-up is part of the time.
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  Figures figures;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot run %s\n", argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child. RUSAGE_CHILDREN would give the largest peak among
  // the children so far, and a small run after a big one would show the wrong figure.
  wait4(pid, &status, 0, &usage);
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Linux gives ru_maxrss in kilobytes, so 65536 becomes 64.0.
  figures.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return figures;
}

// Takes the shortest time but the highest peak: runs of 1.2, 1.0 and 1.1 s with peaks of 30, 31
// and 30 MB give 1.0 s and 31 MB. The status is that of the first run.
Figures best(const std::vector<std::string>& command, const fs::path& directory) {
  Figures result = runOnce(command, directory);
  for (int i = 1; i < 3; ++i) {
    const Figures next = runOnce(command, directory);
    result.seconds = std::min(result.seconds, next.seconds);
    result.peakMegabytes = std::max(result.peakMegabytes, next.peakMegabytes);
  }
  return result;
}

void print(const char* what, double megabytes, const Figures& figures) {
  std::printf("%-38s %7.2f s %8.1f MB/s %8.1f MB peak  status %d\n", what, figures.seconds,
              megabytes / figures.seconds, figures.peakMegabytes, figures.status);
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path mondial = argc > 1 ? argv[1] : PELVANE_BENCH_MONDIAL;
  const std::string pelvane = argc > 2 ? argv[2] : PELVANE_BENCH_EXE;
  std::string body = readFile(mondial);
  // An empty body must stop here: the loop that writes the copies advances by its size and would
  // never end.
  if (body.empty()) {
    std::fprintf(stderr, "cannot read %s\n", mondial.c_str());
    return 1;
  }
  // XML allows the declaration only at the very start of a document, so copies under a common root
  // can't keep it. For <?xml version="1.0"?> the "?>" is found at 19 and 21 characters go.
  if (body.starts_with("<?xml")) body.erase(0, body.find("?>") + 2);

  std::string pattern = (fs::temp_directory_path() / "pelvane_bench_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name only after
  // this call.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "cannot make a temporary folder\n");
    return 1;
  }
  const fs::path dir = pattern;
  const fs::path big = dir / "mondial-copies.xml";
  const fs::path text = dir / "text.xml";
  const fs::path comment = dir / "comment.xml";
  constexpr std::size_t kTarget = 100'000'000;
  constexpr std::size_t kLong = 20'000'000;
  {
    // The block closes the file, and so flushes it, before its size is taken and the programs read
    // it. Whole copies are written: a body of 1,800,000 bytes goes in 56 times, 100.8 MB.
    std::ofstream out(big, std::ios::binary);
    out << "<copies>";
    for (std::size_t written = 0; written < kTarget; written += body.size()) out << body;
    out << "</copies>\n";
  }
  {
    // Written piece by piece: the peak memory of a child counts the parent's too.
    const std::string line = "A line of text, with a quote ' and a reference &amp; in it.\n";
    std::ofstream textOut(text, std::ios::binary), commentOut(comment, std::ios::binary);
    textOut << "<a>";
    // The same line serves both files because it has no "--", which XML forbids inside a comment.
    commentOut << "<a><!--";
    for (std::size_t written = 0; written < kLong; written += line.size()) {
      textOut << line;
      commentOut << line;
    }
    textOut << "</a>\n";
    commentOut << "--></a>\n";
  }
  // Sizes are in millions of bytes, unlike the peak memory, which is in units of 1024 * 1024.
  const double bigMegabytes = static_cast<double>(fs::file_size(big)) / 1e6;
  const double longMegabytes = static_cast<double>(fs::file_size(text)) / 1e6;

  body.shrink_to_fit();
  // Rounds the division up, which matches the number of copies the loop above wrote.
  std::printf("%s: %.1f MB (%zu copies of %s)\n", big.filename().c_str(), bigMegabytes,
              (kTarget + body.size() - 1) / body.size(), mondial.filename().c_str());
  std::fflush(stdout);
  const Figures textMode = best({pelvane, "-t", big.string()}, dir);
  print("pelvane -t", bigMegabytes, textMode);
  const Figures xmllint = best({"xmllint", "--stream", "--noout", big.string()}, dir);
  print("xmllint --stream --noout", bigMegabytes, xmllint);
  print("pelvane -b", bigMegabytes, best({pelvane, "-b", big.string()}, dir));
  print("pelvane -t -b", bigMegabytes, best({pelvane, "-t", "-b", big.string()}, dir));
  // The limits are only printed for comparison; going over them doesn't change the exit status.
  std::printf("pelvane -t / xmllint: %.2fx in time (at most 2x), %.1f MB peak (under 64 MB)\n",
              textMode.seconds / xmllint.seconds, textMode.peakMegabytes);

  std::printf("\nlong constructs, %.1f MB each:\n", longMegabytes);
  print("pelvane -t, one text", longMegabytes, best({pelvane, "-t", text.string()}, dir));
  print("pelvane -t, one comment", longMegabytes, best({pelvane, "-t", comment.string()}, dir));
  print("pelvane -t -b, one comment", longMegabytes,
        best({pelvane, "-t", "-b", comment.string()}, dir));

  // With an error code remove_all reports failure without throwing, so a folder that can't be
  // removed doesn't spoil a finished run.
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return 0;
}
