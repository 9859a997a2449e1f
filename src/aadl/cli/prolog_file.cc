// One fact at a time into the replacing file.
#include "aadl/cli/prolog_file.h"

namespace aadl::cli {

void PrologFileSink::add(std::string_view predicate, std::span<const vesk::FactArgument> arguments) {
  // Once the file has failed there is nothing to write for; the export still runs on so
  // that its own failures are reported as they would be.
  if (!file_.good()) return;
  text_.clear();
  vesk::appendFact(text_, predicate, arguments);
  text_.push_back('\n');
  file_.write(text_);
}

}  // namespace aadl::cli
