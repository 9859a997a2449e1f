// Input reading, token values, constructs read in pieces, open elements and error reports.
#include "pelvane/state.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "grammar.hh"

namespace pelvane {

// The scanner's own unit creates and destroys scanners (its types stay there).
void* createScanner(ConverterState* state);
void destroyScanner(void* scanner);

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A slot that grew for a long token gives its storage back before it is reused.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 20;

// Swapping with a new string really frees the storage; clear() alone would keep the capacity, and
// one huge token would hold its memory for the rest of the run.
void shrinkLarge(std::string& text) {
  if (text.capacity() > kKeptCapacity) std::string().swap(text);
}

// Reads the pieces of a well-formed XML declaration: "<?xml", version "1.0", then an
// optional encoding and an optional standalone, in this order, each value between double
// or single quotes, blanks (line feeds included) around each "=", and "?>".
class DeclarationReader {
 public:
  explicit DeclarationReader(std::string_view text) : text_(text) {}

  bool wellFormed() {
    if (!literal("<?xml") || !pseudoAttribute("version", isVersion)) return false;
    const std::size_t beforeEncoding = at_;
    // A failed attempt may already have moved past the blanks and the name, so the position goes
    // back; the next part needs those blanks again. For `standalone="yes"` directly after the
    // version, the encoding attempt consumes the blank before it fails.
    if (!pseudoAttribute("encoding", isEncodingName)) at_ = beforeEncoding;
    const std::size_t beforeStandalone = at_;
    if (!pseudoAttribute("standalone", isYesOrNo)) at_ = beforeStandalone;
    blanks();
    // The second test refuses anything left after the closing "?>".
    return literal("?>") && at_ == text_.size();
  }

 private:
  static bool isVersion(std::string_view value) { return value == "1.0"; }
  static bool isYesOrNo(std::string_view value) { return value == "yes" || value == "no"; }
  static bool isEncodingName(std::string_view value) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (value.empty() || !letter(value[0])) return false;
    return std::all_of(value.begin() + 1, value.end(), [&](char c) {
      return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
  }

  bool literal(std::string_view word) {
    // The position moves only on a match, and it never passes the end of the text, which substr
    // requires.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  // Any number of blanks; true when there was at least one.
  bool blanks() {
    const std::size_t start = at_;
    while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
    return at_ > start;
  }
  // Blanks, the name, "=" with optional blanks around it, a quoted value that `valid` takes.
  bool pseudoAttribute(std::string_view name, bool (*valid)(std::string_view)) {
    if (!blanks() || !literal(name)) return false;
    blanks();
    if (!literal("=")) return false;
    blanks();
    if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return false;
    const char quote = text_[at_++];
    const std::size_t close = text_.find(quote, at_);
    // `valid` gets the value without its quotes. A closing quote must be of the same kind as the
    // opening one, so the other kind may stand inside the value.
    if (close == std::string_view::npos || !valid(text_.substr(at_, close - at_))) return false;
    at_ = close + 1;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::size_t InputReader::read(char* buffer, std::size_t capacity) {
  const std::size_t got = std::fread(buffer, 1, capacity, file_);
  // A short count means either end of input or a failure; only the error flag tells them apart.
  if (got < capacity && std::ferror(file_)) {
    throw factout::FatalScannerError("input in flex scanner failed");
  }
  // Drop the carriage return of each CR LF pair, in place.
  std::size_t kept = got;
  // Input without any carriage return skips the compaction loop and stays as read.
  if (std::memchr(buffer, '\r', got) != nullptr) {
    kept = 0;
    for (std::size_t i = 0; i < got; ++i) {
      // "a\r\nb" (4 bytes) becomes "a\nb" (3 bytes). A carriage return is dropped only when its
      // line feed follows in the buffer and is kept, so a non-empty read never shrinks to 0, which
      // would mean end of input.
      if (buffer[i] == '\r' && i + 1 < got && buffer[i + 1] == '\n') continue;
      buffer[kept++] = buffer[i];
    }
  }
  // A carriage return at the end may be the first half of a pair split between reads.
  if (kept > 0 && buffer[kept - 1] == '\r') {
    // One byte is read ahead. A line feed overwrites the carriage return already in the buffer, so
    // the result still fits the capacity; any other byte is pushed back for the next read.
    const int next = std::getc(file_);
    if (next == '\n') {
      buffer[kept - 1] = '\n';
    } else if (next != EOF) {
      std::ungetc(next, file_);
    } else if (std::ferror(file_)) {
      throw factout::FatalScannerError("input in flex scanner failed");
    }
  }
  return kept;
}

Instruction classifyInstruction(std::string_view text) {
  // The name must end right after "xml": "<?xml-stylesheet" has '-' at index 5 and is an ordinary
  // processing instruction, as is "<?XML", since case counts.
  const bool declarationLike =
      text.size() >= 5 && text.substr(2, 3) == "xml" &&
      (text.size() == 5 || isBlank(text[5]) || text[5] == '?');
  if (!declarationLike) return Instruction::Processing;
  return DeclarationReader(text).wellFormed() ? Instruction::Declaration
                                              : Instruction::BadDeclaration;
}

ConverterState::ConverterState(factout::Emitter& emitter, std::ostream& err,
                               std::string_view program)
    : emitter_(emitter), err_(err), program_(program), facts_{emitter, err, program, {}, {}, {}} {
  // Twice the size at which `emitText` flushes, so a fact added just below that limit seldom
  // forces a reallocation.
  facts_.pending.reserve(std::size_t{1} << 17);
}

ConverterState::~ConverterState() { destroyScanner(); }

void ConverterState::destroyScanner() {
  if (scanner_ != nullptr) pelvane::destroyScanner(scanner_);
  // The null pointer lets `reset` and the destructor both call this without destroying a scanner
  // twice.
  scanner_ = nullptr;
}

void ConverterState::reset(std::FILE* input) {
  destroyScanner();
  input_ = InputReader(input);
  scanner_ = createScanner(this);
  line_ = 1;
  lastToken_ = 0;
  syntaxErrors_ = 0;
  outputFailed_ = false;
  replays = 0;
  literalReturn = 0;
  for (std::string& slot : slots_) {
    slot.clear();
    shrinkLarge(slot);
  }
  constructText_.clear();
  shrinkLarge(constructText_);
  elementId_ = elementName_ = "NIL";
  open_.clear();
  parserStack_.release();
  emitter_.newValues();
}

void ConverterState::giveBackLines(const char* text, std::size_t size) {
  // Undoes `countLines` for characters that will be scanned, and so counted, a second time.
  line_ -= static_cast<int>(std::count(text, text + size, '\n'));
}

void ConverterState::stray(char c) { err_.put(c); }

// The slots are used in rotation, shared with `closeConstruct`: a view stays good while the next
// three values are taken, and the fourth overwrites it.
TokenText ConverterState::token(std::string_view text) {
  std::string& slot = slots_[nextSlot_];
  nextSlot_ = (nextSlot_ + 1) % slots_.size();
  shrinkLarge(slot);
  slot.assign(text);
  return {slot.data(), slot.size()};
}

void ConverterState::openConstruct(Construct kind, int condition, std::string_view opening) {
  construct_ = kind;
  constructCondition_ = condition;
  constructLine_ = line_ - static_cast<int>(std::count(opening.begin(), opening.end(), '\n'));
  constructText_.clear();
  textLead_ = 0;
  append(opening);
}

void ConverterState::append(std::string_view piece) {
  if (construct_ != Construct::Text) {
    constructText_.append(piece);
    return;
  }
  // Of a text only whether it starts with white space and its first kLongValue bytes after
  // that matter (a longer one gives no fact), so a long text is not kept whole.
  std::size_t start = 0;
  // True until the first non-blank byte is stored, so leading white space may span several pieces.
  // Only its first character is kept: "\n  ab" is stored as "\nab", which is enough for
  // `cleanText` to see that there was some.
  if (constructText_.size() == textLead_) {
    while (start < piece.size() && isBlank(piece[start])) ++start;
    if (start > 0 && textLead_ == 0) {
      constructText_.push_back(piece[0]);
      textLead_ = 1;
    }
  }
  // The stored size never exceeds the lead plus kLongValue, so this cannot wrap below zero.
  // Storing exactly 256 bytes after the lead is enough for `cleanText` to treat the text as too
  // long.
  const std::size_t room = textLead_ + facts::kLongValue - constructText_.size();
  constructText_.append(piece.substr(start, std::min(room, piece.size() - start)));
}

int ConverterState::closeConstruct(TokenText& value) {
  std::string& slot = slots_[nextSlot_];
  nextSlot_ = (nextSlot_ + 1) % slots_.size();
  // The swap hands over a possibly long text without copying it. The construct buffer gets the
  // slot's old storage in exchange, hence the clearing and shrinking below.
  slot.swap(constructText_);
  constructText_.clear();
  shrinkLarge(constructText_);
  value = {slot.data(), slot.size()};
  switch (construct_) {
    case Construct::Text: return TEXT;
    case Construct::Comment: return COMMENT;
    case Construct::Cdata: return CDATA;
    case Construct::Value: return ATTR_VALUE;
    case Construct::Instruction:
      switch (classifyInstruction(value.view())) {
        case Instruction::Declaration: return XML_DECL;
        case Instruction::BadDeclaration: return BAD_XML_DECL;
        case Instruction::Processing: return PI;
      }
      break;
    case Construct::Doctype: break;
  }
  return PI;
}

int ConverterState::constructCondition() const { return constructCondition_; }

void ConverterState::dropConstruct() {
  constructText_.clear();
  shrinkLarge(constructText_);
}

AbandonedConstruct ConverterState::abandonConstruct() {
  // The text will be scanned and its lines counted again, so counting restarts where the construct
  // began. The returned view points into the construct buffer, which is therefore not cleared
  // here.
  line_ = constructLine_;
  return {constructCondition_, constructText_, construct_ == Construct::Value};
}

std::string_view ConverterState::parentId() const {
  // Both branches are made views first; mixing the literal with the string would create a
  // temporary string and return a view of freed memory.
  return open_.empty() ? std::string_view("NIL") : std::string_view(open_.back().id);
}

void ConverterState::beginDocument() {
  elementId_ = elementName_ = "NIL";
  open_.clear();
  emitter_.newValues();
}

void ConverterState::startElement(TokenText startTag) {
  elementName_.assign(startTag.view().substr(1));
  char digits[16];
  digits[0] = '#';
  const auto end = std::to_chars(digits + 1, digits + sizeof digits, line_).ptr;
  elementId_.assign(elementName_).append(digits, end);
}

// Until this push `parentId` still names the enclosing element; afterwards it names this one, so a
// tag's parent has to be read before the call.
void ConverterState::openContent() { open_.push_back({elementId_, elementName_}); }

// The closing element is popped first, so that `closeElement` finds its parent on top. The test
// keeps an end tag with nothing open from popping an empty vector.
void ConverterState::closeContent() {
  if (!open_.empty()) open_.pop_back();
  closeElement();
}

void ConverterState::closeElement() {
  if (open_.empty()) {
    elementId_ = elementName_ = "NIL";
  } else {
    // The current element may have been overwritten by a child's start tag, so it is restored from
    // the stack.
    elementId_ = open_.back().id;
    elementName_ = open_.back().name;
  }
}

void ConverterState::endDocument() {
  if (!factout::finishParse(factout::ConverterRun{program_, {}, emitter_, err_})) {
    // The failure is only recorded here; it reaches the run through `outcome`.
    outputFailed_ = true;
  }
}

void ConverterState::syntaxError(const char* message) {
  ++syntaxErrors_;
  std::string lookahead;
  // Code 0 is the parser's end of input, codes below 256 are the characters themselves, and higher
  // ones are named tokens. A stop at '=' is reported as "(char) =".
  if (lastToken_ == 0) {
    lookahead = "$end";
  } else if (lastToken_ < 256) {
    lookahead = "(char) ";
    lookahead += static_cast<char>(lastToken_);
  } else {
    lookahead = "(token) " + std::string(tokenName(lastToken_)) + " #" + std::to_string(lastToken_);
  }
  factout::reportSyntaxError(err_, message, line_, lookahead);
}

}  // namespace pelvane
