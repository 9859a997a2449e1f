// taskivar: converts AADL text into Prolog facts, as text on standard output (-t) and as the
// byte-code file "Predicates.sbp" (-b).
#include <iostream>
#include <string_view>
#include <vector>

#include "taskivar/driver.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return taskivar::run(arguments, argc > 0 ? argv[0] : "taskivar", std::cout, std::cerr);
}
