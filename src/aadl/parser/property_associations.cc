// Property associations, braced property lists, in-binding clauses and the values of an
// association with their in-modes clauses.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/member_nodes.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

constexpr std::string_view operators[] = {"=>", "+=>"};

/// Whether the next words are `in` `modes`. An `in` after a value starts an in-modes clause
/// only then, so that an in-binding clause right after the values (Prop => 1 in binding
/// (cpu);) is left to the association.
bool peekInModes(AadlLexer& lexer) {
  if (!lexer.peekKeyword(kw::In)) return false;
  std::string_view r = lexer.rest().substr(kw::In.text.size());
  std::size_t p = 0;
  for (;;) {
    while (p < r.size() && utilities::parser::isWhitespace(r[p])) ++p;
    if (p + 1 < r.size() && r[p] == '-' && r[p + 1] == '-') {
      std::size_t eol = r.find('\n', p);
      p = eol == std::string_view::npos ? r.size() : eol;
      continue;
    }
    break;
  }
  auto word = utilities::parser::scanRun(r.substr(p), lexer.getIdentifierTokenRegex(), lexer.getIdentifierTokenRegex());
  return utilities::parser::equalsIgnoreCase(r.substr(p, word.bytes), kw::Modes.text);
}

const InModes* readOptionalInModes(AadlLexer& lexer) { return peekInModes(lexer) ? readInModes(lexer) : nullptr; }

}  // namespace

// { association { association } }
const PropertyAssociationList* readPropertyList(AadlLexer& lexer) {
  PropertyAssociationListBuilder b;
  b.add(lexer.readToken("{"));
  b.association.add(readPropertyAssociation(lexer));
  while (!lexer.getEof() && !lexer.peekToken("}")) b.association.add(readPropertyAssociation(lexer));
  b.add(lexer.readToken("}"));
  return b.build(lexer.arena());
}

// name ( => | +=> ) [constant] values [applies to path { , path }] [in binding (...)] ;
const PropertyAssociation* readPropertyAssociation(AadlLexer& lexer) {
  PropertyAssociationBuilder b;
  b.propertyName.set(readComponentReference(lexer, false));
  b.operatorToken.set(lexer.readOneOfTokens(operators));
  if (lexer.peekKeyword(kw::Constant)) {
    b.constant = true;
    b.add(lexer.readKeyword(kw::Constant));
  }
  b.assignment.set(readAssignment(lexer));
  if (lexer.peekKeyword(kw::Applies)) {
    b.add(lexer.readKeyword(kw::Applies));
    b.add(lexer.readKeyword(kw::To));
    b.appliesTo.add(readModelElementPath(lexer));
    while (!lexer.getEof() && lexer.peekToken(",")) {
      b.add(lexer.readToken(","));
      b.appliesTo.add(readModelElementPath(lexer));
    }
  }
  if (lexer.peekKeyword(kw::In)) b.inBinding.set(readInBinding(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// value [in modes (...)] { , value [in modes (...)] }
const Assignment* readAssignment(AadlLexer& lexer) {
  AssignmentBuilder b;
  const Node* value = readPropertyValue(lexer);
  b.value(value, readOptionalInModes(lexer));
  while (!lexer.getEof() && lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    value = readPropertyValue(lexer);
    b.value(value, readOptionalInModes(lexer));
  }
  return b.build(lexer.arena());
}

// in binding ( platform { , platform } ), each a name or a classifier reference
const InBinding* readInBinding(AadlLexer& lexer) {
  InBindingBuilder b;
  b.add(lexer.readKeyword(kw::In));
  b.add(lexer.readKeyword(kw::Binding));
  b.add(lexer.readToken("("));
  b.identifier.add(readElementOrClassifierReference(lexer));
  while (lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.identifier.add(readElementOrClassifierReference(lexer));
  }
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

// name ( => | +=> ) [constant] value ;
const BasicPropertyAssociation* readBasicPropertyAssociation(AadlLexer& lexer) {
  BasicPropertyAssociationBuilder b;
  b.propertyName.set(readComponentReference(lexer, false));
  b.add(lexer.readOneOfTokens(operators));
  if (lexer.peekKeyword(kw::Constant)) {
    b.constant = true;
    b.add(lexer.readKeyword(kw::Constant));
  }
  b.value.set(readPropertyValue(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
