// End-point references, modes, mode transitions and the requires-modes subclause.
#include <gtest/gtest.h>

#include "aadl/parser/property_nodes.h"
#include "members_test_support.h"

namespace {

using namespace members_test;
using aadl::parser::DeclarationParts;
using aadl::parser::Mode;
using aadl::parser::PointReference;
using aadl::parser::Transition;
using common::parser::getPosition;
using common::parser::Position;

// Prints a point reference in one of two forms. One or two names are a PartReference, shown as
// name and specifier: "sub1.p2" gives "name=sub1 specifier=p2". A longer path has no such split
// and is shown whole, as in "path=a.fg.f".
std::string point(const Node& n) {
  const auto& p = static_cast<const PointReference&>(n);
  // The cast gives null for a longer path, and that chooses the form printed.
  const auto* part = common::parser::dynCast<aadl::parser::PartReference>(p.reference);
  if (part == nullptr) return "prefix=" + value(p.prefix) + " path=" + value(p.reference);
  return "prefix=" + value(p.prefix) + " name=" + value(part->name) + " specifier=" + value(part->specifier);
}

// Tries Mode first and takes anything else for a Transition without a check, so it must be given
// only nodes of these two kinds.
std::string item(const Node& n) {
  if (const auto* m = common::parser::dynCast<Mode>(&n))
    return "mode " + value(m->name) + (m->initial ? " initial" : "") + " properties=" + value(m->properties);
  // Prints the first source alone, so a transition from several modes looks here like one from a
  // single mode. The sources function below prints the full list.
  const auto& t = static_cast<const Transition&>(n);
  return "transition " + value(t.name) + " " + value(t.source) + " " + values(t.triggers) + " " + value(t.target) +
         " properties=" + value(t.properties);
}

// Prints the items one after another, each in parentheses and through item, so a wrong item can be
// told from a missing one. For "requires modes none ;" nothing follows "items=".
std::string section(const Node& n) {
  const auto& s = static_cast<const DeclarationParts&>(n);
  std::string out = "kind=" + values(s.kind) + " items=";
  for (const Node* i : s.items) out.append("(" + item(*i) + ")");
  return out;
}

// The flag decides whether a leading "processor." or "self." is read as a prefix. With false these
// words are still reserved and so cannot serve as a name either.
auto withPrefix = [](aadl::parser::AadlLexer& l) { return aadl::parser::readPointReference(l, true); };
auto withoutPrefix = [](aadl::parser::AadlLexer& l) { return aadl::parser::readPointReference(l, false); };
auto readItem = [](aadl::parser::AadlLexer& l) { return aadl::parser::readModeOrTransition(l); };
auto readRequires = [](aadl::parser::AadlLexer& l) { return aadl::parser::readRequiresModes(l); };

TEST(MembersEndPoints, Forms) {
  // A prefix is matched as a whole word, so "selfish.e" is an ordinary dotted name, and "Self . e"
  // keeps its spelling. The prefix does not count towards the length of the path: "self.a.b" still
  // holds a PartReference, while "processor.fg.f.g" holds a ModelReference. The summary prints a
  // path with the blanks of the input, the shape string with even ones.
  static const Case cases[] = {
      {"name", "p1", "PointReference[PartReference[p1]]", "prefix=- name=p1 specifier=-"},
      {"dotted", "sub1.p2", "PointReference[PartReference[sub1 . p2]]", "prefix=- name=sub1 specifier=p2"},
      {"processor", "processor.clk", "PointReference[processor . PartReference[clk]]",
       "prefix=processor name=clk specifier=-"},
      {"self as written with blanks", "Self . e", "PointReference[Self . PartReference[e]]",
       "prefix=Self name=e specifier=-"},
      {"prefix with a dotted reference", "self.a.b", "PointReference[self . PartReference[a . b]]",
       "prefix=self name=a specifier=b"},
      {"a word that begins with self", "selfish.e", "PointReference[PartReference[selfish . e]]",
       "prefix=- name=selfish specifier=e"},
      // A feature reached through feature groups, to any depth.
      {"through a feature group", "a.fg.f", "PointReference[ModelReference[a . fg . f]]", "prefix=- path=a.fg.f"},
      {"through nested feature groups", "fg . inner.deep.f", "PointReference[ModelReference[fg . inner . deep . f]]",
       "prefix=- path=fg . inner.deep.f"},
      {"prefix with a path", "processor.fg.f.g", "PointReference[processor . ModelReference[fg . f . g]]",
       "prefix=processor path=fg.f.g"},
  };
  expectCases(cases, withPrefix, point);
  // Index 0 and 1 are the plain and the dotted name, which read the same with and without the
  // flag.
  expectCases(std::span(cases).subspan(0, 2), withoutPrefix, point);
  // Index 6 and 7 are the two paths through feature groups without a prefix. The cases between
  // them and the first two are left out; most of those need the flag.
  expectCases(std::span(cases).subspan(6, 2), withoutPrefix, point);
}

TEST(MembersEndPoints, PositionAndShortenedText) {
  // The leading blank moves the reference to offset 1, column 2, and the double blanks give the
  // shortening below something to do.
  Lexing l(" processor  .  clk");
  const PointReference* p = aadl::parser::readPointReference(*l, true);
  EXPECT_EQ(getPosition(*p), (Position{1, 1, 2}));
  // Shortening drops the leading blank and turns each run of blanks into one, while getText
  // returns the input unchanged.
  EXPECT_EQ(common::parser::shortenText(*p), "processor . clk");
  EXPECT_EQ(common::parser::getText(*p), " processor  .  clk");
  Lexing tight("processor.clk");
  // Where the input has no blanks, shortening adds none.
  EXPECT_EQ(common::parser::shortenText(*aadl::parser::readPointReference(*tight, true)), "processor.clk");
}

TEST(MembersEndPoints, Failures) {
  // A prefix word fixes the choice: after "self" a dot must come, so "self e" fails at column 6
  // and is not retried as a name. In the same way each dot asks for another name, as "a.b.;" shows
  // at column 5.
  static const Failure cases[] = {
      {"prefix without dot", "self e", expecting(".", 1, 6, "e")},
      {"number", "1p", expecting("identifier", 1, 1, "1p")},
      {"end of input", "", expecting("identifier", 1, 1, "EOF")},
      {"dot without name", "a.", expecting("identifier", 1, 3, "EOF")},
      {"third dot without name", "a.b.;", expecting("identifier", 1, 5, ";")},
  };
  expectFailures(cases, withPrefix);
  // Without the flag "self" is a reserved word where a name is wanted, so the error is at column 1
  // and shows that word alone.
  static const Failure withoutPrefixCases[] = {
      {"prefix word is reserved", "self.e", expecting("identifier", 1, 1, "self")},
  };
  expectFailures(withoutPrefixCases, withoutPrefix);
}

TEST(MembersModes, Items) {
  // What follows the first name settles its role. After a colon it is the name of a mode or
  // transition; otherwise it is the source of an unnamed transition. An unnamed transition still
  // gets an identifier child with an empty name, placed before its source. Keywords are matched as
  // whole words, so "modeA" after the colon is a source mode.
  static const Case cases[] = {
      {"initial mode", "m1 : initial mode ;", "Mode[ElementIdentifier[m1] : initial mode ;]",
       "mode m1 initial properties=-"},
      {"mode with properties", "m2 : Mode { p => 1; } ;",
       "Mode[ElementIdentifier[m2] : Mode Properties({ p => 1; }) ;]",
       "mode m2 properties={ p => 1; }"},
      {"named transition", "t1 : m1 -[ p1, sub.p2 ]-> m2 ;",
       "Transition[ElementIdentifier[t1] : ElementReference[m1] -[ PointReference[PartReference[p1]] , "
       "PointReference[PartReference[sub . p2]] ]-> ElementReference[m2] ;]",
       "transition t1 m1 [p1 sub.p2] m2 properties=-"},
      {"unnamed transition", "m1 -[ self.e ]-> m2 ;",
       "Transition[ElementIdentifier[''] ElementReference[m1] -[ PointReference[self . PartReference[e]] ]-> "
       "ElementReference[m2] ;]",
       "transition  m1 [self.e] m2 properties=-"},
      {"processor trigger and properties", "t1 : m1 -[ processor.clk ]-> m2 { p => 1; } ;",
       "Transition[ElementIdentifier[t1] : ElementReference[m1] -[ PointReference[processor . PartReference[clk]] "
       "]-> ElementReference[m2] Properties({ p => 1; }) ;]",
       "transition t1 m1 [processor.clk] m2 properties={ p => 1; }"},
      {"a mode-like source name is a transition", "t1 : modeA -[ e ]-> modeB ;",
       "Transition[ElementIdentifier[t1] : ElementReference[modeA] -[ PointReference[PartReference[e]] ]-> "
       "ElementReference[modeB] ;]",
       "transition t1 modeA [e] modeB properties=-"},
  };
  expectCases(cases, readItem, item);
}

/// The source modes of a transition: the first one, every one, and whether the first of
/// the list is the one in `source`.
std::string sources(const Node& n) {
  // The list must not be empty, as its first entry is read below. The one-source case shows that a
  // single source is put into it as well.
  const auto& t = static_cast<const Transition&>(n);
  // Compares the nodes themselves, not their names, so a second reference with the same text would
  // be marked as different.
  return "name='" + value(t.name) + "' source=" + value(t.source) + " sources=" + values(t.sources) +
         (t.sources.front() == t.source ? "" : " (first differs)") + " triggers=" + values(t.triggers) +
         " target=" + value(t.target) + " properties=" + value(t.properties);
}

TEST(MembersModes, TransitionsFromSeveralModes) {
  // The sources keep their written order, and comments and line breaks between them are skipped in
  // the shape. Only the sources are a list in front of the "-[": the target stays a single mode in
  // each case.
  static const Case cases[] = {
      {"unnamed", "m1, m2 -[e]-> m3;",
       "Transition[ElementIdentifier[''] ElementReference[m1] , ElementReference[m2] -[ "
       "PointReference[PartReference[e]] ]-> ElementReference[m3] ;]",
       "name='' source=m1 sources=[m1 m2] triggers=[e] target=m3 properties=-"},
      {"named with triggers and properties", "t: m1, m2 -[e, f]-> m3 { P => 1; };",
       "Transition[ElementIdentifier[t] : ElementReference[m1] , ElementReference[m2] -[ "
       "PointReference[PartReference[e]] , PointReference[PartReference[f]] ]-> ElementReference[m3] Properties({ P "
       "=> 1; }) ;]",
       "name='t' source=m1 sources=[m1 m2] triggers=[e f] target=m3 properties={ P => 1; }"},
      {"three sources, spaced and commented", "t : a ,b -- from b\n , c -[ self.e ]-> d ;",
       "Transition[ElementIdentifier[t] : ElementReference[a] , ElementReference[b] , ElementReference[c] -[ "
       "PointReference[self . PartReference[e]] ]-> ElementReference[d] ;]",
       "name='t' source=a sources=[a b c] triggers=[self.e] target=d properties=-"},
      // One source mode still fills the list, with the mode that `source` names.
      {"one source", "m1 -[ e ]-> m2;",
       "Transition[ElementIdentifier[''] ElementReference[m1] -[ PointReference[PartReference[e]] ]-> "
       "ElementReference[m2] ;]",
       "name='' source=m1 sources=[m1] triggers=[e] target=m2 properties=-"},
  };
  // Uses the sources printer because item would show only m1 for "m1, m2 -[e]-> m3;".
  expectCases(cases, readItem, sources);
}

TEST(MembersModes, UnnamedTransitionTakesThePositionOfTheTokenAfterItsSource) {
  // The generated name stands where a leaf read after the (first) source would stand: at "-["
  // or at the "," before the next source.
  struct Placed {
    std::string_view text;
    // Offset, line and column at which the generated name is expected.
    Position name;
  };
  // In the first text "m1" and two blanks fill offsets 0 to 3, so "-[" stands at offset 4, column
  // 5. In the second the comma stands at offset 3, column 4.
  const Placed cases[] = {{"m1  -[ e ]-> m2;", {4, 1, 5}}, {"m1 , m2 -[ e ]-> m3;", {3, 1, 4}}};
  for (const Placed& c : cases) {
    SCOPED_TRACE(c.text);
    Lexing l{std::string(c.text)};
    const auto* t = static_cast<const Transition*>(aadl::parser::readModeOrTransition(*l));
    // The transition has the position of its generated name, not that of the source m1, which
    // starts at offset 0. Code that locates an unnamed transition by its position has to allow for
    // this.
    EXPECT_EQ(getPosition(*t), c.name);
    EXPECT_EQ(getPosition(*t->name), c.name);
    EXPECT_EQ(t->name->fullName(), "");
    // The generated name adds no characters, so the text of the node is still exactly the input.
    EXPECT_EQ(common::parser::getText(*t), c.text);
  }
}

TEST(MembersModes, MissingSemicolonIsRecordedAndTheItemBuilt) {
  // The semicolon is missing at the end of a line, with nothing else left on it.
  Lexing l("m1 : mode\nm2 : mode;");
  auto out = run(l, readItem);
  ASSERT_EQ(out.failure, "");
  // The ERR leaf is empty because no text was skipped. When other text follows on the same line,
  // as in the flow test with "a b;", the leaf holds that text.
  EXPECT_EQ(shape(*out.node), "Mode[ElementIdentifier[m1] : mode ERR()]");
  // The error has its own wording and points to the start of the next line instead of the end of
  // the faulty one.
  EXPECT_EQ(out.errors, "[Severe] [2,1] Missing ; before line 2\n");
  // The item on the second line is untouched, so the next read finds it whole.
  EXPECT_EQ(out.rest, "m2 : mode;");
}

TEST(MembersModes, ItemFailures) {
  // "-[" and "]->" are single tokens, so "- [" and "] ->" fail at their first character. Without a
  // colon the first name is already taken as a source; that is why "m1 mode ;" and "m1, m2 :
  // mode;" ask for "-[" and not for a colon. After a colon, something that starts neither a mode
  // nor a name gives the wider message "mode or transition".
  static const Failure cases[] = {
      {"no name", "5 : mode ;", expecting("identifier", 1, 1, "5 : mode ;")},
      {"reserved word", "end Foo;", expecting("identifier", 1, 1, "end")},
      {"neither mode nor transition", "m1 : 5 ;", expecting("mode or transition", 1, 6, "5 ;")},
      {"colon then arrow", "m1 : -[ e ]-> m2;", expecting("mode or transition", 1, 6, "-[ e ]-> m2;")},
      {"initial without mode", "m1 : initial ;", expecting("keyword 'mode'", 1, 14, ";")},
      {"mode without colon", "m1 mode ;", expecting("-[", 1, 4, "mode ;")},
      {"arrow written apart", "m1 - [ e ]-> m2;", expecting("-[", 1, 4, "- [ e ]-> m2;")},
      {"no trigger", "m1 -[ ]-> m2 ;", expecting("identifier", 1, 7, "]-> m2 ;")},
      {"prefix without dot", "m1 -[ self e ]-> m2 ;", expecting(".", 1, 12, "e ]-> m2 ;")},
      {"closer written apart", "m1 -[ e ] -> m2 ;", expecting("]->", 1, 9, "] -> m2 ;")},
      {"end inside triggers", "m1 -[ e", expecting("]->", 1, 8, "EOF")},
      {"no target", "m1 -[ e ]-> ;", expecting("identifier", 1, 13, ";")},
      // Several source modes are joined by commas, before the triggers.
      {"comma before the arrow", "m1, -[ e ]-> m3;", expecting("identifier", 1, 5, "-[ e ]-> m3;")},
      {"a second source that is a keyword", "t : m1, mode -[ e ]-> m3;", expecting("identifier", 1, 9, "mode")},
      {"sources not joined by a comma", "m1, m2 m3 -[ e ]-> m4;", expecting("-[", 1, 8, "m3 -[ e ]-> m4;")},
      {"a mode after the list", "m1, m2 : mode;", expecting("-[", 1, 8, ": mode;")},
      {"end after a comma", "m1,", expecting("identifier", 1, 4, "EOF")},
  };
  expectFailures(cases, readItem);
}

TEST(MembersModes, RequiresModes) {
  // There are three forms: a list in parentheses, the word "none" with a semicolon, and a bare
  // list. The bare list goes on as long as another name follows, so the reserved word "properties"
  // ends it and is not part of the node. Inside the parentheses the word "mode" may be missing,
  // and "a : ;" is still read as a mode.
  static const Case cases[] = {
      {"two modes", "requires modes ( a : initial mode ; b : mode ; )",
       "DeclarationParts[requires modes ( Mode[ElementIdentifier[a] : initial mode ;] Mode[ElementIdentifier[b] : "
       "mode ;] )]",
       "kind=[] items=(mode a initial properties=-)(mode b properties=-)"},
      {"none", "requires modes none ;", "DeclarationParts[requires modes none ;]", "kind=[] items="},
      {"a mode without its words", "requires modes ( a : ; )",
       "DeclarationParts[requires modes ( Mode[ElementIdentifier[a] : ;] )]", "kind=[] items=(mode a properties=-)"},
      // As AADL writes it: the modes follow the keywords, up to the next section word.
      {"modes without parentheses", "requires modes a : initial mode; b : mode {p => 1;}; properties",
       "DeclarationParts[requires modes Mode[ElementIdentifier[a] : initial mode ;] Mode[ElementIdentifier[b] : "
       "mode Properties({p => 1;}) ;]]",
       "kind=[] items=(mode a initial properties=-)(mode b properties={p => 1;})"},
      {"one mode up to the end of the input", "Requires Modes a : mode;",
       "DeclarationParts[Requires Modes Mode[ElementIdentifier[a] : mode ;]]", "kind=[] items=(mode a properties=-)"},
  };
  expectCases(cases, readRequires, section);
}

TEST(MembersModes, RequiresModesFailures) {
  // In a bare list any further name starts another mode, so "b mode;" fails for want of a colon at
  // column 28. In parentheses the message depends on what is found after a mode: the end of the
  // input asks for ")", while the number 5 asks for an identifier.
  static const Failure cases[] = {
      {"other word", "requires mode (a : mode;)", expecting("keyword 'modes'", 1, 10, "mode (a : mode;)")},
      {"neither a name nor parentheses", "requires modes 5 ;", expecting("(", 1, 16, "5 ;")},
      {"a second mode without its colon", "requires modes a : mode; b mode; end", expecting(":", 1, 28, "mode; end")},
      {"mode without colon", "requires modes ( a mode ; )", expecting(":", 1, 20, "mode ; )")},
      {"end of input", "requires modes ( a : mode ;", expecting(")", 1, 28, "EOF")},
      {"not a name", "requires modes ( a : mode ; 5 )", expecting("identifier", 1, 29, "5 )")},
  };
  expectFailures(cases, readRequires);
}

}  // namespace
