// The state that taskivar's scanner and grammar actions share while one input is parsed:
// context slots, text accumulators, name stacks, the record list, the unnamed-element
// counters, the pending comment text, the scanner's token values and the error count.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "factout/char_buffer.h"
#include "factout/text_utilities.h"
#include "taskivar/association_state.h"
#include "taskivar/fact_emitter.h"
#include "taskivar/input_reader.h"
#include "taskivar/member_state.h"

namespace taskivar {

/// The context slots (slots.def).
enum class Slot {
#define SLOT(name, accessor) name,
#include "taskivar/slots.def"
#undef SLOT
  Count
};

/// A growing text built from token texts: names, references, values. Never cut.
class TextAccumulator {
 public:
  template <class... Texts>
  void append(const Texts&... texts) {
    (text_.append(std::string_view(texts)), ...);
  }
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  void reset() { text_.clear(); }
  /// The length so far: where the next appended text will start.
  std::size_t size() const { return text_.size(); }
  /// The text from `start` (a length this accumulator had) to its end.
  std::string_view from(std::size_t start) const { return std::string_view(text_).substr(start); }
  /// Drops the text from `start` on.
  void cut(std::size_t start) { text_.resize(std::min(start, text_.size())); }
  /// Puts `piece` before the text at `start` (a length this accumulator had).
  void insert(std::size_t start, std::string_view piece) { text_.insert(start, piece); }

 private:
  std::string text_;
};

/// A stack of at most 100 names. Pushes beyond are refused and only counted, so that the
/// pops that match them leave the stored entries alone.
class NameStack {
 public:
  static constexpr std::size_t kCapacity = 100;

  /// False when the entry was refused (the stack was full).
  bool push(std::string_view name);
  void pop();
  void clear();
  std::size_t count() const { return names_.count(); }
  const std::string& operator[](std::size_t i) const { return names_.entries[i]; }
  /// The entries from the first to the last with `separator` between two of them.
  std::string join(std::string_view separator) const;

 private:
  factout::NameStack names_;
  std::size_t overflow_ = 0;
};

/// The fields of the record values of one property association, at most 100.
class RecordList {
 public:
  static constexpr std::size_t kCapacity = 100;
  struct Record {
    int position;
    std::string path, value;
  };

  /// False when the record was refused (the list was full).
  bool add(int position, std::string_view path, std::string_view value);
  void clear() { records_.clear(); }
  std::size_t count() const { return records_.size(); }
  const Record& operator[](std::size_t i) const { return records_[i]; }
  void setPosition(std::size_t i, int position) { records_[i].position = position; }

 private:
  std::vector<Record> records_;
};

/// What the Behavior Annex rules keep from one part of a declaration or transition to a
/// later one: the names declared together, the source states of a transition, the node
/// identifiers of a trigger, the priority.
struct BehaviorAnnexFrame {
  struct Name {
    std::string name, dimensions;
  };
  std::vector<Name> names;
  std::vector<std::string> sources;
  std::vector<std::string> nodes;
  int priority = 0;
};

/// A comment text taken for a comment fact; empty when no comment was pending.
using Comment = std::optional<std::string>;

/// Everything the scanner and the actions share. The counters of unnamed elements and the
/// facts' spill numbering run over the whole run; the rest starts clean with each input.
class ConverterState {
 public:
  /// `facts` spills long texts and names the program in messages; `err` is standard error.
  ConverterState(FactEmitter& facts, std::ostream& err);

  /// Makes the state as a new input needs it: line 1, slots "NIL", accumulators, stacks,
  /// records, kept text, token values and pending comments empty, no error counted; the
  /// facts get a fresh value list and the spill base name of `inputName` (empty for
  /// standard input). The one reset before every input.
  void beginParse(std::string_view inputName = {});

  FactEmitter& facts;
  std::ostream& err;

  /// The scanner's current line: line feeds consumed so far, plus one.
  int line = 1;
  /// The scanner's reader of the current input.
  InputReader input;
  /// Syntax errors and illegal characters reported for the current input.
  int syntaxErrors = 0;

  // ---- Slots and accumulators
  const std::string& slot(Slot s) const { return slots_[static_cast<std::size_t>(s)]; }
  void setSlot(Slot s, std::string_view text) { slots_[static_cast<std::size_t>(s)] = text; }
  void resetSlot(Slot s) { setSlot(s, "NIL"); }
#define SLOT(name, accessor) \
  const std::string& accessor() const { return slot(Slot::name); }
#include "taskivar/slots.def"
#undef SLOT
  /// The slot receives the main accumulator's text, spilled (folded) when long; the
  /// accumulator is emptied.
  void takeSlot(Slot s);
  /// The same with the accumulator's text from `start` on, which is then dropped.
  void takeSlotFrom(Slot s, std::size_t start);
  /// The main accumulator's text, or "NIL" when it is empty.
  std::string_view textOrNil() const { return text.empty() ? std::string_view("NIL") : text.text(); }

  TextAccumulator text;    ///< the main accumulator
  TextAccumulator second;  ///< the second accumulator
  NameStack firstStack, secondStack;
  RecordList records;
  /// Records of property values open around the token being read.
  int recordDepth = 0;
  BehaviorAnnexFrame behavior;
  /// Pushes onto a name stack; the first refusal within a property association is reported.
  void pushName(NameStack& stack, std::string_view name);
  /// Adds to the record list; the first refusal within a property association is reported.
  void addRecord(int position, std::string_view path, std::string_view value);
  /// Starts a property association: its first refused entry will be reported again.
  void beginAssociation() { refusalReported_ = false; }
  /// The property association (or declaration) being read.
  AssociationState association;
  /// The member being read.
  MemberState members;

  // ---- Unnamed-element counters (letters A B C D E F G K S T)
  /// That counter becomes 1; any other letter (X) sets all ten to 1.
  void resetCounters(char letter);
  /// "unnamed_" + letter + number for A B C G K S T, "$" + number for F (the counter is
  /// then raised), the empty text for any other letter.
  std::string nextName(char letter);
  /// The counter of D or E, then raised; for any other letter the number returned last.
  int nextNumber(char letter);

  // ---- Comments
  /// Collects the text of a `--` comment token after its dashes.
  void appendComment(std::string_view commentToken) { factout::appendComment(comments_, commentToken); }
  /// The pending comment text, trimmed and spilled (folded) when long, and empties it; empty
  /// when no comment is pending.
  Comment takeComment();

  // ---- Frames of the outer structure and of annexes
  /// A classifier starts: type and implementation slots.
  void enterClassifier(std::string_view type, std::string_view implementation);
  /// After a classifier's start facts: the accumulator is emptied and, for component types
  /// and implementations, all unnamed counters restart.
  void classifierStarted(bool restartCounters);
  /// After a classifier's end fact.
  void leaveClassifier();
  /// After a package's end facts.
  void leavePackage();
  /// After a property set's end fact.
  void leavePropertySet();
  /// Ends a with or renames clause: the accumulator is emptied, token values released.
  void endDeclaration();
  /// At "{**": the annex identifier takes the next A name; the accumulator is emptied.
  void openAnnex();
  /// An annex written with none: its identifier and its name in the kind slot.
  void openEmptyAnnex(std::string_view annexName);
  /// After "**}" of a Vesk or other annex: the kept text, spilled when long, is the annex
  /// text.
  void keepAnnexText(Spill kind) { annexText = facts.textOrSpill(keptText, kind); }
  /// After "**}" of a parsed annex: what its actions left in the accumulator is dropped.
  void dropAnnexText();
  /// At an annex's final ";".
  void leaveAnnex();
  /// The text argument of the current annex's isAnnex fact.
  std::string annexText;

  // ---- Scanner support
  /// The annex scanner state to enter at "{**" after a selector (0: none pending).
  int pendingAnnex = 0;
  /// The text between "{**" and "**}" of a Vesk or other annex, as written.
  std::string keptText;
  /// The value of the last token that had one; tokens without value carry it too.
  const char* tokenValue() const { return tokenValue_; }
  /// Makes a copy of `text` the current token value.
  const char* setTokenValue(std::string_view text);
  /// A copy of `text` that lives as long as the token values (to the end of the annex,
  /// member or classifier); the current token value stays as it is.
  const char* keep(std::string_view text) { return factout::setTokenValue(tokens_, text); }
  /// A kept copy of the main accumulator's text from `start`, which is then dropped.
  const char* takeText(std::size_t start);
  /// Makes `text` with each single quote doubled the current token value (string literals).
  const char* setQuotedTokenValue(std::string_view text);
  /// Records the token the parser was just handed, and where its value lives.
  void tokenScanned(int code, const char** value) {
    lastToken_ = code;
    lookaheadValue_ = value;
  }
  /// Frees the token values scanned so far, keeping the current one (which the parser's
  /// look-ahead may carry). Called at the end of members, classifiers and annexes: an action
  /// may use a token's value only when no such end lies between the token and the action.
  void releaseTokens();
  /// Counts the line feeds of a matched text.
  void countLines(const char* text, std::size_t length);
  /// Before each token is scanned: where the line and the pending comments stand.
  void scanStarts() {
    lineBeforeScan_ = line;
    commentsBeforeScan_ = comments_.size();
  }
  /// Runs `write` with the line and the pending comments as they stood before the last
  /// token scanned (the parser's look-ahead); its line feeds and comments count again after.
  template <class Write>
  void beforeLookahead(Write&& write) {
    const HeldLookahead held = holdLookahead();
    write();
    releaseLookahead(held);
  }

  // ---- Diagnostics
  /// A character no token can hold: reported and counted as a syntax error.
  void illegalCharacter(char c);
  /// The parser's report: counted, with the current line and the last token scanned.
  void syntaxError(std::string_view message);
  /// How a syntax error report describes a token code.
  static std::string describeToken(int code);

 private:
  std::array<std::string, static_cast<std::size_t>(Slot::Count)> slots_;
  std::array<int, 10> counters_{};
  int lastNumber_ = 0;
  factout::CharBuffer comments_;
  factout::TokenValues tokens_;
  const char* tokenValue_ = "";
  const char** lookaheadValue_ = nullptr;
  int lastToken_ = 0;
  bool refusalReported_ = false;
  std::string quoted_;
  int lineBeforeScan_ = 1;
  std::size_t commentsBeforeScan_ = 0;
  void reportRefusal();
  struct HeldLookahead {
    int line;
    std::string comments;
  };
  HeldLookahead holdLookahead();
  void releaseLookahead(const HeldLookahead& held);
};

}  // namespace taskivar
