// Path text rules (name, extension, resolve) and the existence and directory operations.
#include "utilities/path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using utilities::Path;

namespace {

struct NameCase {
  std::string_view path, name, extension, nameWithoutExtension;
};

// The rows decide unit ids and output file names: a dot before the last "/" never counts,
// the first dot of the name starts the extension, and a backslash is no separator.
constexpr NameCase kNameCases[] = {
    {"out/m.aadl", "m.aadl", ".aadl", "m"},
    {"lib/a.b.aadl", "a.b.aadl", ".b.aadl", "a"},
    {"model", "model", "model", ""},
    {".hidden", ".hidden", ".hidden", ""},
    {"dir.old/m.aadl", "m.aadl", ".aadl", "m"},
    {"dir\\m.aadl", "dir\\m.aadl", ".aadl", "dir\\m"},
    {"x.tar.gz", "x.tar.gz", ".tar.gz", "x"},
    {"dir/", "", "", ""},
    {"", "", "", ""},
    {"/abs/path/m.", "m.", ".", "m"},
};

// In each row nameWithoutExtension followed by extension gives the name back. For "lib/a.b.aadl"
// the name is "a.b.aadl", and its first dot splits it into "a" and ".b.aadl". A name without a
// dot, such as "model", counts wholly as extension and leaves "" before it.
TEST(PathTest, NameExtensionAndNameWithoutExtension) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.path);
    const Path path = Path::get(std::string(c.path));
    // The text is kept as given: "dir/" keeps its final slash, which is why its name is empty.
    EXPECT_EQ(path.toString(), c.path);
    EXPECT_EQ(path.name(), c.name);
    EXPECT_EQ(path.extension(), c.extension);
    EXPECT_EQ(path.nameWithoutExtension(), c.nameWithoutExtension);
  }
}

TEST(PathTest, ResolveJoinsWithOneSlashAndMergesNothing) {
  struct Case {
    std::string_view base, child, expected;
  };
  // One slash is put in whatever the base ends with, so "out/" gives two and an empty child leaves
  // a trailing one. An empty base is the exception: the child comes back alone, as a slash before
  // it would make the path absolute.
  constexpr Case cases[] = {
      {".", "m", "./m"},
      {"out/", "m.pro", "out//m.pro"},
      {"", "m.pro", "m.pro"},
      {"out", "", "out/"},
      {"a/b", "c/d.aadl", "a/b/c/d.aadl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " + " + std::string(c.child));
    EXPECT_EQ(Path::get(std::string(c.base)).resolve(c.child).toString(), c.expected);
  }
}

TEST(PathTest, ExistsFollowsSymbolicLinks) {
  const fs::path dir = test_support::freshTestDirectory();
  std::ofstream(dir / "file.aadl") << "package P\n";
  fs::create_directory(dir / "sub");
  fs::create_symlink(dir / "file.aadl", dir / "link");
  // The target "gone" is not created, so this link has nothing behind it.
  fs::create_symlink(dir / "gone", dir / "dangling");

  EXPECT_TRUE(utilities::exists(Path::get((dir / "file.aadl").string())));
  EXPECT_TRUE(utilities::exists(Path::get((dir / "sub").string())));
  EXPECT_TRUE(utilities::exists(Path::get((dir / "link").string())));
  // The link itself is in the directory; the answer is about its target, as with stat rather than
  // lstat.
  EXPECT_FALSE(utilities::exists(Path::get((dir / "dangling").string())));
  EXPECT_FALSE(utilities::exists(Path::get((dir / "missing.aadl").string())));
  EXPECT_FALSE(utilities::exists(Path::get("")));
}

TEST(PathTest, TextThePlatformCannotUseBehavesAsMissing) {
  const fs::path dir = test_support::freshTestDirectory();
  std::ofstream(dir / "m.aadl") << "x";
  // Cut at the NUL, the text would name m.aadl: it must not.
  const Path path = Path::get((dir / "m.aadl").string() + std::string(1, '\0') + "tail");
  // A C string ends at its first NUL, so the system calls would see just the part before it. Such
  // a path is marked unusable, and the operations below answer false for it.
  EXPECT_FALSE(path.usable());
  EXPECT_FALSE(utilities::exists(path));
  EXPECT_FALSE(utilities::createDirectory(path));
}

TEST(PathTest, CreateDirectoryMakesExactlyOneLevel) {
  const fs::path dir = test_support::freshTestDirectory();

  EXPECT_TRUE(utilities::createDirectory(Path::get((dir / "out").string())));
  EXPECT_TRUE(fs::is_directory(dir / "out"));

  std::ofstream(dir / "out" / "kept.txt") << "kept";
  // False also covers a directory that is already there, so a caller for whom that is fine must
  // ask exists() as well. The file inside shows that nothing was replaced.
  EXPECT_FALSE(utilities::createDirectory(Path::get((dir / "out").string())));
  EXPECT_TRUE(fs::exists(dir / "out" / "kept.txt"));

  // With the parent "a" missing the call fails and leaves no partial result behind.
  EXPECT_FALSE(utilities::createDirectory(Path::get((dir / "a" / "b").string())));
  EXPECT_FALSE(fs::exists(dir / "a"));

  EXPECT_FALSE(utilities::createDirectory(Path::get((dir / "out" / "kept.txt").string())));
  EXPECT_TRUE(fs::is_regular_file(dir / "out" / "kept.txt"));
}

}  // namespace
