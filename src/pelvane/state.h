// The state of one pelvane run as the scanner and the grammar actions see it: the input
// reader, the token values, the text of a construct being scanned, the open elements and
// the syntax error count. `reset` makes it fresh for each input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "factout/converter_driver.h"
#include "factout/emitter.h"
#include "utilities/arena.h"
#include "pelvane/facts.h"

namespace pelvane {

/// A token's text as the parser holds it: a view into one of the state's token slots, valid
/// until that slot is reused (see `ConverterState::token`). Trivial, so that the parser's
/// stack can grow by plain copies.
struct TokenText {
  const char* data;
  std::size_t size;
  std::string_view view() const { return {data, size}; }
};

/// Reads the bytes of one input for the scanner, a carriage return followed by a line feed
/// reading as the line feed alone, also when the two arrive in different reads.
class InputReader {
 public:
  explicit InputReader(std::FILE* file = nullptr) : file_(file) {}
  /// Fills at most `capacity` bytes (at least 1) and returns their number; 0 only at the
  /// end of the input. A read failure throws `factout::FatalScannerError`.
  std::size_t read(char* buffer, std::size_t capacity);

 private:
  std::FILE* file_;
};

/// The grammar's name of a token code (from the generated parser).
std::string_view tokenName(int code);

/// What a "<?" construct is, from its whole text ("<?" to "?>").
enum class Instruction { Declaration, BadDeclaration, Processing };
Instruction classifyInstruction(std::string_view text);

/// A construct that the scanner reads in pieces because it can be long (flex would scan a
/// long token again at every refill of its buffer).
enum class Construct { Text, Comment, Cdata, Instruction, Doctype, Value };

/// The construct that never closed, handed back to the scanner so that it can scan the text
/// again as the single-token rule it replaces would have done.
struct AbandonedConstruct {
  int condition;          // the scanner condition to scan it again in
  std::string_view text;  // its text, opening characters included; valid until the next call
  bool firstIsStray;      // the first character is a stray one (a value's quote)
};

/// Everything a parse needs beside the generated scanner and parser. One per run.
class ConverterState {
 public:
  ConverterState(factout::Emitter& emitter, std::ostream& err, std::string_view program);
  ~ConverterState();
  ConverterState(const ConverterState&) = delete;
  ConverterState& operator=(const ConverterState&) = delete;

  /// Makes everything fresh for a new input read from `input`: a new scanner in the outside
  /// condition at line 1, no token values, no open element ("NIL" ids), no syntax error, an
  /// empty value list. Called before every input, so that an input gives the facts it gives
  /// alone whatever the one before it left.
  void reset(std::FILE* input);

  /// What the last parse gives the run: its syntax errors and whether an output failed.
  factout::ParseOutcome outcome() const { return {syntaxErrors_, outputFailed_}; }

  // ---- Scanner services -------------------------------------------------------------

  /// The scanner of the current input (a flex `yyscan_t`).
  void* scanner() const { return scanner_; }
  std::size_t readInput(char* buffer, std::size_t capacity) { return input_.read(buffer, capacity); }
  /// The current line: 1 plus the line feeds scanned so far.
  int line() const { return line_; }
  /// Called for every match: most are a few bytes long.
  void countLines(const char* text, std::size_t size) {
    int lines = 0;
    for (std::size_t i = 0; i < size; ++i) lines += text[i] == '\n';
    line_ += lines;
  }
  void giveBackLines(const char* text, std::size_t size);
  /// A character that begins no token in a tag, an attribute, a declaration or an
  /// instruction: written unchanged to standard error.
  void stray(char c);

  /// Keeps `text` as the value of the token being returned.
  TokenText token(std::string_view text);
  /// Remembers the code of each token handed to the parser, for the syntax error report.
  void setLastToken(int code) { lastToken_ = code; }

  /// Starts a construct read in pieces, opened by `opening` in scanner condition `condition`.
  void openConstruct(Construct kind, int condition, std::string_view opening);
  void append(std::string_view piece);
  /// The scanner condition the construct was opened in.
  int constructCondition() const;
  /// Ends the construct: its text becomes the value of the token returned (for a "<?"
  /// construct the declaration, bad declaration or instruction its text makes it).
  int closeConstruct(TokenText& value);
  /// Ends a construct that gives no token (a DOCTYPE).
  void dropConstruct();
  /// Ends a construct that never closed: the line goes back to its start.
  AbandonedConstruct abandonConstruct();
  /// Rescanned texts pending above the input (see the scanner).
  int replays = 0;
  /// Where a quoted literal of a DOCTYPE returns to.
  int literalReturn = 0;

  // ---- Grammar services -------------------------------------------------------------

  /// Where the facts go.
  facts::FactSink& facts() { return facts_; }

  /// At the start of a document list: no open element, a new value list.
  void beginDocument();
  /// At a start tag ("<" and the name): its id is the name, "#" and the line.
  void startElement(TokenText startTag);
  /// At the ">" of a start tag: the element becomes the parent of what follows.
  void openContent();
  /// At an end tag: the element's content closes.
  void closeContent();
  /// At the end of a start tag or an element: the enclosing element is current again.
  void closeElement();
  const std::string& elementId() const { return elementId_; }
  const std::string& elementName() const { return elementName_; }
  std::string_view parentId() const;
  /// At the successful end of a parse: in binary mode "Predicates.sbp" is written.
  void endDocument();

  /// Counts and reports a syntax error ("syntax error" or "memory exhausted").
  void syntaxError(const char* message);

  /// Storage for the parser's stack when it grows past its first 200 entries; it lives
  /// until the next `reset`, so a parse left by an exception leaks nothing.
  void* parserStack(std::size_t bytes) {
    return parserStack_.allocate(bytes, alignof(std::max_align_t));
  }

 private:
  struct OpenElement {
    std::string id, name;
  };

  void destroyScanner();

  factout::Emitter& emitter_;
  std::ostream& err_;
  std::string_view program_;
  facts::FactSink facts_;

  void* scanner_ = nullptr;
  InputReader input_;
  int line_ = 1;
  int lastToken_ = 0;
  int syntaxErrors_ = 0;
  bool outputFailed_ = false;

  // At most three token values are live at once (an attribute's name, "=" and value);
  // each slot's storage is reused by later tokens.
  std::array<std::string, 4> slots_;
  std::size_t nextSlot_ = 0;

  Construct construct_ = Construct::Text;
  int constructCondition_ = 0;
  int constructLine_ = 1;
  std::string constructText_;
  std::size_t textLead_ = 0;  // leading white space kept of a text (see `append`)

  std::string elementId_, elementName_;
  std::vector<OpenElement> open_;
  utilities::Arena parserStack_;
};

}  // namespace pelvane
