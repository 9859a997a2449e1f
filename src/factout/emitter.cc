// The generic fact writer and the end of a parse.
#include "factout/emitter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "factout/generate_sbprolog_binary.h"

namespace factout {
namespace {

// Writes the list to a new file beside `path` and renames it over `path`, so that a reader
// never sees a half-written file and a failed write leaves the previous file whole. The
// temporary name is created exclusively: nothing that already stands there is followed.
Status generateReplacing(GlobalListe& values, const std::string& path) {
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    // For `path` "facts" and process 42 the first name is "facts.tmp42_0", the next
    // "facts.tmp42_1".
    temporary = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a taken name is worth another attempt. Other errors end the loop with `errno` intact
    // for the message below.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    return Status::error("cannot create byte-code file '" + path + "': " + std::strerror(errno));
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    // Saved because `close` and `unlink` may overwrite `errno`.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return Status::error("cannot create byte-code file '" + path + "': " + std::strerror(error));
  }
  Status status = generate(values, file, path);
  if (status && ::rename(temporary.c_str(), path.c_str()) != 0) {
    status = Status::error("cannot write byte-code file '" + path + "': " + std::strerror(errno));
  }
  // Covers a failed `generate` as well as a failed rename, so no temporary file stays behind.
  if (!status) ::unlink(temporary.c_str());
  return status;
}

}  // namespace

// Reads a leading number and ignores what follows: "12ab" gives 12, while "" and "abc" give 0.
// Values out of range are clamped to the nearest 32-bit limit.
std::int32_t readDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // 2147483648, the magnitude of the smallest `int32_t`, so that -2147483648 can still be read
  // exactly.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Clamping at every digit keeps the 64-bit product from overflowing, however long the text is.
    magnitude = std::min(kLimit, magnitude * 10 + (text[i] - '0'));
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  // Only the positive side needs this: 2147483648 becomes 2147483647, whereas its negative already
  // fits.
  value = std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(value);
}

// The two modes are independent, and with both on a fact goes to both outputs. As text, `p` with
// the string a and the integer 007 becomes p('a',7). and without arguments just p.
Status Emitter::emitFact(std::string_view name, std::span<const FactArgument> arguments) {
  if (textMode_) {
    std::string line(name);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      line += i == 0 ? '(' : ',';
      if (arguments[i].integer) {
        line += std::to_string(readDecimal(arguments[i].text));
      } else {
        line += '\'';
        // Copied as it stands, so quotes inside must already be doubled, as
        // `CharBuffer::appendChar` does.
        line += arguments[i].text;
        line += '\'';
      }
    }
    line += arguments.empty() ? ".\n" : ").\n";
    text_ << line;
  }
  Status result;
  if (binaryMode_) {
    const int arity = static_cast<int>(arguments.size());
    for (const FactArgument& argument : arguments) {
      Status status = argument.integer
                          ? addIntegerParameter(values_, name, arity, readDecimal(argument.text))
                          : addStringParameter(values_, name, arity, argument.text);
      // Keeps the first failure while the remaining arguments are still added.
      if (!status && result) {
        result = status;
      }
    }
  }
  return result;
}

Status Emitter::endParse() {
  Status result;
  if (binaryMode_) {
    result = generateReplacing(values_, byteCodePath_);
  }
  // Runs whether or not the write succeeded, so no values carry over into the next parse.
  freeValues(values_);
  return result;
}

}  // namespace factout
