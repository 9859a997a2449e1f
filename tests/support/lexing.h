// A text, its input, an arena and a lexer over it (the AADL lexer unless another is named),
// for tests of lexers and readers.
#pragma once

#include <memory>
#include <string>

#include "aadl/parser/aadl_lexer.h"
#include "utilities/arena.h"
#include "utilities/parser/parser_input.h"

namespace test_support {

template <class L>
struct LexingOf {
  explicit LexingOf(std::string source)
      : text(std::move(source)), input(text), lexer(utilities::parser::makeLexer<L>(input, arena)) {}

  std::string text;
  utilities::Arena arena;
  utilities::parser::StringParserInput input;
  std::unique_ptr<L> lexer;

  L& operator*() { return *lexer; }
  L* operator->() { return lexer.get(); }
};

using Lexing = LexingOf<aadl::parser::AadlLexer>;

}  // namespace test_support

/// The name some tests were first written with.
namespace testing_support = test_support;
