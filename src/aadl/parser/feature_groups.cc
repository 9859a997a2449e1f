// Feature group types.
#include "aadl/parser/annex.h"
#include "aadl/parser/classifiers.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/member_nodes.h"
#include "aadl/parser/members.h"
#include "aadl/parser/property_nodes.h"

namespace aadl::parser {

namespace {
const Node* prototypeItem(AadlLexer& l, bool refinable) { return readPrototype(l, refinable); }
// Widens the `const Feature*` result to the common `const Node*`, so the one section reader can
// take items of either kind.
const Node* featureItem(AadlLexer& l, bool refinable) { return readFeature(l, refinable); }
}  // namespace

// feature group name [extends reference [bindings]] [prototypes ...] [features ...]
//   [inverse of reference] [properties ...] {annex} end name ;
const FeatureGroup* readFeatureGroup(AadlLexer& lexer) {
  FeatureGroupBuilder b;
  b.add(lexer.readKeyword(kw::Feature));
  b.add(lexer.readKeyword(kw::Group));
  b.name.set(readElementIdentifier(lexer));
  if (lexer.peekKeyword(kw::Extends)) {
    b.add(lexer.readKeyword(kw::Extends));
    b.extension.set(readComponentReference(lexer, true));
    // Bindings only right after the extended feature group type.
    if (lexer.peekToken("(")) b.prototypeBindings.set(readPrototypeBindings(lexer));
  }
  // Without an extended type there is nothing to refine: `readFeature` then doesn't look for
  // `refined to` and takes the word after the colon as the start of the feature's kind.
  bool refinable = b.extension.get() != nullptr;
  // Each section is tested once, in this order, so a `prototypes` heading that follows `features`
  // is no longer looked for and is met by the read of `end`.
  if (lexer.peekKeyword(kw::Prototypes)) b.prototypes.set(readPart(lexer, kw::Prototypes, refinable, prototypeItem));
  if (lexer.peekKeyword(kw::Features)) b.features.set(readPart(lexer, kw::Features, refinable, featureItem));
  if (lexer.peekKeyword(kw::Inverse)) {
    b.add(lexer.readKeyword(kw::Inverse));
    b.add(lexer.readKeyword(kw::Of));
    b.inverse.set(readComponentReference(lexer, true));
  }
  if (lexer.peekKeyword(kw::Properties)) b.properties.set(readPropertyAssociationList(lexer));
  while (!lexer.getEof() && lexer.peekKeyword(kw::Annex)) b.annex.add(readAnnexSubclause(lexer, false));

  b.add(lexer.readKeyword(kw::End));
  const ElementReference* endName = readElementReference(lexer);
  b.add(endName);
  // Case is ignored, so `end sensors;` closes `feature group Sensors`. Another name adds a severe
  // error, but reading goes on and the node is still built.
  checkEndName(lexer, *endName, *b.name.get());
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
