// The facts of pelvane: one writer per predicate, each printing a line of Prolog text
// (text mode) and/or adding its arguments to the value list (binary mode), and the shaping
// of attribute values and texts.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "factout/emitter.h"

namespace pelvane::facts {

/// An attribute value token of this many bytes or more (quotes included) gives an empty
/// value; a text of this many bytes or more after its leading white space gives no fact.
inline constexpr std::size_t kLongValue = 256;

/// Where the facts go, with the scratch texts the writers reuse. Text facts collect in
/// `pending` and go to the emitter's stream in large writes: `flush` sends the rest.
struct FactSink {
  factout::Emitter& emitter;
  /// Standard error, for atoms too long for the byte code.
  std::ostream& err;
  /// The name the program was invoked by.
  std::string_view program;
  std::string pending, shaped, lowered;
};

/// Writes the pending text facts to the emitter's stream.
void flush(FactSink& sink);

/// `isVersion`: the XML version, the tool and its release, the maker's notice, the date.
void isVersion(FactSink& sink);
/// `isXMLProlog`: "XML" in text mode, the whole declaration in binary mode.
void isXMLProlog(FactSink& sink, std::string_view declaration, int line);
void isXMLTag(FactSink& sink, std::string_view id, std::string_view name,
              std::string_view parentId, int line);
/// The attribute's name goes lower case (ASCII letters); `valueToken` is the value with
/// its quotes, shaped by `cleanAttributeValue`.
void isXMLAttribute(FactSink& sink, std::string_view id, std::string_view name,
                    std::string_view attributeName, std::string_view valueToken, int line);
/// Shaped by `cleanText`; a text of white space only, or a long one, gives no fact.
void isXMLText(FactSink& sink, std::string_view id, std::string_view name,
               std::string_view textToken, int line);
/// Comments, CDATA sections and processing instructions: the whole token, quotes doubled.
void isXMLComment(FactSink& sink, std::string_view id, std::string_view name,
                  std::string_view token, int line);
void isXMLCdata(FactSink& sink, std::string_view id, std::string_view name,
                std::string_view token, int line);
void isXMLProc(FactSink& sink, std::string_view id, std::string_view name,
               std::string_view token, int line);

/// The value of an attribute value token (quotes included): empty when the token has
/// `kLongValue` bytes or more, else the text between the quotes with each single quote
/// doubled. The result views `token` or `out`.
std::string_view cleanAttributeValue(std::string_view token, std::string& out);

/// A text without its leading white space (space, tab, line feed, carriage return), quotes
/// doubled, and whether there was any: empty when nothing or `kLongValue` bytes or more
/// are left. The text views `token` or `out`.
struct ShapedText {
  std::string_view text;
  bool newline;
};
ShapedText cleanText(std::string_view token, std::string& out);

}  // namespace pelvane::facts
