// Base lexer: space bookkeeping and the basic token reads.
#include "utilities/parser/lexer.h"

#include <string>

namespace utilities::parser {

void Lexer::join(std::string_view piece) {
  if (piece.empty()) return;
  std::string joined;
  joined.reserve(static_cast<std::size_t>(nextSpaceEnd_ - nextSpaceBegin_) + piece.size());
  joined.append(nextSpace()).append(piece);
  std::string_view stored = arena_.intern(joined);
  nextSpaceBegin_ = stored.data();
  nextSpaceEnd_ = stored.data() + stored.size();
}

const CharClass& Lexer::commentStartCharacters() const {
  static constexpr CharClass any{"", /*negated=*/true};
  return any;
}

void Lexer::start() {
  patterns_ = {&getIdentifierTokenFirstCharacterRegex(), &getIdentifierTokenRegex()};
  const CharClass& commentStart = commentStartCharacters();
  for (unsigned c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    classes_[c] = static_cast<std::uint8_t>((patterns_.rest->matches(byte) ? kContinues : 0) |
                                            (patterns_.first->matches(byte) ? kStarts : 0) |
                                            (whitespaceCharacter.matches(byte) ? kSpace : 0) |
                                            (commentStart.matches(byte) ? kCommentStart : 0));
  }
  // A byte order mark in front of the text is kept as part of the space before the first
  // token: the text stays lossless and the mark is no parse error.
  std::string_view r = unread();
  if (r.starts_with("\xEF\xBB\xBF")) {
    spaceStart_ = {getCurrent(), getCurrentLine(), getCurrentColumn()};
    std::string_view mark = r.substr(0, 3);
    consume(mark);
    appendSpace(mark);
  }
  skipWhitespacesAndComments();
  clearPreviousEmptySpace();
}

std::string_view Lexer::skipComments() {
  std::string_view r = unread();
  std::size_t n = commentLength(r);
  if (n == 0) return {};
  std::string_view text = r.substr(0, n);
  consume(text);
  return text;
}

std::string_view Lexer::skipWithComments(std::string_view r, std::size_t n) {
  // The comments (with the white space between them) and the white space after them,
  // measured in one pass over the text, then consumed at once with the white space before.
  std::size_t comments = commentLength(r.substr(n));
  if (comments != 0) {
    n += comments;
    while (n < r.size() && has(r[n], kSpace)) ++n;
  }
  if (n == 0) return {};
  return takeSpace(r.substr(0, n));
}

Position Lexer::getPosition() const {
  if (whole_ != nullptr) {
    if (nextSpaceBegin_ == nextSpaceEnd_) return whole_->position();
    return whole_->source().positionAt(static_cast<std::size_t>(nextSpaceBegin_ - whole_->text().data()));
  }
  if (nextSpaceBegin_ != nextSpaceEnd_) return spaceStart_;
  return {getCurrent(), getCurrentLine(), getCurrentColumn()};
}

std::string Lexer::errorMessage(std::string_view expected, std::string_view actual) const {
  std::string m = "Expecting ";
  m.append(expected)
      .append(" at line ")
      .append(std::to_string(input_.getCurrentLine()))
      .append(", column ")
      .append(std::to_string(input_.getCurrentColumn()))
      .append(" but is '")
      .append(actual)
      .append("'");
  return m;
}

}  // namespace utilities::parser
