// The fact writers of pelvane and the shaping of values and texts.
#include "pelvane/facts.h"

#include <charconv>
#include <cstring>
#include <initializer_list>

#include "factout/converter_driver.h"
#include "factout/text_utilities.h"
#include "factout/value_list.h"

namespace pelvane::facts {
namespace {

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Quote doubling that copies only when there is a quote to double. The texts are short:
// a plain loop beats a call to memchr.
std::string_view doubled(std::string_view text, std::string& out) {
  bool quoted = false;
  for (char c : text) quoted |= c == '\'';
  if (!quoted) return text;
  factout::doubleQuotes(text, out);
  return out;
}

constexpr std::size_t kPendingLimit = std::size_t{1} << 16;

// Text form: name('atom',...,'line'). on one line; the line is an atom there too. The line
// is laid out in place at the end of the pending text.
void emitText(FactSink& sink, std::string_view predicate,
              std::initializer_list<std::string_view> atoms, int line) {
  constexpr std::size_t kFrame = 2 + 11 + 4;  // "('", the line, "').\n"
  std::size_t size = predicate.size() + kFrame;
  for (std::string_view atom : atoms) size += atom.size() + 3;
  std::string& text = sink.pending;
  const std::size_t start = text.size();
  text.resize(start + size);
  char* out = text.data() + start;
  auto put = [&out](std::string_view piece) {
    if (piece.empty()) return;  // an empty view may hold no pointer at all
    std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  };
  put(predicate);
  put("('");
  for (std::string_view atom : atoms) {
    put(atom);
    put("','");
  }
  out = std::to_chars(out, out + 11, line).ptr;
  put("').\n");
  text.resize(static_cast<std::size_t>(out - text.data()));
  if (text.size() >= kPendingLimit) flush(sink);
}

// Byte-code form: the atoms, then the line as an integer. The byte code holds atoms of at
// most 255 bytes; a longer one is added empty, with a message, so that the fact keeps all
// its arguments.
void emitBinary(FactSink& sink, std::string_view predicate,
                std::initializer_list<std::string_view> atoms, int line) {
  factout::GlobalListe& values = sink.emitter.values();
  const int arity = static_cast<int>(atoms.size()) + 1;
  for (std::string_view atom : atoms) {
    if (atom.size() > factout::kMaxTextLength) {
      factout::reportFailure(sink.err, sink.program,
                             "Atom of " + std::to_string(atom.size()) + " bytes in " +
                                 std::string(predicate) + " on line " + std::to_string(line) +
                                 " written as '' to " + sink.emitter.byteCodePath());
      atom = {};
    }
    factout::addStringParameter(values, predicate, arity, atom);
  }
  factout::addIntegerParameter(values, predicate, arity, line);
}

void emit(FactSink& sink, std::string_view predicate,
          std::initializer_list<std::string_view> atoms, int line) {
  if (sink.emitter.textMode()) emitText(sink, predicate, atoms, line);
  if (sink.emitter.binaryMode()) emitBinary(sink, predicate, atoms, line);
}

}  // namespace

void flush(FactSink& sink) {
  sink.emitter.out().write(sink.pending.data(), static_cast<std::streamsize>(sink.pending.size()));
  sink.pending.clear();
}

void isVersion(FactSink& sink) {
  flush(sink);  // the emitter writes this one itself
  const factout::FactArgument arguments[] = {
      {false, "XML1.0"}, {false, "pelvane1.2"}, {false, factout::kMakersNotice}, {false, "29Mar2021"}};
  sink.emitter.emitFact("isVersion", arguments);
}

void isXMLProlog(FactSink& sink, std::string_view declaration, int line) {
  if (sink.emitter.textMode()) emitText(sink, "isXMLProlog", {"XML"}, line);
  if (sink.emitter.binaryMode()) emitBinary(sink, "isXMLProlog", {declaration}, line);
}

void isXMLTag(FactSink& sink, std::string_view id, std::string_view name,
              std::string_view parentId, int line) {
  emit(sink, "isXMLTag", {id, name, parentId}, line);
}

void isXMLAttribute(FactSink& sink, std::string_view id, std::string_view name,
                    std::string_view attributeName, std::string_view valueToken, int line) {
  sink.lowered.assign(attributeName);
  for (char& c : sink.lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  emit(sink, "isXMLAttribute", {id, name, sink.lowered, cleanAttributeValue(valueToken, sink.shaped)},
       line);
}

void isXMLText(FactSink& sink, std::string_view id, std::string_view name,
               std::string_view textToken, int line) {
  const ShapedText text = cleanText(textToken, sink.shaped);
  if (text.text.empty()) return;
  emit(sink, "isXMLText", {id, name, text.text, text.newline ? "nl" : "no_nl"}, line);
}

void isXMLComment(FactSink& sink, std::string_view id, std::string_view name,
                  std::string_view token, int line) {
  emit(sink, "isXMLComment", {id, name, doubled(token, sink.shaped)}, line);
}

void isXMLCdata(FactSink& sink, std::string_view id, std::string_view name,
                std::string_view token, int line) {
  emit(sink, "isXMLCdata", {id, name, doubled(token, sink.shaped)}, line);
}

void isXMLProc(FactSink& sink, std::string_view id, std::string_view name,
               std::string_view token, int line) {
  emit(sink, "isXMLProc", {id, name, doubled(token, sink.shaped)}, line);
}

std::string_view cleanAttributeValue(std::string_view token, std::string& out) {
  if (token.size() >= kLongValue || token.size() < 2) return {};
  return doubled(token.substr(1, token.size() - 2), out);
}

ShapedText cleanText(std::string_view token, std::string& out) {
  std::size_t lead = 0;
  while (lead < token.size() && isWhiteSpace(token[lead])) ++lead;
  const std::string_view rest = token.substr(lead);
  if (rest.size() >= kLongValue) return {{}, lead > 0};
  return {doubled(rest, out), lead > 0};
}

}  // namespace pelvane::facts
