// pelvane [-tb] xml_file_name ...: XML documents as Prolog facts, in text on standard
// output (-t) and/or as the byte-code file "Predicates.sbp" (-b).
#include <iostream>
#include <string_view>
#include <vector>

#include "pelvane/driver.h"

int main(int argc, char** argv) {
  // Facts go out through the C++ stream alone: let it buffer on its own.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return pelvane::run(arguments, std::cout, std::cerr, argc > 0 ? argv[0] : "pelvane");
}
