// The SB-Prolog byte-code writer: turns a value list into a file of code segments that an
// SB-Prolog engine loads as ground facts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "factout/status.h"
#include "factout/value_list.h"

namespace factout {

/// Writes every predicate of `values` to the file at `path` (replaced as a whole) as one
/// or more code segments, then empties the list. An empty list gives an empty file.
///
/// Before the file is opened the list is checked: every predicate's value count must be a
/// whole multiple of its arity, and the names derived for long predicates (chunk and local
/// entry names) must fit in 255 bytes. A violation is reported on the diagnostic stream
/// and returned as an error. When the file cannot be created or written the error names
/// the path and nothing is reported (the caller does). On any error the list is kept.
Status generate(GlobalListe& values, const std::string& path);

/// The same into an open stream, which it closes in every case; `name` names the file in
/// error messages.
Status generate(GlobalListe& values, std::FILE* file, const std::string& name);

/// One entry of a segment's index block.
struct IndexEntry {
  char tag;              ///< 'i' integer, 'c' atom, 'n' empty list, 'l' non-empty list
  std::uint32_t key;     ///< the integer or the atom's symbol index ('i' and 'c' only)
  std::uint32_t offset;  ///< code offset of the clause
};

/// Appends the items of a segment to a byte buffer, every number in big-endian order.
/// Registers and arities are 16-bit, symbol indexes, integers and offsets 32-bit.
class ByteCodeWriter {
 public:
  explicit ByteCodeWriter(std::string& out) : out_(out) {}

  void _htonl(std::uint32_t value);
  void _htons(std::uint16_t value);

  void writeHeader();
  void writeFooter();
  void writeFirstBlocSize(std::uint32_t symbolTableSize) { _htonl(symbolTableSize); }
  void writeSecondBlocSize(std::uint32_t codeSize) { _htonl(codeSize); }
  void writeThirdBlocSize(std::uint32_t indexSize) { _htonl(indexSize); }
  void writeIdPredicat() { _htonl(0); }
  void writeIdConstParameter() { _htonl(static_cast<std::uint32_t>(-2)); }
  /// The arity's low byte.
  void writeArity(int arity) { out_.push_back(static_cast<char>(arity & 0xff)); }
  /// Length byte, then the bytes; the name must hold at most 255 bytes.
  void writeParameterSizeAndName(std::string_view name);

  void writeGetCon(std::uint16_t reg, std::uint32_t symbol) { op(0x04, reg); _htonl(symbol); }
  void writeGetNil(std::uint16_t reg) { op(0x05, reg); }
  void writeGetList(std::uint16_t reg) { op(0x07, reg); }
  void writeUnitVar(std::uint16_t reg) { op(0x0a, reg); }
  void writeUniCon(std::uint32_t symbol) { op(0x0c, 0); _htonl(symbol); }
  void writeUniNil() { op(0x0d, 0); }
  void writeGetNumCon(std::uint16_t reg, std::int32_t n) {
    op(0x0e, reg); _htonl(static_cast<std::uint32_t>(n));
  }
  void writeUniNumCon(std::int32_t n) { op(0x1e, 0); _htonl(static_cast<std::uint32_t>(n)); }
  void writeTry(std::uint16_t arity, std::uint32_t offset) { op(0x2d, arity); _htonl(offset); }
  void writeRetry(std::uint16_t arity, std::uint32_t offset) { op(0x2e, arity); _htonl(offset); }
  void writeTrust(std::uint16_t arity, std::uint32_t offset) { op(0x2f, arity); _htonl(offset); }
  /// The clause-selection header: the running counter, twice.
  void writeSecondBlockHeader(std::uint32_t counter) { op(0x37, 1); _htonl(counter); _htonl(counter); }
  void writeProceed() { op(0x4a, 0); }
  void writeExecute(std::uint32_t symbol) { op(0x4b, 0); _htonl(symbol); }
  void writeJump(std::uint32_t offset) { op(0x4d, 0); _htonl(offset); }
  void writeThirdBlockHeader(std::uint32_t atomCount, std::uint32_t clauseCount) {
    _htonl(atomCount); _htonl(clauseCount);
  }
  void writeThirdBlockBody(const IndexEntry& entry);

 private:
  void op(std::uint8_t code, std::uint16_t operand) { _htons(code); _htons(operand); }

  std::string& out_;
};

}  // namespace factout
