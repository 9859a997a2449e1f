// One named piece of AADL source text handed to the parsing context.
#pragma once

#include <string>

namespace aadl::api {

struct AadlUnit {
  std::string id;       ///< identity within a context (the command uses the file name without extension)
  std::string name;     ///< display name (the command uses the path text)
  std::string content;  ///< the whole source text
};

}  // namespace aadl::api
