// Modes, mode transitions and the requires-modes subclause.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/classifiers.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

// name : ( initial mode | mode | name -[ ... ) ...  or  name -[ ...
const Node* readModeOrTransition(AadlLexer& lexer) {
  Arena& arena = lexer.arena();
  const IdentifierNode* word = lexer.readIdentifier();
  const TokenNode* colon = lexer.peekToken(":") ? lexer.readToken(":") : nullptr;
  if (colon == nullptr) return readTransition(lexer, nullptr, nullptr, elementReference(arena, word));
  if (lexer.peekKeyword(kw::Initial) || lexer.peekKeyword(kw::Mode))
    return readMode(lexer, elementIdentifier(arena, word), colon);
  if (lexer.peekIdentifier())
    return readTransition(lexer, elementIdentifier(arena, word), colon, readElementReference(lexer));
  lexer.parsingFailure("mode or transition");
}

// name : [initial] [mode] [{ properties }] ;
const Mode* readMode(AadlLexer& lexer) {
  const ElementIdentifier* name = readElementIdentifier(lexer);
  const TokenNode* colon = lexer.readToken(":");
  return readMode(lexer, name, colon);
}

// [initial] [mode] [{ properties }] ; after the name and ":"
const Mode* readMode(AadlLexer& lexer, const ElementIdentifier* name, const TokenNode* colon) {
  ModeBuilder b;
  b.name.set(name);
  b.add(colon);
  if (lexer.peekKeyword(kw::Initial)) {
    b.initial = true;
    b.add(lexer.readKeyword(kw::Initial));
    b.add(lexer.readKeyword(kw::Mode));
  } else if (lexer.peekKeyword(kw::Mode)) {
    b.add(lexer.readKeyword(kw::Mode));
  }
  // Without either word only inside requires modes, where the caller has not tested.
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// { , source } -[ trigger { , trigger } ]-> target [{ properties }] ; after the first source mode
const Transition* readTransition(AadlLexer& lexer, const ElementIdentifier* name, const TokenNode* colon,
                                 const ElementReference* source) {
  TransitionBuilder b;
  if (name != nullptr && colon != nullptr) {
    b.name.set(name);
    b.add(colon);
  } else {
    // Just after the source mode's name, adding no text.
    b.name.set(unnamedIdentifier(lexer));
  }
  b.source.add(source);
  // One transition may leave several modes on the same triggers.
  while (!lexer.getEof() && lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.source.add(readElementReference(lexer));
  }
  b.add(lexer.readToken("-["));
  b.trigger.add(readPointReference(lexer, true));
  while (!lexer.getEof() && lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.trigger.add(readPointReference(lexer, true));
  }
  b.add(lexer.readToken("]->"));
  b.target.set(readElementReference(lexer));
  if (lexer.peekToken("{")) b.properties.set(readPropertyList(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// requires modes ( none ; | mode { mode } | "(" mode { mode } ")" )
const DeclarationParts* readRequiresModes(AadlLexer& lexer) {
  DeclarationPartsBuilder b;
  b.add(lexer.readKeyword(kw::Requires));
  b.add(lexer.readKeyword(kw::Modes));
  if (lexer.peekKeyword(kw::None)) {
    b.add(lexer.readKeyword(kw::None));
    b.add(lexer.readSemiColon());
    return b.build(lexer.arena());
  }
  if (lexer.peekIdentifier()) {
    // The modes as AADL writes them, like the items of a modes section: up to the next
    // section word or the end of the input.
    do {
      b.item.add(readMode(lexer));
    } while (!lexer.getEof() && !peekSectionWord(lexer));
    return b.build(lexer.arena());
  }
  b.add(lexer.readToken("("));
  b.item.add(readMode(lexer));
  while (!lexer.getEof() && !lexer.peekToken(")")) b.item.add(readMode(lexer));
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
