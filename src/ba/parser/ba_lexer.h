// The lexer of Behavior Annex text: the AADL lexer with the Behavior Annex words as its only
// reserved words.
#pragma once

#include "aadl/parser/aadl_lexer.h"

namespace ba::parser {

/// Identifiers, "--" comments, positions and every read are those of the AADL lexer; only the
/// reserved-word test differs, so AADL words such as "data" or "port" are names here. Made
/// through `utilities::parser::makeLexer<BaLexer>(input, arena)`.
class BaLexer final : public aadl::parser::AadlLexer {
 public:
  BaLexer(Key key, utilities::parser::ParserInput& input, common::parser::Arena& arena)
      : AadlLexer(key, input, arena) {}

  /// True exactly for the 42 Behavior Annex words, in any case.
  bool isKeyword(std::string_view word) const override;
};

}  // namespace ba::parser
