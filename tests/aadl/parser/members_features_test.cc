// Features, internal features and processor features.
#include <gtest/gtest.h>

#include "members_test_support.h"

namespace {

using namespace members_test;
using aadl::parser::Feature;
using aadl::parser::InternalFeature;
using aadl::parser::ProcessorFeature;

// Checks the readers for features, internal features and processor features. A row's text goes
// through one of the four lambdas into its reader, and the result is compared twice: as the shape
// of the tree, which keeps the order of the text, and as a line of typed fields made by feature or
// internalOrProcessor. Failure rows name the token at which the read must stop. Two tests use run
// directly to follow a missing semicolon, since they also check the recorded error and where the
// node ends.
std::string feature(const Node& n) {
  const auto& f = static_cast<const Feature&>(n);
  // Word lists print in brackets and may be empty; a single node prints a dash when absent. So
  // dim=- means no dimension, while dim=[] is one written without a size.
  return value(f.name) + (f.refinedTo ? " refined" : "") + " dir=" + values(f.directions) + " cat=" +
         values(f.categories) + " type=" + values(f.types) + " ref=" + value(f.reference) +
         " dim=" + value(f.dimensions) + " props=" + value(f.properties);
}

/// The property list shows through the one operation every section member answers.
std::string internalOrProcessor(const Node& n) {
  const std::string props = " props=" + value(aadl::parser::getProperties(n));
  // The checked cast picks out internal features. What is left must be a processor feature,
  // because the cast below is not checked, so this function goes only with the readers of these
  // two types.
  if (const auto* i = common::parser::dynCast<InternalFeature>(&n))
    return value(i->name) + " ref=" + value(i->reference) + props;
  const auto& p = static_cast<const ProcessorFeature&>(n);
  return value(p.name) + " ref=" + value(p.reference) + props;
}

// The second argument tells whether the feature may be refined; with false, 'refined' is rejected
// like an unknown kind word.
auto plain = [](aadl::parser::AadlLexer& l) { return aadl::parser::readFeature(l, false); };
// Permits 'refined to' after the colon without demanding it.
auto refinable = [](aadl::parser::AadlLexer& l) { return aadl::parser::readFeature(l, true); };
auto internal = [](aadl::parser::AadlLexer& l) { return aadl::parser::readInternalFeature(l); };
auto processor = [](aadl::parser::AadlLexer& l) { return aadl::parser::readProcessorFeature(l); };

// The kind words are sorted into lists that need not follow the text: 'feature group inverse of G'
// gives type=[group] and puts the words on both sides of it into cat=[feature inverse of]. For
// access features, dir holds provides or requires in place of in and out.
TEST(MembersFeatures, Forms) {
  static const Case cases[] = {
      {"in out event data port", "p : in out event data port T;",
       "Feature[ElementIdentifier[p] : in out event data port ComponentReference[T] ;]",
       "p dir=[in out] cat=[event data] type=[port] ref=T dim=- props=-"},
      {"data port without direction or reference", "p : data port;", "Feature[ElementIdentifier[p] : data port ;]",
       "p dir=[] cat=[data] type=[port] ref=- dim=- props=-"},
      {"out event port", "p : out event port;", "Feature[ElementIdentifier[p] : out event port ;]",
       "p dir=[out] cat=[event] type=[port] ref=- dim=- props=-"},
      {"requires bus access without reference", "p : requires bus access;",
       "Feature[ElementIdentifier[p] : requires bus access ;]",
       "p dir=[requires] cat=[bus] type=[access] ref=- dim=- props=-"},
      {"requires data access", "p : requires data access Pkg::D.i;",
       "Feature[ElementIdentifier[p] : requires data access ComponentReference[Pkg :: D . i] ;]",
       "p dir=[requires] cat=[data] type=[access] ref=Pkg::D.i dim=- props=-"},
      {"provides virtual bus access", "p : provides virtual bus access VB;",
       "Feature[ElementIdentifier[p] : provides virtual bus access ComponentReference[VB] ;]",
       "p dir=[provides] cat=[virtual bus] type=[access] ref=VB dim=- props=-"},
      {"subprogram access", "p : requires subprogram access;",
       "Feature[ElementIdentifier[p] : requires subprogram access ;]",
       "p dir=[requires] cat=[subprogram] type=[access] ref=- dim=- props=-"},
      {"subprogram group access with dimension and properties",
       "p : provides subprogram group access S [2] { x => 1; };",
       "Feature[ElementIdentifier[p] : provides subprogram group access ComponentReference[S] "
       "ArrayDimension[[ 2 ]] Properties({ x => 1; }) ;]",
       "p dir=[provides] cat=[subprogram group] type=[access] ref=S dim=[2] props={ x => 1; }"},
      {"feature group inverse of", "g : feature group inverse of G;",
       "Feature[ElementIdentifier[g] : feature group inverse of ComponentReference[G] ;]",
       "g dir=[] cat=[feature inverse of] type=[group] ref=G dim=- props=-"},
      {"feature group", "g : in feature group P::G;",
       "Feature[ElementIdentifier[g] : in feature group ComponentReference[P :: G] ;]",
       "g dir=[in] cat=[feature] type=[group] ref=P::G dim=- props=-"},
      {"abstract feature", "f : feature;", "Feature[ElementIdentifier[f] : feature ;]",
       "f dir=[] cat=[feature] type=[] ref=- dim=- props=-"},
      {"abstract feature with classifier", "f : out feature A;",
       "Feature[ElementIdentifier[f] : out feature ComponentReference[A] ;]",
       "f dir=[out] cat=[feature] type=[] ref=A dim=- props=-"},
      {"parameter", "p : in parameter T;", "Feature[ElementIdentifier[p] : in parameter ComponentReference[T] ;]",
       "p dir=[in] cat=[] type=[parameter] ref=T dim=- props=-"},
      {"prototype", "p : in prototype P;", "Feature[ElementIdentifier[p] : in prototype ComponentReference[P] ;]",
       "p dir=[in] cat=[prototype] type=[] ref=P dim=- props=-"},
      {"open dimension", "p : in data port T [];",
       "Feature[ElementIdentifier[p] : in data port ComponentReference[T] ArrayDimension[[ ]] ;]",
       "p dir=[in] cat=[data] type=[port] ref=T dim=[] props=-"},
      {"words as written, comments kept", "P : IN -- c\n Data Port;",
       "Feature[ElementIdentifier[P] : IN Data Port ;]", "P dir=[IN] cat=[Data] type=[Port] ref=- dim=- props=-"},
  };
  expectCases(cases, plain, feature);
}

// With the classifier gone, the next token decides what follows: a bracket opens a dimension, a
// brace the property list, and a semicolon ends the feature. So 'g : out feature group [2];' gives
// ref=- and dim=[2].
TEST(MembersFeatures, ClassifiersThatMayBeLeftOut) {
  // Data access, feature groups (also inverse ones) and parameters may leave their classifier
  // out, as bus and subprogram access do.
  static const Case cases[] = {
      {"requires data access", "p : requires data access;", "Feature[ElementIdentifier[p] : requires data access ;]",
       "p dir=[requires] cat=[data] type=[access] ref=- dim=- props=-"},
      {"provides data access with properties", "p : provides data access {x => 1;};",
       "Feature[ElementIdentifier[p] : provides data access Properties({x => 1;}) ;]",
       "p dir=[provides] cat=[data] type=[access] ref=- dim=- props={x => 1;}"},
      {"feature group", "g : feature group;", "Feature[ElementIdentifier[g] : feature group ;]",
       "g dir=[] cat=[feature] type=[group] ref=- dim=- props=-"},
      {"feature group with direction and dimension", "g : out feature group [2];",
       "Feature[ElementIdentifier[g] : out feature group ArrayDimension[[ 2 ]] ;]",
       "g dir=[out] cat=[feature] type=[group] ref=- dim=[2] props=-"},
      {"inverse feature group", "g : feature group inverse of;",
       "Feature[ElementIdentifier[g] : feature group inverse of ;]",
       "g dir=[] cat=[feature inverse of] type=[group] ref=- dim=- props=-"},
      {"parameter", "p : in out parameter;", "Feature[ElementIdentifier[p] : in out parameter ;]",
       "p dir=[in out] cat=[] type=[parameter] ref=- dim=- props=-"},
      {"parameter with a comment", "p : parameter -- none\n;", "Feature[ElementIdentifier[p] : parameter ;]",
       "p dir=[] cat=[] type=[parameter] ref=- dim=- props=-"},
  };
  expectCases(cases, plain, feature);
}

TEST(MembersFeatures, Refinement) {
  static const Case cases[] = {
      {"refined to", "p : refined to in data port;", "Feature[ElementIdentifier[p] : refined to in data port ;]",
       "p refined dir=[in] cat=[data] type=[port] ref=- dim=- props=-"},
      {"no refinement written", "p : in data port;", "Feature[ElementIdentifier[p] : in data port ;]",
       "p dir=[in] cat=[data] type=[port] ref=- dim=- props=-"},
  };
  expectCases(cases, refinable, feature);
  // Once refined is read, to must follow: the read stops at 'in', column 13.
  static const Failure failures[] = {
      {"refined without to", "p : refined in data port;", expecting("keyword 'to'", 1, 13, "in data port;")},
  };
  expectFailures(failures, refinable);
}

// What a message expects depends on how much was already read. In 'p : out in data port;' out is
// taken as the direction, so a kind word is due at column 9 and 'in' is not one; both directions
// together are written 'in out'.
TEST(MembersFeatures, Failures) {
  // Shared by the rows that fail where a kind word must start. Port is not among the words, since
  // a port begins with data or event, so 'p : port;' fails at column 5.
  const std::string kinds = "one of keywords 'feature, prototype, data, event, parameter'";
  // An access category must match as a whole word, so 'database' is not read as data with a rest.
  // A prototype needs its reference, while ports, access features, feature groups and parameters
  // may go without one.
  static const Failure cases[] = {
      {"no name", ": in data port;", expecting("identifier", 1, 1, ": in data port;")},
      {"no colon", "p in data port;", expecting(":", 1, 3, "in data port;")},
      {"out before in", "p : out in data port;", expecting(kinds, 1, 9, "in data port;")},
      {"refined without extends", "p : refined to in data port;", expecting(kinds, 1, 5, "refined to in data port;")},
      {"unknown word", "p : port;", expecting(kinds, 1, 5, "port;")},
      {"access without category", "p : provides port access;",
       expecting("one of keywords 'subprogram, data, bus, virtual'", 1, 14, "port access;")},
      {"access category is a whole word", "p : requires database access;",
       expecting("one of keywords 'subprogram, data, bus, virtual'", 1, 14, "database access;")},
      {"subprogram group without access", "p : requires subprogram group S;",
       expecting("keyword 'access'", 1, 31, "S;")},
      {"virtual without bus", "p : requires virtual access;", expecting("keyword 'bus'", 1, 22, "access;")},
      {"data without port", "p : in data D;", expecting("keyword 'port'", 1, 13, "D;")},
      {"event data without port", "p : in event data;", expecting("keyword 'port'", 1, 18, ";")},
      {"inverse without of", "g : feature group inverse G;", expecting("keyword 'of'", 1, 27, "G;")},
      {"prototype needs a reference", "p : prototype;", expecting("identifier", 1, 14, ";")},
  };
  expectFailures(cases, plain);
}

// The next token is on a new line, so the feature closes with an empty error leaf and nothing is
// skipped. The rest then starts at q, where the next feature can be read.
TEST(MembersFeatures, MissingSemicolonIsRecorded) {
  Lexing l("p : in data port T\nq : out data port;");
  auto out = run(l, plain);
  // An empty failure text means that no exception ended the read.
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(shape(*out.node), "Feature[ElementIdentifier[p] : in data port ComponentReference[T] ERR()]");
  EXPECT_EQ(out.errors, "[Severe] [2,1] Missing ; before line 2\n");
  EXPECT_EQ(out.rest, "q : out data port;");
}

// Here the stray text is on the feature's own line, so it goes into the error leaf up to and
// including the semicolon.
TEST(MembersFeatures, MoreTextBeforeTheSemicolonGoesToTheRecovery) {
  Lexing l("p : in data port T x;\nq : feature;");
  auto out = run(l, plain);
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(shape(*out.node), "Feature[ElementIdentifier[p] : in data port ComponentReference[T] ERR(x;)]");
  EXPECT_EQ(out.errors, "[Severe] [1,20] Expecting ; at line 1, column 20 but is 'x;'\n");
  // The skipped 'x;' counts as text of the feature; the line break and q after it do not.
  EXPECT_EQ(common::parser::getText(*out.node), "p : in data port T x;");
}

// Internal features start with event or event data, processor features with port or subprogram.
// Both readers return a node with name, reference and properties, so one function can print
// either.
TEST(MembersFeatures, InternalAndProcessorFeatures) {
  static const Case internals[] = {
      {"event", "e : event;", "InternalFeature[ElementIdentifier[e] : event ;]", "e ref=- props=-"},
      {"event data with classifier", "e : event data D.i;",
       "InternalFeature[ElementIdentifier[e] : event data ComponentReference[D . i] ;]", "e ref=D.i props=-"},
      {"event with properties", "e: event { Urgency => 1; };",
       "InternalFeature[ElementIdentifier[e] : event Properties({ Urgency => 1; }) ;]",
       "e ref=- props={ Urgency => 1; }"},
      {"event data with classifier and properties", "e : Event Data P::D {A => 1; B => 2;};",
       "InternalFeature[ElementIdentifier[e] : Event Data ComponentReference[P :: D] Properties({A => 1; B => 2;}) ;]",
       "e ref=P::D props={A => 1; B => 2;}"},
  };
  expectCases(internals, internal, internalOrProcessor);
  // The last row puts a comment before the property list and spreads the list over lines. Its
  // shape and field line still show '{ P => 1; }', because the comment is dropped and a run of
  // space becomes one blank.
  static const Case processors[] = {
      {"subprogram", "s : subprogram;", "ProcessorFeature[ElementIdentifier[s] : subprogram ;]", "s ref=- props=-"},
      {"port with classifier", "q : port T;", "ProcessorFeature[ElementIdentifier[q] : port ComponentReference[T] ;]",
       "q ref=T props=-"},
      {"subprogram with classifier and properties", "q: subprogram SP { P => 1; };",
       "ProcessorFeature[ElementIdentifier[q] : subprogram ComponentReference[SP] Properties({ P => 1; }) ;]",
       "q ref=SP props={ P => 1; }"},
      {"port with properties over lines", "q : port -- proxy\n{\n  P => 1;\n}\n;",
       "ProcessorFeature[ElementIdentifier[q] : port Properties({ P => 1; }) ;]", "q ref=- props={ P => 1; }"},
  };
  expectCases(processors, processor, internalOrProcessor);
  // Internal features know no refinement, so 'refined' at column 5 fails where event must stand. A
  // property list needs at least one entry: in 'e : event { };' the closing brace at column 13 is
  // met where a name is expected.
  static const Failure internalFailures[] = {
      {"no event", "e : data D;", expecting("keyword 'event'", 1, 5, "data D;")},
      {"empty property list", "e : event { };", expecting("identifier", 1, 13, "};")},
      {"no refinement", "e : refined to event;", expecting("keyword 'event'", 1, 5, "refined to event;")},
  };
  expectFailures(internalFailures, internal);
  // A property list that is cut off fails at the end of the text, column 19, just past the last
  // semicolon. Unlike a missing semicolon after a feature, a missing brace ends the read with a
  // failure.
  static const Failure processorFailures[] = {
      {"neither port nor subprogram", "q : data;", expecting("one of keywords 'port, subprogram'", 1, 5, "data;")},
      {"property list not closed", "q : port { P => 1;", expecting("}", 1, 19, "EOF")},
  };
  expectFailures(processorFailures, processor);
}

}  // namespace
