// Small text services of the converters: quote doubling, ASCII upper-casing, the scanner's
// token values, the comment collector and the name stacks.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "factout/char_buffer.h"
#include "utilities/arena.h"

namespace factout {

using utilities::Arena;

/// Replaces `destination` by `source` with every single quote doubled (it's -> it''s);
/// returns the length of `source`.
std::size_t doubleQuotes(std::string_view source, std::string& destination);

/// Turns each ASCII letter a-z into A-Z, in place; every other byte is kept.
void toUpperInPlace(std::span<char> text);

/// Owner of the scanner's token values: each is a NUL-terminated copy of a token's text,
/// valid until `clear` or the store's destruction, so values on the parser's stack stay
/// valid while further tokens are scanned.
class TokenValues {
 public:
  void clear() { arena_.rewind(); }

 private:
  friend const char* setTokenValue(TokenValues& store, std::string_view tokenText);
  Arena arena_;
};

/// A fresh copy of the token text: the semantic value of the token just scanned.
const char* setTokenValue(TokenValues& store, std::string_view tokenText);

/// Appends the text of a `--` comment token after its two leading dashes to the comment
/// buffer, with the buffer's rules (leading blanks dropped, quotes doubled). The first
/// comment gives a buffer without storage a capacity of 1000.
void appendComment(CharBuffer& comments, std::string_view commentToken);

/// A stack of names; its entries, bounds and further operations belong to the converter
/// that uses it.
struct NameStack {
  std::vector<std::string> entries;
  std::size_t count() const { return entries.size(); }
};

/// Empties the stack (its count becomes 0).
void clearStack(NameStack& stack);

}  // namespace factout
