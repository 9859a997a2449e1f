// "Did you mean" for option names: Jaro-Winkler similarity with an uncapped common prefix.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace aadl::cli {

/// The Jaro similarity of two texts (bytes), in [0, 1]; two empty texts are equal (1).
double jaroSimilarity(std::string_view a, std::string_view b);

/// Jaro plus 0.1 x the length of the whole common prefix (not capped at four) x (1 - Jaro),
/// capped at 1.0.
double jaroWinklerSimilarity(std::string_view a, std::string_view b);

/// The candidates scoring strictly above 0.8 against `typed`, best first; equal scores keep
/// the candidates' order.
std::vector<std::string> similarNames(std::string_view typed,
                                      std::span<const std::string> candidates);

}  // namespace aadl::cli
