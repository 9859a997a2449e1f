// Test-only reader of byte-code files: splits a file into segments, symbols, instructions
// and index entries, checks every size field and offset against the bytes, and runs the
// clause code over a small register machine to get the facts back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "factout/value_list.h"

namespace factout::testing {

struct Symbol {
  std::int32_t id;
  int arity;
  std::string name;
};

struct Instruction {
  std::uint32_t offset;  // from the start of the code block
  std::uint16_t opcode;
  std::uint16_t half;    // register, arity or padding
  std::uint32_t word;    // symbol index, integer or offset
  std::uint32_t second;  // the repeated word of the clause-selection header
};

struct Entry {
  char tag;
  std::uint32_t key;
  std::uint32_t offset;
};

struct Segment {
  std::uint32_t symbolSize, codeSize, indexSize;
  std::vector<Symbol> symbols;
  std::vector<Instruction> code;
  std::uint32_t indexAtoms = 0, indexClauses = 0;
  std::vector<Entry> index;
};

/// A fact argument read back from the code.
struct DecodedValue {
  ValueType type = ValueType::Integer;
  std::int32_t integer = 0;
  std::string text;
  std::vector<std::int32_t> integers;
  std::vector<std::string> texts;
  bool operator==(const DecodedValue&) const = default;
};

/// The clauses of one predicate, all chunks joined, in file order.
struct DecodedPredicate {
  std::string name;
  int arity;
  std::vector<std::vector<DecodedValue>> clauses;
  /// Clause-selection words of the predicate's segments, in order (0 for one clause).
  std::vector<std::uint32_t> selectionWords;
  std::vector<std::string> localEntries;
};

struct DecodedFile {
  std::vector<Segment> segments;
  std::vector<DecodedPredicate> predicates;
  std::string error;  // empty when every check passed
};

/// Decodes and checks a whole file's bytes.
DecodedFile decode(std::string_view bytes);

/// The stored values of a value list in the decoder's form, one entry per predicate.
std::vector<DecodedPredicate> expectedPredicates(const GlobalListe& values);

std::string readFile(const std::filesystem::path& path);
/// Bytes of a fixture written as hex pairs with `#` comments.
std::string readHexFixture(const std::filesystem::path& path);
/// The bytes as spaced hex pairs, sixteen per line, for readable failure messages.
std::string hexDump(std::string_view bytes);

}  // namespace factout::testing
