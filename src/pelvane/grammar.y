/* The grammar of pelvane: one or more XML documents, each an optional declaration, the
   root element and any comments and processing instructions around them. Each action
   states its construct as a fact at once, in source order; no error recovery: the first
   syntax error ends the parse. */

%code requires {
#include "pelvane/state.h"
}

%code provides {
namespace pelvane {
/// The flex scanner: the next token of the input `scanner` reads.
int scanToken(XML_STYPE* value, void* scanner);
}
}

%code {
#include "pelvane/facts.h"

namespace {
int xml_lex(XML_STYPE* value, pelvane::ConverterState* st) {
  const int code = pelvane::scanToken(value, st->scanner());
  st->setLastToken(code);
  return code;
}
void xml_error(pelvane::ConverterState* st, const char* message) { st->syntaxError(message); }
}  // namespace

// The stack starts with room for 200 entries and doubles up to 10000; its storage belongs
// to the state, so that nothing leaks when a scanner failure leaves the parse.
#define YYMAXDEPTH 10000
#define YYSTACK_ALLOC(bytes) st->parserStack(bytes)
#define YYSTACK_ALLOC_MAXIMUM (YYMAXDEPTH * 64)
}

%define api.pure full
%define api.prefix {xml_}
%parse-param {pelvane::ConverterState* st}
%lex-param {pelvane::ConverterState* st}
%token-table
%expect 0

%union {
  pelvane::TokenText text;
}

%token <text> START_TAG 258
%token EMPTY_END 259
%token END_TAG 260
%token <text> ATTR_NAME 261
%token EQUALS 262
%token <text> ATTR_VALUE 263
%token <text> TEXT 264
%token <text> COMMENT 265
%token <text> CDATA 266
%token <text> REFERENCE 267
%token <text> XML_DECL 268
%token <text> BAD_XML_DECL 269
%token <text> PI 270

%%

/* documents, then what follows the last root */
xmlFile: start documentList miscList end ;

/* before the first token is read */
start: %empty { st->beginDocument(); pelvane::facts::isVersion(st->facts()); } ;

/* at the end of the input */
end: %empty { st->endDocument(); } ;

/* head root | list head root */
documentList: documentHead element
            | documentList documentHead element ;

/* comments and instructions | the same around a declaration */
documentHead: miscList
            | miscList XML_DECL
                { pelvane::facts::isXMLProlog(st->facts(), $2.view(), st->line()); }
              miscList ;

/* outside a root, comments and instructions give no fact */
miscList: %empty
        | miscList COMMENT
        | miscList PI ;

/* <name attributes /> | <name attributes> content </name> */
element: START_TAG
           { st->startElement($1);
             pelvane::facts::isXMLTag(st->facts(), st->elementId(), st->elementName(),
                                      st->parentId(), st->line()); }
         attributes elementEnd ;

/* attribute* ; an attribute is name = "value" */
attributes: %empty
          | attributes ATTR_NAME EQUALS ATTR_VALUE
              { pelvane::facts::isXMLAttribute(st->facts(), st->elementId(), st->elementName(),
                                               $2.view(), $4.view(), st->line()); } ;

/* /> | > content </name> */
elementEnd: EMPTY_END { st->closeElement(); }
          | '>' { st->openContent(); } content END_TAG { st->closeContent(); } ;

/* (child | text | comment | CDATA section | processing instruction)* */
content: %empty
       | content element
       | content TEXT { pelvane::facts::isXMLText(st->facts(), st->elementId(),
                                                  st->elementName(), $2.view(), st->line()); }
       | content COMMENT { pelvane::facts::isXMLComment(st->facts(), st->elementId(),
                                                        st->elementName(), $2.view(), st->line()); }
       | content CDATA { pelvane::facts::isXMLCdata(st->facts(), st->elementId(),
                                                    st->elementName(), $2.view(), st->line()); }
       | content PI { pelvane::facts::isXMLProc(st->facts(), st->elementId(), st->elementName(),
                                                $2.view(), st->line()); } ;

%%

std::string_view pelvane::tokenName(int code) { return yytname[YYTRANSLATE(code)]; }
