// Lexing and parsing throughput of the AADL front end, and the memory a parse takes.
//
//   parse_bench                    generates a model of about 24 MB and measures it
//   parse_bench FILE...            measures the given files, then the fact export of the
//                                  parsed model written as the run of -p writes its fact file
//                                  (into a temporary folder, removed afterwards), with the size
//                                  of that file
//   parse_bench --write-generated FILE
//                                  writes that generated model to FILE
//   parse_bench --figures FILE     one lexer pass and one full parse (with the identifier
//                                  index), as "lex_mb_per_s X" and "parse_mb_per_s Y" lines,
//                                  after a moment of busy work that brings the processor up
//                                  to speed
//   parse_bench --peak FILE        reads FILE and parses it with the index, nothing else, and
//                                  prints "peak_bytes X" (the growth of the resident memory
//                                  from the start of the process, the text included) and
//                                  "input_bytes Y"
//
// The source uses only the parts of the front end that stay put from one version to the next
// (lexer reads, the context, the index size), so bench/compare_baseline.sh builds this same
// file against an older checkout and prints both sides. Speed figures are best taken from
// fresh processes, one run each: a second parse in the same process reuses memory the first
// one already paid for.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/parser_context.h"
#include "aadl/parser/specification.h"
#include "models/model_generator.h"

// The fact export is measured where it exists (an older checkout built by
// bench/compare_baseline.sh may have none).
#if __has_include("aadl/transformation/to_prolog.h")
#define PARSE_BENCH_EXPORT 1
#include "aadl/cli/prolog_file.h"
#include "aadl/transformation/to_prolog.h"
#endif

namespace {

/// The generated model: packages of varied declarations (features, connections, flows, modes,
/// properties, a comment, a Behavior Annex subclause), about 24 MB. The parts are those the
/// earliest figures were taken on, so that figures stay comparable from one version to the next.
std::string generated() {
  bench::ModelParts parts;
  parts.behavior = bench::ModelParts::Behavior::OneTransition;
  parts.keptAnnexes = false;
  parts.packageExtras = false;
  return bench::generatedModel(24u * 1024u * 1024u, parts);
}

/// The whole file in one string of its exact size (no second copy on the way); a file that
/// can't be read gives an empty text and a message.
std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    std::fprintf(stderr, "parse_bench: can't read %s\n", path);
    return {};
  }
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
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

long residentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

#ifdef PARSE_BENCH_EXPORT
/// The export of `specification` streamed into a fact file, as the run of -p writes it.
void exportAndWrite(const aadl::parser::Specification& specification, double mb, double parseSeconds) {
  namespace fs = std::filesystem;
  const fs::path directory = fs::temp_directory_path() / ("parse_bench." + std::to_string(::getpid()));
  fs::create_directories(directory);
  const utilities::Path file = utilities::Path::get((directory / "bench.pro").string());
  long before = peakKilobytes();
  auto t0 = std::chrono::steady_clock::now();
  bool written = false;
  try {
    aadl::cli::PrologFileSink sink(file);
    aadl::transformation::toProlog(specification, "brenhold-1.0.0", "12th of may 2021", sink);
    written = sink.commit();
  } catch (const std::exception& e) {
    std::printf("  export failed: %s\n", e.what());
  }
  double exportSeconds = seconds(t0);
  std::error_code error;
  const auto proBytes = fs::file_size(file.internalPath(), error);
  const double proMb = error ? 0.0 : static_cast<double>(proBytes) / (1024.0 * 1024.0);
  std::printf("  export and write: %.3f s, %.1f MB/s of input, %s %.1f MB .pro, %.1f MB more peak memory\n",
              exportSeconds, mb / exportSeconds, written ? "wrote" : "FAILED to write", proMb,
              static_cast<double>(peakKilobytes() - before) / 1024.0);
  std::printf("  parse, export and write: %.3f s, %.1f MB/s\n", parseSeconds + exportSeconds,
              mb / (parseSeconds + exportSeconds));
  fs::remove_all(directory, error);
}
#endif

struct ParseOutcome {
  double seconds;
  bool parsed;
  std::size_t indexEntries;
  std::string firstError;
};

/// Parses with the identifier index; `then(specification, seconds, index entries)` runs on the
/// parsed tree.
template <class Then>
ParseOutcome parseWithIndex(const std::string& label, std::string text, Then then) {
  auto start = std::chrono::steady_clock::now();
  aadl::parser::AadlParserContext context;
  auto result = context.addUnit({"bench", label, std::move(text)});
  ParseOutcome outcome{seconds(start), result->specification != nullptr, context.identifierIndex().size(), {}};
  if (!outcome.parsed && !result->lexer->errors.empty()) outcome.firstError = result->lexer->errors.front().toString();
  if (result->specification) then(*result->specification, outcome.seconds, outcome.indexEntries);
  return outcome;
}

ParseOutcome parseWithIndex(const std::string& label, std::string text) {
  return parseWithIndex(label, std::move(text), [](const aadl::parser::Specification&, double, std::size_t) {});
}

void measure(const std::string& label, const std::string& text) {
  double mb = megabytes(text.size());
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

  std::printf("%s: %.1f MB, %zu tokens\n", label.c_str(), mb, tokens);
  std::printf("  lex:   %.3f s, %.1f MB/s\n", lexSeconds, mb / lexSeconds);
  ParseOutcome parse = parseWithIndex(label, text, [&](const aadl::parser::Specification& specification, double parsed,
                                                      std::size_t entries) {
    std::printf("  parse: %.3f s, %.1f MB/s, parsed, %zu index entries\n", parsed, mb / parsed, entries);
#ifdef PARSE_BENCH_EXPORT
    exportAndWrite(specification, mb, parsed);
#else
    static_cast<void>(specification);
#endif
  });
  if (!parse.parsed) {
    std::printf("  parse: %.3f s, %.1f MB/s, failed, %zu index entries\n", parse.seconds, mb / parse.seconds,
                parse.indexEntries);
    if (!parse.firstError.empty()) std::printf("  first error: %s\n", parse.firstError.c_str());
  }
  std::printf("  peak memory: %.1f MB\n", static_cast<double>(peakKilobytes()) / 1024.0);
}

/// Keeps the processor busy for a moment without touching memory, so that a short timing
/// that follows starts at the processor's full clock rather than while it speeds up.
void warmUp() {
  auto start = std::chrono::steady_clock::now();
  volatile std::uint64_t sink = 0;
  std::uint64_t x = 1;
  while (seconds(start) < 0.2)
    for (int i = 0; i < 100000; ++i) x = x * 6364136223846793005u + 1442695040888963407u;
  sink = x;
  static_cast<void>(sink);
}

int figures(const char* path) {
  std::string text = readFile(path);
  double mb = megabytes(text.size());
  warmUp();
  auto t0 = std::chrono::steady_clock::now();
  lexAll(text);
  double lexSeconds = seconds(t0);
  ParseOutcome parse = parseWithIndex(path, std::move(text));
  std::printf("lex_mb_per_s %.2f\nparse_mb_per_s %.2f\nparsed %d\nindex_entries %zu\n", mb / lexSeconds,
              mb / parse.seconds, parse.parsed ? 1 : 0, parse.indexEntries);
  return parse.parsed ? 0 : 1;
}

int peak(const char* path) {
  long start = residentKilobytes();
  std::string text = readFile(path);
  std::size_t bytes = text.size();
  ParseOutcome parse = parseWithIndex(path, std::move(text));
  std::printf("peak_bytes %ld\ninput_bytes %zu\nparsed %d\n", (peakKilobytes() - start) * 1024, bytes,
              parse.parsed ? 1 : 0);
  return parse.parsed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-generated") == 0) {
    std::ofstream(argv[2], std::ios::binary) << generated();
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--figures") == 0) return figures(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) return peak(argv[2]);
  if (argc < 2) {
    measure("generated", generated());
    return 0;
  }
  for (int i = 1; i < argc; ++i) measure(argv[i], readFile(argv[i]));
  return 0;
}
