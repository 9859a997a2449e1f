// Whole-file reading with one-pass UTF-8 validation, and exact whole-file writing, over the
// POSIX calls so that every failure (directory, refused access, short write, full disk) ends
// as a result value.
#include "utilities/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace utilities {
namespace {

/// Closes a file descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  /// Closes now and tells whether the close succeeded: on some file systems a failed
  /// write only shows at close.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

constexpr bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// Writes all of `size` bytes, resuming after interruptions and short writes.
bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

/// The buffer of a replacing file: large enough that writes are few, small enough that a
/// file of any size costs the same memory.
constexpr std::size_t kReplacingBuffer = 256 * 1024;

}  // namespace

bool isWellFormedUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // Most model text is ASCII: test eight bytes at a time for a high bit.
    if (i + 8 <= size) {
      std::uint64_t block;
      std::memcpy(&block, bytes + i, sizeof block);
      if ((block & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The second byte's range depends on the lead byte: this is what excludes overlong
    // forms (E0, F0), surrogates (ED) and code points above U+10FFFF (F4).
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;  // a continuation byte without a lead, C0, C1 or F5..FF
    }
    if (size - i < length) return false;
    if (bytes[i + 1] < low || bytes[i + 1] > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (!isContinuation(bytes[i + k])) return false;
    }
    i += length;
  }
  return true;
}

std::optional<std::string> readAllContent(const Path& path) {
  if (!path.usable()) return std::nullopt;
  FileDescriptor file(::open(path.internalPath().c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;

  // A regular file is read into a buffer of its size (plus one byte to see the end at once);
  // pipes and devices grow the buffer by doubling, so reading stays linear either way.
  std::string content;
  content.resize(S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : 65536);
  std::size_t used = 0;
  for (;;) {
    if (used == content.size()) content.resize(content.size() * 2);
    const ssize_t got = ::read(file.get(), content.data() + used, content.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  content.resize(used);
  if (!isWellFormedUtf8(content)) return std::nullopt;
  return content;
}

bool writeAllContent(const Path& path, std::string_view content) {
  if (!path.usable() || !isWellFormedUtf8(content)) return false;
  FileDescriptor file(
      ::open(path.internalPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.get() < 0) return false;
  if (!writeAll(file.get(), content.data(), content.size())) return false;
  return file.close();
}

ReplacingFile::ReplacingFile(const Path& path) : target_(path.internalPath().native()) {
  if (!path.usable()) {
    error_ = ENOENT;  // a text that names no file is a missing file
    return;
  }
  // A fresh name beside the target, so the rename stays on one file system; O_EXCL makes
  // sure no existing file (or link planted under that name) is ever opened.
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    temporary_ = target_ + suffix;
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = errno;
    temporary_.clear();
    return;
  }
  buffer_.reserve(kReplacingBuffer);
}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::write(std::string_view text) {
  if (fd_ < 0) return;
  if (buffer_.size() + text.size() > kReplacingBuffer) {
    flush();
    if (fd_ < 0) return;
    if (text.size() >= kReplacingBuffer) {
      if (!writeAll(fd_, text.data(), text.size())) fail();
      return;
    }
  }
  buffer_.append(text);
}

void ReplacingFile::flush() {
  if (fd_ >= 0 && !writeAll(fd_, buffer_.data(), buffer_.size())) fail();
  buffer_.clear();
}

bool ReplacingFile::commit() {
  flush();
  if (fd_ < 0) return false;
  const int fd = fd_;
  fd_ = -1;
  // A failed write can show only at close on some file systems.
  if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    fail();
    return false;
  }
  temporary_.clear();
  return true;
}

void ReplacingFile::fail() {
  if (error_ == 0) error_ = errno;
  discard();
}

void ReplacingFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  buffer_.clear();
}

}  // namespace utilities
