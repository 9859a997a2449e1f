// Connections of a connections section.
#include "aadl/parser/classifiers.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/member_nodes.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"
#include "aadl/parser/property_nodes.h"

namespace aadl::parser {

using common::parser::ErrorType;

namespace {
/// The words that can start the kind of a connection; the first decides.
constexpr const Keyword* kindWords[] = {&kw::Feature, &kw::Port,       &kw::Parameter, &kw::Bus,
                                        &kw::Virtual, &kw::Subprogram, &kw::Data,      &kw::Access};
constexpr std::string_view directions[] = {"->", "<->"};
}  // namespace

// [name :] [refined to] [kind] [source ( -> | <-> ) target] [{ properties }]
//   [in modes ( ... )] ;
// kind ::= feature [group] | port | parameter | bus access | virtual bus access
//        | subprogram [group] access | data access | access
const Connection* readConnection(AadlLexer& lexer, bool refinementAllowed) {
  ConnectionBuilder b;
  if (lexer.peekIdentifier()) {
    b.name.set(readElementIdentifier(lexer));
    b.add(lexer.readToken(":"));
  } else {
    // Parsing goes on with an empty name that adds nothing to the text.
    b.name.set(unnamedIdentifier(lexer));
    lexer.addError({lexer.getPosition(), 10, "Connection should have an identifier", ErrorType::Warning});
  }
  if (refinementAllowed && lexer.peekKeyword(kw::Refined)) {
    b.refined = true;
    b.add(lexer.readKeyword(kw::Refined));
    b.add(lexer.readKeyword(kw::To));
  }

  // Only port and subprogram access connections take processor. or self. end points.
  bool prefixAllowed = false;
  if (const Keyword* first = lexer.peekOneOfKeywords(kindWords)) {
    const Keyword& k = *first;
    if (k == kw::Feature) {
      b.category.add(lexer.readKeyword(kw::Feature));
      if (lexer.peekKeyword(kw::Group)) b.category.add(lexer.readKeyword(kw::Group));
    } else if (k == kw::Port) {
      b.type.add(lexer.readKeyword(kw::Port));
      prefixAllowed = true;
    } else if (k == kw::Parameter) {
      b.type.add(lexer.readKeyword(kw::Parameter));
    } else if (k == kw::Bus) {
      b.category.add(lexer.readKeyword(kw::Bus));
      b.type.add(lexer.readKeyword(kw::Access));
    } else if (k == kw::Virtual) {
      b.category.add(lexer.readKeyword(kw::Virtual));
      b.category.add(lexer.readKeyword(kw::Bus));
      b.type.add(lexer.readKeyword(kw::Access));
    } else if (k == kw::Subprogram) {
      b.category.add(lexer.readKeyword(kw::Subprogram));
      if (lexer.peekKeyword(kw::Group))
        b.category.add(lexer.readKeyword(kw::Group));
      else
        prefixAllowed = true;
      b.type.add(lexer.readKeyword(kw::Access));
    } else if (k == kw::Data) {
      b.category.add(lexer.readKeyword(kw::Data));
      b.type.add(lexer.readKeyword(kw::Access));
    } else {
      b.type.add(lexer.readKeyword(kw::Access));
    }
  }

  // A refinement names no end points.
  if (!b.refined) {
    b.source.set(readPointReference(lexer, prefixAllowed));
    b.direction.set(lexer.readOneOfTokens(directions));
    b.target.set(readPointReference(lexer, prefixAllowed));
  }
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  if (lexer.peekKeyword(kw::In)) b.inModes.set(readInModesAndTransitions(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
