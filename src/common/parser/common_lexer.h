// The lexer all three grammars read through: token, keyword and identifier reads and peeks
// that make leaf nodes, the recovering semicolon reader, the final node, the error list and
// the one way a reader gives up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "aadl/parser/keyword_node.h"
#include "common/parser/errors.h"
#include "common/parser/keyword.h"
#include "common/parser/node.h"
#include "utilities/parser/lexer.h"

namespace common::parser {

using utilities::parser::CharClass;

class CommonLexer : public utilities::parser::Lexer {
 public:
  CommonLexer(Key key, utilities::parser::ParserInput& input, Arena& arena) : Lexer(key, input, arena) {}

  /// One character that is not a line break.
  static constexpr CharClass restOfLine{"\n\r", /*negated=*/true};

  /// Every diagnostic recorded while reading, in order.
  std::vector<ParsingError> errors;

  void addError(ParsingError error) { errors.push_back(std::move(error)); }

  /// Records a Severe error and throws `ParsingException`. `actual` defaults to the rest of
  /// the current line, or "EOF" at the end of the input.
  [[noreturn]] void parsingFailure(std::string_view expected, std::optional<std::string_view> actual = std::nullopt);

  /// The white space and comments after the last token, at the end of the input.
  const SpaceAndCommentNode* finalNode();

  // Tests: never consume, never record.
  bool peekIdentifier() {
    Word& w = word();
    return w.identifierBytes() != 0 && !reserved(w);
  }
  bool peekIdentifier(const CharClass& characterPattern, const CharClass& firstPattern);
  /// Whole-word test of the next identifier-shaped word against the keyword, ignoring case.
  bool peekKeyword(const Keyword& keyword) { return spells(word(), keyword); }
  const Keyword* peekOneOfKeywords(KeywordList keywords) {
    Word& w = word();
    if (w.keywordBytes() == 0) return nullptr;
    for (const Keyword* k : keywords)
      if (spells(w, *k)) return k;
    return nullptr;
  }
  const Keyword* peekOneOfKeywords(std::initializer_list<const Keyword*> keywords) {
    return peekOneOfKeywords(KeywordList(keywords.begin(), keywords.size()));
  }
  /// The keyword of `lookup`'s table that the word at the read point spells whole (ignoring
  /// case), or nullptr: what `peekKeyword` of each of its keywords would answer, at one
  /// lookup. The keyword found is kept with the word, so that reading it next compares nothing.
  template <class Lookup>
  const Keyword* peekKeywordOf(const Lookup& lookup) {
    Word& w = word();
    if (w.keywordBytes() == 0) return nullptr;
    const Keyword* k = lookup.find({w.at, w.run});
    if (k != nullptr) w.keyword = k;
    return k;
  }
  /// The first text of the list that the input starts with (case kept).
  std::optional<std::string_view> peekOneOfTokens(std::span<const std::string_view> tokens);
  std::optional<std::string_view> peekOneOfTokens(std::initializer_list<std::string_view> tokens) {
    return peekOneOfTokens(std::span<const std::string_view>(tokens.begin(), tokens.size()));
  }

  // Reads: consume the token and the space after it, or fail.
  const TokenNode* readToken(std::string_view token, bool ignoreCase = false) {
    // Most tokens are one character, and most reads name theirs as a literal: for those this
    // test folds away and the read tests that byte alone, without the general compare.
    if (token.size() == 1 && !ignoreCase) return readCharacterToken(token);
    return readTextToken(token, ignoreCase);
  }
  const TokenNode* readOneOfTokens(std::span<const std::string_view> tokens, bool ignoreCase = false);
  const TokenNode* readOneOfTokens(std::initializer_list<std::string_view> tokens, bool ignoreCase = false) {
    return readOneOfTokens(std::span<const std::string_view>(tokens.begin(), tokens.size()), ignoreCase);
  }
  /// Prefix match ignoring case, no word boundary.
  const aadl::parser::KeywordNode* readKeyword(const Keyword& keyword);
  const aadl::parser::KeywordNode* readOneOfKeywords(KeywordList keywords);
  const aadl::parser::KeywordNode* readOneOfKeywords(std::initializer_list<const Keyword*> keywords) {
    return readOneOfKeywords(KeywordList(keywords.begin(), keywords.size()));
  }
  /// An identifier of the lexer's own patterns: the measured word, without the pattern test
  /// of the general read (nearly every identifier is read this way).
  const IdentifierNode* readIdentifier() {
    Word& w = word();
    std::string_view text(w.at, w.identifierBytes());
    if (text.empty() || reserved(w)) [[unlikely]]
      failIdentifier(text);
    return makeLeaf<IdentifierNode>(text.data(), takeToken(text), text);
  }
  const IdentifierNode* readIdentifier(const CharClass& characterPattern, const CharClass& firstPattern);
  /// The statement terminator with its recovery: a `TokenNode`, or an `ErrorNode` after
  /// recording a Severe error. Never throws.
  const Node* readSemiColon();

  /// Makes a leaf of the texts the reads gave: `space` in front of the token `value`, which
  /// starts where `at` points (needed when the token is empty). The leaf's position is that
  /// point of the text, worked out when asked for.
  template <class T, class... Extra>
  const T* makeLeaf(const char* at, std::string_view space, std::string_view value, Extra&&... extra) {
    // Over the arena's own text the reads' texts stand where the read point was (a space the
    // lexer had to join in the arena is the exception).
    const char* begin = space.empty() ? at : space.data();
    if (readsArenaText()) [[likely]] {
      // One unsigned test for "within the text": a point in front of it wraps around.
      std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(begin) - reinterpret_cast<std::uintptr_t>(textBase_);
      if (offset <= textSize_) [[likely]]
        return common::parser::makeLeafAt<T>(arena(),
                                             LeafPlace{static_cast<std::uint32_t>(offset),
                                                       static_cast<std::uint32_t>(space.size()),
                                                       static_cast<std::uint32_t>(value.size())},
                                             std::forward<Extra>(extra)...);
    }
    return makeLeafElsewhere<T>(at, space, value, std::forward<Extra>(extra)...);
  }

  /// The rest of the current line from the read point, without consuming it.
  std::string_view peekRestOfLine();

  /// Deepest nesting the recursive readers accept; deeper input fails like any syntax error
  /// instead of exhausting the stack.
  static constexpr int maxNestingDepth = 1000;

  /// Counts one level of nesting for the life of the guard (see `NestingGuard`).
  void enterNesting();
  void leaveNesting() { --nestingDepth_; }

 private:
  /// Whether this lexer reads the text the arena holds the leaves of (an input over the whole
  /// text whose arena serves it); asked once.
  bool readsArenaText() {
    if (textBase_ != nullptr) [[likely]]
      return true;
    if (source() != nullptr && arena().context() == source()) {
      textBase_ = source()->text().data();
      textSize_ = source()->text().size();
    }
    return textBase_ != nullptr;
  }
  const char* textBase_ = nullptr;
  std::uintptr_t textSize_ = 0;
  /// `makeLeaf` of texts that do not stand in the arena's text: kept out of the reads, which
  /// nearly always make their leaves in place.
  template <class T, class... Extra>
  [[gnu::noinline]] const T* makeLeafElsewhere(const char* at, std::string_view space, std::string_view value,
                                               Extra&&... extra) {
    return common::parser::makeLeaf<T>(arena(), LeafText{{}, space, value, at, source()}, std::forward<Extra>(extra)...);
  }

  /// `readToken` of a one-character token, and of any other token.
  const TokenNode* readCharacterToken(std::string_view token);
  const TokenNode* readTextToken(std::string_view token, bool ignoreCase);
  /// Reads the token leaf of `text`, which the read point starts with.
  [[gnu::always_inline]] const TokenNode* tokenLeaf(std::string_view text) {
    return makeLeaf<TokenNode>(text.data(), takeToken(text), text);
  }

  /// The failure of `readIdentifier` where `text`, the word there, is none or reserved.
  [[noreturn]] void failIdentifier(std::string_view text);
  // The failures of the keyword reads and the recovery of `readSemiColon`, kept out of the
  // reads: building their texts would otherwise cost every successful read a larger frame.
  [[noreturn, gnu::noinline]] void failKeyword(const Keyword& keyword);
  [[noreturn, gnu::noinline]] void failKeywords(KeywordList keywords);
  [[noreturn, gnu::noinline]] void failTokens(std::span<const std::string_view> tokens);
  [[gnu::noinline]] const Node* recoverSemiColon();

  /// `isKeyword` of a word of the text; the answer for the last word asked is kept, since a
  /// reader usually peeks an identifier before it reads it.
  bool reserved(std::string_view word);
  using Lexer::reserved;

  /// Whether the word is the keyword (ignoring case). The keyword found last at a read point
  /// is kept with the word, since a reader that has peeked a keyword reads it next.
  bool spells(Word& w, const Keyword& keyword) {
    if (w.keyword == &keyword) return true;
    if (w.keywordBytes() != keyword.text.size() || !keyword.spelledBy({w.at, w.run})) return false;
    w.keyword = &keyword;
    return true;
  }
  /// Reads the keyword the word spells (a whole word, which the prefix match of `readKeyword`
  /// would take as well).
  const aadl::parser::KeywordNode* readSpelled(Word& w, const Keyword& keyword) {
    return keywordNode(keyword, {w.at, w.run});
  }

  const char* reservedAt_ = nullptr;
  std::size_t reservedSize_ = 0;
  bool reservedAnswer_ = false;
  int nestingDepth_ = 0;

  /// Reads the keyword leaf of `text`, which the read point starts with. Inline: every keyword
  /// read ends here, most of them right after the peek that found it.
  const aadl::parser::KeywordNode* keywordNode(const Keyword& keyword, std::string_view text) {
    return makeLeaf<aadl::parser::KeywordNode>(text.data(), takeToken(text), text, keyword);
  }
};

/// Held by each recursive reader for the length of one nested construct:
/// `NestingGuard guard(lexer);` fails the parse beyond `CommonLexer::maxNestingDepth` levels.
class NestingGuard {
 public:
  explicit NestingGuard(CommonLexer& lexer) : lexer_(lexer) { lexer_.enterNesting(); }
  ~NestingGuard() { lexer_.leaveNesting(); }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  CommonLexer& lexer_;
};

}  // namespace common::parser
