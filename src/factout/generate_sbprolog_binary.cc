// Compiling a value list into SB-Prolog code segments.
//
// A predicate of at most 1000 values is one segment. A longer one is cut into chunks of
// (1000 div arity) clauses: chunk 0 defines the predicate and starts with a dispatcher
// that tries its own clauses and then calls chunks 1..x, which define "name___k".
// A running counter and a flag, kept across the whole file, enter the local entry
// symbol's name and every clause-selection header; the engine that loads the file
// expects exactly the values computed here.
#include "factout/generate_sbprolog_binary.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace factout {

void ByteCodeWriter::_htonl(std::uint32_t value) {
  out_.push_back(static_cast<char>((value >> 24) & 0xff));
  out_.push_back(static_cast<char>((value >> 16) & 0xff));
  out_.push_back(static_cast<char>((value >> 8) & 0xff));
  out_.push_back(static_cast<char>(value & 0xff));
}

void ByteCodeWriter::_htons(std::uint16_t value) {
  out_.push_back(static_cast<char>((value >> 8) & 0xff));
  out_.push_back(static_cast<char>(value & 0xff));
}

void ByteCodeWriter::writeHeader() { out_.append("\x11\x12\x13\x03", 4); }

void ByteCodeWriter::writeFooter() { out_.append("\x00\x58\x00\x00\x00\x00\x00\x00", 8); }

void ByteCodeWriter::writeParameterSizeAndName(std::string_view name) {
  out_.push_back(static_cast<char>(name.size() & 0xff));
  out_.append(name);
}

void ByteCodeWriter::writeThirdBlockBody(const IndexEntry& entry) {
  out_.push_back(entry.tag);
  if (entry.tag == 'i' || entry.tag == 'c') {
    _htonl(entry.key);
  }
  _htonl(entry.offset);
}

namespace {

constexpr std::size_t kValuesPerChunk = 1000;
constexpr std::size_t kFlushSize = 1 << 20;

std::string describe(const Predicate& predicate) {
  return "predicate " + predicate.name() + "/" + std::to_string(predicate.arity());
}

// One segment to write, with the counter values computed for it in advance.
struct ChunkPlan {
  const Predicate* predicate;
  std::size_t index;      // k: 0 for the chunk that defines the predicate
  std::size_t first;      // position of the chunk's first value in the predicate
  std::size_t clauses;    // n
  std::size_t further;    // x: number of further chunks, in chunk 0 only
  std::uint32_t entry;    // N, the local entry number
  std::uint32_t counter;  // the running counter after the chunk (clause-selection word)
};

std::string chunkName(const Predicate& predicate, std::size_t k) {
  return predicate.name() + "___" + std::to_string(k);
}

std::string entryName(const Predicate& predicate, std::uint32_t entry) {
  return predicate.name() + "_#" + std::to_string(static_cast<std::int32_t>(entry));
}

// Sizes in bytes of the code of one argument, as the instruction table defines them.
std::uint32_t argumentCodeSize(const Value& value) {
  if (!value.isList()) {
    return 8;
  }
  return value.count() == 0 ? 4 : static_cast<std::uint32_t>(16 * value.count());
}

// Plans every segment of the file, computing the running counter and flag; refuses what
// cannot be written faithfully.
Status planFile(const GlobalListe& values, std::vector<ChunkPlan>& plans) {
  std::uint32_t counter = 0;
  std::uint32_t flag = 0;
  for (const Predicate& predicate : values.predicates()) {
    const std::size_t a = static_cast<std::size_t>(predicate.arity());
    const std::size_t t = predicate.counter();
    if (t == 0) {
      continue;
    }
    if (t % a != 0) {
      return report(Status::error(describe(predicate) + ": " + std::to_string(t) +
                                  " values are not a whole number of facts"));
    }
    const std::size_t perChunk = kValuesPerChunk / a;  // clauses per chunk
    const std::size_t further = (t - 1) / (perChunk * a);
    const std::size_t clauses = t / a;
    for (std::size_t k = 0; k <= further; ++k) {
      ChunkPlan plan{&predicate, k, k * perChunk * a, std::min(perChunk, clauses - k * perChunk),
                     k == 0 ? further : 0, 0, 0};
      const auto n = static_cast<std::uint32_t>(plan.clauses);
      const auto x = static_cast<std::uint32_t>(plan.further);
      const auto arity = static_cast<std::uint32_t>(a);
      if (n <= 1) {
        counter += 1;
        plan.entry = counter;
      } else {
        plan.entry = counter + flag;
        counter += flag + n;
        if (x >= 1) {
          counter += 6 * arity + 5 + (x - 1) * (3 * arity + 1);
        }
      }
      const auto& stored = predicate.values();
      for (std::size_t v = plan.first; v < plan.first + plan.clauses * a; ++v) {
        if (stored[v].count() >= 1) {
          counter += 3 * static_cast<std::uint32_t>(stored[v].count() - 1);
        }
      }
      plan.counter = counter;
      if (t > a) {
        flag = 2;
      }
      if (plan.further >= 1 && (entryName(predicate, plan.entry).size() > kMaxTextLength ||
                                chunkName(predicate, plan.further).size() > kMaxTextLength)) {
        return report(Status::error(describe(predicate) +
                                    ": its chunk names would be longer than 255 bytes"));
      }
      plans.push_back(plan);
    }
  }
  return {};
}

// Compiles one planned chunk into a segment.
class ChunkCompiler {
 public:
  explicit ChunkCompiler(std::string& out) : out_(out), w_(out) {}

  void processRule(const ChunkPlan& plan);

 private:
  void enterAtom(std::string_view text);
  std::uint32_t symbolOf(std::string_view text) const { return offset_ + atoms_.at(text); }
  void writeItem(const Value& list, std::size_t item);
  void writeClause(const Value* arguments);

  std::string& out_;
  ByteCodeWriter w_;
  std::size_t arity_ = 0;
  std::uint32_t offset_ = 0;  // symbol index of the chunk's first atom
  // Atom indexes follow the order of first entry; the map only speeds up the lookup.
  std::unordered_map<std::string_view, std::uint32_t> atoms_;
  std::vector<std::string_view> atomOrder_;
};

void ChunkCompiler::enterAtom(std::string_view text) {
  if (atoms_.try_emplace(text, static_cast<std::uint32_t>(atomOrder_.size())).second) {
    atomOrder_.push_back(text);
  }
}

void ChunkCompiler::writeItem(const Value& list, std::size_t item) {
  if (list.type() == ValueType::IntegerList) {
    w_.writeUniNumCon(list.integers()[item]);
  } else {
    w_.writeUniCon(symbolOf(list.texts()[item]));
  }
}

void ChunkCompiler::writeClause(const Value* arguments) {
  std::uint16_t lists = 0;      // L: list arguments of the clause
  std::uint16_t longLists = 0;  // ordinal q of lists of two or more items
  for (std::size_t r = 1; r <= arity_; ++r) {
    const Value& value = arguments[r - 1];
    const auto reg = static_cast<std::uint16_t>(r);
    switch (value.type()) {
      case ValueType::Integer:
        w_.writeGetNumCon(reg, value.integer());
        break;
      case ValueType::Atom:
        w_.writeGetCon(reg, symbolOf(value.text()));
        break;
      case ValueType::IntegerList:
      case ValueType::AtomList:
        ++lists;
        if (value.count() == 0) {
          w_.writeGetNil(reg);
          break;
        }
        w_.writeGetList(reg);
        writeItem(value, 0);
        if (value.count() == 1) {
          w_.writeUniNil();
        } else {
          w_.writeUnitVar(++longLists);
        }
        break;
    }
  }
  // The tails of the long lists, one list after the other. Register q holds the tail of
  // the q-th long list's first cell; the further cells use registers above q + L, which
  // no pending first-cell tail (registers 1..number of long lists) can occupy.
  std::uint32_t q = 0;
  std::uint32_t e = 0;  // sum of (m - 3) over the earlier lists of four or more items
  for (std::size_t r = 0; r < arity_; ++r) {
    const Value& value = arguments[r];
    const std::size_t m = value.count();
    if (m < 2) {
      continue;
    }
    ++q;
    for (std::uint32_t j = 2; j <= m; ++j) {
      w_.writeGetList(static_cast<std::uint16_t>(j == 2 ? q : q + lists + j + e - 3));
      writeItem(value, j - 1);
      if (j == m) {
        w_.writeUniNil();
      } else {
        w_.writeUnitVar(static_cast<std::uint16_t>(q + lists + j + e - 2));
      }
    }
    if (m >= 4) {
      e += static_cast<std::uint32_t>(m - 3);
    }
  }
  w_.writeProceed();
}

void ChunkCompiler::processRule(const ChunkPlan& plan) {
  const Predicate& predicate = *plan.predicate;
  const auto& stored = predicate.values();
  arity_ = static_cast<std::size_t>(predicate.arity());
  const std::size_t n = plan.clauses;
  const std::size_t x = plan.further;
  const auto arity = static_cast<std::uint16_t>(arity_);
  offset_ = x >= 1 ? static_cast<std::uint32_t>(x + 1) : 0;

  // Copy the chunk's values out of the deque so that a clause is a plain array.
  std::vector<Value> chunk(stored.begin() + static_cast<std::ptrdiff_t>(plan.first),
                           stored.begin() + static_cast<std::ptrdiff_t>(plan.first + n * arity_));

  // Atom indexes: per clause, the atoms and first list items in argument order, then the
  // further list items.
  atoms_.clear();
  atomOrder_.clear();
  for (std::size_t c = 0; c < n; ++c) {
    const Value* arguments = &chunk[c * arity_];
    for (std::size_t r = 0; r < arity_; ++r) {
      if (arguments[r].type() == ValueType::Atom) {
        enterAtom(arguments[r].text());
      } else if (arguments[r].type() == ValueType::AtomList && arguments[r].count() >= 1) {
        enterAtom(arguments[r].texts()[0]);
      }
    }
    for (std::size_t r = 0; r < arity_; ++r) {
      if (arguments[r].type() == ValueType::AtomList) {
        for (std::string_view item : arguments[r].texts().subspan(1)) {
          enterAtom(item);
        }
      }
    }
  }

  // Sizes.
  const std::string ownName = plan.index == 0 ? predicate.name() : chunkName(predicate, plan.index);
  const std::string localEntry = x >= 1 ? entryName(predicate, plan.entry) : std::string();
  std::uint32_t symbolSize = static_cast<std::uint32_t>(6 + ownName.size());
  for (std::string_view atom : atomOrder_) {
    symbolSize += static_cast<std::uint32_t>(6 + atom.size());
  }
  if (x >= 1) {
    symbolSize += static_cast<std::uint32_t>(6 + localEntry.size());
    for (std::size_t i = 1; i <= x; ++i) {
      symbolSize += static_cast<std::uint32_t>(6 + chunkName(predicate, i).size());
    }
  }
  std::vector<std::uint32_t> clauseSizes(n, 0);
  std::uint32_t codeSize = 0;
  std::uint32_t indexSize = n >= 2 ? 8 : 0;
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t r = 0; r < arity_; ++r) {
      clauseSizes[c] += argumentCodeSize(chunk[c * arity_ + r]);
    }
    codeSize += clauseSizes[c] + 4;
    if (n >= 2) {
      indexSize += chunk[c * arity_].isList() ? 5 : 9;
    }
  }
  if (n >= 2) {
    codeSize += static_cast<std::uint32_t>(12 + 8 * n);
  }
  if (x >= 1) {
    codeSize += static_cast<std::uint32_t>(16 * x + 16);
  }

  [[maybe_unused]] const std::size_t segmentStart = out_.size();
  w_.writeHeader();
  w_.writeFirstBlocSize(symbolSize);
  w_.writeSecondBlocSize(codeSize);
  w_.writeThirdBlocSize(indexSize);

  // Symbol table.
  if (x >= 1) {
    w_._htonl(static_cast<std::uint32_t>((x + 1) * 16));
    w_.writeArity(arity);
    w_.writeParameterSizeAndName(localEntry);
    for (std::size_t i = 1; i <= x; ++i) {
      w_.writeIdConstParameter();
      w_.writeArity(arity);
      w_.writeParameterSizeAndName(chunkName(predicate, i));
    }
  }
  for (std::string_view atom : atomOrder_) {
    w_.writeIdConstParameter();
    w_.writeArity(0);
    w_.writeParameterSizeAndName(atom);
  }
  w_.writeIdPredicat();
  w_.writeArity(arity);
  w_.writeParameterSizeAndName(ownName);
  [[maybe_unused]] const std::size_t codeStart = out_.size();

  // Dispatcher: try leads to the jump past the dispatcher, retry u to execute u-1 and
  // trust to execute x.
  if (x >= 1) {
    const auto ux = static_cast<std::uint32_t>(x);
    w_.writeTry(arity, (ux + 1) * 8);
    for (std::uint32_t u = 2; u <= ux; ++u) {
      w_.writeRetry(arity, (ux + u) * 8);
    }
    w_.writeTrust(arity, 16 * ux + 8);
    w_.writeJump((ux + 1) * 16);
    for (std::uint32_t u = 1; u <= ux; ++u) {
      w_.writeExecute(u);
    }
  }

  // Clause selection and the choice chain.
  std::vector<std::uint32_t> clauseOffsets(n, 0);
  if (n >= 2) {
    clauseOffsets[0] = static_cast<std::uint32_t>(x == 0 ? 8 * n + 12 : 16 * x + 8 * n + 28);
    for (std::size_t c = 1; c < n; ++c) {
      clauseOffsets[c] = clauseOffsets[c - 1] + clauseSizes[c - 1] + 4;
    }
    w_.writeSecondBlockHeader(plan.counter);
    w_.writeTry(arity, clauseOffsets[0]);
    for (std::size_t c = 1; c + 1 < n; ++c) {
      w_.writeRetry(arity, clauseOffsets[c]);
    }
    w_.writeTrust(arity, clauseOffsets[n - 1]);
  }
  for (std::size_t c = 0; c < n; ++c) {
    writeClause(&chunk[c * arity_]);
  }
  [[maybe_unused]] const std::size_t indexStart = out_.size();

  // Index block.
  if (n >= 2) {
    w_.writeThirdBlockHeader(x >= 1 ? 0 : static_cast<std::uint32_t>(atomOrder_.size()),
                             static_cast<std::uint32_t>(n));
    for (std::size_t c = 0; c < n; ++c) {
      const Value& firstArgument = chunk[c * arity_];
      IndexEntry entry{'l', 0, clauseOffsets[c]};
      switch (firstArgument.type()) {
        case ValueType::Integer:
          entry.tag = 'i';
          entry.key = static_cast<std::uint32_t>(firstArgument.integer());
          break;
        case ValueType::Atom:
          entry.tag = 'c';
          entry.key = symbolOf(firstArgument.text());
          break;
        case ValueType::IntegerList:
        case ValueType::AtomList:
          entry.tag = firstArgument.count() == 0 ? 'n' : 'l';
          break;
      }
      w_.writeThirdBlockBody(entry);
    }
  }
  w_.writeFooter();

  // The sizes written up front must describe the blocks that follow them.
  assert(codeStart - segmentStart - 16 == symbolSize);
  assert(indexStart - codeStart == codeSize);
  assert(out_.size() - indexStart - 8 == indexSize);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes the planned segments to `stream`, which it closes, and empties the list once
// everything reached the file.
Status writePlans(GlobalListe& values, const std::vector<ChunkPlan>& plans, std::FILE* stream,
                  const std::string& name) {
  std::unique_ptr<std::FILE, FileCloser> file(stream);
  auto writeFailure = [&] {
    return Status::error("cannot write byte-code file '" + name + "': " + std::strerror(errno));
  };
  std::string buffer;
  ChunkCompiler compiler(buffer);
  for (const ChunkPlan& plan : plans) {
    compiler.processRule(plan);
    if (buffer.size() >= kFlushSize) {
      if (std::fwrite(buffer.data(), 1, buffer.size(), file.get()) != buffer.size()) {
        return writeFailure();
      }
      buffer.clear();
    }
  }
  if (!buffer.empty() && std::fwrite(buffer.data(), 1, buffer.size(), file.get()) != buffer.size()) {
    return writeFailure();
  }
  if (std::fclose(file.release()) != 0) {
    return writeFailure();
  }
  freeValues(values);
  return {};
}

}  // namespace

Status generate(GlobalListe& values, const std::string& path) {
  std::vector<ChunkPlan> plans;
  if (Status status = planFile(values, plans); !status) {
    return status;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    return Status::error("cannot create byte-code file '" + path + "': " + std::strerror(errno));
  }
  return writePlans(values, plans, file.release(), path);
}

Status generate(GlobalListe& values, std::FILE* file, const std::string& name) {
  std::vector<ChunkPlan> plans;
  if (Status status = planFile(values, plans); !status) {
    std::fclose(file);
    return status;
  }
  return writePlans(values, plans, file, name);
}

}  // namespace factout
