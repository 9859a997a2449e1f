// Strict UTF-8 whole-file reading, exact writing, and process exit.
#include "utilities/file_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/temp_dir.h"
#include "utilities/process.h"

namespace fs = std::filesystem;
using utilities::Path;

namespace {

// The stream is opened in binary mode and closed by its destructor on return, so the bytes are in
// the file before the caller's next statement reads it.
void writeBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Stream buffer iterators take raw bytes, where formatted reading would skip white space. A file
// that cannot be opened also gives "", so a check for an empty result needs a separate check that
// the file exists.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both views point into string literals, so they stay valid for the whole run. A view made from a
// literal ends at the first NUL, so a row with a NUL byte would need an explicit length.
struct Utf8Case {
  std::string_view name, bytes;
  bool wellFormed;
};

// Each malformed row is a way a naive decoder goes wrong; the runs of eight ASCII bytes put
// the fault right after (or inside) the block the validator tests in one step.
const Utf8Case kUtf8Cases[] = {
    {"empty", "", true},
    {"ascii", "package P public end P;\r\n", true},
    {"two-byte", "caf\xC3\xA9", true},
    {"three-byte", "\xE2\x82\xAC", true},
    {"four-byte", "\xF0\x9F\x98\x80", true},
    {"byte order mark", "\xEF\xBB\xBFx", true},
    {"last before surrogates", "\xED\x9F\xBF", true},
    {"first after surrogates", "\xEE\x80\x80", true},
    {"highest code point", "\xF4\x8F\xBF\xBF", true},
    {"latin-1 letter", "caf\xE9", false},
    {"lone continuation", "\x80", false},
    {"overlong two-byte C0", "\xC0\x80", false},
    {"overlong two-byte C1", "\xC1\xBF", false},
    {"overlong three-byte", "\xE0\x9F\xBF", false},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF", false},
    {"surrogate low end", "\xED\xA0\x80", false},
    {"surrogate high end", "\xED\xBF\xBF", false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", false},
    {"lead F5", "\xF5\x80\x80\x80", false},
    {"byte FF", "\xFF", false},
    {"truncated at end", "abcdefgh\xC3", false},
    {"truncated three-byte", "\xE2\x82", false},
    {"bad second byte", "\xC3\x41", false},
    {"bad third byte", "\xE2\x82\x41", false},
    {"bad fourth byte", "\xF0\x9F\x98\x41", false},
    {"fault inside a block", "abc\xFF" "defghijk", false},
    {"fault after blocks", "abcdefghabcdefgh\xED\xA0\x80", false},
};

TEST(FileTextTest, Utf8ValidationRefusesEveryMalformedForm) {
  // The rows near a limit come in pairs. ED 9F BF decodes to U+D7FF and passes, while ED A0 80
  // would be U+D800, the first surrogate. F4 8F BF BF is U+10FFFF, while F4 90 80 80 would be
  // 0x110000.
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utilities::isWellFormedUtf8(c.bytes), c.wellFormed);
  }
}

TEST(FileTextTest, ReadKeepsBytesExactly) {
  const fs::path dir = test_support::freshTestDirectory();
  // A byte-order mark, one CRLF, one bare LF and no final line end: a reader that normalises any
  // of these changes the text.
  const std::string_view text = "\xEF\xBB\xBFpackage P\r\npublic\nend P;";
  writeBytes(dir / "m.aadl", text);
  writeBytes(dir / "empty.aadl", "");

  const auto content = utilities::readAllContent(Path::get((dir / "m.aadl").string()));
  ASSERT_TRUE(content.has_value());
  EXPECT_EQ(*content, text);  // the byte-order mark stays first, line ends unchanged

  const auto empty = utilities::readAllContent(Path::get((dir / "empty.aadl").string()));
  // An empty file is a successful read of "", distinct from the absent result for a failed one, so
  // presence is asserted before the value is used.
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
}

TEST(FileTextTest, ReadGivesAbsentForWhatIsNotUtf8Text) {
  const fs::path dir = test_support::freshTestDirectory();
  // E9 opens a three-byte sequence, but a line feed follows where a continuation byte is due. The
  // text after it is plain ASCII, so this one byte decides the result.
  writeBytes(dir / "latin1.aadl", "-- caf\xE9\npackage P public end P;\n");
  fs::create_directory(dir / "sub");

  // The result tests as true when a value is present, even an empty one, so a reader that gave ""
  // for a failure would be caught here.
  EXPECT_FALSE(utilities::readAllContent(Path::get((dir / "latin1.aadl").string())));
  EXPECT_FALSE(utilities::readAllContent(Path::get((dir / "sub").string())));
  EXPECT_FALSE(utilities::readAllContent(Path::get((dir / "missing.aadl").string())));
  EXPECT_FALSE(utilities::readAllContent(Path::get("")));
  // Opens for anyone, root included, but its first read fails.
  EXPECT_FALSE(utilities::readAllContent(Path::get("/proc/self/mem")));
}

TEST(FileTextTest, ReadGivesAbsentForAFileWithoutReadAccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
  const fs::path dir = test_support::freshTestDirectory();
  writeBytes(dir / "secret.aadl", "package P public end P;\n");
  // Mode 0000 denies reading to the owner too. Removing the file later depends on the rights of
  // its directory, not on this mode.
  fs::permissions(dir / "secret.aadl", fs::perms::none);
  EXPECT_FALSE(utilities::readAllContent(Path::get((dir / "secret.aadl").string())));
}

TEST(FileTextTest, ReadsFilesWhoseSizeIsNotKnownInAdvance) {
  // Files under /proc report a size of 0; the reader must grow its buffer and not stop there.
  const auto status = utilities::readAllContent(Path::get("/proc/self/status"));
  ASSERT_TRUE(status.has_value());
  // rfind with start position 0 can match at the very beginning alone, so this is a prefix test
  // that does not search the whole text.
  EXPECT_EQ(status->rfind("Name:", 0), 0u);
  EXPECT_GT(status->size(), 100u);
}

TEST(FileTextTest, WriteReplacesTheWholeFileExactly) {
  const fs::path dir = test_support::freshTestDirectory();
  const Path file = Path::get((dir / "m.pro").string());
  // The old content is 48 bytes and the new one 8, so a writer that did not truncate would leave
  // the old tail after the new text.
  writeBytes(dir / "m.pro", "an older and much longer content\nwith two lines\n");

  EXPECT_TRUE(utilities::writeAllContent(file, "\xC3\xA9t\xC3\xA9\r\nx"));
  EXPECT_EQ(readBytes(dir / "m.pro"), "\xC3\xA9t\xC3\xA9\r\nx");  // no mark, no conversion

  EXPECT_TRUE(utilities::writeAllContent(Path::get((dir / "new.pro").string()), ""));
  // readBytes gives "" for a missing file as well, so writing an empty text is proved by the file
  // being there.
  EXPECT_TRUE(fs::is_regular_file(dir / "new.pro"));
}

TEST(FileTextTest, WriteFailuresAreFalseAndLeaveFilesAlone) {
  const fs::path dir = test_support::freshTestDirectory();
  fs::create_directory(dir / "sub");
  writeBytes(dir / "kept.pro", "kept");

  EXPECT_FALSE(utilities::writeAllContent(Path::get((dir / "missing" / "m.pro").string()), "x"));
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_FALSE(utilities::writeAllContent(Path::get((dir / "sub").string()), "x"));
  // Malformed text is refused before the target is touched: had the file been opened for
  // truncation first, "kept" would be gone.
  EXPECT_FALSE(utilities::writeAllContent(Path::get((dir / "kept.pro").string()), "caf\xE9"));
  EXPECT_EQ(readBytes(dir / "kept.pro"), "kept");
}

/// The names in `dir`, sorted.
std::vector<std::string> entries(const fs::path& dir) {
  // Directory iteration has no defined order, so the names are sorted before they are compared.
  // Dot files are listed too, which lets a leftover temporary show up under any name.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacingFileTest, CommitPutsEveryPieceInPlace) {
  const fs::path dir = test_support::freshTestDirectory();
  writeBytes(dir / "m.pro", "older content");
  const Path file = Path::get((dir / "m.pro").string());
  // Pieces smaller than, and larger than, the buffer, so that both ways of writing are taken.
  const std::string big(600 * 1024, 'b');
  std::string expected;
  {
    // The inner scope ends the writer's life before the directory is listed again, so the later
    // checks also cover what its destructor does.
    utilities::ReplacingFile out(file);
    ASSERT_TRUE(out.good());
    for (int i = 0; i < 5000; ++i) {
      const std::string piece = "fact(" + std::to_string(i) + ").\n";
      out.write(piece);
      expected += piece;
      // The 600 KiB piece arrives after 2501 small ones of 9 to 12 bytes each. If it were written
      // directly while earlier pieces still waited in the buffer, the order would differ from
      // `expected`.
      if (i == 2500) {
        out.write(big);
        expected += big;
      }
    }
    EXPECT_EQ(readBytes(dir / "m.pro"), "older content");  // untouched until the commit
    // The two entries are the target and the temporary beside it. Keeping both in one directory
    // lets the commit be a rename within one file system.
    EXPECT_EQ(entries(dir).size(), 2u);
    EXPECT_TRUE(out.commit());
    EXPECT_FALSE(out.error());
  }
  EXPECT_EQ(readBytes(dir / "m.pro"), expected);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"m.pro"});

  // The mode of a file made anew: 0666 less the umask.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  {
    utilities::ReplacingFile out(Path::get((dir / "new.pro").string()));
    out.write("x");
    EXPECT_TRUE(out.commit());
  }
  // With a umask of 022 this is 0644. A temporary made with mkstemp starts as 0600, so its mode
  // would have to be widened before it takes the target's place. The mask 0777 drops the set-id
  // and sticky bits from the comparison.
  EXPECT_EQ(static_cast<unsigned>(fs::status(dir / "new.pro").permissions()) & 0777u, 0666u & ~mask);
}

TEST(ReplacingFileTest, WithoutACommitOrAfterAFailureTheOldFileStays) {
  const fs::path dir = test_support::freshTestDirectory();
  writeBytes(dir / "m.pro", "older content");
  {
    utilities::ReplacingFile out(Path::get((dir / "m.pro").string()));
    // Leaving the scope without a commit is how a caller abandons the output: the destructor
    // removes the temporary and the target keeps its content.
    out.write("new content");
  }
  EXPECT_EQ(readBytes(dir / "m.pro"), "older content");
  EXPECT_EQ(entries(dir), std::vector<std::string>{"m.pro"});

  // A directory in the way: the rename fails and takes the temporary with it.
  fs::create_directory(dir / "d.pro");
  {
    utilities::ReplacingFile out(Path::get((dir / "d.pro").string()));
    // The obstacle does not show at construction, since the temporary can be made beside the
    // directory. It comes to light in commit(), so a caller must check that result and not rely on
    // good() alone.
    EXPECT_TRUE(out.good());
    out.write("x");
    EXPECT_FALSE(out.commit());
    EXPECT_FALSE(out.good());
    EXPECT_EQ(out.error(), std::errc::is_a_directory);
  }
  EXPECT_TRUE(fs::is_directory(dir / "d.pro"));
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"d.pro", "m.pro"}));

  // No directory to put the temporary in.
  utilities::ReplacingFile missing(Path::get((dir / "missing" / "m.pro").string()));
  // The failure dates from construction and sticks: the later write is harmless, commit() reports
  // false, and error() still holds the first cause.
  EXPECT_FALSE(missing.good());
  missing.write("x");
  EXPECT_FALSE(missing.commit());
  EXPECT_EQ(missing.error(), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(ProcessExitDeathTest, ExitDeliversBufferedOutputAndTheStatus) {
  // The threadsafe style starts the test program again for the child and runs up to this
  // statement, instead of continuing from a fork of the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // With full buffering the 10 bytes of "last words" stay in the 256-byte buffer, so the parent
  // sees them only if exit flushes the streams; _exit would lose them. The buffer is static
  // because the stream uses it until the process ends.
  EXPECT_EXIT(
      {
        static char buffer[256];
        std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
        std::fputs("last words", stderr);
        utilities::exit(3);
      },
      ::testing::ExitedWithCode(3), "last words");
}

}  // namespace
