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
class Lexer : public ParserInput {
 private:
  ParserInput& input_;
  StringParserInput* whole_;

  /// Calls `f` on the wrapped input; on the common input over a whole text the call is direct,
  /// which matters on the hot path of every read.
  template <class F>
  decltype(auto) on(F f) const {
    return whole_ != nullptr ? f(*whole_) : f(input_);
  }

 public:
  /// Lets only `makeLexer` construct lexers.
  class Key {
    Key() = default;
    template <class L, class... Args>
    friend std::unique_ptr<L> makeLexer(Args&&... args);
  };

  Lexer(Key, ParserInput& input, Arena& arena)
      : input_(input), whole_(dynamic_cast<StringParserInput*>(&input)), arena_(arena) {}
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  // ParserInput, forwarded to the wrapped input.
  std::int32_t getCurrent() const override {
    return on([](auto& in) { return in.getCurrent(); });
  }
  std::int32_t getCurrentColumn() const override {
    return on([](auto& in) { return in.getCurrentColumn(); });
  }
  std::int32_t getCurrentLine() const override {
    return on([](auto& in) { return in.getCurrentLine(); });
  }
  bool getEof() override { return on([](auto& in) { return in.getEof(); }); }
  std::optional<std::string_view> peek(std::int32_t n = 1) override { return on([n](auto& in) { return in.peek(n); }); }
  std::optional<std::string_view> skip(std::int32_t n = 1) override { return on([n](auto& in) { return in.skip(n); }); }
  std::string_view skipWhitespaces() override { return on([](auto& in) { return in.skipWhitespaces(); }); }
  std::string_view rest() override { return on([](auto& in) { return in.rest(); }); }
  void limitAhead(std::size_t bytes) override { input_.limitAhead(bytes); }
  void clearLimit() override { input_.clearLimit(); }

  /// Consumes the comments at the read point with the white space between them.
  virtual std::string_view skipComments() = 0;
  /// Whether a comment may start at the beginning of `text`; a quick test that spares the
  /// call of `skipComments` between most tokens. The default always says it may.
  virtual bool mayStartComment(std::string_view text) const {
    static_cast<void>(text);
    return true;
  }
  /// Pattern of a character that may start an identifier.
  virtual const CharClass& getIdentifierTokenFirstCharacterRegex() const = 0;
  /// Pattern of a character that may continue an identifier.
  virtual const CharClass& getIdentifierTokenRegex() const = 0;
  /// Whether the word is reserved in the language.
  virtual bool isKeyword(std::string_view word) const = 0;

  /// Returns the pending space in front of the token just read and makes the space skipped
  /// after it pending.
  std::string_view clearPreviousEmptySpace();
  /// Skips white space, comments, white space; the text goes to the space after the token.
  std::string_view skipWhitespacesAndComments();
  /// The space in front of the read point that the next leaf will receive.
  std::string_view previousEmptySpace() const { return previousEmptySpace_; }
  /// The read point less the space not yet handed over.
  Position getPosition() const;

  /// Reads a literal text (prefix test, no word boundary); absent without a match.
  std::optional<std::string_view> token(std::string_view expected, bool ignoreCase);
  bool peekToken(std::string_view expected, bool ignoreCase = false);
  /// Reads the longest run of pattern characters; absent when it is empty.
  std::optional<std::string_view> tokenWith(const CharClass& characterPattern, const CharClass& firstPattern);
  std::optional<std::string_view> tokenWith(const CharClass& characterPattern) {
    return tokenWith(characterPattern, characterPattern);
  }
  std::optional<std::string_view> peekTokenWith(const CharClass& characterPattern, const CharClass& firstPattern);
  std::optional<std::string_view> peekTokenWith(const CharClass& characterPattern) {
    return peekTokenWith(characterPattern, characterPattern);
  }

  /// "Expecting <expected> at line L, column C but is '<actual>'", L and C from the read point.
  std::string errorMessage(std::string_view expected, std::string_view actual) const;

  /// The arena that holds this parse's nodes.
  Arena& arena() const { return arena_; }
  /// The input this lexer wraps.
  ParserInput& input() const { return input_; }

 protected:
  /// Hook for subclasses that must complete before the first skip (see `makeLexer`).
  void start();

 private:
  template <class L, class... Args>
  friend std::unique_ptr<L> makeLexer(Args&&... args);

  /// Appends a piece of skipped text to a space buffer. Pieces come from one text in order,
  /// so the buffer stays a single view; should they not touch, they are joined in the arena.
  void append(std::string_view& buffer, std::string_view piece);

  /// The run of pattern characters at the start of `r`. Readers peek the same word many times
  /// before they read it (one keyword test per alternative), so the last two runs are kept.
  Run cachedRun(std::string_view r, const CharClass& characterPattern, const CharClass& firstPattern);

  struct CachedRun {
    const char* at = nullptr;
    std::size_t size = 0;
    const CharClass* characterPattern = nullptr;
    const CharClass* firstPattern = nullptr;
    Run run;
  };
  CachedRun runCache_[2];
  int nextRunSlot_ = 0;

  Arena& arena_;
  std::string_view previousEmptySpace_;
  std::string_view nextEmptySpace_;
  Position spaceStart_;  // where nextEmptySpace_ begins, valid while it is not empty
};

template <class L, class... Args>
std::unique_ptr<L> makeLexer(Args&&... args) {
  std::unique_ptr<L> lexer(new L(Lexer::Key{}, std::forward<Args>(args)...));
  static_cast<Lexer&>(*lexer).start();
  return lexer;
}

}  // namespace utilities::parser
