// Prototype declarations and prototype bindings.
#include <gtest/gtest.h>

#include "members_test_support.h"

namespace {

using namespace members_test;
using aadl::parser::ComponentPrototype;
using aadl::parser::Prototype;
using aadl::parser::PrototypeBinding;
using aadl::parser::PrototypeBindingList;

// Flattens a prototype into the one line that the cases compare, so a change of layout here means
// changing the expected strings below. The cast is unchecked, so n has to be a node that
// readPrototype returned. Absent properties print as "-", but an unnamed declaration prints
// name='' because its name node is present with empty text. For example "p : thread group T [ ];"
// gives "p ComponentPrototype name='T' category=thread group array props=-".
std::string prototype(const Node& n) {
  const auto& p = static_cast<const Prototype&>(n);
  std::string s = value(p.name) + (p.refined ? " refined" : "") + " " +
                  std::string(common::parser::kindName(p.declaration->kind)) + " name='" +
                  value(common::parser::getName(*p.declaration)) + "'";
  // The category and the array mark are read from a ComponentPrototype. For a feature or feature
  // group declaration the cast gives null and the line goes straight from the name to props.
  if (const auto* c = common::parser::dynCast<ComponentPrototype>(p.declaration))
    s += " category=" + value(c->category) + (c->isArray ? " array" : "");
  return s + " props=" + value(p.properties);
}

// Prints each binding of the list in its own parentheses, with a label that tells which form of
// actual the parser stored: actuals= for components, group= for a feature group, feature= for the
// rest. The three tests are independent, so a binding filled in two ways would show both labels
// and fail its case. n has to be a PrototypeBindingList, as the cast is not checked.
std::string bindings(const Node& n) {
  std::string s;
  for (const PrototypeBinding* b : static_cast<const PrototypeBindingList&>(n).bindings) {
    s += "(" + value(b->name) + ":";
    // A component binding holds a list even when the source has a single actual without inner
    // parentheses. An actual prints as category, classifier and its own nested bindings, so "(p =>
    // (system A, system B.i))" gives "(p: actuals=<system|A|-><system|B.i|->)".
    if (!b->componentPrototypeActuals.empty()) {
      s += " actuals=";
      for (const auto* a : b->componentPrototypeActuals)
        s += "<" + value(a->category) + "|" + value(a->reference) + "|" + value(a->bindings) + ">";
    }
    // The bindings of the binding itself are printed with the group reference, since those of a
    // component actual hang on the actual and were printed above. A group without a list gives
    // nested=-.
    if (b->bindingReference) s += " group=" + value(b->bindingReference) + " nested=" + value(b->bindings);
    // The label depends on the actual, the text after it on the classifier: "feature=-" means the
    // actual was read but names no classifier, as for "(fp => out event port)".
    if (b->featurePrototypeActual) s += " feature=" + value(b->featurePrototypeActual->reference);
    s += ")";
  }
  return s;
}

// The flag decides whether "refined to" may follow the colon. With false the word refined is
// rejected where a part word is due, and with true it is accepted but has to be followed by to.
auto plain = [](aadl::parser::AadlLexer& l) { return aadl::parser::readPrototype(l, false); };
auto refinable = [](aadl::parser::AadlLexer& l) { return aadl::parser::readPrototype(l, true); };
auto readBindings = [](aadl::parser::AadlLexer& l) { return aadl::parser::readPrototypeBindings(l); };

// The words that may start the part after the colon, in the order the failure message lists them.
// The failure cases compare against this text, so a new part word or a new order in the parser has
// to be repeated here. A second word such as group is not listed, because it is read after the
// first one.
const std::string partWords =
    "one of keywords 'abstract, data, subprogram, thread, processor, process, memory, bus, device, virtual, system, "
    "in, out, feature'";

// Covers the three kinds of declaration, with and without a name. An omitted name still leaves an
// empty ElementIdentifier in the tree, so code that walks a declaration finds a name node in both
// forms.
TEST(MembersPrototypes, Forms) {
  // A case holds its label, the source text, the expected tree shape and the line expected from
  // prototype(). The shape puts a space between tokens, while the last line keeps the spelling of
  // the source, as in "[ ]" against "array" and the properties copied with their inner spaces.
  static const Case cases[] = {
      {"unnamed component", "p : system;",
       "Prototype[ElementIdentifier[p] : ComponentPrototype[ComponentCategory[system] ElementIdentifier['']] ;]",
       "p ComponentPrototype name='' category=system props=-"},
      {"array of a two-word category", "p : thread group T [ ];",
       "Prototype[ElementIdentifier[p] : ComponentPrototype[ComponentCategory[thread group] ElementIdentifier[T] [ ]] ;]",
       "p ComponentPrototype name='T' category=thread group array props=-"},
      {"unnamed feature group", "p : feature group;",
       "Prototype[ElementIdentifier[p] : FeatureGroupTypePrototype[feature group ElementIdentifier['']] ;]",
       "p FeatureGroupTypePrototype name='' props=-"},
      {"feature group", "p : feature group G;",
       "Prototype[ElementIdentifier[p] : FeatureGroupTypePrototype[feature group ElementIdentifier[G]] ;]",
       "p FeatureGroupTypePrototype name='G' props=-"},
      {"unnamed feature", "p : in feature;",
       "Prototype[ElementIdentifier[p] : FeaturePrototype[in feature ElementIdentifier['']] ;]",
       "p FeaturePrototype name='' props=-"},
      {"feature", "p : out feature F;",
       "Prototype[ElementIdentifier[p] : FeaturePrototype[out feature ElementIdentifier[F]] ;]",
       "p FeaturePrototype name='F' props=-"},
      {"properties", "p : system { x => 1; };",
       "Prototype[ElementIdentifier[p] : ComponentPrototype[ComponentCategory[system] ElementIdentifier['']] "
       "Properties({ x => 1; }) ;]",
       "p ComponentPrototype name='' category=system props={ x => 1; }"},
  };
  // Checks both the tree and the flattened line for each entry, which catches a token that is in
  // the tree but was not stored in the field meant for it.
  expectCases(cases, plain, prototype);
}

// The type of the name node follows from the separators after the first identifier: T gives an
// ElementIdentifier, while B.i and a::b::S give a ComponentReference. Code that takes the name of
// a declaration must therefore handle both node types.
TEST(MembersPrototypes, ClassifierReferencesAndFeaturesWithoutDirection) {
  // A single name stays an identifier; an implementation or qualified name is the classifier
  // reference it is. `feature` without `group` starts a feature prototype with no direction.
  static const Case cases[] = {
      {"implementation classifier", "p : bus B.i;",
       "Prototype[ElementIdentifier[p] : ComponentPrototype[ComponentCategory[bus] ComponentReference[B . i]] ;]",
       "p ComponentPrototype name='B.i' category=bus props=-"},
      {"qualified array", "p : virtual bus Pkg::VB.i [];",
       "Prototype[ElementIdentifier[p] : ComponentPrototype[ComponentCategory[virtual bus] ComponentReference[Pkg :: "
       "VB . i] [ ]] ;]",
       "p ComponentPrototype name='Pkg::VB.i' category=virtual bus array props=-"},
      {"qualified type", "p : system a::b::S;",
       "Prototype[ElementIdentifier[p] : ComponentPrototype[ComponentCategory[system] ComponentReference[a :: b :: "
       "S]] ;]",
       "p ComponentPrototype name='a::b::S' category=system props=-"},
      {"feature alone", "fp : feature;",
       "Prototype[ElementIdentifier[fp] : FeaturePrototype[feature ElementIdentifier['']] ;]",
       "fp FeaturePrototype name='' props=-"},
      {"feature with a classifier", "fp : Feature T {x => 1;};",
       "Prototype[ElementIdentifier[fp] : FeaturePrototype[Feature ElementIdentifier[T]] Properties({x => 1;}) ;]",
       "fp FeaturePrototype name='T' props={x => 1;}"},
      {"feature with a qualified classifier", "fp : feature Base_Types::Integer;",
       "Prototype[ElementIdentifier[fp] : FeaturePrototype[feature ComponentReference[Base_Types :: Integer]] ;]",
       "fp FeaturePrototype name='Base_Types::Integer' props=-"},
      {"directed feature with an implementation", "fp : out feature D.i;",
       "Prototype[ElementIdentifier[fp] : FeaturePrototype[out feature ComponentReference[D . i]] ;]",
       "fp FeaturePrototype name='D.i' props=-"},
      // As the read of `group` takes the word's letters wherever they begin the text.
      {"a word that begins with group", "fp : feature Groups;",
       "Prototype[ElementIdentifier[fp] : FeatureGroupTypePrototype[feature Group ElementIdentifier[s]] ;]",
       "fp FeatureGroupTypePrototype name='s' props=-"},
  };
  expectCases(cases, plain, prototype);
  // Once "::" or "." has been read, another identifier is required; the reader does not fall back
  // to the name before it. In "p : system P::;" the separator fills columns 13 and 14, so the
  // failure stands at the semicolon in column 15.
  static const Failure failures[] = {
      {"trailing ::", "p : system P::;", expecting("identifier", 1, 15, ";")},
      {"trailing dot", "fp : feature D.;", expecting("identifier", 1, 16, ";")},
  };
  expectFailures(failures, plain);
  // Needs the refinable reader. The words "refined to" end up in the Prototype node, before the
  // declaration and not inside it, so the declaration has the same shape as in an unrefined
  // prototype.
  static const Case refined[] = {
      {"refined to", "p : refined to system;",
       "Prototype[ElementIdentifier[p] : refined to ComponentPrototype[ComponentCategory[system] "
       "ElementIdentifier['']] ;]",
       "p refined ComponentPrototype name='' category=system props=-"},
  };
  expectCases(refined, refinable, prototype);
}

TEST(MembersPrototypes, UnnamedPartNameTakesThePositionOfTheNextToken) {
  // Two spaces before the semicolon keep the end of "system", offset 10, apart from the start of
  // the next token, offset 12. With no space between them the test could not tell which of the two
  // the empty name takes.
  Lexing l("p : system  ;");
  const Prototype* p = aadl::parser::readPrototype(*l, false);
  // The cast holds because "system" is a component category, which makes the declaration a
  // ComponentPrototype.
  const auto* part = static_cast<const ComponentPrototype*>(p->declaration);
  // Offset, line and column in that order. The offset counts from 0 and the column from 1, so the
  // semicolon is at 12 and 13.
  EXPECT_EQ(common::parser::getPosition(*part->name), (common::parser::Position{12, 1, 13}));
  EXPECT_EQ(common::parser::getFullName(*part->name), "");
  // The empty name must not cut the text of the prototype short: it still runs from the name to
  // the semicolon, with both spaces.
  EXPECT_EQ(common::parser::getText(*p), "p : system  ;");
}

// Errors that stop the reader, as opposed to surplus text before the semicolon, which is recovered
// from. An expectation gives what was wanted, the line, the column and the text found there. In "p
// : in out feature;" the reader accepts one direction and then wants feature, so it stops at "out"
// in column 8.
TEST(MembersPrototypes, Failures) {
  static const Failure cases[] = {
      {"no name", ": system;", expecting("identifier", 1, 1, ": system;")},
      {"no colon", "p system;", expecting(":", 1, 3, "system;")},
      {"virtual alone", "p : virtual T;", expecting("one of keywords 'processor, bus'", 1, 13, "T;")},
      {"two directions", "p : in out feature;", expecting("keyword 'feature'", 1, 8, "out feature;")},
      {"refined without extends", "p : refined to system;", expecting(partWords, 1, 5, "refined to system;")},
      {"no part word", "p : port;", expecting(partWords, 1, 5, "port;")},
      {"part words are whole words", "p : systemx;", expecting(partWords, 1, 5, "systemx;")},
      {"end of input", "p :", expecting(partWords, 1, 4, "EOF")},
      {"something between the brackets", "p : system S [2];", expecting("]", 1, 15, "2];")},
  };
  // Read with the plain reader, which is why "refined to system" fails at the word refined and the
  // message offers the part words.
  expectFailures(cases, plain);
  // With refinement allowed, refined is consumed first and the failure moves on from column 5 to
  // column 13, where to is missing.
  static const Failure refined[] = {
      {"refined without to", "p : refined system;", expecting("keyword 'to'", 1, 13, "system;")},
  };
  expectFailures(refined, refinable);
}

TEST(MembersPrototypes, MoreTextBeforeTheSemicolonGoesToTheRecovery) {
  // A classifier reference ends after one implementation name, so "pkg::S.i" is complete and ".j"
  // in column 20 is surplus. The second declaration is there to show where reading can go on.
  Lexing l("p : system pkg::S.i.j;\nq : system;");
  auto out = run(l, plain);
  // The missing semicolon is recorded as an error but does not fail the read: a node comes back,
  // with the skipped text in an ERR node where the semicolon would stand.
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(shape(*out.node),
            "Prototype[ElementIdentifier[p] : ComponentPrototype[ComponentCategory[system] ComponentReference[pkg :: "
            "S . i]] ERR(.j;)]");
  EXPECT_EQ(out.errors, "[Severe] [1,20] Expecting ; at line 1, column 20 but is '.j;'\n");
  // The recovery has consumed the semicolon of the first declaration, so the next read starts
  // cleanly at q. If it stopped before the semicolon, the following declaration would fail too.
  EXPECT_EQ(out.rest, "q : system;");
}

// What follows the arrow selects the form. A category word or an opening parenthesis leads to
// component actuals, "feature group" to a group reference with optional bindings, and a direction,
// provides, requires, a lone feature or a bare classifier to a feature actual. So "(p => system)"
// is a component actual without classifier, but "(p => G)" is a feature actual whose classifier is
// G.
TEST(MembersPrototypes, Bindings) {
  static const Case cases[] = {
      {"one component actual", "(p => system S)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => ComponentPrototypeActual[ComponentCategory["
       "system] ComponentReference[S]]] )]",
       "(p: actuals=<system|S|->)"},
      {"actual list and feature group", "(p => (system A, system B.i), q => feature group G (r => data D))",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => ( ComponentPrototypeActual[ComponentCategory["
       "system] ComponentReference[A]] , ComponentPrototypeActual[ComponentCategory[system] ComponentReference[B . "
       "i]] )] , PrototypeBinding[ElementIdentifier[q] => feature group ElementReference[G] PrototypeBindingList[( "
       "PrototypeBinding[ElementIdentifier[r] => ComponentPrototypeActual[ComponentCategory[data] "
       "ComponentReference[D]]] )]] )]",
       "(p: actuals=<system|A|-><system|B.i|->)(q: group=G nested=(r => data D))"},
      {"actual with bindings", "(p => thread group T.i (q => data D))",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => ComponentPrototypeActual[ComponentCategory["
       "thread group] ComponentReference[T . i] PrototypeBindingList[( PrototypeBinding[ElementIdentifier[q] => "
       "ComponentPrototypeActual[ComponentCategory[data] ComponentReference[D]]] )]]] )]",
       "(p: actuals=<thread group|T.i|(q => data D)>)"},
      {"feature group without bindings", "(g => feature group G)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[g] => feature group ElementReference[G]] )]",
       "(g: group=G nested=-)"},
      {"subprogram group access", "(p => provides subprogram group access G)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => FeaturePrototypeActual[provides subprogram "
       "group access ComponentReference[G]]] )]",
       "(p: feature=G)"},
      {"virtual bus access", "(p => requires virtual bus access P::VB.i)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => FeaturePrototypeActual[requires virtual bus "
       "access ComponentReference[P :: VB . i]]] )]",
       "(p: feature=P::VB.i)"},
      {"classifier alone", "(p => G)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => FeaturePrototypeActual[ComponentReference["
       "G]]] )]",
       "(p: feature=G)"},
      {"in data port", "(fp => in data port T)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[fp] => FeaturePrototypeActual[in data port "
       "ComponentReference[T]]] )]",
       "(fp: feature=T)"},
      {"in out event data port", "(fp => in out event data port P::T.i)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[fp] => FeaturePrototypeActual[in out event data "
       "port ComponentReference[P :: T . i]]] )]",
       "(fp: feature=P::T.i)"},
      {"out event port without a classifier", "(fp => out event port, q => G)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[fp] => FeaturePrototypeActual[out event port]] , "
       "PrototypeBinding[ElementIdentifier[q] => FeaturePrototypeActual[ComponentReference[G]]] )]",
       "(fp: feature=-)(q: feature=G)"},
      // The classifier may be left out: a component actual of a category alone, a feature actual
      // of its words alone.
      {"category alone", "(p => system)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => ComponentPrototypeActual[ComponentCategory["
       "system]]] )]",
       "(p: actuals=<system|-|->)"},
      {"categories alone in a list", "(p => (thread group, virtual bus, process P))",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => ( ComponentPrototypeActual[ComponentCategory["
       "thread group]] , ComponentPrototypeActual[ComponentCategory[virtual bus]] , "
       "ComponentPrototypeActual[ComponentCategory[process] ComponentReference[P]] )] )]",
       "(p: actuals=<thread group|-|-><virtual bus|-|-><process|P|->)"},
      {"in feature", "(f => in feature F)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[f] => FeaturePrototypeActual[in feature "
       "ComponentReference[F]]] )]",
       "(f: feature=F)"},
      {"feature without direction", "(f => feature P::F.i)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[f] => FeaturePrototypeActual[feature "
       "ComponentReference[P :: F . i]]] )]",
       "(f: feature=P::F.i)"},
      {"out feature and feature alone", "(f => Out Feature, g => feature)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[f] => FeaturePrototypeActual[Out Feature]] , "
       "PrototypeBinding[ElementIdentifier[g] => FeaturePrototypeActual[feature]] )]",
       "(f: feature=-)(g: feature=-)"},
      {"access forms alone", "(a => requires bus access, b => provides subprogram group access, c => requires "
       "virtual bus access, d => provides data access, e => requires subprogram access)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[a] => FeaturePrototypeActual[requires bus access]] , "
       "PrototypeBinding[ElementIdentifier[b] => FeaturePrototypeActual[provides subprogram group access]] , "
       "PrototypeBinding[ElementIdentifier[c] => FeaturePrototypeActual[requires virtual bus access]] , "
       "PrototypeBinding[ElementIdentifier[d] => FeaturePrototypeActual[provides data access]] , "
       "PrototypeBinding[ElementIdentifier[e] => FeaturePrototypeActual[requires subprogram access]] )]",
       "(a: feature=-)(b: feature=-)(c: feature=-)(d: feature=-)(e: feature=-)"},
      // A word that begins with group still goes to the feature group form, as the read of the
      // word group takes it.
      {"feature then a word that begins with group", "(g => feature groupG)",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[g] => feature group ElementReference[G]] )]",
       "(g: group=G nested=-)"},
      {"comments between tokens", "( -- a\n p -- b\n => system S -- c\n )",
       "PrototypeBindingList[( PrototypeBinding[ElementIdentifier[p] => ComponentPrototypeActual[ComponentCategory["
       "system] ComponentReference[S]]] )]",
       "(p: actuals=<system|S|->)"},
  };
  expectCases(cases, readBindings, bindings);
}

// The columns show how far the reader had committed itself. A comma promises another entry, so "(p
// => system A,)" fails at the parenthesis in column 16. After "in out" a port kind is required,
// hence feature in column 14 is refused although a single direction would allow it.
TEST(MembersPrototypes, BindingFailures) {
  static const Failure cases[] = {
      {"empty list", "()", expecting("identifier", 1, 2, ")")},
      {"no arrow", "(p system S)", expecting("=>", 1, 4, "system S)")},
      {"empty actual list", "(p => ())", expecting(std::string(categoryWords), 1, 8, "))")},
      {"actual after comma without category", "(p => (data D, V))", expecting(std::string(categoryWords), 1, 16, "V))")},
      {"virtual alone in an actual", "(p => (virtual X))", expecting("one of keywords 'processor, bus'", 1, 16, "X))")},
      {"comma before the parenthesis", "(p => system A,)", expecting("identifier", 1, 16, ")")},
      // After a direction a port kind or feature; a feature names one direction only.
      {"port form without port", "(p => in data T)", expecting("keyword 'port'", 1, 15, "T)")},
      {"out before in", "(p => out in data port T)",
       expecting("one of keywords 'data, event, feature'", 1, 11, "in data port T)")},
      {"in out feature", "(p => in out feature F)", expecting("one of keywords 'data, event'", 1, 14, "feature F)")},
      {"feature group takes a single name", "(p => feature group pkg::G)", expecting(")", 1, 24, "::G)")},
      {"feature group without a name", "(p => feature group)", expecting("identifier", 1, 20, ")")},
      // Bindings belong to a classifier: after a category alone the list must close.
      {"bindings after a category alone", "(p => system (q => data D))", expecting(")", 1, 14, "(q => data D))")},
      {"feature actual takes no bindings", "(f => feature F (q => data D))", expecting(")", 1, 17, "(q => data D))")},
      {"access without category", "(p => provides port access X)",
       expecting("one of keywords 'bus, virtual, data, subprogram'", 1, 16, "port access X)")},
      {"virtual without bus", "(p => requires virtual access X)", expecting("keyword 'bus'", 1, 24, "access X)")},
      {"no access", "(p => requires bus X)", expecting("keyword 'access'", 1, 20, "X)")},
      {"end after a binding", "(p => system S", expecting(")", 1, 15, "EOF")},
  };
  // These failures come from reading a binding list on its own, where no semicolon follows for a
  // recovery to run to.
  expectFailures(cases, readBindings);
}

/// `depth` binding lists, each the bindings of the actual of the one around it.
std::string nestedThroughActuals(int depth) {
  std::string s;
  // A turn opens one list and leaves it open, so depth 2 gives "(p => system S (p => system S ))".
  // The classifier S is needed, because a list is not accepted after a category alone.
  for (int i = 0; i < depth; ++i) s += "(p => system S ";
  return s + std::string(depth, ')');
}

/// The same through feature group bindings.
std::string nestedThroughGroups(int depth) {
  std::string s;
  // Here the nested list belongs to the binding itself rather than to a component actual, so the
  // parser gets to the next level by a different path.
  for (int i = 0; i < depth; ++i) s += "(g => feature group G ";
  return s + std::string(depth, ')');
}

// Input nested far beyond the limit must end in an ordinary parse failure rather than exhaust the
// stack. Both ways of nesting are tried, since a limit applied on one path would leave the other
// unbounded.
TEST(MembersPrototypes, DeepNestingFailsNormally) {
  for (auto* make : {nestedThroughActuals, nestedThroughGroups}) {
    // A new lexer for each form keeps the nesting count and the errors of the first run out of the
    // second.
    Lexing l(make(5000));
    auto out = run(l, readBindings);
    EXPECT_EQ(out.node, nullptr);
    // rfind with start 0 returns 0 exactly when the message begins with this text. The column is
    // left out because it differs between the forms: one level takes 15 characters through actuals
    // and 22 through groups.
    EXPECT_EQ(out.failure.rfind("Expecting at most 1000 levels of nesting at line 1, column ", 0), 0u) << out.failure;
    // The failure passes up through many open lists, and none of them may add an error of its own.
    EXPECT_EQ(l->errors.size(), 1u);
  }
}

TEST(MembersPrototypes, NestingUpToTheLimitIsRead) {
  // Two lists at the limit, one after the other: the count of the first is given back.
  std::string one = nestedThroughActuals(1000);
  // Both texts go through the same lexer on purpose. If levels were not released when a list
  // closes, the second text would begin with 1000 already counted and fail at its first list.
  Lexing l(one + "\n" + nestedThroughGroups(1000));
  auto first = run(l, readBindings);
  ASSERT_EQ(first.failure, "");
  // The text ends at the last closing parenthesis, so the newline between the two lists is not
  // part of the first node.
  EXPECT_EQ(common::parser::getText(*first.node), one);
  auto second = run(l, readBindings);
  ASSERT_EQ(second.failure, "");
  // The second read must have used up the input, which rules out a list that ended early without a
  // failure.
  EXPECT_TRUE(l->getEof());
}

}  // namespace
