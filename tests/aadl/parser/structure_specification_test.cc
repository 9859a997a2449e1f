// The top of the grammar: specifications, packages, sections, with and renames declarations.
#include <gtest/gtest.h>

#include "aadl/parser/specification.h"
#include "aadl/parser/property_nodes.h"
#include "aadl/parser/structure_nodes.h"
#include "support/lexing.h"
#include "support/parsing.h"

using namespace aadl::parser;
using common::parser::ErrorType;
using common::parser::getText;
using common::parser::isa;
using test_support::Lexing;
using test_support::parseText;

namespace {

// A text without packages still gives a specification: it has no items, but one space-and-comment
// child holds what was written, so getText returns the input unchanged.
TEST(Specification, EmptyAndCommentOnlyTexts) {
  for (std::string text : {"", "  -- nothing here\n\n-- at all\n"}) {
    auto p = parseText(text);
    ASSERT_NE(p->spec(), nullptr);
    EXPECT_TRUE(p->spec()->items.empty());
    ASSERT_EQ(p->spec()->children.size(), 1u);
    EXPECT_TRUE(isa<common::parser::SpaceAndCommentNode>(p->spec()->children[0]));
    EXPECT_EQ(getText(*p->spec()), text);
    EXPECT_TRUE(p->errors().empty());
  }
}

// Space and comments in front of a package belong to that package's node, while those after the
// last package belong to the specification alone.
TEST(Specification, PackagesKeepTheirLeadingComments) {
  const std::string text =
      "-- first\npackage A\npublic\n  system S end S;\nend A;\n-- between\n\npackage B::C\nend B::C;\n-- trailing\n";
  auto p = parseText(text);
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  ASSERT_EQ(p->spec()->items.size(), 2u);
  EXPECT_EQ(getText(*p->spec()->items[0]), "-- first\npackage A\npublic\n  system S end S;\nend A;");
  // The text starts with the line feed that follows "end A;": a package ends at its semicolon, and
  // everything from there on goes to the next one.
  EXPECT_EQ(getText(*p->spec()->items[1]), "\n-- between\n\npackage B::C\nend B::C;");
  // Neither item holds "-- trailing", so this comparison shows that the specification keeps the
  // text after its last package.
  EXPECT_EQ(getText(*p->spec()), text);
  const auto* b = common::parser::dynCast<Package>(p->spec()->items[1]);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name->fullName(), "b::c");
  EXPECT_EQ(b->publicSection, nullptr);
  // Without sections or properties the children are the keyword, the name, "end", the end name and
  // the semicolon, which makes 5. The comments in front add no child.
  EXPECT_EQ(b->children.size(), 5u);
}

// Keywords are read in any case, but the nodes keep the spelling of the source, hence "Public"
// below. The public section exists although "Private" follows it at once.
TEST(Specification, SectionsAndProperties) {
  auto p = parseText("PACKAGE P Public Private system S end S; properties none; END p;");
  ASSERT_NE(p->spec(), nullptr) << p->errorText();
  const auto* pkg = common::parser::dynCast<Package>(p->spec()->items[0]);
  ASSERT_NE(pkg->publicSection, nullptr);
  EXPECT_TRUE(pkg->publicSection->imports.empty());
  EXPECT_TRUE(pkg->publicSection->declarations.empty());
  EXPECT_EQ(pkg->privateSection->declarations.size(), 1u);
  EXPECT_EQ(pkg->publicSection->visibility->value(), "Public");
  ASSERT_NE(pkg->privateSection, nullptr);
  ASSERT_NE(pkg->properties, nullptr);
  // The blank before the keyword is part of the section's text, as leading space goes to the node
  // that follows it.
  EXPECT_EQ(getText(*pkg->properties), " properties none;");
  EXPECT_TRUE(p->errors().empty()) << p->errorText();  // end name differs only in case

  // The word "properties" may stand alone, without "none" or an association after it.
  auto onlyKeyword = parseText("package P properties end P;");
  ASSERT_NE(onlyKeyword->spec(), nullptr) << onlyKeyword->errorText();
}

TEST(Specification, EmptySections) {
  // A section with no declaration, or with only with and renames declarations, may be
  // followed by the private section, the properties or the end of the package.
  struct Empty {
    const char* name;
    const char* text;
    std::size_t publicImports;  // of the public section; none when absent
    // Whether the package must have a private section node, be it empty or not.
    bool privateSection;
  };
  // Renames declarations count as imports too: "with A; X renames package B;" gives 2. A with
  // declaration in the private section does not add to the public count, so the last case expects
  // 0.
  const Empty cases[] = {
      {"public before end", "package P public\nend P;", 0, false},
      {"private before end", "package P private end P;", 0, true},
      {"with before end", "package P public with A; end P;", 1, false},
      {"renames before properties", "package P public renames package X; properties none; end P;", 1, false},
      {"with and renames before private", "package P public with A; X renames package B; private end P;", 2, true},
      {"private with before properties", "package P public system S end S; private with A; properties end P;", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = parseText(c.text);
    ASSERT_NE(p->spec(), nullptr) << p->errorText();
    EXPECT_EQ(p->errorText(), "");
    EXPECT_EQ(getText(*p->spec()), c.text);
    const auto* pkg = common::parser::dynCast<Package>(p->spec()->items[0]);
    // The case "private before end" has no public section at all, so its count cannot be compared
    // and the pointer must be tested first.
    if (pkg->publicSection != nullptr) {
      EXPECT_EQ(pkg->publicSection->imports.size(), c.publicImports);
    }
    EXPECT_EQ(pkg->privateSection != nullptr, c.privateSection);
    // The package is filed under its lower-case name even when its sections hold nothing.
    EXPECT_TRUE(p->context.identifierIndex().find("p"));
  }
}

// A wrong end name is only a warning: the specification is still returned, unlike after the errors
// in the Failures test.
TEST(Specification, EndNameWarning) {
  auto p = parseText("package Avionics::Nav\nend Avionics::Navi;\n");
  ASSERT_NE(p->spec(), nullptr);
  ASSERT_EQ(p->errors().size(), 1u);
  const auto& e = p->errors()[0];
  EXPECT_EQ(e.errorType, ErrorType::Warning);
  // The message gives the name from the package's opening line, in lower case, not the wrong one
  // found at the end.
  EXPECT_EQ(e.message, "Name isn't avionics::nav");
  EXPECT_EQ(e.position.line, 2);
  // Column 5 is the first letter of the name, after "end" and one blank. The length still includes
  // that blank: 1 + 14 characters of "Avionics::Navi" make 15.
  EXPECT_EQ(e.position.column, 5);
  EXPECT_EQ(e.length, 15);  // the blank in front of the name counts
}

// Names match only if they have the same words in the same order. A shorter name, a repeated last
// word and swapped words each give one warning.
TEST(Specification, EndNamesComparedWordByWordCaseAside) {
  const std::pair<const char*, bool> cases[] = {
      {"end avionics::NAV;", false},
      {"end Avionics::Nav;", false},
      {"end Avionics;", true},
      {"end Avionics::Nav::Nav;", true},
      {"end Nav::Avionics;", true},
  };
  for (const auto& [end, warned] : cases) {
    SCOPED_TRACE(end);
    auto p = parseText(std::string("package Avionics::Nav\n") + end + "\n");
    ASSERT_NE(p->spec(), nullptr);
    EXPECT_EQ(p->errors().size(), warned ? 1u : 0u);
  }
}

// Two tests share this type. Failures compares `error` with the whole error text, including
// severity and position; RenamesQuirks compares it with the bare message of the last error.
struct FailureCase {
  const char* name;
  const char* text;
  const char* error;  // the only recorded error, in its text form
};

// After any of these errors there is no specification, and the index is empty even where a package
// had been read completely, as in "after the last unit".
TEST(Specification, Failures) {
  // Columns count from 1: in "second public" the first 17 characters are "package P public ", so
  // the error stands at 18. Messages about an expected identifier quote one word, those about a
  // keyword the rest of the line.
  const FailureCase cases[] = {
      {"stray word", "packages P end P;", "[Severe] [1,1] Expecting package at line 1, column 1 but is 'packages P end P;'"},
      {"after the last unit", "package P end P;\n;", "[Severe] [2,1] Expecting package at line 2, column 1 but is ';'"},
      {"missing end", "package P\npublic\n  with A;\n", "[Severe] [4,1] Expecting keyword 'end' at line 4, column 1 but is 'EOF'"},
      {"second public", "package P public public end P;",
       "[Severe] [1,18] Expecting identifier at line 1, column 18 but is 'public'"},
      {"public after private", "package P private public end P;",
       "[Severe] [1,19] Expecting identifier at line 1, column 19 but is 'public'"},
      {"with after a declaration", "package P public system S end S; with A; end P;",
       "[Severe] [1,34] Expecting keyword 'end' at line 1, column 34 but is 'with A; end P;'"},
      {"keyword in name", "package A::public end A;",
       "[Severe] [1,12] Expecting identifier at line 1, column 12 but is 'public'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = parseText(c.text);
    EXPECT_EQ(p->spec(), nullptr);
    // Comparing the whole text, with one line feed after the error, also proves that no second
    // error was recorded.
    EXPECT_EQ(p->errorText(), std::string(c.error) + "\n");
    EXPECT_EQ(p->context.identifierIndex().size(), 0u);
  }
}

TEST(Specification, MissingSemicolonIsRecordedAndParsingGoesOn) {
  auto q = parseText("package P public\n  with A, B::C\nrenames package X::Y;\n  system S end S;\nend P;");
  ASSERT_NE(q->spec(), nullptr) << q->errorText();
  EXPECT_EQ(q->errorText(), "[Severe] [3,1] Missing ; before line 3\n");
}

// The expected shape of one renames declaration: its number of direct children, and which of its
// optional parts must be set.
struct AliasCase {
  const char* name;
  const char* text;
  int children;
  bool definingIdentifier, category, target, all;
};

TEST(Specification, RenamesForms) {
  // "thread group" is a single category node, whereas "feature" and "group" are two children and
  // set no category. So "renames feature group Pkg::G;" has 5 children without a defining name, as
  // many as the "category" case has with one.
  const AliasCase cases[] = {
      {"package with name", "L renames package P::Q;", 5, true, false, true, false},
      {"package without name", "renames package P;", 4, false, false, true, false},
      {"category", "Local renames thread group Pkg::T.impl;", 5, true, true, true, false},
      {"feature group", "renames feature group Pkg::G;", 5, false, false, true, false},
      {"all", "renames Pkg::Sub::all;", 3, false, false, false, true},
      {"name only", "X renames ;", 3, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lexing l(c.text);
    const auto* a = readAliasDeclaration(*l);
    EXPECT_EQ(static_cast<int>(a->children.size()), c.children);
    EXPECT_EQ(a->definingIdentifier != nullptr, c.definingIdentifier);
    EXPECT_EQ(a->category != nullptr, c.category);
    EXPECT_EQ(a->targetReference != nullptr, c.target);
    EXPECT_EQ(a->allReference != nullptr, c.all);
    EXPECT_EQ(getText(*a), c.text);
    EXPECT_TRUE(l->errors.empty());
  }
  Lexing category("Local renames thread group Pkg::T.impl;");
  // The full name is in lower case and keeps both separators, "::" between packages and "." before
  // the implementation.
  EXPECT_EQ(readAliasDeclaration(*category)->targetReference->fullName(), "pkg::t.impl");
  Lexing all("renames Pkg::Sub::all;");
  const aadl::parser::AllReference* allRef = readAliasDeclaration(*all)->allReference;
  // The name space holds only the words before "all", here Pkg and Sub. The 5 children also count
  // the two "::" and "all" itself.
  ASSERT_EQ(allRef->nameSpace.size(), 2u);
  EXPECT_EQ(allRef->children.size(), 5u);
}

// The first part shows an error that is recorded while the reader still returns a node, the second
// part errors that end the reading with an exception.
TEST(Specification, RenamesQuirks) {
  Lexing named("X renames Pkg::all;\nnext");
  // After a defining name the "::all" form is not taken: a semicolon is expected right after
  // "renames", at column 11. The reader records the error, skips "Pkg::all;" and lets the caller
  // go on with "next".
  const auto* a = readAliasDeclaration(*named);
  EXPECT_EQ(a->children.size(), 3u);
  ASSERT_EQ(named->errors.size(), 1u);
  EXPECT_EQ(named->errors[0].toString(), "[Severe] [1,11] Expecting ; at line 1, column 11 but is 'Pkg::all;'");
  EXPECT_EQ(named->rest(), "next");

  // Without a defining name, category or "package", the target must contain "::", so "renames
  // Pkg;" fails at the semicolon in column 12.
  const FailureCase failures[] = {
      {"no separator", "renames Pkg;", "Expecting :: at line 1, column 12 but is ';'"},
      {"feature without group", "X renames feature Pkg::G;",
       "Expecting keyword 'group' at line 1, column 19 but is 'Pkg::G;'"},
      {"identifier without renames", "X Y;", "Expecting keyword 'renames' at line 1, column 3 but is 'Y;'"},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.name);
    Lexing l(c.text);
    EXPECT_THROW(readAliasDeclaration(*l), common::parser::ParsingException);
    // This must stop the test when the list is empty, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(l->errors.empty());
    EXPECT_EQ(l->errors.back().message, c.error);
  }
}

TEST(Specification, WithDeclarations) {
  Lexing l("with A, B::C;");
  const auto* w = readImportDeclaration(*l);
  ASSERT_EQ(w->references.size(), 2u);
  EXPECT_EQ(w->references[1]->fullName(), "b::c");
  // The children include "with", the comma and the semicolon beside the two names, while
  // `references` holds the names alone.
  EXPECT_EQ(w->children.size(), 5u);
}

}  // namespace
