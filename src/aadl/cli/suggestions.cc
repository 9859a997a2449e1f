// Jaro and Jaro-Winkler similarity over bytes; option names are ASCII.
#include "aadl/cli/suggestions.h"

#include <algorithm>
#include <utility>

namespace aadl::cli {

double jaroSimilarity(std::string_view a, std::string_view b) {
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  const std::size_t longer = std::max(a.size(), b.size());
  // For a length of 1 the half is 0, and subtracting 1 would wrap the unsigned value; a length of
  // 6 gives a window of 2.
  const std::size_t window = longer / 2 == 0 ? 0 : longer / 2 - 1;

  std::vector<bool> aMatched(a.size()), bMatched(b.size());
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t from = i > window ? i - window : 0;
    const std::size_t to = std::min(b.size(), i + window + 1);
    for (std::size_t j = from; j < to; ++j) {
      // Each byte of `b` can be claimed once, so repeated letters are not counted twice.
      if (!bMatched[j] && a[i] == b[j]) {
        aMatched[i] = bMatched[j] = true;
        ++matches;
        break;
      }
    }
  }
  // Also keeps the division by `m` below from dividing by zero.
  if (matches == 0) return 0.0;

  // Half the matched characters that stand in a different order in the two texts.
  std::size_t outOfOrder = 0;
  // Both texts have equally many matched bytes, so the search for the next one in `b` cannot run
  // past its end.
  for (std::size_t i = 0, j = 0; i < a.size(); ++i) {
    if (!aMatched[i]) continue;
    while (!bMatched[j]) ++j;
    if (a[i] != b[j]) ++outOfOrder;
    ++j;
  }
  const double m = static_cast<double>(matches);
  // "martha" and "marhta" match in 6 bytes with 2 out of order, hence 1 transposition and (1 + 1 +
  // 5/6) / 3, about 0.944.
  const double transpositions = static_cast<double>(outOfOrder) / 2.0;
  return (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) +
          (m - transpositions) / m) /
         3.0;
}

double jaroWinklerSimilarity(std::string_view a, std::string_view b) {
  const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto prefix = static_cast<double>(mismatch.first - a.begin());
  const double jaro = jaroSimilarity(a, b);
  // A long prefix can push the sum over 1: 12 shared bytes and a Jaro value of 0.9 give 1.02.
  return std::min(1.0, jaro + 0.1 * prefix * (1.0 - jaro));
}

std::vector<std::string> similarNames(std::string_view typed,
                                      std::span<const std::string> candidates) {
  // Points into `candidates`, so sorting moves no strings; the names are copied only at the end.
  std::vector<std::pair<double, const std::string*>> scored;
  for (const std::string& candidate : candidates) {
    const double score = jaroWinklerSimilarity(typed, candidate);
    if (score > 0.8) scored.emplace_back(score, &candidate);
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<std::string> names;
  names.reserve(scored.size());
  for (const auto& entry : scored) names.push_back(*entry.second);
  return names;
}

}  // namespace aadl::cli
