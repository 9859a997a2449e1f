// Annex subclauses and libraries: the text between "{**" and "**}" goes to the Behavior Annex
// or Vesk sub-parser by the annex name, or is kept verbatim.
//
// While an annex body is read, the file's input shows its end at the "**}" that closes the
// body (the first one at nesting depth 0): comments, tokens and rest-of-line reads of both the
// AADL lexer and the sub-lexers stop there, so a "--" comment after "{**" cannot swallow the
// closer.
#pragma once

#include <string>
#include <string_view>

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

/// annex name ( "{**" text "**}" | none ) [ in modes ( ... ) ] ;
/// `isLibrary` is true for the declarations of a package section.
const AnnexSubclause* readAnnexSubclause(AadlLexer& lexer, bool isLibrary);

/// The content node for an annex of the given type (its name trimmed and lower-cased).
const Node* parseAnnex(AadlLexer& lexer, bool isLibrary, std::string_view type);

/// The raw text from the read point to the end of the annex body; consumed on the character
/// input, not through the token layer.
std::string_view consumeAnnexContent(AadlLexer& lexer);

/// "{**" text "**}" whose text no sub-language reads (the annex part of a path): appends the
/// opener, the text as a `RawAnnexContentNode` and the closer to `b`.
void readKeptAnnexBody(AadlLexer& lexer, common::parser::BuilderBase& b);

/// Reads an annex body through the enclosing lexer's character input, so that positions stay
/// file positions; what it consumed is the text from where it started to the read point.
class AnnexSubParserInput final : public utilities::parser::ParserInput {
 public:
  explicit AnnexSubParserInput(common::parser::CommonLexer& parent)
      : parent_(parent.input()), start_(parent.input().rest().data()) {}

  std::int32_t getCurrent() const override { return parent_.getCurrent(); }
  std::int32_t getCurrentColumn() const override { return parent_.getCurrentColumn(); }
  std::int32_t getCurrentLine() const override { return parent_.getCurrentLine(); }
  bool getEof() override { return parent_.getEof() || parent_.rest().starts_with("**}"); }
  std::optional<std::string_view> peek(std::int32_t n = 1) override { return parent_.peek(n); }
  std::optional<std::string_view> skip(std::int32_t n = 1) override { return parent_.skip(n); }
  std::string_view rest() override { return parent_.rest(); }
  void limitAhead(std::size_t bytes) override { parent_.limitAhead(bytes); }
  void clearLimit() override { parent_.clearLimit(); }
  /// The file's input: a sub-lexer reads the body there in place, as through this view.
  utilities::parser::StringParserInput* wholeText() override { return parent_.wholeText(); }

  /// Every character consumed through this view, in order.
  std::string_view read() const { return {start_, static_cast<std::size_t>(parent_.rest().data() - start_)}; }

 private:
  utilities::parser::ParserInput& parent_;
  const char* start_;
};

/// Runs a sub-parser over the annex body at the read point. On success the sub-lexer's errors
/// join the AADL lexer's and the tree becomes a `ParsedAnnexContentNode`; when the sub-parser
/// gives up, its one failure is copied and the body is kept as a `RawAnnexContentNode`.
/// `makeLexer(input)` returns an owning pointer to a `CommonLexer`; `parse(lexer)` a root node.
template <class MakeLexer, class Parse>
const Node* parseSpecificAnnex(AadlLexer& lexer, MakeLexer&& makeLexer, Parse&& parse);

namespace detail {
/// The space after "{**" as content's previous space, and the whole kept text.
const RawAnnexContentNode* rawAfterFailure(AadlLexer& lexer, const char* start, const AnnexSubParserInput& sub);
}  // namespace detail

template <class MakeLexer, class Parse>
const Node* parseSpecificAnnex(AadlLexer& lexer, MakeLexer&& makeLexer, Parse&& parse) {
  const char* start = lexer.positionPointer();
  AnnexSubParserInput sub(lexer);
  try {
    auto subLexer = makeLexer(sub);
    const Node* root = parse(*subLexer);
    for (const auto& e : subLexer->errors) lexer.addError(e);
    // A sub-tree is lossless, so its text is exactly what the sub-lexer consumed.
    return makeParsedAnnexContent(lexer.arena(), lexer.clearPreviousEmptySpace(), start, root, sub.read());
  } catch (const common::parser::ParsingException& e) {
    lexer.addError(e.toError());
    return detail::rawAfterFailure(lexer, start, sub);
  }
}

}  // namespace aadl::parser
