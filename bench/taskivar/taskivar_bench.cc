// Speed and memory of taskivar end to end, run by hand:
//
//   taskivar_bench [--size MB] [FILE...]
//   taskivar_bench [--size MB] --write-generated FILE
//
// Without files it generates a model of about 20 MB (packages with AADL version 1 and 2
// classifiers and their members, Behavior Annex, Error Model version 2 libraries and
// subclauses and other annexes, comments, property sets, property associations with long
// lists and records) and the same model twice over. Each input is converted
// by the real program with -t (facts to /dev/null), -t -b and -b, in a scratch folder; each
// line gives the best of three runs in MB/s and the peak resident memory of the process.
// Without -b the memory should not grow with the input. --write-generated only writes the
// generated model to FILE, for comparing two builds on it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "models/model_generator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
  double seconds = 0;
  long peakKilobytes = 0;
  int status = -1;
  std::string firstError;
};

// Runs taskivar in `dir` with `arguments`, standard output to /dev/null.
Outcome runOnce(const fs::path& dir, const std::vector<std::string>& arguments) {
  std::vector<std::string> texts{TASKIVAR_EXE};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const std::string errors = (dir / "stderr").string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());

  Outcome outcome;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "taskivar_bench: cannot run %s\n", argv[0]);
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  outcome.peakKilobytes = usage.ru_maxrss;
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(errors);
  std::getline(in, outcome.firstError);
  return outcome;
}

void measure(const fs::path& input, const fs::path& scratch) {
  const double megabytes = static_cast<double>(fs::file_size(input)) / 1e6;
  const std::vector<std::vector<std::string>> modes = {{"-t"}, {"-t", "-b"}, {"-b"}};
  for (const auto& mode : modes) {
    Outcome best;
    for (int run = 0; run < 3; ++run) {
      fs::remove_all(scratch);
      fs::create_directories(scratch);
      std::vector<std::string> arguments = mode;
      arguments.push_back(fs::absolute(input).string());
      const Outcome outcome = runOnce(scratch, arguments);
      if (run == 0 || outcome.seconds < best.seconds) best = outcome;
    }
    std::string label;
    for (const std::string& option : mode) label += option + " ";
    std::printf("%-32s %-6s %8.1f MB  %7.1f MB/s  peak %7.1f MB  status %d%s%s\n",
                input.filename().c_str(), label.c_str(), megabytes, megabytes / best.seconds,
                static_cast<double>(best.peakKilobytes) / 1024.0, best.status,
                best.firstError.empty() ? "" : ": ", best.firstError.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t size = 20'000'000;
  std::vector<fs::path> inputs;
  const char* writeOnly = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      size = static_cast<std::size_t>(std::atof(argv[++i]) * 1e6);
    } else if (std::strcmp(argv[i], "--write-generated") == 0 && i + 1 < argc) {
      writeOnly = argv[++i];
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  // The parts taskivar's grammar converts.
  bench::ModelParts parts;
  parts.versionOne = true;
  parts.propertySets = true;
  parts.errorModel2 = true;
  parts.richProperties = true;
  if (writeOnly != nullptr) {
    std::ofstream out(writeOnly, std::ios::binary);
    bench::writeModel(out, size, parts);
    return out ? 0 : 1;
  }
  const fs::path scratch = fs::temp_directory_path() / ("taskivar_bench_" + std::to_string(getpid()));
  fs::create_directories(scratch);
  if (inputs.empty()) {
    // Written package by package: a child's peak memory counts what this process held when
    // it started the program.
    std::ofstream once(scratch / "generated.aadl", std::ios::binary);
    std::ofstream twice(scratch / "generated_twice.aadl", std::ios::binary);
    bench::writeModel(once, size, parts);
    bench::writeModel(twice, size, parts);
    bench::writeModel(twice, size, parts);
    inputs = {scratch / "generated.aadl", scratch / "generated_twice.aadl"};
  }
  for (const fs::path& input : inputs) measure(input, scratch / "run");
  fs::remove_all(scratch);
  return 0;
}
