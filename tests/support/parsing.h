// Parses a whole AADL text through the parsing context, for tests of readers and trees.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "aadl/parser/parser_context.h"
#include "common/parser/node.h"

namespace test_support {

struct Parsed {
  aadl::parser::AadlParserContext context;
  std::shared_ptr<const aadl::parser::AadlParsedUnit> result;

  const aadl::parser::Specification* spec() const { return result->specification; }
  const std::vector<common::parser::ParsingError>& errors() const { return result->lexer->errors; }
  /// Every recorded error in its text form, one per line.
  std::string errorText() const {
    std::string s;
    for (const auto& e : errors()) s.append(e.toString()).append("\n");
    return s;
  }
};

inline std::unique_ptr<Parsed> parseText(std::string text, std::string id = "model") {
  auto p = std::make_unique<Parsed>();
  p->result = p->context.addUnit({id, id + ".aadl", std::move(text)});
  return p;
}

}  // namespace test_support

/// The name some tests were first written with.
namespace testing_support = test_support;
