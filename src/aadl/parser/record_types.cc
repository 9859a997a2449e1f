// Record types: record ( { name : [list of] type ; } ).
#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/properties.h"

namespace aadl::parser {

namespace {

// name : [list of] designator ;
const RecordFieldDeclaration* readRecordFieldDeclaration(AadlLexer& lexer) {
  // The builder takes tokens in source order: the typed slots `name`, `list` and `type` hold the
  // meaning, while punctuation goes in through plain `add`.
  RecordFieldDeclarationBuilder b;
  b.name.set(readElementIdentifier(lexer));
  b.add(lexer.readToken(":"));
  // For `xs : list of aadlinteger ;` the flag becomes true and `type` holds only `aadlinteger`;
  // once `list` is seen, `of` is required.
  if (lexer.peekKeyword(kw::List)) {
    b.list = true;
    b.add(lexer.readKeyword(kw::List));
    b.add(lexer.readKeyword(kw::Of));
  }
  b.type.set(readPropertyTypeDesignator(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace

// record ( { field declaration } )
const RecordType* readRecordType(AadlLexer& lexer) {
  common::parser::NestingGuard guard(lexer);
  RecordTypeBuilder b;
  b.add(lexer.readKeyword(kw::Record));
  // The field loop may run zero times, so `record ( )` gives an empty field list.
  b.add(lexer.readToken("("));
  while (!lexer.getEof() && !lexer.peekToken(")")) b.field.add(readRecordFieldDeclaration(lexer));
  b.add(lexer.readToken(")"));
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
