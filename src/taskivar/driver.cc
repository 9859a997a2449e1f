// The driver of taskivar: the shared converter run with taskivar's parse of one input.
#include "taskivar/driver.h"

#include "grammar.hh"
#include "taskivar/facts_structure.h"
#include "taskivar/scanner.h"

int tkv_parse(taskivar::ConverterState* st, taskivar::FactEmitter* em, void* scanner);

namespace taskivar {

// Members are initialised in the order the class declares them: facts_ takes a reference to
// output_, state_ one to facts_, and run_ uses output_. Reordering the declarations would break
// that chain.
Converter::Converter(std::string_view program, std::ostream& out, std::ostream& err)
    : output_(out), facts_(output_, program, err), state_(facts_, err), run_{program, kUsage, output_, err} {}

factout::ParseOutcome Converter::parse(std::FILE* input, std::string_view name) {
  state_.beginParse(name);
  facts::isVersion(facts_);
  bool accepted = false;
  {
    // The inner block destroys the scanner before the outcome is handled.
    Scanner scanner(state_, input);
    accepted = tkv_parse(&state_, &facts_, scanner.handle()) == 0;
  }
  // Taken after every parse, accepted or not, so a spill failure of one input is not counted
  // against the next.
  bool failed = facts_.takeFailure();
  if (accepted) {
    // finishParse stands left of the || so that it runs even when a spill file has already failed.
    failed = !factout::finishParse(run_) || failed;
  } else {
    output_.newValues();  // the facts of a stopped parse go nowhere
  }
  return factout::ParseOutcome(state_.syntaxErrors, failed);
}

int Converter::run(std::span<const std::string_view> arguments, std::FILE* input) {
  const factout::ParseInput parseOne = [this](const factout::ConverterInput& in) {
    return parse(in.stream, in.name);
  };
  return factout::runConverter(arguments, run_, parseOne, input);
}

int run(std::span<const std::string_view> arguments, std::string_view program, std::ostream& out,
        std::ostream& err, std::FILE* input) {
  return Converter(program, out, err).run(arguments, input);
}

}  // namespace taskivar
