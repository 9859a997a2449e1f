// Fact lines, value-list entries and spill files.
#include "taskivar/fact_emitter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "factout/converter_driver.h"

namespace taskivar {
namespace {

// Writes the whole text to `name` in the current directory, following no symbolic link and
// writing only into a regular file: a fifo, a device or a directory of that name is left
// alone.
bool writeSpillFile(const std::string& name, std::string_view text) {
  // O_NONBLOCK keeps the open from hanging on a fifo without a reader. O_TRUNC is left out because
  // the file is emptied only once fstat has shown it to be regular.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) == 0;
  // A write may take only part of the text, so the loop drops what was written and goes on; an
  // interrupted call is retried, and a result of 0 counts as failure.
  while (ok && !text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) text.remove_prefix(static_cast<std::size_t>(n));
  }
  // close comes first in the condition so that the descriptor is released even after a failed
  // write.
  return ::close(fd) == 0 && ok;
}

}  // namespace

// spillCounter_ is not reset here: two inputs with the same base name in one run still get
// different spill files.
void FactEmitter::beginParse(std::string_view inputName) {
  const std::size_t slash = inputName.find_last_of("/\\");
  base_ = inputName.empty() ? "taskivar"
                            : std::string(slash == std::string_view::npos ? inputName
                                                                          : inputName.substr(slash + 1));
  quotedSpillNames_.clear();
  spillNames_.clear();
  output_.newValues();
}

std::string FactEmitter::spill(std::string_view text, Spill kind) {
  std::string number = std::to_string(spillCounter_++);
  if (number.size() < 2) number.insert(0, "0");
  constexpr std::size_t kMaxName = 255;
  // A two-digit number leaves 255 - (4 + 1 + 2) = 248 bytes for the base, so the finished name
  // stays below kSpillThreshold.
  const std::size_t room = kMaxName - (4 + 1 + number.size());
  std::string name = "tmp_" + base_.substr(0, room) + "_" + number;

  std::string_view content = text;
  if (kind == Spill::Folded) {
    scratch_.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The test looks at the source text, not at scratch_, so it''s becomes it's and a longer run
      // also shrinks to one quote.
      if (text[i] == '\'' && i > 0 && text[i - 1] == '\'') continue;
      scratch_.push_back(text[i]);
    }
    content = scratch_;
  }
  // Without an output mode no fact names the file, so it is not written.
  const bool wanted = output_.textMode() || output_.binaryMode();
  // The number is used up and the name returned whether or not a file is written.
  if (wanted && !writeSpillFile(name, content)) {
    factout::reportFailure(err_, program_, "Can't write " + name);
    failed_ = true;
  }
  if (name.find('\'') != std::string::npos) quotedSpillNames_.insert(name);
  spillNames_.insert(name);
  return name;
}

std::string FactEmitter::textOrSpill(std::string_view text, Spill kind) {
  return text.size() < kSpillThreshold ? std::string(text) : spill(text, kind);
}

void FactEmitter::separator(std::string_view predicate, int position) {
  if (!output_.textMode()) return;
  if (position == 0) {
    line_ += predicate;
    line_ += '(';
  } else {
    line_ += ',';
  }
}

void FactEmitter::put(std::string_view predicate, int arity, int position, std::string_view atom) {
  if (atom.size() >= kSpillThreshold) {
    const std::string name = spill(atom, Spill::Folded);
    putAtom(predicate, arity, position, name, true);
    return;
  }
  // Such a name can come back as an ordinary atom after textOrSpill, with its quotes still single.
  // The emptiness test spares building a string for each atom in the usual case.
  const bool spillName = !quotedSpillNames_.empty() && quotedSpillNames_.contains(std::string(atom));
  putAtom(predicate, arity, position, atom, spillName);
}

void FactEmitter::put(std::string_view predicate, int arity, int position, RawAtom atom) {
  if (atom.text.size() >= kSpillThreshold) {
    const std::string name = spill(atom.text, Spill::Verbatim);
    putAtom(predicate, arity, position, name, true);
    return;
  }
  putAtom(predicate, arity, position, atom.text, true);
}

// With raw set, it's is printed as 'it''s'; otherwise the text is printed unchanged because its
// quotes are already doubled. The value list receives the text unchanged either way.
void FactEmitter::putAtom(std::string_view predicate, int arity, int position, std::string_view text,
                          bool raw) {
  separator(predicate, position);
  if (output_.textMode()) {
    line_ += '\'';
    if (raw) {
      for (char c : text) {
        line_ += c;
        if (c == '\'') line_ += c;
      }
    } else {
      line_ += text;
    }
    line_ += '\'';
  }
  if (output_.binaryMode()) {
    // Cannot be refused: names and atoms stay within 255 bytes, arities within 1..255.
    (void)factout::addStringParameter(output_.values(), predicate, arity, text);
  }
}

// Integers are printed without quotes, so 7 stays distinct from the atom '7'.
void FactEmitter::put(std::string_view predicate, int arity, int position, int integer) {
  separator(predicate, position);
  if (output_.textMode()) line_ += std::to_string(integer);
  if (output_.binaryMode()) {
    (void)factout::addIntegerParameter(output_.values(), predicate, arity, integer);
  }
}

}  // namespace taskivar
