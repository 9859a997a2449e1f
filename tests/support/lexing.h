// A text, its input, an arena and an AADL lexer over it, for tests of lexers and readers.
#pragma once

#include <memory>
#include <string>

#include "aadl/parser/aadl_lexer.h"
#include "utilities/arena.h"
#include "utilities/parser/parser_input.h"

namespace test_support {

struct Lexing {
  explicit Lexing(std::string source)
      : text(std::move(source)), input(text), lexer(utilities::parser::makeLexer<aadl::parser::AadlLexer>(input, arena)) {}

  std::string text;
  utilities::Arena arena;
  utilities::parser::StringParserInput input;
  std::unique_ptr<aadl::parser::AadlLexer> lexer;

  aadl::parser::AadlLexer& operator*() { return *lexer; }
  aadl::parser::AadlLexer* operator->() { return lexer.get(); }
};

}  // namespace test_support

/// The name some tests were first written with.
namespace testing_support = test_support;
