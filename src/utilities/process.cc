// Process exit after flushing both console streams.
#include "utilities/process.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace utilities {

void exit(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

}  // namespace utilities
