// Fuzz target of brenhold: one AADL text through what `brenhold -s -p` does with it (the
// parse with every annex language, the report of its problems, the package texts that the
// split writes, the identifier index and the fact export), all in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "aadl/cli/brenhold_command.h"
#include "aadl/parser/parser_context.h"
#include "aadl/transformation/action_to_prolog.h"
#include "aadl/transformation/to_prolog.h"
#include "common/parser/node.h"

namespace {

// The facts as the fact file would hold them, one line each.
class TextSink final : public vesk::FactSink {
 public:
  void add(std::string_view predicate, std::span<const vesk::FactArgument> arguments) override {
    vesk::appendFact(text, predicate, arguments);
    text.push_back('\n');
  }
  std::string text;
};

// A broken promise of the parser: reported the way a sanitizer reports, so the input is kept.
[[noreturn]] void fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using aadl::cli::BrenholdCommand;
  std::string content(reinterpret_cast<const char*>(data), size);
  aadl::parser::AadlParserContext context;
  auto result = context.addUnit({"fuzz", "fuzz.aadl", std::move(content)});

  std::string report;
  for (const auto& error : result->lexer->errors) report.append(error.toString()).push_back('\n');
  if (result->specification == nullptr) return 0;
  const aadl::parser::Specification& specification = *result->specification;

  // The tree keeps every character of the text.
  if (common::parser::getText(specification) != result->unit->content) fail("the tree does not give back its text");

  // -s: the file name and the text of every package; the texts are pieces of the input that
  // do not overlap.
  std::size_t split = 0;
  for (const common::parser::Node* item : specification.items) {
    const auto* package = common::parser::dynCast<aadl::parser::Package>(item);
    if (package == nullptr) continue;
    if (aadl::cli::packageFileName(package->name->fullName()).empty()) fail("a package without a file name");
    split += common::parser::getText(*package).size();
  }
  if (split > result->unit->content.size()) fail("the package texts are longer than the text");

  // Every entry of the index is found again under its key.
  const auto& index = context.identifierIndex();
  index.forEach([&](std::string_view key, const auto& value) {
    const auto found = index.find(key);
    if (!found || found->node != value.node) fail("an index entry is not found under its key");
  });

  // -p: the fact file's text. A while action ends the export (the run reports it and writes
  // no fact file).
  TextSink sink;
  try {
    aadl::transformation::toProlog(specification,
                                   std::string(BrenholdCommand::name) + "-" + std::string(BrenholdCommand::version),
                                   BrenholdCommand::releaseDate, sink);
  } catch (const aadl::transformation::NotImplementedError&) {
  }
  return 0;
}
