// Reading byte-code files back for the tests.
#include "byte_code_decoder.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace factout::testing {

namespace {

// Thrown by fail and caught only in decode, which turns the message into the file's error text.
struct Failure {
  std::string message;
};

[[noreturn]] void fail(std::string message) { throw Failure{std::move(message)}; }

// The message is only built when the check fails: the decoder reads large files.
#define DECODER_CHECK(condition, message) \
  do {                            \
    if (!(condition)) {           \
      fail(message);              \
    }                             \
  } while (false)

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::size_t position() const { return position_; }
  bool atEnd() const { return position_ == bytes_.size(); }
  std::uint8_t byte() {
    DECODER_CHECK(position_ < bytes_.size(), std::string("unexpected end of file at ") + std::to_string(position_));
    return static_cast<std::uint8_t>(bytes_[position_++]);
  }
  std::uint16_t u16() {
    // The high byte is read in its own statement because the two operands of | may be evaluated in
    // either order. Bytes 0x01 0x2C give 0x012C, which is 300.
    std::uint16_t high = byte();
    return static_cast<std::uint16_t>(high << 8 | byte());
  }
  std::uint32_t u32() {
    std::uint32_t high = u16();
    return high << 16 | u16();
  }
  std::string text(std::size_t n) {
    DECODER_CHECK(position_ + n <= bytes_.size(), "name runs past the end of the file");
    std::string result(bytes_.substr(position_, n));
    position_ += n;
    return result;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// Size and operand layout of every opcode the writer may produce.
struct OpcodeInfo {
  std::uint16_t opcode;
  const char* name;
  // Set when a four-byte word follows the opcode and the half, which makes the instruction eight
  // bytes long instead of four.
  bool hasWord;
  bool halfIsPadding;
};
// Instruction lengths come from this table, apart from the second word of 0x37. An opcode missing
// here stops the decoding, since the start of the next instruction would be unknown.
constexpr OpcodeInfo kOpcodes[] = {
    {0x04, "getcon", true, false},   {0x05, "getnil", false, false},
    {0x07, "getlist", false, false}, {0x0a, "unitvar", false, false},
    {0x0c, "unicon", true, true},    {0x0d, "uninil", false, true},
    {0x0e, "getnumcon", true, false}, {0x1e, "uninumcon", true, true},
    {0x2d, "try", true, false},      {0x2e, "retry", true, false},
    {0x2f, "trust", true, false},    {0x37, "select", true, false},
    {0x4a, "proceed", false, true},  {0x4b, "execute", true, true},
    {0x4d, "jump", true, true},
};

const OpcodeInfo* infoOf(std::uint16_t opcode) {
  for (const OpcodeInfo& info : kOpcodes) {
    if (info.opcode == opcode) {
      return &info;
    }
  }
  return nullptr;
}

Segment readSegment(Reader& in) {
  Segment segment;
  const std::size_t start = in.position();
  auto where = [&] { return std::string("segment at byte ") + std::to_string(start) + ": "; };
  // The && chain reads the four bytes strictly in order and stops at the first wrong one.
  DECODER_CHECK(in.byte() == 0x11 && in.byte() == 0x12 && in.byte() == 0x13 && in.byte() == 0x03,
        where() + "bad segment header");
  segment.symbolSize = in.u32();
  segment.codeSize = in.u32();
  segment.indexSize = in.u32();

  const std::size_t symbolsStart = in.position();
  // The size field counts bytes, not symbols, so the loop may end past the limit. With a size of
  // 10 and two symbols of 7 bytes (id 4, arity 1, length 1, name 1) it stops at 14 and the check
  // below fails.
  while (in.position() < symbolsStart + segment.symbolSize) {
    Symbol symbol;
    symbol.id = static_cast<std::int32_t>(in.u32());
    symbol.arity = in.byte();
    symbol.name = in.text(in.byte());
    segment.symbols.push_back(std::move(symbol));
  }
  DECODER_CHECK(in.position() == symbolsStart + segment.symbolSize,
        where() + "symbol table overruns its size field");

  const std::size_t codeStart = in.position();
  while (in.position() < codeStart + segment.codeSize) {
    // Braces evaluate their members from left to right, so the offset is taken before u16 moves
    // the reader past the opcode.
    Instruction instruction{static_cast<std::uint32_t>(in.position() - codeStart), in.u16(), 0, 0, 0};
    const OpcodeInfo* info = infoOf(instruction.opcode);
    DECODER_CHECK(info != nullptr, where() + "unknown opcode " + std::to_string(instruction.opcode) +
                               " at code offset " + std::to_string(instruction.offset));
    instruction.half = in.u16();
    DECODER_CHECK(!info->halfIsPadding || instruction.half == 0, where() + info->name + " not padded with 0");
    if (info->hasWord) {
      instruction.word = in.u32();
    }
    // The selection header is the one instruction with a second word, twelve bytes in all; that
    // word must repeat the first.
    if (instruction.opcode == 0x37) {
      instruction.second = in.u32();
      DECODER_CHECK(instruction.half == 1 && instruction.word == instruction.second,
            where() + "malformed clause-selection header");
    }
    segment.code.push_back(instruction);
  }
  DECODER_CHECK(in.position() == codeStart + segment.codeSize, where() + "code overruns its size field");

  const std::size_t indexStart = in.position();
  if (segment.indexSize != 0) {
    segment.indexAtoms = in.u32();
    segment.indexClauses = in.u32();
    // Entries are read by count and the byte size is compared afterwards. One 'i' entry and one
    // 'l' entry take 8 + 9 + 5 = 22 bytes with the two counts, since only 'i' and 'c' carry a key.
    for (std::uint32_t i = 0; i < segment.indexClauses; ++i) {
      Entry entry{static_cast<char>(in.byte()), 0, 0};
      DECODER_CHECK(entry.tag == 'i' || entry.tag == 'c' || entry.tag == 'n' || entry.tag == 'l',
            where() + "bad index tag");
      if (entry.tag == 'i' || entry.tag == 'c') {
        entry.key = in.u32();
      }
      entry.offset = in.u32();
      segment.index.push_back(entry);
    }
  }
  DECODER_CHECK(in.position() == indexStart + segment.indexSize, where() + "index size field is wrong");
  const std::uint8_t trailer[] = {0x00, 0x58, 0, 0, 0, 0, 0, 0};
  for (std::uint8_t expected : trailer) {
    DECODER_CHECK(in.byte() == expected, where() + "bad segment trailer");
  }
  return segment;
}

// --- The register machine that reads clauses back -------------------------------------

// Names a clause instruction in messages.
struct Where {
  // Only the number is stored, and the text is put together by operator+ when a check fails.
  std::uint32_t offset;
};
std::string operator+(const Where& where, const std::string& text) {
  return std::string("clause instruction at code offset ") + std::to_string(where.offset) + text;
}
std::string operator+(const Where& where, const char* text) { return where + std::string(text); }

struct Term {
  // The kind decides which fields below count: integer, atom, or head and tail. Unbound marks a
  // term still waiting for an instruction to fill it.
  enum Kind { Unbound, Integer, Atom, Cons, Nil } kind = Unbound;
  std::int32_t integer = 0;
  std::string atom;
  Term* head = nullptr;
  Term* tail = nullptr;
};

// Starts with one open term for each argument and lets the instructions fill them in. For [7,8] in
// register 1: getlist 1 opens a cell, uninumcon puts 7 in its head, unitvar 2 names the tail,
// getlist 2 turns that tail into the next cell, uninumcon puts 8 in its head and uninil closes the
// list.
class ClauseMachine {
 public:
  ClauseMachine(const Segment& segment, int arity) : segment_(segment) {
    for (int r = 1; r <= arity; ++r) {
      // The term is held twice because binding removes it from registers_, while arguments_ must
      // still lead to it at the end.
      arguments_.push_back(make());
      registers_[static_cast<std::uint16_t>(r)] = arguments_.back();
    }
  }

  // Runs from instruction `at` to its proceed; returns the index after the proceed.
  std::size_t run(std::size_t at) {
    for (; at < segment_.code.size(); ++at) {
      const Instruction& in = segment_.code[at];
      const Where where{in.offset};
      switch (in.opcode) {
        case 0x04:  // getcon
          // bindRegister and nextSlot leave the term in last_, which the following line uses; the
          // call must therefore come first.
          bindRegister(in.half, where)->kind = Term::Atom;
          last_->atom = atomName(in.word, where);
          break;
        case 0x0e:  // getnumcon
          bindRegister(in.half, where)->kind = Term::Integer;
          last_->integer = static_cast<std::int32_t>(in.word);
          break;
        case 0x05:  // getnil
          bindRegister(in.half, where)->kind = Term::Nil;
          break;
        case 0x07: {  // getlist
          // The two new terms become the slots that the next two unify instructions fill, head
          // first. Slots of an earlier cell still unused are forgotten here, and the check at
          // proceed then finds them open.
          Term* cell = bindRegister(in.half, where);
          cell->kind = Term::Cons;
          cell->head = make();
          cell->tail = make();
          pending_[0] = cell->head;
          pending_[1] = cell->tail;
          next_ = 0;
          break;
        }
        case 0x0c:
          nextSlot(where)->kind = Term::Atom;
          last_->atom = atomName(in.word, where);
          break;
        case 0x1e:
          nextSlot(where)->kind = Term::Integer;
          last_->integer = static_cast<std::int32_t>(in.word);
          break;
        case 0x0d:
          nextSlot(where)->kind = Term::Nil;
          break;
        case 0x0a: {  // unitvar: the slot stays open and the register names it
          Term* slot = nextSlot(where);
          auto held = registers_.find(in.half);
          // Overwriting a register that still names an open term would leave no way to fill that
          // term.
          DECODER_CHECK(held == registers_.end() || held->second->kind != Term::Unbound,
                where + ": unitvar " + std::to_string(in.half) + " overwrites a pending term");
          registers_[in.half] = slot;
          break;
        }
        case 0x4a:
          for (Term* argument : arguments_) {
            checkGround(argument, where);
          }
          return at + 1;
        default:
          fail(where + ": opcode " + std::to_string(in.opcode) + " inside a clause");
      }
    }
    fail("clause without proceed");
  }

  // Call after run has returned: it has checked that the arguments are filled in, and toValue
  // fails on an open term.
  std::vector<DecodedValue> values() const {
    std::vector<DecodedValue> result;
    for (const Term* argument : arguments_) {
      result.push_back(toValue(argument));
    }
    return result;
  }

 private:
  Term* make() {
    // Each term is allocated on its own, so the raw pointers held elsewhere stay valid when the
    // vector grows.
    terms_.push_back(std::make_unique<Term>());
    return terms_.back().get();
  }
  Term* bindRegister(std::uint16_t reg, const Where& where) {
    auto held = registers_.find(reg);
    DECODER_CHECK(held != registers_.end() && held->second->kind == Term::Unbound,
          where + ": register " + std::to_string(reg) + " holds no open term");
    last_ = held->second;
    // Removing the register means it can be bound once only, until a unitvar names a new term with
    // it.
    registers_.erase(held);
    return last_;
  }
  Term* nextSlot(const Where& where) {
    // next_ is 2 at the start and after both slots are used, so a unify instruction needs a
    // getlist before it.
    DECODER_CHECK(next_ < 2, where + ": no open list cell");
    last_ = pending_[next_++];
    return last_;
  }
  std::string atomName(std::uint32_t symbol, const Where& where) const {
    DECODER_CHECK(symbol < segment_.symbols.size(), where + ": symbol index out of range");
    const Symbol& s = segment_.symbols[symbol];
    // An atom is a symbol with id -2 and arity 0; other symbols cannot stand as a value.
    DECODER_CHECK(s.id == -2 && s.arity == 0, where + ": symbol " + std::to_string(symbol) + " is no atom");
    return s.name;
  }
  static void checkGround(const Term* term, const Where& where) {
    DECODER_CHECK(term->kind != Term::Unbound, where + ": proceed leaves an open term");
    if (term->kind == Term::Cons) {
      checkGround(term->head, where);
      checkGround(term->tail, where);
    }
  }
  static DecodedValue toValue(const Term* term) {
    DecodedValue value{};
    switch (term->kind) {
      case Term::Integer:
        value.type = ValueType::Integer;
        value.integer = term->integer;
        return value;
      case Term::Atom:
        value.type = ValueType::Atom;
        value.text = term->atom;
        return value;
      case Term::Nil:
        // An empty list has no element to show its type, so it comes back as an atom list.
        value.type = ValueType::AtomList;
        return value;
      case Term::Cons:
        break;
      case Term::Unbound:
        fail("open term");
    }
    // The first element sets the type and the loop holds the others to it. A nested list as first
    // element selects AtomList and then fails the check, because that element is a Cons and no
    // Atom.
    value.type = term->head->kind == Term::Integer ? ValueType::IntegerList : ValueType::AtomList;
    for (const Term* cell = term; cell->kind == Term::Cons; cell = cell->tail) {
      DECODER_CHECK(cell->head->kind == (value.type == ValueType::IntegerList ? Term::Integer : Term::Atom),
            "list mixes integers and atoms");
      if (value.type == ValueType::IntegerList) {
        value.integers.push_back(cell->head->integer);
      } else {
        value.texts.push_back(cell->head->atom);
      }
      if (cell->tail->kind != Term::Cons) {
        DECODER_CHECK(cell->tail->kind == Term::Nil, "list does not end in []");
      }
    }
    return value;
  }

  const Segment& segment_;
  std::vector<std::unique_ptr<Term>> terms_;
  std::vector<Term*> arguments_;
  std::map<std::uint16_t, Term*> registers_;
  Term* pending_[2] = {nullptr, nullptr};
  int next_ = 2;
  Term* last_ = nullptr;
};

// Turns a byte offset into an index into the code. An offset inside an instruction matches nothing
// and fails, as 4 does when the first instruction is eight bytes long.
std::size_t instructionAt(const Segment& segment, std::uint32_t offset, const std::string& what) {
  for (std::size_t i = 0; i < segment.code.size(); ++i) {
    if (segment.code[i].offset == offset) {
      return i;
    }
  }
  fail(what + " offset " + std::to_string(offset) + " is no instruction boundary");
}

// Checks one segment against itself and reads its clauses back.
struct SegmentMeaning {
  std::string defines;
  int arity;
  std::vector<std::string> chunkSymbols;  // names of the chunks it dispatches to
  std::string localEntry;
  // Stays 0 when the segment has no index, that is, one clause.
  std::uint32_t selectionWord = 0;
  std::vector<std::vector<DecodedValue>> clauses;
};

SegmentMeaning interpret(const Segment& segment) {
  SegmentMeaning meaning;
  DECODER_CHECK(!segment.symbols.empty() && segment.symbols.back().id == 0,
        "the last symbol must be the predicate defined (id 0)");
  meaning.defines = segment.symbols.back().name;
  meaning.arity = segment.symbols.back().arity;
  const auto arity = static_cast<std::uint16_t>(meaning.arity);
  std::set<std::string> atomNames;
  std::size_t atoms = 0;
  for (std::size_t i = 0; i + 1 < segment.symbols.size(); ++i) {
    const Symbol& s = segment.symbols[i];
    DECODER_CHECK(s.id != 0, "only the last symbol may have id 0");
    if (s.arity == 0 && s.id == -2) {
      ++atoms;
      DECODER_CHECK(atomNames.insert(s.name).second, "atom " + s.name + " has two symbol entries");
    }
  }

  // Dispatcher: present when the first symbol is a local entry with a code offset as id.
  std::size_t at = 0;
  std::size_t x = 0;
  if (segment.symbols.front().id > 0) {
    const Symbol& entry = segment.symbols.front();
    meaning.localEntry = entry.name;
    DECODER_CHECK(entry.arity == meaning.arity, "local entry arity");
    // Chunk symbols directly follow the local entry. The nonzero arity tells them from atoms,
    // which have the same id, and the last symbol ends the run with its id 0.
    while (x + 1 < segment.symbols.size() && segment.symbols[x + 1].id == -2 &&
           segment.symbols[x + 1].arity == meaning.arity && segment.symbols[x + 1].arity != 0) {
      meaning.chunkSymbols.push_back(segment.symbols[x + 1].name);
      ++x;
    }
    DECODER_CHECK(x >= 1, "a local entry without chunk symbols");
    // The dispatcher has x + 1 choice instructions, one jump and x executes, 2x + 2 in all, of
    // eight bytes each: (x + 1) * 16 bytes. For two chunk symbols that is six instructions, so the
    // local clauses start at offset 48.
    DECODER_CHECK(static_cast<std::uint32_t>(entry.id) == (x + 1) * 16, "local entry id");
    // try, retry..., trust, jump, execute 1..x
    DECODER_CHECK(segment.code.size() >= 2 * x + 2, "dispatcher too short");
    // With x = 2 the chain is try, retry, trust: try leads to the jump and so to this segment's
    // own clauses, retry to execute 1 and trust to execute 2.
    for (std::size_t u = 0; u <= x; ++u) {
      const Instruction& choice = segment.code[u];
      const std::uint16_t expected = u == 0 ? 0x2d : (u == x ? 0x2f : 0x2e);
      DECODER_CHECK(choice.opcode == expected && choice.half == arity, "dispatcher choice instruction");
      const std::size_t target = instructionAt(segment, choice.word, "dispatcher");
      if (u == 0) {
        DECODER_CHECK(segment.code[target].opcode == 0x4d, "try must lead to the jump");
      } else {
        DECODER_CHECK(segment.code[target].opcode == 0x4b && segment.code[target].word == u,
              "retry/trust must lead to execute of the next chunk");
      }
    }
    const Instruction& jump = segment.code[x + 1];
    DECODER_CHECK(jump.opcode == 0x4d && jump.word == static_cast<std::uint32_t>(entry.id),
          "the jump must lead to the local entry");
    for (std::size_t u = 1; u <= x; ++u) {
      const Instruction& execute = segment.code[x + 1 + u];
      DECODER_CHECK(execute.opcode == 0x4b && execute.word == u, "execute of chunk symbol");
    }
    at = 2 * x + 2;
    DECODER_CHECK(at < segment.code.size() && segment.code[at].offset == static_cast<std::uint32_t>(entry.id),
          "the local entry must point past the dispatcher");
  }

  std::vector<std::uint32_t> clauseStarts;
  DECODER_CHECK(at < segment.code.size(), "a segment without clauses");
  if (segment.indexSize != 0) {
    DECODER_CHECK(segment.code[at].opcode == 0x37, "clause-selection header expected");
    meaning.selectionWord = segment.code[at].word;
    ++at;
    const std::size_t n = segment.indexClauses;
    DECODER_CHECK(n >= 2, "an index needs two clauses");
    // The atom count is 0 when the segment has a dispatcher, and otherwise the number of atom
    // symbols counted above.
    DECODER_CHECK(segment.indexAtoms == (x >= 1 ? 0 : atoms), "atom count of the index");
    for (std::size_t i = 0; i < n; ++i) {
      const Instruction& choice = segment.code[at + i];
      const std::uint16_t expected = i == 0 ? 0x2d : (i + 1 == n ? 0x2f : 0x2e);
      DECODER_CHECK(choice.opcode == expected && choice.half == arity, "choice chain instruction");
      DECODER_CHECK(segment.index[i].offset == choice.word, "index offset differs from the choice chain");
      clauseStarts.push_back(choice.word);
    }
    at += n;
  } else {
    // Without an index there is a single clause and no choice chain, so its start is simply the
    // current instruction.
    clauseStarts.push_back(segment.code[at].offset);
  }

  for (std::size_t i = 0; i < clauseStarts.size(); ++i) {
    // From the second clause on, at is the index after the last proceed, so this shows that
    // clauses lie one behind the other without gaps.
    DECODER_CHECK(segment.code[at].offset == clauseStarts[i],
          "clause " + std::to_string(i + 1) + " does not start where the choice chain says");
    // A new machine for each clause, so no register or open cell carries over.
    ClauseMachine machine(segment, meaning.arity);
    at = machine.run(at);
    meaning.clauses.push_back(machine.values());
    if (segment.indexSize != 0) {
      const Entry& entry = segment.index[i];
      const DecodedValue& first = meaning.clauses.back().front();
      switch (first.type) {
        case ValueType::Integer:
          // Keys are unsigned: an integer of -1 is expected as 0xFFFFFFFF, so the value is cast
          // before comparing.
          DECODER_CHECK(entry.tag == 'i' && entry.key == static_cast<std::uint32_t>(first.integer),
                "index entry of an integer");
          break;
        case ValueType::Atom:
          DECODER_CHECK(entry.tag == 'c' && entry.key < segment.symbols.size() &&
                    segment.symbols[entry.key].name == first.text,
                "index entry of an atom");
          break;
        default:
          DECODER_CHECK(entry.tag == 'l', "index entry of a list");
      }
    }
  }
  DECODER_CHECK(at == segment.code.size(), "code after the last clause");
  return meaning;
}

}  // namespace

// A failed check does not escape: it ends the decoding and is reported in error, while segments
// and predicates gathered before stay in the result. All segments are read before the first is
// interpreted.
DecodedFile decode(std::string_view bytes) {
  DecodedFile file;
  try {
    Reader in(bytes);
    while (!in.atEnd()) {
      file.segments.push_back(readSegment(in));
    }
    // Chunk k >= 1 of a predicate follows its chunk 0 and defines the k-th chunk symbol.
    std::vector<std::string> awaited;
    for (const Segment& segment : file.segments) {
      SegmentMeaning meaning = interpret(segment);
      // For a predicate p with two further chunks, awaited is p___1, p___2; each following segment
      // must define the front name, which is then removed from the list.
      if (!awaited.empty()) {
        DECODER_CHECK(meaning.defines == awaited.front(), "expected a segment defining " + awaited.front());
        DECODER_CHECK(meaning.localEntry.empty(), "a chunk segment with its own dispatcher");
        awaited.erase(awaited.begin());
        // No predicate is added while chunks are awaited, so the last one is their owner.
        DecodedPredicate& owner = file.predicates.back();
        for (auto& clause : meaning.clauses) {
          owner.clauses.push_back(std::move(clause));
        }
        owner.selectionWords.push_back(meaning.selectionWord);
        continue;
      }
      // The name is copied, not moved, as the chunk name check below still reads it.
      DecodedPredicate predicate{meaning.defines, meaning.arity, std::move(meaning.clauses),
                                 {meaning.selectionWord}, {}};
      if (!meaning.localEntry.empty()) {
        predicate.localEntries.push_back(meaning.localEntry);
        for (std::size_t i = 0; i < meaning.chunkSymbols.size(); ++i) {
          DECODER_CHECK(meaning.chunkSymbols[i] == meaning.defines + "___" + std::to_string(i + 1),
                "chunk symbol name");
        }
        awaited = meaning.chunkSymbols;
      }
      file.predicates.push_back(std::move(predicate));
    }
    DECODER_CHECK(awaited.empty(), "missing chunk segments");
  } catch (const Failure& failure) {
    file.error = failure.message;
  }
  return file;
}

std::vector<DecodedPredicate> expectedPredicates(const GlobalListe& values) {
  std::vector<DecodedPredicate> result;
  for (const Predicate& predicate : values.predicates()) {
    DecodedPredicate decoded{predicate.name(), predicate.arity(), {}, {}, {}};
    std::vector<DecodedValue> clause;
    // The stored values form one flat sequence: with arity 2, six values give three clauses.
    for (const Value& value : predicate.values()) {
      DecodedValue v;
      v.type = value.type();
      switch (value.type()) {
        case ValueType::Integer:
          v.integer = value.integer();
          break;
        case ValueType::Atom:
          v.text = value.text();
          break;
        case ValueType::IntegerList:
          v.integers.assign(value.integers().begin(), value.integers().end());
          break;
        case ValueType::AtomList:
          for (std::string_view item : value.texts()) {
            v.texts.emplace_back(item);
          }
          break;
      }
      clause.push_back(std::move(v));
      if (clause.size() == static_cast<std::size_t>(predicate.arity())) {
        decoded.clauses.push_back(std::move(clause));
        // A moved-from vector has unspecified contents, so it is emptied before the next clause.
        clause.clear();
      }
    }
    result.push_back(std::move(decoded));
  }
  return result;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  // A file that cannot be opened gives an empty string, not an error.
  content << in.rdbuf();
  return content.str();
}

std::string readHexFixture(const std::filesystem::path& path) {
  std::istringstream lines(readFile(path));
  std::string bytes;
  std::string line;
  while (std::getline(lines, line)) {
    // Without a '#' find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream pairs(line);
    std::string pair;
    while (pairs >> pair) {
      bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    }
  }
  return bytes;
}

std::string hexDump(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Through unsigned char, since a negative char would give a negative index into the digits.
    // 0xA7 gives 'A' and '7'.
    auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
    out += (i % 16 == 15) ? '\n' : ' ';
  }
  return out;
}

}  // namespace factout::testing
