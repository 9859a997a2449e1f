// Where taskivar's facts go: one line of Prolog text per fact (-t) and/or the fact's values
// in the value list written to "Predicates.sbp" (-b), with long atoms moved to spill files.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "factout/emitter.h"
#include "factout/value_list.h"

namespace taskivar {

/// An atom whose single quotes are not doubled: the kept text of an annex and the names of
/// spill files. Text mode doubles its quotes when it prints it; binary mode stores it as it
/// stands. Every other atom reaches the writers with its quotes already doubled.
struct RawAtom {
  std::string_view text;
};

/// Atoms of this many bytes or more do not go into facts: a spill file holds the text and
/// the fact carries the file's name.
inline constexpr std::size_t kSpillThreshold = 256;

/// How a spill file receives its text.
enum class Spill {
  Folded,    ///< every run of single quotes written as one quote
  Verbatim,  ///< every character as it stands
};

/// The fact output of one run, with the spill files and the failures that make the run end
/// with status -1 although no syntax error was found.
class FactEmitter {
 public:
  /// `output` holds the output switches, the text stream and the value list; `program`
  /// and `err` serve the failure messages. All three must outlive the emitter.
  FactEmitter(factout::Emitter& output, std::string_view program, std::ostream& err)
      : output_(output), program_(program), err_(err) {}

  factout::Emitter& output() { return output_; }
  /// The name the program was invoked by.
  const std::string& program() const { return program_; }

  /// Starts the facts of one input: a fresh value list and the spill base name taken from
  /// the input's name (the part after its last "/" or "\\"; "taskivar" for standard input).
  void beginParse(std::string_view inputName);

  /// Writes `text` to the next spill file, "tmp_<base>_<nn>" in the current directory, and
  /// returns its name, which never exceeds 255 bytes (the base is cut to fit). A file that
  /// cannot be written is reported; the name is returned all the same.
  std::string spill(std::string_view text, Spill kind);
  /// `text` itself when shorter than the spill threshold, else the name of its spill file.
  std::string textOrSpill(std::string_view text, Spill kind = Spill::Folded);

  /// True when `text` is the name of a spill file made for the current input.
  bool isSpillName(std::string_view text) const {
    return text.starts_with("tmp_") && spillNames_.contains(std::string(text));
  }

  /// True when a spill file could not be written since the last call; clears the mark.
  bool takeFailure() { return std::exchange(failed_, false); }

  /// Writes one fact of the given arguments (`std::string_view` and what converts to it,
  /// `RawAtom`, `int`): text mode prints name('a',1,...). and binary mode adds each value
  /// under (name, argument count). Atoms of the spill threshold or longer are spilled
  /// first, with folding, raw atoms verbatim; spill names are never spilled again.
  template <class... Arguments>
  void emit(std::string_view predicate, const Arguments&... arguments) {
    constexpr int arity = static_cast<int>(sizeof...(Arguments));
    static_assert(arity > 0);
    line_.clear();
    int position = 0;
    (put(predicate, arity, position++, arguments), ...);
    if (output_.textMode()) {
      line_ += ").\n";
      output_.out().write(line_.data(), static_cast<std::streamsize>(line_.size()));
    }
  }

 private:
  void put(std::string_view predicate, int arity, int position, std::string_view atom);
  void put(std::string_view predicate, int arity, int position, RawAtom atom);
  void put(std::string_view predicate, int arity, int position, int integer);
  void putAtom(std::string_view predicate, int arity, int position, std::string_view text, bool raw);
  void separator(std::string_view predicate, int position);

  factout::Emitter& output_;
  std::string program_;
  std::ostream& err_;
  std::string base_ = "taskivar";
  int spillCounter_ = 0;
  bool failed_ = false;
  // Spill names that hold a single quote (from the input's name): those must be printed with
  // the quote doubled, so they are recognised when they come back through a slot.
  std::unordered_set<std::string> quotedSpillNames_;
  // Every spill name of the current input: the upper-cased twin facts carry them unchanged.
  std::unordered_set<std::string> spillNames_;
  std::string line_;
  std::string scratch_;
};

}  // namespace taskivar
