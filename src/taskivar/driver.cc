// The driver of taskivar: the shared converter run with taskivar's parse of one input.
#include "taskivar/driver.h"

#include "factout/converter_driver.h"
#include "grammar.hh"
#include "taskivar/facts_structure.h"
#include "taskivar/scanner.h"

int tkv_parse(taskivar::ConverterState* st, taskivar::FactEmitter* em, void* scanner);

namespace taskivar {

int parseInput(ConverterState& state, FactEmitter& facts, std::FILE* input, std::string_view name) {
  state.beginParse();
  facts.beginParse(name);
  facts::isVersion(facts);
  Scanner scanner(state, input);
  const bool accepted = tkv_parse(&state, &facts, scanner.handle()) == 0;
  facts.endParse(accepted);
  return state.syntaxErrors;
}

int run(std::span<const std::string_view> arguments, std::string_view program, std::ostream& out,
        std::ostream& err, std::FILE* input) {
  factout::Emitter output(out);
  FactEmitter facts(output, program, err);
  ConverterState state(facts, err);
  const factout::ParseInput parse = [&](const factout::ConverterInput& in) {
    return parseInput(state, facts, in.stream, in.name);
  };
  const int status =
      factout::runConverter(arguments, factout::ConverterRun{program, kUsage, output, err}, parse, input);
  return status == factout::kRunSucceeded && facts.failed() ? factout::kRunFailed : status;
}

}  // namespace taskivar
