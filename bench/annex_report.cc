// What became of every annex subclause and library of some AADL files, run by hand or by
// scripts/corpus_check.sh:
//   annex_report FILE...
// Prints one tab-separated line per annex of each file that parses: the file, the annex
// line, the annex name as written, and "parsed" (its language's parser built a tree),
// "failed" (a parser gave up and kept the text raw; the fifth field is its error), "text" (no
// parser for the language: kept raw) or "none", then where the annex stands: "classifier" (a
// subclause of a component type, implementation or feature group type, the annexes that the
// fact export writes), "package" (an annex library) or "property set".
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aadl/parser/classifier_nodes.h"
#include "aadl/parser/parser_context.h"
#include "aadl/parser/property_nodes.h"
#include "aadl/parser/structure_nodes.h"
#include "common/parser/node.h"
#include "utilities/parser/text_units.h"

namespace {

using namespace aadl::parser;
using common::parser::Node;

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// The error a sub-parser recorded inside the raw text, if any.
const common::parser::ParsingError* errorInside(const AadlParsedUnit& parsed, const RawAnnexContentNode& raw) {
  std::int32_t from = raw.position.get().offset;
  std::int32_t to = from + utilities::parser::utf16Length(raw.value);
  for (const auto& e : parsed.lexer->errors)
    if (e.position.offset >= from && e.position.offset <= to) return &e;
  return nullptr;
}

void report(const char* path) {
  AadlParserContext context;
  auto parsed = context.addUnit({"report", path, readFile(path)});
  if (parsed->specification == nullptr) return;
  std::vector<const Node*> parents;
  common::parser::walkNamedWithContext(*parsed->specification, parents, [&](auto above, const Node& node) {
    const auto* annex = common::parser::dynCast<AnnexSubclause>(&node);
    if (annex == nullptr) return;
    std::string name = common::parser::shortenText(*annex->name);
    int line = common::parser::getPosition(*annex).line;
    std::string outcome = "none", why;
    if (common::parser::isa<ParsedAnnexContentNode>(annex->content)) {
      outcome = "parsed";
    } else if (const auto* raw = common::parser::dynCast<RawAnnexContentNode>(annex->content)) {
      const auto* error = errorInside(*parsed, *raw);
      outcome = error != nullptr ? "failed" : "text";
      if (error != nullptr) why = error->message;
    }
    const Node* owner = above.empty() ? nullptr : above.back();
    const char* where = "package";
    if (common::parser::isa<ComponentType>(owner) || common::parser::isa<FeatureGroup>(owner))
      where = "classifier";
    else if (common::parser::isa<PropertySet>(owner))
      where = "property set";
    std::printf("%s\t%d\t%s\t%s\t%s\t%s\n", path, line, name.c_str(), outcome.c_str(), why.c_str(), where);
  });
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) report(argv[i]);
  return 0;
}
