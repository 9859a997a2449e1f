// Flow specifications, flow implementations and end-to-end flows.
#include <gtest/gtest.h>

#include "members_test_support.h"

namespace {

using namespace members_test;
using aadl::parser::FlowImplementation;
using aadl::parser::FlowSpecification;

// Flattens the fields of a flow specification into one line, so that a test can see which field
// each part of the text landed in. The cast is unchecked, so pass in only nodes that come from
// readFlowSpecification. A field that was not filled prints as "-": "f : flow source pout;" gives
// "source=pout target=-".
std::string specification(const Node& n) {
  const auto& f = static_cast<const FlowSpecification&>(n);
  return value(f.name) + (f.refinedTo ? " refined" : "") + " type=" + value(f.type) + " source=" + value(f.source) +
         " target=" + value(f.target) + " props=" + value(f.properties) + " modes=" + value(f.inModes);
}

// Does the same for flow implementations. The points print as one bracketed list, which is "[]"
// when there are none, while an unset single field prints "-". An end-to-end flow has no kind
// word, so its type prints as "-" and the "end-to-end" mark tells it apart.
std::string implementation(const Node& n) {
  const auto& f = static_cast<const FlowImplementation&>(n);
  return value(f.name) + (f.refinedTo ? " refined" : "") + (f.endToEnd ? " end-to-end" : "") +
         " type=" + value(f.type) + " points=" + values(f.points) + " props=" + value(f.properties) +
         " modes=" + value(f.inModes);
}

// Wraps the reader so that it takes a lexer alone, the shape in which the case helpers call it.
// The fixed flag says whether the surrounding type may refine another one. With false, "refined
// to" is refused and the ends are required.
auto plainSpec = [](aadl::parser::AadlLexer& l) { return aadl::parser::readFlowSpecification(l, false); };
// With true, "refined to" is accepted and the ends may be left out, even where "refined to" is not
// written.
auto refinableSpec = [](aadl::parser::AadlLexer& l) { return aadl::parser::readFlowSpecification(l, true); };
// The flag is weaker for implementations than for specifications: setting it admits "refined to",
// but points may be missing only when those words are really there.
auto plainImpl = [](aadl::parser::AadlLexer& l) { return aadl::parser::readFlowImplementation(l, false); };
auto refinableImpl = [](aadl::parser::AadlLexer& l) { return aadl::parser::readFlowImplementation(l, true); };

// Each case checks two views of one node. The shape string shows the children in source order, and
// the field summary shows what the named members hold. A part that is read but stored in the wrong
// field shows up only in the second.
TEST(MembersFlows, Specifications) {
  // The kind decides which end is filled: a source fills source, a sink fills target and a path
  // fills both. The number of dots decides the reference node: "p.a" with one dot is a
  // PartReference, "fg.inner.pout" with two is a ModelReference.
  static const Case cases[] = {
      {"source", "f : flow source pout;",
       "FlowSpecification[ElementIdentifier[f] : flow source PartReference[pout] ;]",
       "f type=source source=pout target=- props=- modes=-"},
      {"sink", "f : flow sink pin;", "FlowSpecification[ElementIdentifier[f] : flow sink PartReference[pin] ;]",
       "f type=sink source=- target=pin props=- modes=-"},
      {"path with dotted ends", "f : flow path p.a -> q.b;",
       "FlowSpecification[ElementIdentifier[f] : flow path PartReference[p . a] -> PartReference[q . b] ;]",
       "f type=path source=p.a target=q.b props=- modes=-"},
      {"kind as written", "f : FLOW Source pout;",
       "FlowSpecification[ElementIdentifier[f] : FLOW Source PartReference[pout] ;]",
       "f type=Source source=pout target=- props=- modes=-"},
      {"properties and modes", "f : flow path pin -> pout { Latency => 2 ms .. 5 ms; } in modes (m1, m2);",
       "FlowSpecification[ElementIdentifier[f] : flow path PartReference[pin] -> PartReference[pout] Properties({ "
       "Latency => 2 ms .. 5 ms; }) InModes[in modes ( ElementReference[m1] , ElementReference[m2] )] ;]",
       "f type=path source=pin target=pout props={ Latency => 2 ms .. 5 ms; } modes=in modes (m1, m2)"},
      // Ends reached through feature groups, to any depth.
      {"source through a feature group", "f : flow source fg.inner.pout;",
       "FlowSpecification[ElementIdentifier[f] : flow source ModelReference[fg . inner . pout] ;]",
       "f type=source source=fg.inner.pout target=- props=- modes=-"},
      {"path through feature groups", "f : flow path fg.a.b.pin -> p.q;",
       "FlowSpecification[ElementIdentifier[f] : flow path ModelReference[fg . a . b . pin] -> PartReference[p . q] ;]",
       "f type=path source=fg.a.b.pin target=p.q props=- modes=-"},
  };
  expectCases(cases, plainSpec, specification);
  // These inputs need the flag. "f : flow sink;" is accepted here with both ends unset, while the
  // same text fails under plainSpec with a missing identifier at column 14.
  static const Case refined[] = {
      {"refinement without ends", "f : refined to flow path { Latency => 1 ms .. 2 ms; };",
       "FlowSpecification[ElementIdentifier[f] : refined to flow path Properties({ Latency => 1 ms .. 2 ms; }) ;]",
       "f refined type=path source=- target=- props={ Latency => 1 ms .. 2 ms; } modes=-"},
      {"sink without end in a refinable type", "f : flow sink;", "FlowSpecification[ElementIdentifier[f] : flow sink ;]",
       "f type=sink source=- target=- props=- modes=-"},
      {"ends still read", "f : flow path a -> b;",
       "FlowSpecification[ElementIdentifier[f] : flow path PartReference[a] -> PartReference[b] ;]",
       "f type=path source=a target=b props=- modes=-"},
  };
  expectCases(refined, refinableSpec, specification);
}

TEST(MembersFlows, SpecificationFailures) {
  // The last argument of expecting is the text found at the error. For a reserved word standing
  // where a name is wanted it is that word alone, as with "flow" in the first case; elsewhere it
  // is the rest of the input, as with "b;" where the arrow is missing.
  static const Failure cases[] = {
      {"no name", "flow : flow sink a;", expecting("identifier", 1, 1, "flow")},
      {"no colon", "f flow sink a;", expecting(":", 1, 3, "flow sink a;")},
      {"refined without extends", "f : refined to flow sink a;", expecting("keyword 'flow'", 1, 5, "refined to flow sink a;")},
      {"no kind", "f : flow a;", expecting("one of keywords 'source, sink, path'", 1, 10, "a;")},
      {"sink needs its end", "f : flow sink;", expecting("identifier", 1, 14, ";")},
      {"path without arrow", "f : flow path a b;", expecting("->", 1, 17, "b;")},
      {"path needs its target", "f : flow path a -> ;", expecting("identifier", 1, 20, ";")},
      {"a path that ends with a dot", "f : flow sink a.b.;", expecting("identifier", 1, 19, ";")},
      {"transition in the modes", "f : flow path a -> b in modes (m1 -> m2);", expecting(")", 1, 35, "-> m2);")},
  };
  expectFailures(cases, plainSpec);
  // Once "refined" is accepted, "to" must follow. Under plainSpec the error would come earlier, at
  // "refined" itself in column 5, instead of at column 13.
  static const Failure refined[] = {
      {"refined without to", "f : refined flow sink a;", expecting("keyword 'to'", 1, 13, "flow sink a;")},
  };
  expectFailures(refined, refinableSpec);
}

TEST(MembersFlows, Implementations) {
  // Both ends and everything between them go into one ordered list: "a -> c1 -> s.f -> c2 -> b"
  // gives five points with a first and b last. Unlike a specification, an implementation has no
  // separate source and target. The dot rule for PartReference and ModelReference applies to each
  // point by itself.
  static const Case cases[] = {
      {"path", "f : flow path a -> c1 -> s.f -> c2 -> b;",
       "FlowImplementation[ElementIdentifier[f] : flow path PartReference[a] -> PartReference[c1] -> PartReference[s "
       ". f] -> PartReference[c2] -> PartReference[b] ;]",
       "f type=path points=[a c1 s.f c2 b] props=- modes=-"},
      {"end to end", "e : end to end flow s1.f -> c -> s2.f;",
       "FlowImplementation[ElementIdentifier[e] : end to end flow PartReference[s1 . f] -> PartReference[c] -> "
       "PartReference[s2 . f] ;]",
       "e end-to-end type=- points=[s1.f c s2.f] props=- modes=-"},
      {"source with one point, properties and modes", "f : flow source p { Latency => 1 ms; } in modes (m);",
       "FlowImplementation[ElementIdentifier[f] : flow source PartReference[p] Properties({ Latency => 1 ms; }) "
       "InModes[in modes ( ElementReference[m] )] ;]",
       "f type=source points=[p] props={ Latency => 1 ms; } modes=in modes (m)"},
      {"points through feature groups", "e : end to end flow a.fg.f -> c -> b.fg.inner.g;",
       "FlowImplementation[ElementIdentifier[e] : end to end flow ModelReference[a . fg . f] -> PartReference[c] -> "
       "ModelReference[b . fg . inner . g] ;]",
       "e end-to-end type=- points=[a.fg.f c b.fg.inner.g] props=- modes=-"},
  };
  expectCases(cases, plainImpl, implementation);
  // Whatever follows the kind may be missing here, down to the bare "Refined To Flow Source".
  // Keywords match in any case, and the type keeps the spelling of the input, hence "type=Source".
  static const Case refined[] = {
      {"refined end to end", "e : refined to end to end flow a -> b;",
       "FlowImplementation[ElementIdentifier[e] : refined to end to end flow PartReference[a] -> PartReference[b] ;]",
       "e refined end-to-end type=- points=[a b] props=- modes=-"},
      // A refinement may leave the points to the implementation it extends.
      {"refined path without points", "f: refined to flow path { Latency => 1 ms .. 2 ms; };",
       "FlowImplementation[ElementIdentifier[f] : refined to flow path Properties({ Latency => 1 ms .. 2 ms; }) ;]",
       "f refined type=path points=[] props={ Latency => 1 ms .. 2 ms; } modes=-"},
      {"refined end to end without points", "e: refined to end to end flow in modes (m1);",
       "FlowImplementation[ElementIdentifier[e] : refined to end to end flow InModes[in modes ( "
       "ElementReference[m1] )] ;]",
       "e refined end-to-end type=- points=[] props=- modes=in modes (m1)"},
      {"refined source with nothing more", "f : Refined To Flow Source;",
       "FlowImplementation[ElementIdentifier[f] : Refined To Flow Source ;]",
       "f refined type=Source points=[] props=- modes=-"},
  };
  expectCases(refined, refinableImpl, implementation);
}

TEST(MembersFlows, ImplementationFailures) {
  // "end to end" is read word by word, so the error names the first word that is missing: "e : end
  // to flow" fails at column 12, where the second "end" should stand. Two of these cases are
  // picked by position further down, so keep their order.
  static const Failure cases[] = {
      {"end without to", "e : end flow a -> b;", expecting("keyword 'to'", 1, 9, "flow a -> b;")},
      {"end to without end", "e : end to flow a -> b;", expecting("keyword 'end'", 1, 12, "flow a -> b;")},
      {"no kind", "f : flow a -> b;", expecting("one of keywords 'source, sink, path'", 1, 10, "a -> b;")},
      {"no point", "f : flow path ;", expecting("identifier", 1, 15, ";")},
      {"nothing after an arrow", "f : flow path a -> ;", expecting("identifier", 1, 20, ";")},
  };
  expectFailures(cases, plainImpl);
  // Takes the cases at index 3 and 4, "no point" and "nothing after an arrow". Neither says
  // "refined to", so the flag must not change their outcome. A case inserted before them would
  // shift the selection.
  expectFailures(std::span(cases).subspan(3, 2), refinableImpl);
  // An arrow always asks for another point, even in a refinement: "a -> ;" fails at the semicolon
  // in column 31. In the end-to-end case "in" is reserved, so it cannot pass for the first point
  // and is reported alone.
  static const Failure refinable[] = {
      // Only a refinement may leave the points out.
      {"no point without refined to", "f : flow path { Latency => 1 ms .. 2 ms; };",
       expecting("identifier", 1, 15, "{ Latency => 1 ms .. 2 ms; };")},
      {"end to end without points or refined to", "e : end to end flow in modes (m1);",
       expecting("identifier", 1, 21, "in")},
      {"a refinement's points still joined by arrows", "f : refined to flow path a -> ;",
       expecting("identifier", 1, 31, ";")},
  };
  expectFailures(refinable, refinableImpl);
  // Without the flag "refined" is not consumed, so the reader still wants "flow" at column 5. The
  // missing points are never reached.
  static const Failure plain[] = {
      {"refined without extends", "f : refined to flow path;", expecting("keyword 'flow'", 1, 5, "refined to flow path;")},
  };
  expectFailures(plain, plainImpl);
}

TEST(MembersFlows, PointsNotJoinedGoToTheRecovery) {
  // The second line is there to show where the recovery stops. A specification with the same "a b"
  // fails outright because its path needs an arrow; an implementation may end its list after one
  // point, so here only the semicolon is missing.
  Lexing l("f : flow path a b;\ng : flow sink c;");
  auto out = run(l, plainImpl);
  // Has to hold before the node is dereferenced. The missing semicolon is a recorded error, not a
  // failure, so the reader still returns a node.
  ASSERT_EQ(out.failure, "");
  // The skipped text "b;" is kept in an ERR leaf that stands in place of the semicolon, and b does
  // not become a point.
  EXPECT_EQ(shape(*out.node), "FlowImplementation[ElementIdentifier[f] : flow path PartReference[a] ERR(b;)]");
  EXPECT_EQ(out.errors, "[Severe] [1,17] Expecting ; at line 1, column 17 but is 'b;'\n");
  // The recovery ends with the first line, so the next item is left whole for the following read.
  EXPECT_EQ(out.rest, "g : flow sink c;");
}

}  // namespace
