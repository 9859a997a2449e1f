// Parse time of Vesk annex libraries, run by hand:
//   vesk_bench            libraries of 25,000 to 200,000 generated facts
//   vesk_bench N...       libraries of N facts each
// Prints, per library, its size, the time of the whole AADL parse, MB/s, the time per fact
// (flat when the parse is linear) and the memory the parse added to the peak.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "aadl/parser/parser_context.h"

namespace {

/// A package whose public section holds one Vesk library of `facts` facts and rules.
std::string library(long facts) {
  std::string text = "package Bench\npublic\n  annex vesk {**\n    % generated\n";
  for (long i = 0; i < facts; ++i) {
    std::string n = std::to_string(i);
    if (i % 10 == 9)
      text += "    rule_" + n + "(X, Y) :- fact_" + n + "(X, Z), Z >= 3, member(Y, [a, b | T]), !.\n";
    else
      text += "    fact_" + n + "(" + n + ", 'name " + n + "', [a, B], $atom, true). /* c */\n";
  }
  return text + "  **};\nend Bench;\n";
}

long peakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
  if (sizes.empty()) sizes = {25000, 50000, 100000, 200000};
  for (long facts : sizes) {
    std::string text = library(facts);
    double mb = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    long before = peakKilobytes();
    auto t0 = std::chrono::steady_clock::now();
    aadl::parser::AadlParserContext context;
    auto result = context.addUnit({"bench", "bench.aadl", std::move(text)});
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%7ld facts: %6.1f MB, %.3f s, %6.1f MB/s, %.2f us/fact, %s, %.1f MB more peak memory\n", facts, mb,
                s, mb / s, s * 1e6 / static_cast<double>(facts), result->specification ? "parsed" : "failed",
                static_cast<double>(peakKilobytes() - before) / 1024.0);
  }
  return 0;
}
