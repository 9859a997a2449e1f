// The common lexer's reads, peeks and recovery.
#include "common/parser/common_lexer.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace common::parser {

using aadl::parser::KeywordNode;
using utilities::parser::equalsIgnoreCase;
using utilities::parser::utf16Length;

// The limit is checked before the count goes up, so maxNestingDepth levels can be open at once and
// the next one throws with the depth unchanged.
void CommonLexer::enterNesting() {
  if (nestingDepth_ >= maxNestingDepth) parsingFailure("at most " + std::to_string(maxNestingDepth) + " levels of nesting");
  ++nestingDepth_;
}

std::string_view CommonLexer::peekRestOfLine() { return peekTokenWith(restOfLine).value_or(std::string_view{}); }

// Records the error, then throws, so it does not return to its caller. "EOF" stands in only when
// the caller gave no actual text and nothing is left on the line; an empty actual text is shown as
// it is.
void CommonLexer::parsingFailure(std::string_view expected, std::optional<std::string_view> actual) {
  std::string_view shown = actual ? *actual : peekRestOfLine();
  if (!actual && shown.empty()) shown = "EOF";
  ParsingError error{getPosition(), utf16Length(shown), errorMessage(expected, shown), ErrorType::Severe};
  // Must come before the throw, which moves the message out of the error.
  addError(error);
  throw ParsingException(error.position, error.length, std::move(error.message), error.errorType);
}

const SpaceAndCommentNode* CommonLexer::finalNode() {
  // Read in a statement of its own because the order in which call arguments are evaluated is
  // unspecified, and the next line also clears the pending space.
  const char* at = positionPointer();
  return makeLeaf<SpaceAndCommentNode>(at, clearPreviousEmptySpace(), {});
}

// Remembers the answer for one word, keyed by address and length rather than by characters, so a
// peek and the read after it look the word up once. This holds only for views into text that stays
// unchanged.
bool CommonLexer::reserved(std::string_view word) {
  if (word.data() != reservedAt_ || word.size() != reservedSize_) {
    reservedAt_ = word.data();
    reservedSize_ = word.size();
    reservedAnswer_ = isKeyword(word);
  }
  return reservedAnswer_;
}

bool CommonLexer::peekIdentifier(const CharClass& characterPattern, const CharClass& firstPattern) {
  // The patterns are compared by address: an equal copy of the lexer's own pair takes the general
  // path below.
  if (&characterPattern == patterns().rest && &firstPattern == patterns().first) return peekIdentifier();
  auto word = peekTokenWith(characterPattern, firstPattern);
  return word && !reserved(*word);
}

std::optional<std::string_view> CommonLexer::peekOneOfTokens(std::span<const std::string_view> tokens) {
  // The first match wins, so a token must stand before its own prefixes: with "<" ahead of "<=",
  // the text "<=" would give "<".
  for (std::string_view t : tokens)
    if (peekToken(t)) return t;
  return std::nullopt;
}

const TokenNode* CommonLexer::readCharacterToken(std::string_view token) {
  std::string_view r = unread();
  // Only the first character is compared and taken, so the token must be exactly one character
  // long.
  if (r.empty() || r[0] != token[0]) parsingFailure(token);
  return tokenLeaf({r.data(), 1});
}

const TokenNode* CommonLexer::readTextToken(std::string_view token, bool ignoreCase) {
  if (!peekToken(token, ignoreCase)) parsingFailure(token);
  // The leaf views the input, not the token argument, and so keeps the source's own case.
  return tokenLeaf({unread().data(), token.size()});
}

const TokenNode* CommonLexer::readOneOfTokens(std::span<const std::string_view> tokens, bool ignoreCase) {
  for (std::string_view t : tokens)
    if (peekToken(t, ignoreCase)) return tokenLeaf({unread().data(), t.size()});
  failTokens(tokens);
}

void CommonLexer::failTokens(std::span<const std::string_view> tokens) {
  std::string expected = "one of tokens '";
  // One pair of quotes encloses the whole list: "+" and "-" give one of tokens '+, -'.
  for (std::size_t i = 0; i < tokens.size(); ++i) expected.append(i ? ", " : "").append(tokens[i]);
  expected.append("'");
  parsingFailure(expected);
}

const KeywordNode* CommonLexer::readKeyword(const Keyword& keyword) {
  Word& w = word();
  if (spells(w, keyword)) return readSpelled(w, keyword);
  // The keyword in front of more identifier characters.
  if (!peekToken(keyword.text, true)) failKeyword(keyword);
  return keywordNode(keyword, {unread().data(), keyword.text.size()});
}

void CommonLexer::failKeyword(const Keyword& keyword) { parsingFailure("keyword '" + std::string(keyword.text) + "'"); }

const KeywordNode* CommonLexer::readOneOfKeywords(KeywordList keywords) {
  Word& w = word();
  for (const Keyword* k : keywords) {
    // The first keyword of the list that the text starts with: the whole word, or a part of
    // it in front of more identifier characters.
    if (spells(w, *k)) return readSpelled(w, *k);
    // Keywords are words of identifier characters: one stands in front of more of them only
    // when it is shorter than the word there.
    assert(std::all_of(k->text.begin(), k->text.end(),
                       [&](char c) { return has(c, kContinues); }));
    // An equal length cannot match here, since the whole word was just compared. Before "orb",
    // "and" is skipped, while "or" is tried and taken, leaving "b" unread.
    if (k->text.size() >= w.keywordBytes()) continue;
    if (peekToken(k->text, true)) return keywordNode(*k, {unread().data(), k->text.size()});
  }
  failKeywords(keywords);
}

void CommonLexer::failKeywords(KeywordList keywords) { parsingFailure(keywordListText(keywords)); }

void CommonLexer::failIdentifier(std::string_view text) {
  // With no word there, the message shows the rest of the line; a reserved word is shown alone,
  // and the error's length covers just that word.
  if (text.empty()) parsingFailure("identifier");
  parsingFailure("identifier", text);
}

const IdentifierNode* CommonLexer::readIdentifier(const CharClass& characterPattern, const CharClass& firstPattern) {
  if (&characterPattern == patterns().rest && &firstPattern == patterns().first) return readIdentifier();
  auto word = peekTokenWith(characterPattern, firstPattern);
  if (!word || reserved(*word)) failIdentifier(word.value_or(std::string_view{}));
  // Consumes only now, so a reserved word fails while still unread; the same patterns have just
  // matched, so the result is present.
  auto text = tokenWith(characterPattern, firstPattern);
  return makeLeaf<IdentifierNode>(text->data(), clearPreviousEmptySpace(), *text);
}

const Node* CommonLexer::readSemiColon() {
  std::string_view r = unread();
  if (!r.empty() && r[0] == ';') [[likely]]
    return tokenLeaf({r.data(), 1});
  return recoverSemiColon();
}

// Records a Severe error but does not throw: the caller gets an ErrorNode in place of the ";" and
// the parse goes on.
const Node* CommonLexer::recoverSemiColon() {
  Position p = getPosition();  // for the messages
  const char* at = positionPointer();
  // The pending space is the previous space of the next token: exactly the line breaks
  // there means the ";" is missing at the end of a line.
  std::string_view pending = previousEmptySpace();
  // A single space or comment in the pending text rules this case out: "\n" qualifies, "\n  " does
  // not.
  bool lineBreaksOnly = !pending.empty() && pending.find_first_not_of("\n\r") == std::string_view::npos;
  if (lineBreaksOnly) {
    std::string message = "Missing ; before line " + std::to_string(p.line);
    std::string_view rest = peekRestOfLine();
    std::int32_t length = rest.empty() ? 1 : utf16Length(rest);
    // Interned before the message is moved away, because the node outlives this local string.
    std::string_view stored = arena().intern(message);
    addError({p, length, std::move(message), ErrorType::Severe});
    // Takes neither text nor pending space; both stay for the next token.
    return makeLeaf<ErrorNode>(at, {}, {}, stored, ErrorType::Severe);
  }
  // Here the rest of the line is consumed and becomes the error node's text. With "foo" left, the
  // message ends in but is 'foo' and the length is 3; with nothing left, it says EOL and the
  // length is 1.
  auto rest = tokenWith(restOfLine);
  std::string message = "Expecting ; at line " + std::to_string(p.line) + ", column " + std::to_string(p.column) +
                        " but is '" + std::string(rest ? *rest : std::string_view("EOL")) + "'";
  std::int32_t length = rest ? utf16Length(*rest) : 1;
  std::string_view stored = arena().intern(message);
  addError({p, length, std::move(message), ErrorType::Severe});
  return makeLeaf<ErrorNode>(at, clearPreviousEmptySpace(), rest.value_or(std::string_view{}), stored,
                             ErrorType::Severe);
}

}  // namespace common::parser
