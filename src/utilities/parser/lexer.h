// The bottom of the lexer chain: white space and comment bookkeeping between tokens, literal
// and character-class token reads, positions and the standard "expecting" sentence.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "utilities/arena.h"
#include "utilities/parser/parser_input.h"
#include "utilities/parser/position.h"

namespace utilities::parser {

class Lexer;

/// Makes a lexer of the concrete type L and skips the white space and comments at the start
/// of its input. The first skip calls the concrete comment rule, so it can only run once the
/// most-derived object is complete; this is the one way lexers are made.
template <class L, class... Args>
std::unique_ptr<L> makeLexer(Args&&... args);

/// Abstract lexer over one `ParserInput`. The lexer is itself a `ParserInput`: character
/// operations are forwarded to the wrapped input and record nothing in the space buffers.
///
/// Between two reads the pending space ("previous") holds exactly the white space and comments
/// between the last consumed token and the read point. All texts are views into the text of
/// the underlying input (or into the arena), valid as long as that text and the arena.
///
/// Over the common input, a `StringParserInput` of a whole text, the reads take a shorter way:
/// they look at the text in place and consume bytes, without the character-by-character
/// counting of `skip` (positions are worked out only when asked for). Every other input goes
/// through the `ParserInput` operations; both ways read the same.
class Lexer : public ParserInput {
 private:
  ParserInput& input_;
  StringParserInput* whole_;

 public:
  /// Lets only `makeLexer` construct lexers.
  class Key {
    Key() = default;
    template <class L, class... Args>
    friend std::unique_ptr<L> makeLexer(Args&&... args);
  };

  /// A lexer over a whole text makes the text the context of the arena (the leaves of the
  /// tree find their texts through it) unless the arena already serves another.
  Lexer(Key, ParserInput& input, Arena& arena) : input_(input), whole_(input.wholeText()), arena_(arena) {
    if (whole_ != nullptr && arena.context() == nullptr) arena.setContext(&whole_->source());
  }
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  // ParserInput, forwarded to the wrapped input (final: the reads call them directly).
  std::int32_t getCurrent() const final { return input_.getCurrent(); }
  std::int32_t getCurrentColumn() const final { return input_.getCurrentColumn(); }
  std::int32_t getCurrentLine() const final { return input_.getCurrentLine(); }
  bool getEof() final { return &input_ == whole_ ? whole_->getEof() : input_.getEof(); }
  std::optional<std::string_view> peek(std::int32_t n = 1) final { return input_.peek(n); }
  std::optional<std::string_view> skip(std::int32_t n = 1) final { return &input_ == whole_ ? whole_->skip(n) : input_.skip(n); }
  std::string_view skipWhitespaces() final { return input_.skipWhitespaces(); }
  std::string_view rest() final { return unread(); }
  void limitAhead(std::size_t bytes) final { input_.limitAhead(bytes); }
  void clearLimit() final { input_.clearLimit(); }

  /// Consumes `text`, which `rest()` starts with and which ends on a character boundary: the
  /// same as `skip` of its UTF-16 length, without counting its characters over a whole text.
  void skipText(std::string_view text) { consume(text); }

  /// Consumes the comments at the read point with the white space between them: what
  /// `commentLength` measures.
  std::string_view skipComments();
  /// Bytes of the comments (with the white space between them) at the start of `text`; 0 when
  /// none starts there. The concrete lexers define their comment form here, as a measure over
  /// the text, so that the space between tokens is scanned in one pass.
  virtual std::size_t commentLength(std::string_view text) const = 0;
  /// The characters a comment may start with; a quick test that spares the measure of
  /// `commentLength` between most tokens. The default: any character.
  virtual const CharClass& commentStartCharacters() const;
  /// Pattern of a character that may start an identifier.
  virtual const CharClass& getIdentifierTokenFirstCharacterRegex() const = 0;
  /// Pattern of a character that may continue an identifier.
  virtual const CharClass& getIdentifierTokenRegex() const = 0;
  /// Whether the word is reserved in the language.
  virtual bool isKeyword(std::string_view word) const = 0;

  /// Returns the pending space in front of the token just read and makes the space skipped
  /// after it pending.
  std::string_view clearPreviousEmptySpace() {
    std::string_view result = previousEmptySpace_;
    previousEmptySpace_ = nextSpace();
    nextSpaceBegin_ = nextSpaceEnd_ = nullptr;
    return result;
  }
  /// Skips white space, comments, white space; the text goes to the space after the token.
  std::string_view skipWhitespacesAndComments() {
    // Every read ends here, and between most tokens stands white space alone (often one blank
    // or none): that case is measured inline, a comment in the general measure.
    std::string_view r = unread();
    std::size_t n = 0;
    while (n < r.size() && has(r[n], kSpace)) ++n;
    if (n < r.size() && has(r[n], kCommentStart)) [[unlikely]]
      return skipWithComments(r, n);
    if (n == 0) return {};
    return takeSpace({r.data(), n});
  }
  /// The space in front of the read point that the next leaf will receive.
  std::string_view previousEmptySpace() const { return previousEmptySpace_; }
  /// The read point less the space not yet handed over.
  Position getPosition() const;
  /// Where `getPosition` stands in the text.
  const char* positionPointer() {
    return nextSpaceBegin_ == nextSpaceEnd_ ? unread().data() : nextSpaceBegin_;
  }

  /// Reads a literal text (prefix test, no word boundary); absent without a match.
  std::optional<std::string_view> token(std::string_view expected, bool ignoreCase) {
    if (!peekToken(expected, ignoreCase)) return std::nullopt;
    std::string_view text(unread().data(), expected.size());  // within the text: just tested
    consume(text);
    skipWhitespacesAndComments();
    return text;
  }
  bool peekToken(std::string_view expected, bool ignoreCase = false) {
    std::string_view r = unread();
    if (expected.empty() || r.size() < expected.size()) return false;
    // Most tests fail on the first character, and most tokens are one character: that byte
    // decides before the compare of the rest.
    if (!ignoreCase) {
      if (r[0] != expected[0]) return false;
      std::size_t i = 1;
      while (i < expected.size() && r[i] == expected[i]) ++i;
      return i == expected.size();
    }
    return equalsIgnoreCase(r.substr(0, expected.size()), expected);
  }
  /// Reads the longest run of pattern characters; absent when it is empty.
  std::optional<std::string_view> tokenWith(const CharClass& characterPattern, const CharClass& firstPattern) {
    std::string_view run = peekRun(characterPattern, firstPattern);
    if (run.empty()) return std::nullopt;
    consume(run);
    skipWhitespacesAndComments();
    return run;
  }
  std::optional<std::string_view> tokenWith(const CharClass& characterPattern) {
    return tokenWith(characterPattern, characterPattern);
  }
  std::optional<std::string_view> peekTokenWith(const CharClass& characterPattern, const CharClass& firstPattern) {
    std::string_view run = peekRun(characterPattern, firstPattern);
    if (run.empty()) return std::nullopt;
    return run;
  }
  std::optional<std::string_view> peekTokenWith(const CharClass& characterPattern) {
    return peekTokenWith(characterPattern, characterPattern);
  }

  /// "Expecting <expected> at line L, column C but is '<actual>'", L and C from the read point.
  std::string errorMessage(std::string_view expected, std::string_view actual) const;

  /// The arena that holds this parse's nodes.
  Arena& arena() const { return arena_; }
  /// The text the lexer reads, with the positions of its characters (the arena's text for an
  /// input that reads through another lexer).
  const SourceText* source() const {
    return whole_ != nullptr ? &whole_->source() : static_cast<const SourceText*>(arena_.context());
  }
  /// The input this lexer wraps.
  ParserInput& input() const { return input_; }

 protected:
  /// Hook for subclasses that must complete before the first skip (see `makeLexer`).
  void start();

  /// The lexer's identifier patterns, asked once the lexer is complete (see `makeLexer`).
  struct Patterns {
    const CharClass* first = nullptr;
    const CharClass* rest = nullptr;
  };
  const Patterns& patterns() const { return patterns_; }

  /// The classes of a character that the reads ask about: whether it continues or starts an
  /// identifier of the lexer's patterns, is white space, or may start a comment.
  enum CharacterClass : std::uint8_t { kContinues = 1, kStarts = 2, kSpace = 4, kCommentStart = 8 };
  /// Whether the byte `c` is of class `cls`.
  bool has(char c, CharacterClass cls) const { return (classes_[static_cast<unsigned char>(c)] & cls) != 0; }

  /// What the reads need to know of the word at the read point. Readers test many keywords
  /// and an identifier at one read point before they read there, so it is measured once per
  /// read point: the run of identifier characters after its first character, whatever that
  /// is (see `scanRun`), which gives both the run the keyword tests compare (when the first
  /// character continues identifiers too) and the identifier the lexer's own patterns read
  /// there (when it starts one); whether that identifier is reserved, once asked.
  struct Word {
    const char* at = nullptr;
    const char* end = nullptr;  ///< the end of the shown text it was measured against
    /// Bytes, the first character included; 0 at the end. After a first character of neither
    /// class (`first` is 0), that character alone.
    std::size_t run = 0;
    std::uint8_t first = 0;     ///< the classes of the first character (`kContinues`, `kStarts`)
    std::int8_t reserved = -1;  ///< -1 until asked
    const void* keyword = nullptr;  ///< the keyword the word was last found to spell (see `CommonLexer`)

    /// The run, when its first character continues identifiers (what keywords are compared with).
    std::size_t keywordBytes() const { return (first & kContinues) != 0 ? run : 0; }
    /// The run, when its first character starts an identifier.
    std::size_t identifierBytes() const { return (first & kStarts) != 0 ? run : 0; }
  };
  Word& word() {
    std::string_view r = unread();
    if (r.data() != word_.at || r.data() + r.size() != word_.end) measureWord(r);
    return word_;
  }
  bool reserved(Word& w) {
    if (w.reserved < 0) w.reserved = isKeyword(std::string_view(w.at, w.identifierBytes())) ? 1 : 0;
    return w.reserved != 0;
  }
  /// The run of `characterPattern` characters after a `firstPattern` character at the read
  /// point, empty when none: the measured word when the run is of identifier characters.
  std::string_view peekRun(const CharClass& characterPattern, const CharClass& firstPattern) {
    if (&characterPattern == patterns().rest) {
      const Word& w = word();
      if (w.run == 0 || !firstPattern.matches(static_cast<unsigned char>(*w.at))) return {};
      if (w.first != 0) return {w.at, w.run};
      // A first character of neither identifier class, whose run the measure left out.
    }
    std::string_view r = unread();
    return r.substr(0, scanRun(r, characterPattern, firstPattern).bytes);
  }
  /// `rest()`, without the virtual call, for the reads.
  std::string_view unread() {
    if (whole_ != nullptr) [[likely]]
      return whole_->unread();
    return input_.rest();
  }
  /// Consumes the token `text`, which `rest()` starts with, and the space after it, and
  /// returns the space in front of the token: `consume`, `skipWhitespacesAndComments` and
  /// `clearPreviousEmptySpace` in turn, which is how every read that makes a leaf ends.
  /// Over a whole text with no space pending after the last token (nearly always: the
  /// leaves hand it over), the read point moves once, past the token and the white space,
  /// and the space goes straight to the pending space: step by step, each step would store
  /// the read point and the space and the next one load them back, and test again what
  /// input it reads.
  [[gnu::always_inline]] std::string_view takeToken(std::string_view text) {
    StringParserInput* whole = whole_;
    if (whole != nullptr && nextSpaceBegin_ == nextSpaceEnd_) [[likely]] {
      std::string_view result = previousEmptySpace_;
      const char* space = text.data() + text.size();
      const char* end = whole->end();
      const char* p = space;
      // Most tokens stand before one blank or none: that first byte is counted without a
      // branch, whose outcome would follow no pattern, and the loop is left for longer space.
      if (p != end) [[likely]]
        p += has(*p, kSpace) ? 1 : 0;
      while (p < end && has(*p, kSpace)) ++p;
      if (p == end || !has(*p, kCommentStart)) [[likely]] {
        whole->skipTo(p);
        previousEmptySpace_ = {space, static_cast<std::size_t>(p - space)};
        return result;
      }
      whole->skipTo(space);
      skipWithComments({space, static_cast<std::size_t>(end - space)}, static_cast<std::size_t>(p - space));
    } else {
      consume(text);
      skipWhitespacesAndComments();
    }
    return clearPreviousEmptySpace();
  }
  /// Consumes `text`, which `rest()` starts with.
  void consume(std::string_view text) {
    if (whole_ != nullptr) [[likely]]
      whole_->skipBytes(text.size());
    else
      input_.skip(utf16Length(text));
  }

 private:
  template <class L, class... Args>
  friend std::unique_ptr<L> makeLexer(Args&&... args);

  /// The space after the token, as it stands.
  std::string_view nextSpace() const {
    return {nextSpaceBegin_, static_cast<std::size_t>(nextSpaceEnd_ - nextSpaceBegin_)};
  }
  /// Appends a piece of skipped text to the space after the token. Pieces come from one text
  /// in order, so the space stays a single view; should they not touch, they are joined in
  /// the arena.
  void appendSpace(std::string_view piece) {
    if (nextSpaceBegin_ == nextSpaceEnd_) [[likely]] {
      nextSpaceBegin_ = piece.data();
      nextSpaceEnd_ = piece.data() + piece.size();
    } else if (nextSpaceEnd_ == piece.data()) {
      nextSpaceEnd_ += piece.size();
    } else {
      join(piece);
    }
  }
  void join(std::string_view piece);
  /// `skipWhitespacesAndComments` once a comment may start after the first `n` bytes of `r`,
  /// the unread text.
  std::string_view skipWithComments(std::string_view r, std::size_t n);
  /// Consumes the space at the start of the unread text into the space after the token.
  std::string_view takeSpace(std::string_view skipped) {
    if (whole_ == nullptr && nextSpaceBegin_ == nextSpaceEnd_) [[unlikely]]
      spaceStart_ = {getCurrent(), getCurrentLine(), getCurrentColumn()};
    consume(skipped);
    appendSpace(skipped);
    return skipped;
  }

  /// Inline, as every read at a new read point starts with it: out of line, each of its
  /// fields would be stored by the call and loaded back by the read that asked.
  void measureWord(std::string_view r) {
    word_.at = r.data();
    word_.end = r.data() + r.size();
    word_.reserved = -1;
    word_.keyword = nullptr;
    if (r.empty()) {
      word_.run = 0;
      word_.first = 0;
      return;
    }
    // The runs share all but their first character (see `scanRun`).
    std::size_t n = static_cast<unsigned char>(r[0]) < 0x80 ? 1 : charAt(r, 0).bytes;
    word_.first = classes_[static_cast<unsigned char>(r[0])] & (kContinues | kStarts);
    // In front of a character of neither class (punctuation, mostly) the run is not asked for.
    if (word_.first != 0)
      while (n < r.size() && has(r[n], kContinues)) ++n;
    word_.run = n;
  }

  Patterns patterns_;
  /// The `CharacterClass` bits of each byte, from the patterns and `commentStartCharacters`
  /// (asked once): one table for the scans between and over the tokens, which look up every
  /// byte they pass.
  std::uint8_t classes_[256] = {};
  Word word_;

  Arena& arena_;
  std::string_view previousEmptySpace_;
  /// The space after the token, kept as its two ends rather than as a view: it is written
  /// right before `clearPreviousEmptySpace` hands it on, and a view copied as a whole would
  /// be read back in one wide load of the two words just stored, which waits until the
  /// stores are done (once per token).
  const char* nextSpaceBegin_ = nullptr;
  const char* nextSpaceEnd_ = nullptr;
  /// Where the space after the token begins, while it is not empty, for inputs that count as
  /// they go.
  Position spaceStart_;
};

template <class L, class... Args>
std::unique_ptr<L> makeLexer(Args&&... args) {
  std::unique_ptr<L> lexer(new L(Lexer::Key{}, std::forward<Args>(args)...));
  static_cast<Lexer&>(*lexer).start();
  return lexer;
}

}  // namespace utilities::parser
