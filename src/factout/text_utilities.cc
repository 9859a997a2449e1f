// Quote doubling, upper-casing, token values, comment collection and stack clearing.
#include "factout/text_utilities.h"

#include <algorithm>
#include <cstring>

namespace factout {

// `source` must not view `destination`, whose old contents are cleared before the first byte is
// read.
std::size_t doubleQuotes(std::string_view source, std::string& destination) {
  destination.clear();
  destination.reserve(source.size() + 8);
  for (char c : source) {
    destination.push_back(c);
    if (c == '\'') {
      destination.push_back(c);
    }
  }
  return source.size();
}

void toUpperInPlace(std::span<char> text) {
  for (char& c : text) {
    // The explicit range ignores the locale, so bytes of multi-byte characters pass unchanged.
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
}

const char* setTokenValue(TokenValues& store, std::string_view tokenText) {
  // The extra byte holds the terminator, so even an empty token yields a readable string.
  auto* copy = static_cast<char*>(store.arena_.allocate(tokenText.size() + 1, 1));
  if (!tokenText.empty()) {
    std::memcpy(copy, tokenText.data(), tokenText.size());
  }
  copy[tokenText.size()] = '\0';
  return copy;
}

void appendComment(CharBuffer& comments, std::string_view commentToken) {
  constexpr std::size_t kFirstCapacity = 1000;
  if (comments.capacity() == 0) {
    comments.reserve(kFirstCapacity);
  }
  // `substr` throws when its start lies past the end; the minimum turns a one-byte token into
  // empty text instead.
  comments.appendString(commentToken.substr(std::min<std::size_t>(2, commentToken.size())));
}

void clearStack(NameStack& stack) { stack.entries.clear(); }

}  // namespace factout
