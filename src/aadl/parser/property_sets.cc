// Property sets and their declarations: property types, constants and definitions.
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/annex.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/properties.h"
#include "aadl/parser/specification.h"

namespace aadl::parser {

namespace {

/// The words that start a property definition besides a type name: the property type
/// words, then `inherit` and `list`.
constexpr const Keyword* definitionWords[] = {&kw::Aadlboolean, &kw::Aadlstring, &kw::Aadlreal,   &kw::Aadlinteger,
                                              &kw::Enumeration, &kw::Units,      &kw::Range,      &kw::Classifier,
                                              &kw::Reference,   &kw::Record,     &kw::Inherit,    &kw::List};

/// { list of }: whether at least one `list` was read.
template <class Builder>
void readListOf(AadlLexer& lexer, Builder& b) {
  // The flag must be taken before the loop, which consumes the words it tests. For `list of list
  // of aadlinteger` it is true and the loop runs twice, adding four keyword nodes; the nesting
  // depth shows only in those nodes.
  b.multiple = lexer.peekKeyword(kw::List);
  while (lexer.peekKeyword(kw::List)) {
    b.add(lexer.readKeyword(kw::List));
    b.add(lexer.readKeyword(kw::Of));
  }
}

}  // namespace

// property set name is { with } { declaration } { annex } end name ;
const PropertySet* readPropertySet(AadlLexer& lexer) {
  PropertySetBuilder b;
  b.add(lexer.readKeyword(kw::Property));
  b.add(lexer.readKeyword(kw::Set));
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readKeyword(kw::Is));
  while (lexer.peekKeyword(kw::With)) b.importDeclaration.add(readImportDeclaration(lexer));
  // Whatever is neither `end` nor `annex` is tried as a declaration, so a stray word fails inside
  // readPropertyDeclaration. Once the annex loop has begun, no further declaration is accepted.
  while (!lexer.getEof() && !lexer.peekKeyword(kw::End) && !lexer.peekKeyword(kw::Annex))
    b.declaration.add(readPropertyDeclaration(lexer));
  while (lexer.peekKeyword(kw::Annex)) b.annex.add(readAnnexSubclause(lexer, false));
  b.add(lexer.readKeyword(kw::End));
  b.add(readElementReference(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// name : ( type declaration | constant | definition )
const PropertyDeclaration* readPropertyDeclaration(AadlLexer& lexer) {
  PropertyDeclarationBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  // `type` and `constant` each select their own form. A definition has no introducing word, so it
  // is recognised by a type name or by one of definitionWords, as in `P : inherit list of
  // aadlinteger applies to (all);`.
  if (lexer.peekKeyword(kw::Type))
    b.part.set(readPropertyTypeDeclaration(lexer));
  else if (lexer.peekKeyword(kw::Constant))
    b.part.set(readPropertyConstant(lexer));
  else if (lexer.peekIdentifier() || lexer.peekOneOfKeywords(definitionWords))
    b.part.set(readPropertyDefinitionDeclaration(lexer));
  else
    lexer.parsingFailure("'type', 'constant', 'inherit', a type declaration or constant identifier");
  return b.build(lexer.arena());
}

// type property-type ;
const PropertyTypeDeclaration* readPropertyTypeDeclaration(AadlLexer& lexer) {
  PropertyTypeDeclarationBuilder b;
  b.add(lexer.readKeyword(kw::Type));
  // Only a type written out in place is taken here, not the name of another type as
  // readPropertyTypeDesignator allows.
  b.propertyType.set(readPropertyType(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// constant { list of } designator => value ;
const PropertyConstant* readPropertyConstant(AadlLexer& lexer) {
  PropertyConstantBuilder b;
  b.add(lexer.readKeyword(kw::Constant));
  readListOf(lexer, b);
  b.designator.set(readPropertyTypeDesignator(lexer));
  b.add(lexer.readToken("=>"));
  // One `list of` is enough to choose the list reader, however deep the nesting. This relies on
  // readListOf having set the flag already.
  b.propertyValue.set(b.multiple ? readPropertyListValue(lexer) : readPropertyExpression(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

// [inherit] { list of } designator [ => value ] applies to ( owner { , owner } ) ;
const PropertyDefinitionDeclaration* readPropertyDefinitionDeclaration(AadlLexer& lexer) {
  PropertyDefinitionDeclarationBuilder b;
  if (lexer.peekKeyword(kw::Inherit)) b.add(lexer.readKeyword(kw::Inherit));
  readListOf(lexer, b);
  b.designator.set(readPropertyTypeDesignator(lexer));
  // The default value is optional here, while a constant must have one; without `=>` propertyValue
  // is never set.
  if (lexer.peekToken("=>")) {
    b.add(lexer.readToken("=>"));
    b.propertyValue.set(b.multiple ? readPropertyListValue(lexer) : readPropertyExpression(lexer));
  }
  b.add(lexer.readKeyword(kw::Applies));
  b.add(lexer.readKeyword(kw::To));
  b.add(lexer.readToken("("));
  // readPropertyOwner takes words until one does not fit, so it stops at `,` or `)`. `(system,
  // thread group)` therefore gives two owners, the second with two keyword children. With nothing
  // before `)` it returns an owner without children.
  b.owner.add(readPropertyOwner(lexer));
  while (!lexer.getEof() && lexer.peekToken(",")) {
    b.add(lexer.readToken(","));
    b.owner.add(readPropertyOwner(lexer));
  }
  b.add(lexer.readToken(")"));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
