// The parse of one input and the run over all of them.
#include "pelvane/driver.h"

#include "grammar.hh"

namespace pelvane {

namespace {

// The text facts of a parse reach the stream however the parse ends.
struct FlushAtExit {
  facts::FactSink& sink;
  ~FlushAtExit() { facts::flush(sink); }
};

}  // namespace

factout::ParseOutcome parseInput(ConverterState& state, std::FILE* input) {
  const FlushAtExit flush{state.facts()};
  state.reset(input);
  if (xml_parse(&state) != 0) state.facts().emitter.newValues();
  return state.outcome();
}

int run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
        std::string_view program, std::FILE* input) {
  factout::Emitter emitter(out);
  ConverterState state(emitter, err, program);
  const factout::ConverterRun converter{program, kUsage, emitter, err};
  return factout::runConverter(
      arguments, converter,
      [&](const factout::ConverterInput& in) { return parseInput(state, in.stream); }, input);
}

}  // namespace pelvane
