// Lexing and parsing throughput of the AADL front end, run by hand:
//   parse_bench            generates a model of about 24 MB and measures it
//   parse_bench FILE...    measures the given files
// Prints MB/s for a pass of the lexer alone and for a full parse, then for the fact export
// of the parsed model written as the run of -p writes its fact file (into a temporary folder,
// removed afterwards), with the size of that file and the peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aadl/cli/prolog_file.h"
#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/parser_context.h"
#include "aadl/parser/specification.h"
#include "aadl/transformation/to_prolog.h"

namespace {

/// A package of varied AADL text (types, implementations, features, connections, flows,
/// modes, properties, comments, annexes), with names made unique by `n`.
std::string samplePackage(int n) {
  std::string s = std::to_string(n);
  return "-- generated package " + s + "\n"
         "package Bench::P" + s + "\npublic\n  with Base_Types, Deployment;\n\n"
         "  data Msg" + s + "\n  properties\n    Data_Size => 16 Bytes;\n  end Msg" + s + ";\n\n"
         "  thread Worker" + s + "\n  features\n"
         "    input : in event data port Msg" + s + " {Queue_Size => 4;};\n"
         "    output : out data port Msg" + s + ";\n"
         "    go : in event port;\n"
         "  flows\n    f1 : flow path input -> output;\n"
         "  properties\n    Dispatch_Protocol => Periodic;\n    Period => 10 ms;\n"
         "    Compute_Execution_Time => 1 ms .. 2 ms;\n  end Worker" + s + ";\n\n"
         "  thread implementation Worker" + s + ".impl\n"
         "  calls\n    main : { c1 : subprogram Calc.impl; };\n"
         "  annex behavior_specification {**\n    states s0 : initial complete final state;\n"
         "    transitions s0 -[ on dispatch ]-> s0;\n  **};\n"
         "  end Worker" + s + ".impl;\n\n"
         "  process Proc" + s + "\n  features\n    a : in data port Msg" + s + ";\n  end Proc" + s + ";\n\n"
         "  process implementation Proc" + s + ".impl\n  subcomponents\n"
         "    w1 : thread Worker" + s + ".impl;\n    w2 : thread Worker" + s + ".impl {Priority => 3;};\n"
         "  connections\n    c1 : port a -> w1.input;\n    c2 : port w1.output -> w2.input;\n"
         "  modes\n    normal : initial mode;\n    degraded : mode;\n    normal -[ w1.go ]-> degraded;\n"
         "  properties\n    Actual_Processor_Binding => (reference (cpu)) applies to w1;\n"
         "  end Proc" + s + ".impl;\nend Bench::P" + s + ";\n\n";
}

std::string generated(std::size_t atLeast) {
  std::string text;
  for (int n = 0; text.size() < atLeast; ++n) text += samplePackage(n);
  return text;
}

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Takes every token of the text with the lexer's own reads: words, digit runs, and single
/// characters for everything else.
std::size_t lexAll(const std::string& text) {
  utilities::Arena arena;
  utilities::parser::StringParserInput input(text);
  auto lexer = utilities::parser::makeLexer<aadl::parser::AadlLexer>(input, arena);
  static constexpr utilities::parser::CharClass digits{"0-9_"};
  std::size_t tokens = 0;
  while (!lexer->getEof()) {
    if (lexer->peekIdentifier()) {
      lexer->readIdentifier();
    } else if (!lexer->tokenWith(aadl::parser::AadlLexer::identifierCharacter, digits) &&
               !lexer->tokenWith(aadl::parser::AadlLexer::identifierCharacter)) {
      lexer->skip(1);
      lexer->skipWhitespacesAndComments();
      lexer->clearPreviousEmptySpace();
    } else {
      lexer->clearPreviousEmptySpace();
    }
    ++tokens;
  }
  return tokens;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long peakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

/// The export of `specification` streamed into a fact file, as the run of -p writes it.
void exportAndWrite(const aadl::parser::Specification& specification, double mb, double parseSeconds) {
  namespace fs = std::filesystem;
  const fs::path directory = fs::temp_directory_path() / ("parse_bench." + std::to_string(::getpid()));
  fs::create_directories(directory);
  const utilities::Path file = utilities::Path::get((directory / "bench.pro").string());
  long before = peakKilobytes();
  auto t0 = std::chrono::steady_clock::now();
  bool written = false;
  {
    aadl::cli::PrologFileSink sink(file);
    aadl::transformation::toProlog(specification, "brenhold-1.0.0", "12th of may 2021", sink);
    written = sink.commit();
  }
  double exportSeconds = seconds(t0);
  std::error_code error;
  const double proMb = static_cast<double>(fs::file_size(file.internalPath(), error)) / (1024.0 * 1024.0);
  std::printf("  export and write: %.3f s, %.1f MB/s of input, %s %.1f MB .pro, %.1f MB more peak memory\n",
              exportSeconds, mb / exportSeconds, written ? "wrote" : "FAILED to write", proMb,
              static_cast<double>(peakKilobytes() - before) / 1024.0);
  std::printf("  parse, export and write: %.3f s, %.1f MB/s\n", parseSeconds + exportSeconds,
              mb / (parseSeconds + exportSeconds));
  fs::remove_all(directory, error);
}

void measure(const std::string& label, const std::string& text) {
  double mb = static_cast<double>(text.size()) / (1024.0 * 1024.0);
  auto t0 = std::chrono::steady_clock::now();
  std::size_t tokens = lexAll(text);
  double lexSeconds = seconds(t0);

  long before = peakKilobytes();
  auto tTree = std::chrono::steady_clock::now();
  {
    utilities::Arena arena;
    utilities::parser::StringParserInput input(text);
    auto lexer = utilities::parser::makeLexer<aadl::parser::AadlLexer>(input, arena);
    aadl::parser::parseSpecification(*lexer);
    std::printf("  tree:  %.3f s, %.1f MB/s, %.1f MB more peak memory\n", seconds(tTree), mb / seconds(tTree),
                static_cast<double>(peakKilobytes() - before) / 1024.0);
  }

  auto t1 = std::chrono::steady_clock::now();
  aadl::parser::AadlParserContext context;
  auto result = context.addUnit({"bench", label, std::string(text)});
  double parseSeconds = seconds(t1);

  std::printf("%s: %.1f MB, %zu tokens\n", label.c_str(), mb, tokens);
  std::printf("  lex:   %.3f s, %.1f MB/s\n", lexSeconds, mb / lexSeconds);
  std::printf("  parse: %.3f s, %.1f MB/s, %s, %zu index entries\n", parseSeconds, mb / parseSeconds,
              result->specification ? "parsed" : "failed", context.identifierIndex().size());
  if (!result->specification && !result->lexer->errors.empty())
    std::printf("  first error: %s\n", result->lexer->errors.front().toString().c_str());
  if (result->specification) exportAndWrite(*result->specification, mb, parseSeconds);
  std::printf("  peak memory: %.1f MB\n", static_cast<double>(peakKilobytes()) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    measure("generated", generated(24u * 1024u * 1024u));
    return 0;
  }
  for (int i = 1; i < argc; ++i) measure(argv[i], readFile(argv[i]));
  return 0;
}
