// Writes a value list of one million values as a byte-code file and prints the time of
// each phase and the process's peak memory.
//
//   factout_bench [output file]     (default: factout_bench.sbp in the current directory)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "factout/generate_sbprolog_binary.h"
#include "factout/value_list.h"

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "factout_bench.sbp";
  constexpr std::size_t kValues = 1'000'000;

  // A converter's mix: facts of arity 6 naming elements (many names recur, some are
  // unique) with a line number last, a few predicates of other arities, and lists.
  std::vector<std::string> pool;
  for (int i = 0; i < 500; ++i) {
    std::string name = "component_";
    name += std::to_string(i);
    name += "_impl";
    pool.push_back(std::move(name));
  }
  std::string unique;
  const std::string_view items[] = {"alpha", "beta", "gamma", "delta"};
  const std::int32_t numbers[] = {1, 2, 3, 4, 5, 6, 7, 8};

  const auto start = std::chrono::steady_clock::now();
  factout::GlobalListe values;
  std::size_t added = 0;
  for (std::size_t fact = 0;; ++fact) {
    const int kind = static_cast<int>(fact % 10);
    const std::size_t size = kind < 7 ? 6 : (kind < 9 ? 3 : 1);
    if (added + size > kValues) {
      break;
    }
    if (kind < 7) {  // isFeature-like, 6 values
      addStringParameter(values, "isFeature", 6, pool[fact % pool.size()]);
      unique.assign(1, 'f');
      unique += std::to_string(fact);
      addStringParameter(values, "isFeature", 6, unique);
      addStringParameter(values, "isFeature", 6, kind % 2 ? "IN" : "OUT");
      addStringParameter(values, "isFeature", 6, "DATA");
      addStringParameter(values, "isFeature", 6, pool[(fact * 7) % pool.size()]);
      addIntegerParameter(values, "isFeature", 6, static_cast<std::int32_t>(fact));
      added += 6;
    } else if (kind < 9) {  // a list fact, 3 values
      addStringParameter(values, "isList", 3, pool[fact % pool.size()]);
      addStringArrayParameter(values, "isList", 3, items);
      addIntegerArrayParameter(values, "isList", 3, numbers);
      added += 3;
    } else {  // a one-argument fact
      addIntegerParameter(values, "isLine", 1, static_cast<std::int32_t>(fact));
      added += 1;
    }
  }
  // Top up so that exactly one million values are written.
  for (; added < kValues; ++added) {
    addIntegerParameter(values, "isLine", 1, 0);
  }
  const double addTime = millisecondsSince(start);
  const std::size_t storage = values.storageBytes();

  const auto writeStart = std::chrono::steady_clock::now();
  factout::Status status = factout::generate(values, path);
  const double writeTime = millisecondsSince(writeStart);
  if (!status) {
    std::fprintf(stderr, "%s\n", status.message().c_str());
    return 1;
  }
  std::printf("values:        %zu\n", added);
  std::printf("add:           %.1f ms (value list storage %.1f MiB)\n", addTime,
              static_cast<double>(storage) / (1024.0 * 1024.0));
  std::printf("generate:      %.1f ms\n", writeTime);
  std::printf("total:         %.1f ms\n", addTime + writeTime);
  std::printf("file:          %s, %ju bytes\n", path.c_str(),
              static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
  std::printf("peak memory:   %.1f MiB\n", static_cast<double>(peakKilobytes()) / 1024.0);
  return 0;
}
