// Slots, accumulators, stacks, counters, comments and token values of the converter.
#include "taskivar/state.h"

#include <algorithm>

#include "factout/converter_driver.h"
#include "taskivar/keywords.h"

namespace taskivar {
namespace {

// The place of a letter here is its index in counters_, so the two must keep the same length and
// order.
constexpr std::string_view kCounterLetters = "ABCDEFGKST";

}  // namespace

bool NameStack::push(std::string_view name) {
  if (names_.count() >= kCapacity) {
    // After 102 pushes the count is 2: the next two pops only lower it, and the third removes the
    // 100th name.
    ++overflow_;
    return false;
  }
  names_.entries.emplace_back(name);
  return true;
}

void NameStack::pop() {
  if (overflow_ > 0) {
    --overflow_;
  } else if (!names_.entries.empty()) {
    names_.entries.pop_back();
  }
}

void NameStack::clear() {
  factout::clearStack(names_);
  overflow_ = 0;
}

std::string NameStack::join(std::string_view separator) const {
  std::string joined;
  for (std::size_t i = 0; i < names_.count(); ++i) {
    if (i != 0) joined += separator;
    joined += names_.entries[i];
  }
  return joined;
}

bool RecordList::add(int position, std::string_view path, std::string_view value) {
  if (records_.size() >= kCapacity) return false;
  records_.push_back({position, std::string(path), std::string(value)});
  return true;
}

ConverterState::ConverterState(FactEmitter& facts, std::ostream& err) : facts(facts), err(err) {
  slots_.fill("NIL");
}

// The unnamed-element counters are left out on purpose of the run-wide numbering; they change only
// through resetCounters, nextName and nextNumber.
void ConverterState::beginParse(std::string_view inputName) {
  facts.beginParse(inputName);
  line = 1;
  input.reset();
  syntaxErrors = 0;
  slots_.fill("NIL");
  text.reset();
  second.reset();
  firstStack.clear();
  secondStack.clear();
  records.clear();
  recordDepth = 0;
  behavior = {};
  association = AssociationState();
  members = MemberState();
  refusalReported_ = false;
  comments_.reset();
  annexText.clear();
  pendingAnnex = 0;
  keptText.clear();
  tokens_.clear();
  // Clearing the token values frees what this pointed to, so it goes back to a static empty text;
  // the look-ahead address belonged to the previous parse and is dropped too.
  tokenValue_ = "";
  lookaheadValue_ = nullptr;
  lastToken_ = 0;
  lineBeforeScan_ = 1;
  commentsBeforeScan_ = 0;
}

void ConverterState::takeSlot(Slot s) {
  setSlot(s, facts.textOrSpill(text.text()));
  text.reset();
}

void ConverterState::takeSlotFrom(Slot s, std::size_t start) {
  // The slot takes its own copy before the cut, because from() is only a view into the
  // accumulator.
  setSlot(s, facts.textOrSpill(text.from(start)));
  text.cut(start);
}

void ConverterState::reportRefusal() {
  // One message covers name stacks and record list together, until beginAssociation or beginParse
  // lowers the flag.
  if (refusalReported_) return;
  refusalReported_ = true;
  factout::reportFailure(err, facts.program(),
                         "More than 100 entries on line " + std::to_string(line) +
                             ": the rest are not written");
}

void ConverterState::pushName(NameStack& stack, std::string_view name) {
  if (!stack.push(name)) reportRefusal();
}

void ConverterState::addRecord(int position, std::string_view path, std::string_view value) {
  if (!records.add(position, path, value)) reportRefusal();
}

void ConverterState::resetCounters(char letter) {
  const std::size_t i = kCounterLetters.find(letter);
  if (i == std::string_view::npos) {
    counters_.fill(1);
  } else {
    counters_[i] = 1;
  }
}

// With the counter of A at 4 the result is "unnamed_A4" and the counter becomes 5; F at 4 gives
// "$4". D and E give the empty text and are not raised here, since nextNumber counts them.
std::string ConverterState::nextName(char letter) {
  const std::size_t i = kCounterLetters.find(letter);
  if (i == std::string_view::npos || letter == 'D' || letter == 'E') return {};
  const std::string number = std::to_string(counters_[i]++);
  return letter == 'F' ? "$" + number : "unnamed_" + std::string(1, letter) + number;
}

int ConverterState::nextNumber(char letter) {
  // lastNumber_ is shared by D and E, so a call with another letter repeats whichever of the two
  // was numbered last.
  if (letter == 'D' || letter == 'E') lastNumber_ = counters_[kCounterLetters.find(letter)]++;
  return lastNumber_;
}

Comment ConverterState::takeComment() {
  // Decided before trimming: a pending comment that trims to nothing still gives a value, not
  // nullopt.
  if (comments_.empty()) return std::nullopt;
  comments_.trim();
  Comment taken = facts.textOrSpill(comments_.text());
  comments_.reset();
  return taken;
}

void ConverterState::enterClassifier(std::string_view type, std::string_view implementation) {
  setSlot(Slot::Type, type);
  setSlot(Slot::Implementation, implementation);
}

void ConverterState::classifierStarted(bool restartCounters) {
  text.reset();
  // X is no counter letter, so all ten counters restart at 1.
  if (restartCounters) resetCounters('X');
}

void ConverterState::leaveClassifier() {
  resetSlot(Slot::Type);
  resetSlot(Slot::Implementation);
  releaseTokens();
}

void ConverterState::leavePackage() {
  text.reset();
  resetSlot(Slot::Package);
  resetSlot(Slot::Section);
  releaseTokens();
}

void ConverterState::leavePropertySet() {
  resetSlot(Slot::Package);
  releaseTokens();
}

void ConverterState::endDeclaration() {
  text.reset();
  releaseTokens();
}

void ConverterState::openAnnex() {
  // Taking the name raises the A counter, so each annex opened must pass here or through
  // openEmptyAnnex exactly once.
  setSlot(Slot::AnnexId, nextName('A'));
  text.reset();
}

void ConverterState::openEmptyAnnex(std::string_view annexName) {
  setSlot(Slot::AnnexId, nextName('A'));
  setSlot(Slot::Kind, annexName);
}

void ConverterState::dropAnnexText() {
  annexText.clear();
  text.reset();
}

void ConverterState::leaveAnnex() {
  resetSlot(Slot::AnnexId);
  resetSlot(Slot::Kind);
  text.reset();
  annexText.clear();
  keptText.clear();
  releaseTokens();
}

const char* ConverterState::setTokenValue(std::string_view value) {
  tokenValue_ = factout::setTokenValue(tokens_, value);
  return tokenValue_;
}

const char* ConverterState::setQuotedTokenValue(std::string_view value) {
  // The doubled text is built in a member buffer that the next literal reuses; the token value is
  // a separate copy.
  factout::doubleQuotes(value, quoted_);
  return setTokenValue(quoted_);
}

const char* ConverterState::takeText(std::size_t start) {
  // The copy must come before the cut, which would leave the view pointing at dropped text.
  const char* taken = keep(text.from(start));
  text.cut(start);
  return taken;
}

// Copies the current value out before the storage holding it is freed, then stores it anew. The
// copy has a new address, so the parser's look-ahead value is redirected to it; otherwise it would
// keep pointing at freed memory.
void ConverterState::releaseTokens() {
  const std::string current = tokenValue_;
  tokens_.clear();
  setTokenValue(current);
  if (lookaheadValue_ != nullptr) *lookaheadValue_ = tokenValue_;
}

void ConverterState::countLines(const char* matched, std::size_t length) {
  line += static_cast<int>(std::count(matched, matched + length, '\n'));
}

ConverterState::HeldLookahead ConverterState::holdLookahead() {
  // The pending comments may have been taken since the scan began, leaving fewer characters than
  // the mark; the minimum keeps substr and truncate in range. With 10 characters before the scan
  // and 16 now, the last 6 are held back.
  const std::size_t mark = std::min(commentsBeforeScan_, comments_.size());
  HeldLookahead held{line, std::string(comments_.text().substr(mark))};
  line = lineBeforeScan_;
  comments_.truncate(mark);
  return held;
}

void ConverterState::releaseLookahead(const HeldLookahead& held) {
  line = held.line;
  // Appended behind whatever the write left: if it took the earlier comments, only those of the
  // look-ahead are pending now.
  comments_.appendCollected(held.comments);
}

void ConverterState::illegalCharacter(char c) {
  ++syntaxErrors;
  err << "  Illegal character:" << c << ": on line " << line << '\n';
}

void ConverterState::syntaxError(std::string_view message) {
  ++syntaxErrors;
  // Line and token are those of the last token scanned, which is where the parser stopped.
  factout::reportSyntaxError(err, message, line, describeToken(lastToken_));
}

std::string ConverterState::describeToken(int code) {
  // Operators and brackets named by their spelling, in code order from 421.
  static constexpr std::string_view kSpelled[] = {"::", "=>", "+=>", "->",  "->>", "<->",
                                                  "..", "-[", "]->", "}**", "{**"};
  if (code == 0) return "$end";
  if (code < 256) return "(char) " + std::string(1, static_cast<char>(code));
  // The order of the tests matters: single characters come first, then the keyword range, and only
  // codes outside both reach the switch and the table.
  if (code >= kFirstKeywordCode && code <= kLastKeywordCode) {
    return "(token) " + std::string(keywordName(code)) + " #" + std::to_string(code);
  }
  switch (code) {
    case 416: return "identifier";
    case 417: return "integer";
    case 418: return "real";
    case 419: return "string";
    case 437: return "**}";
    case 445: return "!<";
    case 446: return "!>";
    default: break;
  }
  // The table's 11 entries cover 421 to 431 without a gap: 424 is entry 3, "->". Codes not covered
  // by any case fall through to their bare number.
  if (code >= 421 && code <= 431) return std::string(kSpelled[code - 421]);
  return "(token) " + std::to_string(code);
}

}  // namespace taskivar
