/* The grammar of taskivar: AADL version 1 and 2 text with annex subclauses and libraries.
 * Every action writes its facts the moment its construct is recognised, so the facts come
 * out in source order; they take their arguments from the state's slots and accumulators
 * (taskivar/state.h) and go through the fact writers (taskivar/facts_*.h).
 *
 * The rules stand in one section per family: AADL structure, members, properties, annex
 * frames, Behavior Annex, Error Model version 1, Error Model version 2.
 *
 * Token values: an identifier, literal, multi-word keyword, annex space or selector carries
 * its text; every other token carries the text of the last token that had one. The values
 * are released at the end of each member, classifier and annex, so an action may use the
 * value of a token only when no such end lies between the token and the action; the rest
 * goes through slots and accumulators.
 *
 * Lists are left-recursive, so only nesting fills the parser's stack (10000 entries). The
 * parser keeps bison's default reductions: the line a fact carries depends on whether the
 * look-ahead was read before its action ran.
 */

%define api.pure full
%define api.prefix {tkv_}
%define api.token.prefix {TK_}
%parse-param {taskivar::ConverterState* st} {taskivar::FactEmitter* em} {void* scanner}
%lex-param {taskivar::ConverterState* st} {void* scanner}

%code requires {
namespace taskivar {
class ConverterState;
class FactEmitter;
}  // namespace taskivar
}

%code provides {
namespace taskivar {
/// The scanner's next token (0 at the end of the input); sets the token's value.
int scanToken(TKV_STYPE* yylval_param, void* yyscanner);
}  // namespace taskivar
}

%code {
#include "factout/emitter.h"
#include "taskivar/facts_annex.h"
#include "taskivar/facts_ba.h"
#include "taskivar/facts_emv1.h"
#include "taskivar/facts_emv2.h"
#include "taskivar/facts_members.h"
#include "taskivar/facts_properties.h"
#include "taskivar/facts_structure.h"
#include "taskivar/facts_warnings.h"
#include "taskivar/member_actions.h"
#include "taskivar/property_actions.h"
#include "taskivar/state.h"

using namespace taskivar;

static int tkv_lex(TKV_STYPE* value, ConverterState* st, void* scanner);
static void tkv_error(ConverterState* st, FactEmitter* em, void* scanner, const char* message);
}

%union {
  const char* str;
  int number;
}

/* Keywords: codes 258 to 402 in the order of keywords.def (checked by keywords_check.cc). */
%token AADLBOOLEAN 258
%token AADLINTEGER 259
%token AADLREAL 260
%token AADLSTRING 261
%token ABS 262
%token ABSTRACT 263
%token ACCESS 264
%token ACTIVATE 265
%token ALL 266
%token AND 267
%token ANNEX 268
%token ANY 269
%token APPLIES 270
%token BEHAVIOR 271
%token BINDING 272
%token BINDINGS 273
%token BUS 274
%token CALLS 275
%token CLASSIFIER 276
%token COMPLETE 277
%token COMPONENT 278
%token COMPOSITE 279
%token COMPUTATION 280
%token COMPUTE 281
%token CONNECTION 282
%token CONNECTIONS 283
%token CONSTANT 284
%token COUNT 285
%token DATA 286
%token DEACTIVATE 287
%token DELTA 288
%token DETECTIONS 289
%token DERIVED 290
%token DEVICE 291
%token DISPATCH 292
%token DO 293
%token ELSE 294
%token ELSIF 295
%token END 296
%token ENUMERATION 297
%token ERROR 298
%token EVENT 299
%token EVENTS 300
%token EXTENDS 301
%token FALSE 302
%token FEATURE 303
%token FEATURES 304
%token FINAL 305
%token FIXED 306
%token FLOW 307
%token FLOWS 308
%token FOR 309
%token FORALL 310
%token FRESH 311
%token FROZEN 312
%token GROUP 313
%token IF 314
%token IMPLEMENTATION 315
%token IN 316
%token INACTIVE 317
%token INHERIT 318
%token INITIAL 319
%token INTERNAL 320
%token INVERSE 321
%token IS 322
%token LIST 323
%token LOWER_BOUND 324
%token MAPPING 325
%token MAPPINGS 326
%token MASK 327
%token MEMORY 328
%token MOD 329
%token MODE 330
%token MODEL 331
%token MODES 332
%token NOERROR 333
%token NONE 334
%token NONSTANDARD 335
%token NOT 336
%token OF 337
%token ON 338
%token OR 339
%token ORLESS 340
%token ORMORE 341
%token OTHERS 342
%token OTHERWISE 343
%token OUT 344
%token PACKAGE 345
%token PARAMETER 346
%token PATH 347
%token PATHS 348
%token POINT 349
%token POISSON 350
%token PORT 351
%token PRIVATE 352
%token PROCESS 353
%token PROCESSOR 354
%token PROPAGATION 355
%token PROPAGATIONS 356
%token PROPERTIES 357
%token PROPERTY 358
%token PROTOTYPE 359
%token PROTOTYPES 360
%token PROVIDES 361
%token PUBLIC 362
%token RANGE 363
%token RECORD 364
%token RECOVER 365
%token REFERENCE 366
%token REFINED 367
%token REM 368
%token RENAMES 369
%token REPAIR 370
%token REQUIRES 371
%token SAME 372
%token SELF 373
%token SET 374
%token SINK 375
%token SOURCE 376
%token STATE 377
%token STATES 378
%token STOP 379
%token SUBCOMPONENTS 380
%token SUBPROGRAM 381
%token SYSTEM 382
%token THEN 383
%token THREAD 384
%token TIMEOUT 385
%token TO 386
%token TRANSFORMATIONS 387
%token TRANSITIONS 388
%token TRUE 389
%token TYPE 390
%token TYPES 391
%token UNITS 392
%token UNTIL 393
%token UPDATED 394
%token UPPER_BOUND 395
%token USE 396
%token VARIABLES 397
%token VIRTUAL 398
%token WHEN 399
%token WHILE 400
%token WITH 401
%token XOR 402

/* Multi-word keywords; their value is their text. */
%token <str> REFINES_TYPE 403 SERVER_SUBPROGRAM 404 IN_MODES 405 IN_BINDING 406
%token <str> ERROR_TYPES 407 ERROR_PROPAGATIONS 408 TYPE_MAPPINGS 409 TYPE_TRANSFORMATIONS 410
%token <str> USE_TRANSFORMATIONS 411 USE_TYPES 412 USE_TYPE_EQUIVALENCE 413 USE_MAPPINGS 414
%token <str> USE_BEHAVIOR 415

/* Identifiers and literals (a string with its quotes, each single quote in it doubled). */
%token <str> IDENT 416 "identifier"
%token <str> INTEGER_LITERAL 417 "integer"
%token <str> REAL_LITERAL 418 "real"
%token <str> STRING_LITERAL 419 "string"
/* White space of Vesk and other annex text, and the brackets of a Vesk comment. */
%token <str> ANNEX_SPACE 420

%token COLONCOLON 421 "::"
%token ASSOCIATE 422 "=>"
%token APPEND 423 "+=>"
%token ARROW 424 "->"
%token DELAYED_ARROW 425 "->>"
%token BIDIRECTIONAL_ARROW 426 "<->"
%token DOTDOT 427 ".."
%token TRANSITION_OPEN 428 "-["
%token TRANSITION_CLOSE 429 "]->"
%token BRACE_STARSTAR 430 "}**"
%token ANNEX_OPEN 431 "{**"

/* Annex selectors: the word annex, the name and the blanks around it, as written. */
%token <str> OTHER_ANNEX 432 ERROR_MODEL_ANNEX 433 BEHAVIOR_ANNEX 434 EMV2_ANNEX 435
%token <str> VESK_ANNEX 436

%token ANNEX_CLOSE 437 "**}"
%token ASSIGN 438 ":="
%token GREATER_EQUAL 439 ">="
%token LESS_EQUAL 440 "<="
%token NOT_EQUAL 441 "!="
%token QUOTE 442 "'"
%token DEQUEUE 443 ">>"
%token POWER 444 "**"
%token LOCK 445 "!<"
%token UNLOCK 446 "!>"
%token LOCK_ALL 447 "*!<"
%token UNLOCK_ALL 448 "*!>"

/* Value types and precedences, one block per family. */

/* AADL structure, members, properties and annex frames */
%type <str> category type_extension_name implementation_extension
%type <str> annex_selector plain_selector subclause_content library_content kept_annex

/* Members */
%type <str> member_head refined_to prototype_form port_direction access_direction access_category
%type <str> feature_form port_form feature_direction internal_feature_kind connection_form
%type <str> refined_connection_form connection_access connection_arrow flow_kind opt_initial
%type <number> opt_dimensions array_dimensions array_dimension subcomponent_dimensions
%type <number> simple_end port_end access_end feature_end flow_path mode_triggers

/* Properties */
%type <number> qualified_name classifier_reference
%type <number> property_value_done property_value property_head property_reference
%type <number> property_expression boolean_expression number_value signed_number number_literal sign
%type <number> range_value range_bound list_value list_open record_value record_open
%type <number> reference_path dotted_path path_element
%type <str> category_word unit_factor opt_inherit declaration_name
%left OR
%left AND
%precedence NOT

/* Behavior Annex: texts are built in the main accumulator, and a rule's number is where its
   text starts there (or, for a trigger, the index of its node). Value expressions resolve
   their relational, adding and multiplying levels by precedence; the logical level and the
   factors (**, abs, not) are rules of their own, since and, or and not carry the precedence
   of the property language's boolean values. */
%type <str> ba_state_kinds ba_logical_operator ba_for_kind
%type <number> opt_ba_initial_value ba_array_size ba_classifier_reference ba_qualified_classifier
%type <number> ba_qualified_path ba_port_reference ba_dispatch_trigger_expression
%type <number> ba_dispatch_conjunction ba_dispatch_trigger ba_mode_trigger ba_mode_term
%type <number> ba_expression ba_relation ba_factor ba_value ba_value_reference ba_reference
%type <number> ba_property_constant ba_property_set_prefix ba_property_owner ba_property_name
%type <number> ba_open_paren ba_adding_operator ba_unary_operator ba_behavior_time ba_time_value
%type <number> ba_communication_target ba_computation_times opt_ba_in_binding ba_binding_open
%type <number> ba_for_iterator ba_iterator_name ba_element_values ba_variable_property_value
%nonassoc '=' NOT_EQUAL '<' LESS_EQUAL '>' GREATER_EQUAL
%left '+' '-'
%left '*' '/' MOD REM

/* Error Model version 1 */

/* Error Model version 2 */

/* No conflict. */
%expect 0

%start specification

%%

/* ======================================================================== AADL structure */

/* { package | property set | classifier | annex library | . } */
specification:
    top_declaration
  | specification top_declaration
  ;

top_declaration:
    package
  | property_set
  | classifier
      { facts::isWarning(*em, Warning::OutsidePackage, "", st->line); }
  | annex_library
      { facts::isWarning(*em, Warning::OutsidePackage, "", st->line); }
    /* a full stop ends the parse: nothing after it is read */
  | '.'
      { YYACCEPT; }
  ;

/* package <name> <sections> [properties ...] end <name> ; */
package:
    package_head package_sections opt_properties_section END qualified_name ';'
      { facts::isPackageEnd(*em, st->packageSlot(), st->text.text(), st->line);
        facts::isPackageComment(*em, st->packageSlot(), st->sectionSlot(), st->takeComment(), st->line);
        st->leavePackage(); }
  ;

/* package <name> */
package_head:
    PACKAGE qualified_name
      { st->takeSlot(Slot::Package); st->resetCounters('X'); }
  ;

/* public ... [private ...] | private ... | a section without keyword */
package_sections:
    public_section
  | public_section private_section
  | private_section
  | default_section
      { facts::isWarning(*em, Warning::MissingSectionKeyword, st->packageSlot(), st->line); }
  ;

public_section:
    PUBLIC { st->setSlot(Slot::Section, "PUBLIC"); } section_start section_body
  ;

private_section:
    PRIVATE { st->setSlot(Slot::Section, "PRIVATE"); } section_start section_body
  ;

/* a first section without keyword is public */
default_section:
    { st->setSlot(Slot::Section, "PUBLIC"); } section_start section_body
  ;

section_start:
    %empty
      { facts::isPackage(*em, st->packageSlot(), st->sectionSlot(), st->line);
        facts::isPackageComment(*em, st->packageSlot(), st->sectionSlot(), st->takeComment(),
                                st->line); }
  ;

/* { with | renames } { classifier | annex library } */
section_body:
    imports declarations
  ;

imports:
    %empty
  | imports with_clause
  | imports renames_clause
  ;

declarations:
    %empty
  | declarations classifier
  | declarations annex_library
  ;

/* with <name> { , <name> } ; */
with_clause:
    WITH imported_names ';'
      { st->endDeclaration(); }
  ;

imported_names:
    imported_name
  | imported_names ',' imported_name
  ;

imported_name:
    qualified_name
      { facts::isImportDeclaration(*em, st->packageSlot(), st->sectionSlot(), st->text.text(), st->line);
        st->text.reset(); }
  ;

renames_clause:
    /* <alias> renames package <name> ; */
    IDENT RENAMES PACKAGE qualified_name ';'
      { facts::isAliasDeclaration(*em, st->packageSlot(), st->sectionSlot(), $1, "PACKAGE",
                                  st->text.text(), st->line);
        st->endDeclaration(); }
    /* renames <category> <name> ; */
  | RENAMES category qualified_name ';'
      { facts::isAliasDeclaration(*em, st->packageSlot(), st->sectionSlot(), "NIL", $2,
                                  st->text.text(), st->line);
        st->endDeclaration(); }
    /* renames feature group <name> ; */
  | RENAMES FEATURE GROUP qualified_name ';'
      { facts::isAliasDeclaration(*em, st->packageSlot(), st->sectionSlot(), "NIL", "FEATURE GROUP",
                                  st->text.text(), st->line);
        st->endDeclaration(); }
    /* <alias> renames <category> <name> ; */
  | IDENT RENAMES category qualified_name ';'
      { facts::isAliasDeclaration(*em, st->packageSlot(), st->sectionSlot(), $1, $3, st->text.text(),
                                  st->line);
        st->endDeclaration(); }
    /* <alias> renames feature group <name> ; */
  | IDENT RENAMES FEATURE GROUP qualified_name ';'
      { facts::isAliasDeclaration(*em, st->packageSlot(), st->sectionSlot(), $1, "FEATURE GROUP",
                                  st->text.text(), st->line);
        st->endDeclaration(); }
    /* renames <name>::all ; */
  | RENAMES qualified_name "::" ALL ';'
      { facts::isAliasDeclaration(*em, st->packageSlot(), st->sectionSlot(), "ALL", "NIL",
                                  st->text.text(), st->line);
        st->endDeclaration(); }
    /* <alias> renames <name> ; */
  | IDENT RENAMES qualified_name ';'
      { facts::isAliasDeclaration(*em, st->packageSlot(), st->sectionSlot(), $1, "NIL",
                                  st->text.text(), st->line);
        facts::isWarning(*em, Warning::MissingAliasCategory, st->packageSlot(), st->line);
        st->endDeclaration(); }
  ;

/* <identifier> { :: <identifier> }, built in the main accumulator; its value is where its
   text starts there */
qualified_name:
    IDENT
      { $$ = st->text.size(); st->text.append($1); }
  | qualified_name "::" IDENT
      { st->text.append("::", $3); }
  ;

/* <qualified name> [ . <identifier> ] */
classifier_reference:
    qualified_name
  | qualified_name '.' IDENT
      { st->text.append(".", $3); }
  ;

category:
    ABSTRACT                { $$ = "ABSTRACT"; }
  | DATA                    { $$ = "DATA"; }
  | SUBPROGRAM              { $$ = "SUBPROGRAM"; }
  | SUBPROGRAM GROUP        { $$ = "SUBPROGRAM GROUP"; }
  | THREAD                  { $$ = "THREAD"; }
  | THREAD GROUP            { $$ = "THREAD GROUP"; }
  | PROCESS                 { $$ = "PROCESS"; }
  | MEMORY                  { $$ = "MEMORY"; }
  | PROCESSOR               { $$ = "PROCESSOR"; }
  | BUS                     { $$ = "BUS"; }
  | DEVICE                  { $$ = "DEVICE"; }
  | VIRTUAL PROCESSOR       { $$ = "VIRTUAL PROCESSOR"; }
  | VIRTUAL BUS             { $$ = "VIRTUAL BUS"; }
  | SYSTEM                  { $$ = "SYSTEM"; }
  ;

classifier:
    component_type
  | component_implementation
  | feature_group_type
  | port_group_type
  ;

/* <category> <name> [extends <name>] ... end <name> ; */
component_type:
    component_type_head opt_type_bindings opt_prototypes opt_features opt_type_flows
    opt_type_modes opt_properties_section annex_subclauses END IDENT ';'
      { facts::isComponentTypeEnd(*em, st->packageSlot(), st->sectionSlot(), st->typeSlot(), $10,
                                  st->line);
        st->leaveClassifier(); }
  ;

component_type_head:
    category IDENT opt_type_extension
      { st->enterClassifier($2, "NIL");
        facts::isComponentType(*em, st->packageSlot(), st->sectionSlot(), $2, $1, st->textOrNil(),
                               st->line - 1);
        facts::isCompTypeComment(*em, st->packageSlot(), st->sectionSlot(), $2, st->takeComment(),
                                 st->line);
        st->classifierStarted(true); }
  ;

/* [extends <name>], in the main accumulator; a classifier that extends may refine members */
opt_type_extension:
    %empty
      { st->members.refinable = false; }
  | EXTENDS qualified_name
      { st->members.refinable = true; }
  ;

/* <category> implementation <type>.<name> [extends <type>.<name>] ... end <type>.<name> ; */
component_implementation:
    component_implementation_head opt_prototype_bindings opt_prototypes opt_refines_type
    opt_subcomponents opt_internal_features opt_processor_features opt_calls opt_connections
    opt_implementation_flows opt_implementation_modes opt_properties_section annex_subclauses
    END IDENT '.' IDENT ';'
      { facts::isComponentImplementationEnd(*em, st->packageSlot(), st->sectionSlot(), st->typeSlot(),
                                            st->implementationSlot(), $15, $17, st->line);
        st->leaveClassifier(); }
  ;

component_implementation_head:
    category IMPLEMENTATION IDENT '.' IDENT implementation_extension
      { st->enterClassifier($3, $5);
        facts::isComponentImplementation(*em, st->packageSlot(), st->sectionSlot(), $3, $5, $1,
                                         st->textOrNil(), $6, st->line - 1);
        facts::isCompImpComment(*em, st->packageSlot(), st->sectionSlot(), $3, $5, st->takeComment(),
                                st->line);
        st->classifierStarted(true); }
  ;

/* [extends <type>.<name>]: the type in the main accumulator, the name as value */
implementation_extension:
    %empty
      { $$ = "NIL"; st->members.refinable = false; }
  | EXTENDS qualified_name '.' IDENT
      { $$ = $4; st->members.refinable = true; }
  ;

/* feature group <name> [extends <name>] ... [inverse of <name>] ... end <name> ; */
feature_group_type:
    feature_group_head opt_type_bindings opt_prototypes opt_features opt_inverse_of
    opt_properties_section annex_subclauses END IDENT ';'
      { facts::isComponentTypeEnd(*em, st->packageSlot(), st->sectionSlot(), st->typeSlot(), $9,
                                  st->line);
        st->leaveClassifier(); }
  ;

feature_group_head:
    FEATURE GROUP type_extension_name
      { facts::isComponentType(*em, st->packageSlot(), st->sectionSlot(), $3, "FEATURE GROUP",
                               st->textOrNil(), st->line - 1);
        facts::isCompTypeComment(*em, st->packageSlot(), st->sectionSlot(), $3, st->takeComment(),
                                 st->line);
        st->classifierStarted(false); }
  ;

/* port group <name> [extends <name>] ( features ... [inverse of <name>] | inverse of <name> )
   ... end <name> ; (AADL version 1) */
port_group_type:
    port_group_head
      { facts::isWarning(*em, Warning::PortGroupType, st->typeSlot(), st->line); }
    port_group_features opt_properties_section annex_subclauses END IDENT ';'
      { facts::isComponentTypeEnd(*em, st->packageSlot(), st->sectionSlot(), st->typeSlot(), $7,
                                  st->line);
        st->leaveClassifier(); }
  ;

port_group_head:
    PORT GROUP type_extension_name
      { facts::isComponentType(*em, st->packageSlot(), st->sectionSlot(), $3, "PORT GROUP",
                               st->textOrNil(), st->line - 1);
        facts::isCompTypeComment(*em, st->packageSlot(), st->sectionSlot(), $3, st->takeComment(),
                                 st->line);
        st->classifierStarted(false); }
  ;

/* <name> [extends <name>] of a feature group or port group type: its type slot */
type_extension_name:
    IDENT opt_type_extension
      { st->enterClassifier($1, "NIL"); $$ = $1; }
  ;

port_group_features:
    FEATURES port_group_feature_list opt_inverse_of
  | inverse_of
  ;

opt_inverse_of:
    %empty
  | inverse_of
  ;

/* inverse of <name> */
inverse_of:
    INVERSE OF qualified_name
      { facts::isInverseOf(*em, st->packageSlot(), st->typeSlot(), st->text.text(), st->line);
        st->text.reset(); }
  ;

/* property set <name> is { with } { declaration } { annex subclause } end <name> ; */
property_set:
    property_set_head property_set_imports property_set_declarations annex_subclauses END IDENT ';'
      { facts::isPropertySetEnd(*em, st->packageSlot(), $6, st->line);
        st->leavePropertySet(); }
  ;

property_set_head:
    PROPERTY SET IDENT IS
      { st->setSlot(Slot::Package, $3);
        facts::isPropertySet(*em, $3, st->line);
        facts::isPropertySetComment(*em, $3, st->takeComment(), st->line); }
  ;

property_set_imports:
    %empty
  | property_set_imports with_clause
  ;

/* ======================================================================== Members */

/* A member's parts go to slots and the accumulator; its fact is written right after the
   parts it needs, before its property block and in modes clause; at its final ";" the slots
   it used (the classifier slot after every member) are "NIL" again, and the lists below
   release the token values scanned for it. Each section keyword may be followed by none ;
   instead of members. Refined members, and the prototype bindings of a type, are accepted
   only in classifiers that extend another (and in refines type). */

/* <name> : [refined to] */
member_head:
    IDENT ':'
      { st->setSlot(Slot::Element, $1); $$ = "NIL"; }
  | IDENT ':' refined_to
      { st->setSlot(Slot::Element, $1); $$ = $3; }
  ;

refined_to:
    REFINED
      { if (!st->members.refinable) { tkv_error(st, em, scanner, "syntax error"); YYABORT; } }
    TO
      { $$ = "REFINED TO"; }
  ;

/* { <associations> } after a member */
opt_property_block:
    %empty
  | '{' property_associations '}'
  ;

property_associations:
    property_association
  | property_associations property_association
  ;

/* [ <classifier> ]: the classifier slot */
opt_classifier:
    %empty
      { st->resetSlot(Slot::Classifier); }
  | classifier_reference
      { st->takeSlotFrom(Slot::Classifier, $1); }
  ;

opt_in_modes:
    %empty
  | in_modes_simple
  ;

/* ---- Prototypes */

opt_prototypes:
    %empty
  | PROTOTYPES NONE ';'
  | PROTOTYPES prototypes
  ;

prototypes:
    prototype
      { st->releaseTokens(); }
  | prototypes prototype
      { st->releaseTokens(); }
  ;

prototype:
    member_head prototype_form
      { members::prototype(*em, *st, $2, $1); }
    opt_property_block ';'
      { members::endMember(*st); }
  ;

/* the category text; direction, classifier and array mark in their slots */
prototype_form:
    category opt_classifier opt_array_mark
  | FEATURE GROUP opt_classifier
      { $$ = "FEATURE GROUP"; }
  | FEATURE opt_classifier
      { $$ = "FEATURE"; }
  | IN FEATURE opt_classifier
      { st->setSlot(Slot::Direction, "IN"); $$ = "FEATURE"; }
  | OUT FEATURE opt_classifier
      { st->setSlot(Slot::Direction, "OUT"); $$ = "FEATURE"; }
  ;

opt_array_mark:
    %empty
  | '[' ']'
      { st->setSlot(Slot::Kind, "[]"); }
  ;

/* ---- Prototype bindings */

/* ( <binding> { , <binding> } ) after an implementation's name or extends reference */
opt_prototype_bindings:
    %empty
  | prototype_bindings
  ;

/* the same after a type's extends reference only */
opt_type_bindings:
    %empty
  | '('
      { if (!st->members.refinable) { tkv_error(st, em, scanner, "syntax error"); YYABORT; } }
    binding_list ')'
  ;

prototype_bindings:
    '(' binding_list ')'
  ;

binding_list:
    prototype_binding
  | binding_list ',' prototype_binding
  ;

/* <formal> => <actual> | <formal> => ( <component actual> { , <component actual> } ) */
prototype_binding:
    binding_formal binding_actual
      { members::bindingEnd(*em, *st); }
  | binding_formal '(' component_actuals ')'
      { members::bindingEnd(*em, *st); }
  ;

binding_formal:
    IDENT "=>"
      { members::bindingFormal(*st, $1); }
  ;

component_actuals:
    component_actual
  | component_actuals ',' component_actual
  ;

/* each actual writes its binding fact once it is read, after its own nested bindings */
component_actual:
    category classifier_reference
      { members::actual(*em, *st, $1, $2); }
  | category classifier_reference '('
      { members::nestedStart(*st, $2); }
    binding_list ')'
      { members::nestedEnd(*st); members::actual(*em, *st, $1, $2); }
  ;

binding_actual:
    component_actual
  | FEATURE GROUP qualified_name
      { members::actual(*em, *st, "FEATURE GROUP", $3); }
  | FEATURE GROUP qualified_name '('
      { members::nestedStart(*st, $3); }
    binding_list ')'
      { members::nestedEnd(*st); members::actual(*em, *st, "FEATURE GROUP", $3); }
  | FEATURE IDENT
      { members::namedActual(*em, *st, "FEATURE", $2); }
  | IN FEATURE IDENT
      { members::namedActual(*em, *st, "IN FEATURE", $3); }
  | OUT FEATURE IDENT
      { members::namedActual(*em, *st, "OUT FEATURE", $3); }
  | port_direction EVENT PORT
      { members::namedActual(*em, *st, std::string($1) + " EVENT PORT", "NIL"); }
  | port_direction DATA PORT classifier_reference
      { members::actual(*em, *st, std::string($1) + " DATA PORT", $4); }
  | port_direction EVENT DATA PORT classifier_reference
      { members::actual(*em, *st, std::string($1) + " EVENT DATA PORT", $5); }
  | access_direction access_category ACCESS classifier_reference
      { members::actual(*em, *st, std::string($1) + " " + $2 + " ACCESS", $4); }
    /* without direction */
  | EVENT PORT
      { facts::isWarning(*em, Warning::EventPortBinding, st->formalSlot(), st->line);
        members::namedActual(*em, *st, "EVENT PORT", "NIL"); }
  | DATA PORT classifier_reference
      { facts::isWarning(*em, Warning::DataPortBinding, st->formalSlot(), st->line);
        members::actual(*em, *st, "DATA PORT", $3); }
  | EVENT DATA PORT classifier_reference
      { facts::isWarning(*em, Warning::EventDataPortBinding, st->formalSlot(), st->line);
        members::actual(*em, *st, "EVENT DATA PORT", $4); }
  | BUS ACCESS classifier_reference
      { facts::isWarning(*em, Warning::BusAccessBinding, st->formalSlot(), st->line);
        members::actual(*em, *st, "BUS ACCESS", $3); }
  | DATA ACCESS classifier_reference
      { facts::isWarning(*em, Warning::DataAccessBinding, st->formalSlot(), st->line);
        members::actual(*em, *st, "DATA ACCESS", $3); }
  | SUBPROGRAM ACCESS classifier_reference
      { facts::isWarning(*em, Warning::SubprogramAccessBinding, st->formalSlot(), st->line);
        members::actual(*em, *st, "SUBPROGRAM ACCESS", $3); }
  | SUBPROGRAM GROUP ACCESS classifier_reference
      { facts::isWarning(*em, Warning::SubprogramGroupAccessBinding, st->formalSlot(), st->line);
        members::actual(*em, *st, "SUBPROGRAM GROUP ACCESS", $4); }
  ;

port_direction:
    IN                      { $$ = "IN"; }
  | OUT                     { $$ = "OUT"; }
  | IN OUT                  { $$ = "IN OUT"; }
  ;

access_direction:
    PROVIDES                { $$ = "PROVIDES"; }
  | REQUIRES                { $$ = "REQUIRES"; }
  ;

access_category:
    BUS                     { $$ = "BUS"; }
  | VIRTUAL BUS             { $$ = "VIRTUAL BUS"; }
  | DATA                    { $$ = "DATA"; }
  | SUBPROGRAM              { $$ = "SUBPROGRAM"; }
  | SUBPROGRAM GROUP        { $$ = "SUBPROGRAM GROUP"; }
  ;

/* ---- Features */

opt_features:
    %empty
  | FEATURES NONE ';'
  | FEATURES features
  ;

features:
    feature
      { st->releaseTokens(); }
  | features feature
      { st->releaseTokens(); }
  ;

feature:
    member_head feature_form opt_dimensions
      { members::feature(*em, *st, $2, $3, $1); }
    opt_property_block ';'
      { members::endMember(*st); }
    /* AADL version 1 */
  | member_head PORT GROUP opt_classifier
      { members::versionOneFeature(*em, *st, "PORT GROUP", "NIL", $1, Warning::PortGroupFeature); }
    opt_property_block ';'
      { members::endMember(*st); }
  | member_head SUBPROGRAM opt_classifier
      { members::versionOneFeature(*em, *st, "SUBPROGRAM", "DATA", $1, Warning::DataSubprogramFeature); }
    opt_property_block ';'
      { members::endMember(*st); }
  | member_head SERVER_SUBPROGRAM opt_classifier
      { members::versionOneFeature(*em, *st, "SUBPROGRAM", "SERVER", $1, Warning::ServerSubprogramFeature); }
    opt_property_block ';'
      { members::endMember(*st); }
  ;

/* the kind; direction, detail (in the kind slot) and classifier in their slots */
feature_form:
    port_form
  | feature_direction FEATURE opt_classifier
      { st->setSlot(Slot::Direction, $1); st->setSlot(Slot::Kind, "FEATURE"); $$ = "FEATURE"; }
  | feature_direction PROTOTYPE IDENT
      { st->setSlot(Slot::Direction, $1); st->setSlot(Slot::Kind, "PROTOTYPE");
        st->setSlot(Slot::Classifier, $3); $$ = "FEATURE"; }
  | feature_direction FEATURE GROUP opt_group_classifier
      { st->setSlot(Slot::Direction, $1); $$ = "FEATURE GROUP"; }
  | access_direction access_category ACCESS opt_classifier
      { st->setSlot(Slot::Direction, $1); st->setSlot(Slot::Kind, $2); $$ = "ACCESS"; }
  | port_direction PARAMETER opt_classifier
      { st->setSlot(Slot::Direction, $1); $$ = "PARAMETER"; }
  ;

/* the ports, also the features of a port group type */
port_form:
    port_direction DATA PORT opt_classifier
      { st->setSlot(Slot::Direction, $1); st->setSlot(Slot::Kind, "DATA"); $$ = "PORT"; }
  | port_direction EVENT DATA PORT opt_classifier
      { st->setSlot(Slot::Direction, $1); st->setSlot(Slot::Kind, "EVENT DATA"); $$ = "PORT"; }
  | port_direction EVENT PORT
      { st->setSlot(Slot::Direction, $1); st->setSlot(Slot::Kind, "EVENT"); $$ = "PORT"; }
  ;

feature_direction:
    %empty                  { $$ = "NIL"; }
  | IN                      { $$ = "IN"; }
  | OUT                     { $$ = "OUT"; }
  ;

/* [ [inverse of] <name> ] of a feature group feature */
opt_group_classifier:
    opt_classifier
  | INVERSE OF qualified_name
      { st->setSlot(Slot::Kind, "INVERSE OF"); st->takeSlotFrom(Slot::Classifier, $3); }
  ;

/* the features of a port group type: ports and port groups */
port_group_feature_list:
    %empty
  | NONE ';'
  | port_group_members
  ;

port_group_members:
    port_group_member
      { st->releaseTokens(); }
  | port_group_members port_group_member
      { st->releaseTokens(); }
  ;

port_group_member:
    member_head port_form opt_dimensions
      { members::feature(*em, *st, $2, $3, $1); }
    opt_property_block ';'
      { members::endMember(*st); }
  | member_head PORT GROUP opt_classifier
      { members::feature(*em, *st, "PORT GROUP", st->text.size(), $1); }
    opt_property_block ';'
      { members::endMember(*st); }
  ;

/* refines type <features> (AADL version 1), refined features accepted */
opt_refines_type:
    %empty
  | REFINES_TYPE
      { members::refinesType(*st, true); }
    refines_type_body
      { members::refinesType(*st, false); members::classifierWarning(*em, *st, Warning::RefinesTypeSection); }
  ;

refines_type_body:
    NONE ';'
  | features
  ;

/* ---- Dimensions: [] [<n>] [<constant>] ..., where their text starts */

opt_dimensions:
    %empty
      { $$ = st->text.size(); }
  | array_dimensions
  ;

array_dimensions:
    array_dimension
  | array_dimensions array_dimension
  ;

array_dimension:
    '[' ']'
      { $$ = st->text.size(); st->text.append("[]"); }
  | '[' INTEGER_LITERAL ']'
      { $$ = st->text.size(); st->text.append("[", $2, "]"); }
  | '['
      { $<number>$ = st->text.size(); st->text.append("["); }
    property_reference ']'
      { st->text.append("]"); $$ = $<number>2; }
  ;

/* ---- Subcomponents */

opt_subcomponents:
    %empty
  | SUBCOMPONENTS NONE ';'
  | SUBCOMPONENTS subcomponents
  ;

subcomponents:
    subcomponent
      { st->releaseTokens(); }
  | subcomponents subcomponent
      { st->releaseTokens(); }
  ;

subcomponent:
    member_head category subcomponent_classifier subcomponent_dimensions
      { members::subcomponent(*em, *st, $2, $4, $1); }
    opt_property_block opt_mapping_in_modes ';'
      { members::endMember(*st); }
  ;

/* the classifier waits in the extra slot while its bindings are written */
subcomponent_classifier:
    %empty
      { st->resetSlot(Slot::Classifier); }
  | classifier_reference
      { st->takeSlotFrom(Slot::Extra, $1); }
    opt_prototype_bindings
      { st->setSlot(Slot::Classifier, st->extraSlot()); st->resetSlot(Slot::Extra); }
  ;

/* the dimensions, then ( <implementation> [bindings] { , ... } ) */
subcomponent_dimensions:
    opt_dimensions
  | array_dimensions '('
      { st->text.append("("); }
    element_implementations ')'
      { st->text.append(")"); }
  ;

element_implementations:
    element_implementation
  | element_implementations ','
      { st->text.append(","); }
    element_implementation
  ;

element_implementation:
    classifier_reference opt_prototype_bindings
  ;

/* in modes ( <mode> [=> <mode>] { , ... } ) | in modes ( all ) */
opt_mapping_in_modes:
    %empty
  | IN_MODES '(' mode_mappings ')'
  | IN_MODES '(' ALL ')'
      { members::allModes(*em, *st); }
  ;

mode_mappings:
    mode_mapping
  | mode_mappings ',' mode_mapping
  ;

mode_mapping:
    IDENT
      { members::modeMapping(*em, *st, $1); }
  | IDENT "=>" IDENT
      { members::modeMapping(*em, *st, $1, $3); }
  ;

/* ---- Internal and processor features */

opt_internal_features:
    %empty
  | INTERNAL FEATURES NONE ';'
  | INTERNAL FEATURES internal_features
  ;

opt_processor_features:
    %empty
  | PROCESSOR FEATURES NONE ';'
  | PROCESSOR FEATURES internal_features
  ;

internal_features:
    internal_feature
      { st->releaseTokens(); }
  | internal_features internal_feature
      { st->releaseTokens(); }
  ;

internal_feature:
    IDENT ':' internal_feature_kind
      { members::internalFeature(*em, *st, $1, $3); }
    opt_property_block ';'
      { members::endMember(*st); }
  ;

internal_feature_kind:
    EVENT
      { st->resetSlot(Slot::Classifier); $$ = "EVENT"; }
  | EVENT DATA opt_classifier
      { $$ = "EVENT DATA"; }
  | PORT opt_classifier
      { $$ = "PORT"; }
  | SUBPROGRAM opt_classifier
      { $$ = "SUBPROGRAM"; }
  ;

/* ---- Connections */

opt_connections:
    %empty
  | CONNECTIONS NONE ';'
  | CONNECTIONS connections
  ;

connections:
    connection
      { st->releaseTokens(); }
  | connections connection
      { st->releaseTokens(); }
  ;

/* [<name> :] <connection> ... ; | <name> : refined to [<kind>] ... ; */
connection:
    connection_body
  | IDENT ':'
      { members::namedConnection(*st, $1); }
    connection_body
  | IDENT ':' refined_to
      { members::namedConnection(*st, $1); }
    refined_connection_form
      { members::connection(*em, *st, $5, $3); }
    connection_end
  ;

connection_body:
    connection_form
      { members::connection(*em, *st, $1, "NIL"); }
    connection_end
  ;

connection_end:
    opt_property_block opt_in_modes ';'
      { members::endConnection(*em, *st); }
  ;

/* the kind; source end, arrow, destination end and access category in their slots */
connection_form:
    FEATURE feature_end connection_arrow feature_end
      { members::connectionEnds(*st, $2, $3, $4); $$ = "FEATURE"; }
  | feature_end connection_arrow feature_end
      { members::connectionEnds(*st, $1, $2, $3);
        members::classifierWarning(*em, *st, Warning::FeatureConnection); $$ = "FEATURE"; }
  | PORT port_end connection_arrow port_end
      { members::connectionEnds(*st, $2, $3, $4); $$ = "PORT"; }
  | DATA PORT port_end connection_arrow port_end
      { members::connectionEnds(*st, $3, $4, $5);
        members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "PORT"; }
  | EVENT DATA PORT port_end connection_arrow port_end
      { members::connectionEnds(*st, $4, $5, $6);
        members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "PORT"; }
  | EVENT PORT port_end "->" port_end
      { members::connectionEnds(*st, $3, "->", $5);
        members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "PORT"; }
  | PARAMETER simple_end "->" simple_end
      { members::connectionEnds(*st, $2, "->", $4); $$ = "PARAMETER"; }
  | connection_access ACCESS access_end connection_arrow access_end
      { members::connectionEnds(*st, $3, $4, $5); st->setSlot(Slot::Extra, $1); $$ = "ACCESS"; }
  | FEATURE GROUP simple_end connection_arrow simple_end
      { members::connectionEnds(*st, $3, $4, $5); $$ = "FEATURE GROUP"; }
  | PORT GROUP simple_end "->" simple_end
      { members::connectionEnds(*st, $3, "->", $5);
        members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "FEATURE GROUP"; }
  ;

/* the kinds of a refined connection: only a port connection may give its ends again */
refined_connection_form:
    %empty                  { $$ = "NIL"; }
  | FEATURE                 { $$ = "FEATURE"; }
  | PORT                    { $$ = "PORT"; }
  | PORT port_end connection_arrow port_end
      { members::connectionEnds(*st, $2, $3, $4); $$ = "PORT"; }
  | DATA PORT
      { members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "PORT"; }
  | EVENT PORT
      { members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "PORT"; }
  | EVENT DATA PORT
      { members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "PORT"; }
  | PARAMETER               { $$ = "PARAMETER"; }
  | connection_access ACCESS
      { st->setSlot(Slot::Extra, $1); $$ = "ACCESS"; }
  | FEATURE GROUP           { $$ = "FEATURE GROUP"; }
  | PORT GROUP
      { members::classifierWarning(*em, *st, Warning::PortConnectionStyle); $$ = "FEATURE GROUP"; }
  ;

connection_access:
    %empty                  { $$ = "NIL"; }
  | access_category
  ;

connection_arrow:
    "->"                    { $$ = "->"; }
  | "<->"                   { $$ = "<->"; }
  | "->>"
      { members::classifierWarning(*em, *st, Warning::DelayedConnection); $$ = "->>"; }
  ;

/* ends, where their text starts: <a> | <a>.<b>; ports also processor.<b> and self.<b>,
   access processor.<b>; a feature end any number of .<b> */
simple_end:
    IDENT
      { $$ = st->text.size(); st->text.append($1); }
  | IDENT '.' IDENT
      { $$ = st->text.size(); st->text.append($1, ".", $3); }
  ;

port_end:
    access_end
  | SELF '.' IDENT
      { $$ = st->text.size(); st->text.append("SELF.", $3); }
  ;

access_end:
    simple_end
  | PROCESSOR '.' IDENT
      { $$ = st->text.size(); st->text.append("PROCESSOR.", $3); }
  ;

feature_end:
    IDENT
      { $$ = st->text.size(); st->text.append($1); }
  | feature_end '.' IDENT
      { st->text.append(".", $3); }
  ;

/* ---- Flows */

opt_type_flows:
    %empty
  | FLOWS NONE ';'
  | FLOWS flow_specs
  ;

flow_specs:
    flow_spec
      { st->releaseTokens(); }
  | flow_specs flow_spec
      { st->releaseTokens(); }
  ;

flow_spec:
    flow_head flow_spec_form opt_property_block opt_in_modes ';'
      { members::endMember(*st); }
  ;

flow_head:
    IDENT ':'
      { st->setSlot(Slot::Element, $1); }
  ;

/* each form writes its fact */
flow_spec_form:
    FLOW SOURCE simple_end
      { members::flowSpec(*em, *st, "SOURCE", $3, -1, "NIL"); }
  | FLOW SINK simple_end
      { members::flowSpec(*em, *st, "SINK", -1, $3, "NIL"); }
  | FLOW PATH simple_end "->" simple_end
      { members::flowSpec(*em, *st, "PATH", $3, $5, "NIL"); }
  | refined_to FLOW flow_kind
      { members::flowSpec(*em, *st, $3, -1, -1, $1); }
  ;

flow_kind:
    SOURCE                  { $$ = "SOURCE"; }
  | SINK                    { $$ = "SINK"; }
  | PATH                    { $$ = "PATH"; }
  ;

opt_implementation_flows:
    %empty
  | FLOWS NONE ';'
  | FLOWS flow_implementations
  ;

flow_implementations:
    flow_implementation
      { st->releaseTokens(); }
  | flow_implementations flow_implementation
      { st->releaseTokens(); }
  ;

flow_implementation:
    flow_head flow_implementation_form opt_property_block opt_in_modes ';'
      { members::endMember(*st); }
    /* refined to end to end flow <path> ( { <associations> } [in modes] ; | in modes ; ) */
  | flow_head refined_to END TO END FLOW flow_path
      { members::flowImplementation(*em, *st, "END TO END", $7, $2); }
    refined_flow_end
      { members::endMember(*st); }
  ;

refined_flow_end:
    '{' property_associations '}' opt_in_modes ';'
  | in_modes_simple ';'
  ;

flow_implementation_form:
    FLOW SOURCE flow_path
      { members::flowImplementation(*em, *st, "SOURCE", $3, "NIL"); }
  | FLOW SINK flow_path
      { members::flowImplementation(*em, *st, "SINK", $3, "NIL"); }
  | FLOW PATH flow_path
      { members::flowImplementation(*em, *st, "PATH", $3, "NIL"); }
  | END TO END FLOW flow_path
      { members::flowImplementation(*em, *st, "END TO END", $5, "NIL"); }
  ;

/* ends and connections joined by -> */
flow_path:
    simple_end
  | flow_path "->"
      { st->text.append("->"); }
    simple_end
  ;

/* ---- Calls */

opt_calls:
    %empty
  | CALLS NONE ';'
  | CALLS call_sequences
  ;

call_sequences:
    call_sequence
      { st->releaseTokens(); }
  | call_sequences call_sequence
      { st->releaseTokens(); }
  ;

/* [<name> :] { <call> ... } ... ; */
call_sequence:
    call_sequence_open calls '}'
      { members::callSequence(*em, *st); }
    opt_property_block opt_in_modes ';'
      { members::endMember(*st); }
  ;

call_sequence_open:
    IDENT ':' '{'
      { members::callSequenceStart(*st, $1); }
  | '{'
      { members::callSequenceStart(*st, {}); }
  ;

calls:
    call
  | calls call
  ;

/* <name> : subprogram ( <classifier> | processor.<name> ) ... ; */
call:
    IDENT ':' SUBPROGRAM called_subprogram
      { members::call(*em, *st, $1); }
    opt_property_block opt_in_modes ';'
      { members::endCall(*st); }
  ;

called_subprogram:
    classifier_reference
      { st->takeSlotFrom(Slot::Classifier, $1); }
  | PROCESSOR '.' IDENT
      { st->setSlot(Slot::Classifier, std::string("PROCESSOR.") + $3); }
  ;

/* ---- Modes */

opt_type_modes:
    %empty
  | MODES NONE ';'
  | REQUIRES MODES NONE ';'
  | modes_section
  | REQUIRES MODES
      { st->setSlot(Slot::Kind, "REQUIRES MODE"); }
    requires_modes
      { st->resetSlot(Slot::Kind); }
  ;

opt_implementation_modes:
    %empty
  | MODES NONE ';'
  | modes_section
  ;

modes_section:
    MODES
      { st->setSlot(Slot::Kind, "MODE"); }
    modes_members
      { st->resetSlot(Slot::Kind); }
  ;

modes_members:
    modes_member
      { st->releaseTokens(); }
  | modes_members modes_member
      { st->releaseTokens(); }
  ;

modes_member:
    mode
  | mode_transition
  ;

requires_modes:
    mode
      { st->releaseTokens(); }
  | requires_modes mode
      { st->releaseTokens(); }
  ;

/* <name> : [initial] mode ... ; */
mode:
    IDENT ':' opt_initial MODE
      { members::mode(*em, *st, $1, $3); }
    opt_property_block ';'
      { members::endMember(*st, true); }
  ;

opt_initial:
    %empty                  { $$ = "NIL"; }
  | INITIAL                 { $$ = "INITIAL"; }
  ;

/* [<name> :] <mode> { , <mode> } -[ <trigger> { , <trigger> } ]-> <mode> ... ; one fact per
   source mode */
mode_transition:
    IDENT ':' transition_sources "-[" mode_triggers "]->" IDENT
      { members::transition(*em, *st, $1, $5, $7); }
    opt_property_block ';'
      { members::endMember(*st, true); }
  | transition_sources "-[" mode_triggers "]->" IDENT
      { members::transition(*em, *st, {}, $3, $5); }
    opt_property_block ';'
      { members::endMember(*st, true); }
  ;

transition_sources:
    IDENT
      { st->members.sources.assign(1, $1); }
  | transition_sources ',' IDENT
      { st->members.sources.emplace_back($3); }
  ;

mode_triggers:
    port_end
  | mode_triggers ','
      { st->text.append(","); }
    port_end
  ;

/* ---- In modes */

/* in modes ( <mode> { , <mode> } ) */
in_modes_simple:
    IN_MODES '(' simple_modes ')'
  ;

simple_modes:
    simple_mode
  | simple_modes ',' simple_mode
  ;

simple_mode:
    IDENT
      { facts::isInMode(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                        st->elementSlot(),
                        st->propertySlot(), st->classifierSlot(), $1, st->line); }
  ;

/* ======================================================================== Properties */

/* Texts are built in the main accumulator in source order: each rule appends its tokens'
   texts when it is reduced, and a value rule's value is the offset at which its text starts,
   so a list element, a record field or one alternative of a modal value is the piece of the
   accumulator from its offset on (property_actions.h). The rules an annex grammar may reuse:
   property_association (a whole association with its facts), property_value (name, operator
   and value, whose text is then in the classifier slot; the association ends with
   properties::endAssociation), opt_in_binding, property_expression and property_reference. */

/* properties ( none ; | associations ) */
opt_properties_section:
    %empty
  | PROPERTIES properties_body
  ;

properties_body:
    NONE ';'
  | section_associations
  ;

/* nothing of an association of a properties section is used after it: its token values go */
section_associations:
    property_association
      { st->releaseTokens(); }
  | section_associations property_association
      { st->releaseTokens(); }
  ;

/* <name> ( => | +=> ) [constant] <value> [applies to <path> {, <path>}] [in binding (...)] ; */
property_association:
    property_value_done opt_in_binding ';'
      { properties::endAssociation(*st, $1); }
  | property_value APPLIES TO
      { properties::appliesTo(*st); }
    applies_to_paths opt_in_binding ';'
      { properties::endAssociation(*st, $1); }
  ;

/* an association without applies-to list: its facts once the value is complete */
property_value_done:
    property_value
      { properties::valueDone(*em, *st); }
  ;

property_value:
    property_head association_operator association_value
  ;

/* the name into the property slot, with its reference fact */
property_head:
    property_reference
      { properties::beginAssociation(*st); properties::nameRead(*st, $1); }
  ;

association_operator:
    "=>"
      { st->association.op = "=>"; }
  | "+=>"
      { st->association.op = "+=>"; }
  | "=>" CONSTANT
      { st->association.op = "=>"; st->association.constant = "CONSTANT"; }
  | "+=>" CONSTANT
      { st->association.op = "+=>"; st->association.constant = "CONSTANT"; }
  ;

/* a value, a modal value, or a modal value in parentheses; the text of the last value read
   is in the classifier slot */
association_value:
    association_alternative
  | modal_values
  | list_open parenthesised_modal_values ')'
      { properties::closeModalList(*st, $1);
        facts::isWarning(*em, Warning::ModalExpressionStyle, st->typeSlot(), st->line); }
  ;

association_alternative:
    property_expression
      { properties::valueRead(*st, $1); }
  ;

/* <value> in modes (...) { , <value> [in modes (...)] } */
modal_values:
    association_alternative in_modes_simple
  | modal_values ',' association_alternative
  | modal_values ',' association_alternative in_modes_simple
  ;

parenthesised_modal_values:
    parenthesised_alternative in_modes_simple
  | parenthesised_modal_values ',' parenthesised_alternative
  | parenthesised_modal_values ',' parenthesised_alternative in_modes_simple
  ;

parenthesised_alternative:
    property_expression
      { properties::valueRead(*st, $1, true); }
  ;

/* applies to <path> {, <path>}: the facts again for each path, with the path as element */
applies_to_paths:
    applies_to_path_list
      { properties::appliesToEnd(*st); }
  ;

applies_to_path_list:
    applies_to_path
  | applies_to_path_list ',' applies_to_path
  ;

applies_to_path:
    reference_path
      { properties::pathRead(*em, *st, $1); }
    /* the annex part of a path is no part of its text */
  | reference_path plain_selector ANNEX_OPEN kept_text ANNEX_CLOSE
      { properties::pathRead(*em, *st, $1); }
  ;

/* in binding ( <classifier> { , <classifier> } ) */
opt_in_binding:
    %empty
  | IN_BINDING '(' bound_classifiers ')'
  ;

bound_classifiers:
    bound_classifier
  | bound_classifiers ',' bound_classifier
  ;

bound_classifier:
    classifier_reference
      { facts::isPropertyBinding(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                                 st->elementSlot(), st->propertySlot(), st->text.from($1), st->line);
        st->text.cut($1); }
  ;

/* <identifier> [:: <identifier>]: the name of a property, a property type, a unit type or a
   constant; appended, with its reference fact */
property_reference:
    IDENT
      { $$ = st->text.size(); st->text.append($1);
        facts::isPropertyReference(*em, st->packageSlot(), st->elementSlot(), "NIL", $1, st->line); }
  | IDENT "::" IDENT
      { $$ = st->text.size(); st->text.append($1, "::", $3);
        facts::isPropertyReference(*em, st->packageSlot(), st->elementSlot(), $1, $3, st->line); }
  ;

/* ---- Values */

property_expression:
    boolean_expression
  | number_value
  | range_value
  | STRING_LITERAL
      { $$ = st->text.size(); st->text.append($1); }
  | record_value
  | CLASSIFIER '('
      { $<number>$ = st->text.size(); st->text.append("CLASSIFIER("); }
    classifier_reference ')'
      { st->text.append(")"); $$ = $<number>3; }
  | REFERENCE
      { $<number>$ = st->text.size(); st->text.append("REFERENCE("); }
    reference_body
      { st->text.append(")"); $$ = $<number>2; }
  | COMPUTE '(' IDENT ')'
      { $$ = st->text.size(); st->text.append("COMPUTE(", $3, ")"); }
    /* AADL version 1: <category> [<classifier>] */
  | category
      { $$ = st->text.size(); st->text.append($1);
        facts::isWarning(*em, Warning::PropertyExpressionStyle, st->typeSlot(), st->line); }
  | category
      { $<number>$ = st->text.size(); st->text.append($1, " "); }
    classifier_reference
      { $$ = $<number>2;
        facts::isWarning(*em, Warning::PropertyExpressionStyle, st->typeSlot(), st->line); }
  ;

/* reference ( <path> ), or reference <path> (AADL version 1) */
reference_body:
    '(' reference_path ')'
  | reference_path
      { facts::isWarning(*em, Warning::PropertyExpressionStyle, st->typeSlot(), st->line); }
  ;

/* not binds tighter than and, and than or; a list in parentheses is an operand too */
boolean_expression:
    list_value
  | TRUE
      { $$ = st->text.size(); st->text.append("TRUE"); }
  | FALSE
      { $$ = st->text.size(); st->text.append("FALSE"); }
  | property_reference
  | NOT
      { $<number>$ = st->text.size(); st->text.append("NOT ");
        facts::isWarning(*em, Warning::BooleanExpressionStyle, st->typeSlot(), st->line); }
    boolean_expression %prec NOT
      { $$ = $<number>2; }
  | boolean_expression AND
      { st->text.append(" AND ");
        facts::isWarning(*em, Warning::BooleanExpressionStyle, st->typeSlot(), st->line); }
    boolean_expression
  | boolean_expression OR
      { st->text.append(" OR ");
        facts::isWarning(*em, Warning::BooleanExpressionStyle, st->typeSlot(), st->line); }
    boolean_expression
  ;

/* [sign] <number> [<unit>], a signed named number, a named number with a unit */
number_value:
    signed_number
  | signed_number IDENT
      { st->text.append(" ", $2); }
  | property_reference IDENT
      { st->text.append(" ", $2); }
  ;

signed_number:
    number_literal
  | sign number_literal
  | sign property_reference
  ;

number_literal:
    INTEGER_LITERAL
      { $$ = st->text.size(); st->text.append($1); }
  | REAL_LITERAL
      { $$ = st->text.size(); st->text.append($1); }
  ;

sign:
    '+'
      { $$ = st->text.size(); st->text.append("+"); }
  | '-'
      { $$ = st->text.size(); st->text.append("-"); }
  ;

/* <low> .. <high> [delta <number>] */
range_value:
    range_bound ".."
      { st->text.append(".."); }
    range_bound opt_delta
  ;

range_bound:
    number_value
  | property_reference
  ;

opt_delta:
    %empty
  | DELTA
      { st->text.append(" DELTA "); }
    range_bound
  ;

/* ( ) | ( <value> { , <value> } ) */
list_value:
    list_open ')'
      { properties::closeList(*st); }
  | list_open list_elements ')'
      { properties::closeList(*st); }
  ;

list_open:
    '('
      { $$ = properties::openList(*st); }
  ;

list_elements:
    property_expression
  | list_elements ','
      { properties::listComma(*st); }
    property_expression
  ;

/* [ <field> => <value> ; ... ] */
record_value:
    record_open record_fields ']'
      { properties::closeRecord(*st); }
  ;

record_open:
    '['
      { $$ = properties::openRecord(*st); }
  ;

record_fields:
    record_field
  | record_fields record_field
  ;

record_field:
    IDENT "=>"
      { properties::fieldName(*st, $1); }
    property_expression ';'
      { properties::fieldValue(*st, $4); }
  ;

/* paths of applies to and reference: <a>[.<b>...], each part with indexes; two paths joined
   by @; @ ( <a> ) <b> */
reference_path:
    dotted_path
  | dotted_path '@'
      { st->text.append("@"); }
    dotted_path
  | '@' '(' IDENT ')' IDENT
      { $$ = st->text.size(); st->text.append($5, "@", $3); }
  ;

dotted_path:
    path_element
  | dotted_path '.'
      { st->text.append("."); }
    path_element
  ;

path_element:
    IDENT
      { $$ = st->text.size(); st->text.append($1); }
  | path_element '[' INTEGER_LITERAL ']'
      { st->text.append("[", $3, "]"); }
  | path_element '[' INTEGER_LITERAL ".." INTEGER_LITERAL ']'
      { st->text.append("[", $3, "..", $5, "]"); }
  ;

/* ---- Property types */

property_type:
    AADLBOOLEAN
      { st->text.append("AADLBOOLEAN"); }
  | AADLSTRING
      { st->text.append("AADLSTRING"); }
  | ENUMERATION '('
      { st->text.append("ENUMERATION("); }
    enumeration_literals ')'
      { st->text.append(")"); }
  | UNITS
      { st->text.append("UNITS"); }
    units_list
  | number_type
  | RANGE OF
      { st->text.append("RANGE OF "); }
    range_type
  | CLASSIFIER
      { st->text.append("CLASSIFIER"); }
    opt_category_list
  | REFERENCE
      { st->text.append("REFERENCE"); }
    opt_category_list
  | RECORD '('
      { st->text.append("RECORD("); }
    record_type_fields ')'
      { st->text.append(")"); }
  | property_reference
  ;

enumeration_literals:
    IDENT
      { st->text.append($1); }
  | enumeration_literals ',' IDENT
      { st->text.append(",", $3); }
  ;

/* ( <unit> { , <unit> => <unit> * <number> } ) */
units_list:
    '(' IDENT
      { st->text.append("(", $2); }
    unit_conversions ')'
      { st->text.append(")"); }
  ;

unit_conversions:
    %empty
  | unit_conversions ',' IDENT "=>" IDENT '*' unit_factor
      { st->text.append(",", $3, "=>", $5, "*", $7); }
  ;

unit_factor:
    INTEGER_LITERAL
  | REAL_LITERAL
  ;

/* aadlreal | aadlinteger, with a range and units */
number_type:
    number_type_name
  | number_type_name UNITS
      { st->text.append("UNITS "); }
    units_designator
  | number_type_name range_value
  | number_type_name range_value UNITS
      { st->text.append(" UNITS "); }
    units_designator
  ;

number_type_name:
    AADLREAL
      { st->text.append("AADLREAL "); }
  | AADLINTEGER
      { st->text.append("AADLINTEGER "); }
  ;

units_designator:
    property_reference
  | units_list
  ;

range_type:
    number_type
  | property_reference
  ;

opt_category_list:
    %empty
  | '('
      { st->text.append("("); }
    category_list ')'
      { st->text.append(")"); }
  ;

category_list:
    category_words
  | category_list ','
      { st->text.append(","); }
    category_words
  ;

/* words separated by one blank */
category_words:
    category_word
      { st->text.append($1); }
  | category_words category_word
      { st->text.append(" ", $2); }
  ;

category_word:
    CLASSIFIER              { $$ = "CLASSIFIER"; }
  | TYPE                    { $$ = "TYPE"; }
  | IMPLEMENTATION          { $$ = "IMPLEMENTATION"; }
  | FEATURE                 { $$ = "FEATURE"; }
  | GROUP                   { $$ = "GROUP"; }
  | MODE                    { $$ = "MODE"; }
  | FLOW                    { $$ = "FLOW"; }
  | ABSTRACT                { $$ = "ABSTRACT"; }
  | THREAD                  { $$ = "THREAD"; }
  | PROCESS                 { $$ = "PROCESS"; }
  | SYSTEM                  { $$ = "SYSTEM"; }
  | DATA                    { $$ = "DATA"; }
  | ACCESS                  { $$ = "ACCESS"; }
  | SUBPROGRAM              { $$ = "SUBPROGRAM"; }
  | PROCESSOR               { $$ = "PROCESSOR"; }
  | VIRTUAL                 { $$ = "VIRTUAL"; }
  | MEMORY                  { $$ = "MEMORY"; }
  | BUS                     { $$ = "BUS"; }
  | DEVICE                  { $$ = "DEVICE"; }
  | PORT                    { $$ = "PORT"; }
  | EVENT                   { $$ = "EVENT"; }
  | PARAMETER               { $$ = "PARAMETER"; }
  | SOURCE                  { $$ = "SOURCE"; }
  | SINK                    { $$ = "SINK"; }
  | PATH                    { $$ = "PATH"; }
  | END                     { $$ = "END"; }
  | TO                      { $$ = "TO"; }
  | PACKAGE                 { $$ = "PACKAGE"; }
  | SERVER_SUBPROGRAM       { $$ = "SERVER SUBPROGRAM"; }
  | CONNECTIONS             { $$ = "CONNECTIONS"; }
  | ALL                     { $$ = "ALL"; }
  | PROTOTYPE               { $$ = "PROTOTYPE"; }
  | SET                     { $$ = "SET"; }
  | IDENT                   { $$ = $1; }
  ;

/* the categories of applies to: also {<annex>}** before the words, and a qualified
   classifier */
applies_to_categories:
    applies_to_category
  | applies_to_categories ','
      { st->text.append(","); }
    applies_to_category
  ;

applies_to_category:
    category_words
  | '{' IDENT "}**"
      { st->text.append("{", $2, "}**"); }
    category_words
  | IDENT "::"
      { st->text.append($1, "::"); }
    classifier_reference
  ;

/* ---- Property sets */

/* the property types, definitions and constants of a property set; each declaration's token
   values go at its end */
property_set_declarations:
    %empty
  | property_set_declarations property_declaration
      { st->releaseTokens(); }
  ;

property_declaration:
    property_type_declaration
  | property_definition
  | property_constant
  ;

declaration_name:
    IDENT ':'
      { properties::beginAssociation(*st); $$ = $1; }
  ;

/* <name> : type <type> ; */
property_type_declaration:
    declaration_name TYPE property_type ';'
      { st->setSlot(Slot::Element, $1);
        facts::isPropertyType(*em, st->packageSlot(), $1, st->text.text(), st->line);
        st->text.reset();
        facts::isPropertyTypeComment(*em, st->packageSlot(), $1, st->takeComment(), st->line);
        st->resetSlot(Slot::Element); }
  ;

/* <name> : [inherit] [list of ...] <type> [=> <default>] applies to ( <categories> ) ; */
property_definition:
    declaration_name opt_inherit definition_type opt_default APPLIES TO '(' applies_to_categories ')' ';'
      { st->setSlot(Slot::Element, $1);
        facts::isPropertyDefinition(*em, st->packageSlot(), $1, st->classifierSlot(), st->kindSlot(),
                                    st->text.text(), $2, st->extraSlot(), st->line);
        st->text.reset();
        facts::isPropertyDefinitionComment(*em, st->packageSlot(), $1, st->takeComment(), st->line);
        properties::endDeclaration(*st); }
  ;

opt_inherit:
    %empty                  { $$ = "NIL"; }
  | INHERIT                 { $$ = "INHERIT"; }
  ;

/* the type text to the classifier slot, the list of marks to the extra slot */
definition_type:
    property_type
      { st->takeSlot(Slot::Classifier); }
  | list_of_marks property_type
      { st->takeSlot(Slot::Classifier); }
  ;

list_of_marks:
    LIST OF
      { st->setSlot(Slot::Extra, "LIST OF"); }
  | list_of_marks LIST OF
      { st->setSlot(Slot::Extra, st->extraSlot() + " LIST OF"); }
  ;

opt_default:
    %empty
  | "=>" property_expression
      { st->takeSlotFrom(Slot::Kind, $2); }
  ;

/* <name> : constant [list of ...] <type> => <value> ; */
property_constant:
    declaration_name CONSTANT definition_type "=>" property_expression ';'
      { st->setSlot(Slot::Element, $1);
        facts::isPropertyConstant(*em, st->packageSlot(), $1, st->classifierSlot(), st->text.from($5),
                                  st->extraSlot(), st->line);
        st->text.reset();
        facts::isPropertyConstantComment(*em, st->packageSlot(), $1, st->takeComment(), st->line);
        properties::endDeclaration(*st); }
  ;

/* record ( <field> : [list of ...] <type> ; ... ) */
record_type_fields:
    record_type_field
  | record_type_fields record_type_field
  ;

record_type_field:
    IDENT ':'
      { st->text.append($1, ":"); }
    opt_field_list_of property_type ';'
      { st->text.append(";"); }
  ;

opt_field_list_of:
    %empty
  | opt_field_list_of LIST OF
      { st->text.append("LIST OF "); }
  ;

/* ======================================================================== Annex frames */

annex_subclauses:
    %empty
  | annex_subclauses annex_subclause
  ;

/* annex <name> ( {** <content> **} | none ) [in modes (...)] ; */
annex_subclause:
    annex_subclause_frame opt_annex_in_modes ';'
      { st->leaveAnnex(); }
  ;

annex_subclause_frame:
    subclause_content
      { st->setSlot(Slot::Kind, $1);
        facts::isAnnex(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                       st->annexIdSlot(), $1, RawAtom{st->annexText}, st->line);
        facts::isAnnexComment(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                              st->annexIdSlot(), st->takeComment(), st->line); }
  | annex_selector NONE
      { st->openEmptyAnnex($1);
        facts::isAnnex(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                       st->annexIdSlot(), $1, RawAtom{"NIL"}, st->line);
        facts::isAnnexComment(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                              st->annexIdSlot(), st->takeComment(), st->line); }
  ;

opt_annex_in_modes:
    %empty
  | in_modes_simple
  ;

subclause_content:
    kept_annex
  | BEHAVIOR_ANNEX annex_open behavior_annex ANNEX_CLOSE
      { $$ = facts::kBehaviorAnnexName.data(); st->dropAnnexText(); }
  | ERROR_MODEL_ANNEX annex_open error_model_subclause ANNEX_CLOSE
      { $$ = facts::kErrorModel1Name.data(); st->dropAnnexText(); }
  | EMV2_ANNEX annex_open emv2_subclause ANNEX_CLOSE
      { $$ = facts::kErrorModel2Name.data(); st->dropAnnexText(); }
  ;

/* annex <name> ( {** <content> **} | none ) ; among the declarations of a package */
annex_library:
    library_content ';'
      { st->setSlot(Slot::Kind, $1);
        facts::isAnnex(*em, st->packageSlot(), "NIL", "NIL", st->annexIdSlot(), $1,
                       RawAtom{st->annexText}, st->line);
        facts::isAnnexComment(*em, st->packageSlot(), "NIL", "NIL", st->annexIdSlot(),
                              st->takeComment(), st->line);
        st->leaveAnnex(); }
  | library_none ';'
      { st->leaveAnnex(); }
  ;

library_content:
    kept_annex
  | BEHAVIOR_ANNEX annex_open
      { facts::isWarning(*em, Warning::PackageBehaviorAnnex, st->packageSlot(), st->line); }
    behavior_annex ANNEX_CLOSE
      { $$ = facts::kBehaviorAnnexName.data(); st->dropAnnexText(); }
  | ERROR_MODEL_ANNEX annex_open error_model_library ANNEX_CLOSE
      { $$ = facts::kErrorModel1Name.data(); st->dropAnnexText(); }
  | EMV2_ANNEX annex_open emv2_library ANNEX_CLOSE
      { $$ = facts::kErrorModel2Name.data(); st->dropAnnexText(); }
  ;

library_none:
    plain_selector NONE
      { st->openEmptyAnnex($1);
        facts::isAnnex(*em, st->packageSlot(), "NIL", "NIL", st->annexIdSlot(), $1, RawAtom{"NIL"},
                       st->line);
        facts::isAnnexComment(*em, st->packageSlot(), "NIL", "NIL", st->annexIdSlot(),
                              st->takeComment(), st->line); }
  | BEHAVIOR_ANNEX NONE
      { st->openEmptyAnnex(facts::kBehaviorAnnexName);
        facts::isAnnex(*em, st->packageSlot(), "NIL", "NIL", st->annexIdSlot(),
                       facts::kBehaviorAnnexName, RawAtom{"NIL"}, st->line);
        facts::isWarning(*em, Warning::PackageBehaviorAnnex, st->packageSlot(), st->line);
        facts::isAnnexComment(*em, st->packageSlot(), "NIL", "NIL", st->annexIdSlot(),
                              st->takeComment(), st->line); }
  ;

/* the annex name argument of each selector */
annex_selector:
    plain_selector
  | BEHAVIOR_ANNEX          { $$ = facts::kBehaviorAnnexName.data(); }
  ;

plain_selector:
    OTHER_ANNEX             { $$ = $1; }
  | VESK_ANNEX              { $$ = facts::kVeskName.data(); }
  | ERROR_MODEL_ANNEX       { $$ = facts::kErrorModel1Name.data(); }
  | EMV2_ANNEX              { $$ = facts::kErrorModel2Name.data(); }
  ;

/* {** <text> **} of a Vesk or other annex: its text is kept as written */
kept_annex:
    OTHER_ANNEX annex_open kept_text ANNEX_CLOSE
      { $$ = $1; st->keepAnnexText(Spill::Folded); }
  | VESK_ANNEX annex_open kept_text ANNEX_CLOSE
      { $$ = facts::kVeskName.data(); st->keepAnnexText(Spill::Verbatim); }
  ;

/* "{**": the annex's identifier */
annex_open:
    ANNEX_OPEN
      { st->openAnnex(); }
  ;

/* The scanner keeps the text; the grammar only checks which tokens may stand in it. */
kept_text:
    %empty
  | kept_text kept_token
  ;

kept_token:
    IDENT | INTEGER_LITERAL | REAL_LITERAL | STRING_LITERAL | ANNEX_SPACE | QUOTE
  | '^' | '%' | '"' | '$' | '\\' | '`' | '~' | '_' | '@' | '.' | '<' | '(' | '|' | '+' | '&'
  | '*' | ')' | ';' | '-' | '/' | ',' | '>' | ':' | '=' | '#' | '{' | '}' | '[' | ']' | '!' | '?'
  | "::" | "=>" | "+=>" | "->" | "->>" | "<->" | ".." | "-[" | "]->" | "}**"
  | ":=" | ">=" | "<=" | "!=" | ">>" | "**" | "!<" | "!>"
  ;

/* ======================================================================== Behavior Annex */

/* [variables <declaration> ...] [states <declaration> ...] [transitions <transition> ...]:
   the body of a Behavior Annex subclause or library */
behavior_annex:
    behavior_annex_start opt_ba_variables opt_ba_states opt_ba_transitions
  ;

behavior_annex_start:
    %empty
      { ba::startAnnex(*st, *em); }
  ;

opt_ba_variables:
    %empty
  | VARIABLES ba_variable_declarations
  ;

ba_variable_declarations:
    ba_variable_declaration
  | ba_variable_declarations ba_variable_declaration
  ;

/* <name> {[<size>]} {, <name> {[<size>]}} : <classifier> [:= <value>] [{ <properties> }] ; */
ba_variable_declaration:
    ba_variable_names ':' ba_classifier_reference opt_ba_initial_value
      { ba::variables(*st, *em, $3, $4); }
    opt_ba_variable_properties ';'
      { ba::endDeclaration(*st); }
  ;

ba_variable_names:
    ba_variable_name
  | ba_variable_names ',' ba_variable_name
  ;

/* <name> {[<size>]} */
ba_variable_name:
    IDENT
      { ba::addName(*st, $1); }
  | ba_variable_name '[' ba_array_size ']'
      { ba::addDimension(*st, $3); }
  ;

/* an integer or a property constant */
ba_array_size:
    INTEGER_LITERAL
      { $$ = ba::append(*st, $1); }
  | ba_property_constant
  ;

opt_ba_initial_value:
    %empty
      { $$ = -1; }
  | ASSIGN ba_expression
      { $$ = $2; }
  ;

opt_ba_variable_properties:
    %empty
  | '{' ba_variable_properties '}'
  ;

ba_variable_properties:
    ba_variable_property
  | ba_variable_properties ba_variable_property
  ;

/* <name> ( => | +=> ) [constant] <value> [in binding ( <classifier> {, <classifier>} )] ; */
ba_variable_property:
    ba_variable_property_value opt_in_binding ';'
      { properties::endAssociation(*st, $1); }
  ;

/* the association's facts, once for each name of the declaration */
ba_variable_property_value:
    property_value
      { ba::variableProperty(*st, *em); }
  ;

opt_ba_states:
    %empty
  | STATES ba_state_declarations
  ;

ba_state_declarations:
    ba_state_declaration
  | ba_state_declarations ba_state_declaration
  ;

/* <name> {, <name>} : [initial] [complete] [final] state ; */
ba_state_declaration:
    ba_state_names ':' ba_state_kinds STATE ';'
      { ba::states(*st, *em, $3); ba::endDeclaration(*st); }
  ;

ba_state_names:
    IDENT
      { ba::addName(*st, $1); }
  | ba_state_names ',' IDENT
      { ba::addName(*st, $3); }
  ;

/* each kind word at most once, in any order */
ba_state_kinds:
    %empty                  { $$ = "NIL"; }
  | INITIAL                 { $$ = "INITIAL"; }
  | COMPLETE                { $$ = "COMPLETE"; }
  | FINAL                   { $$ = "FINAL"; }
  | INITIAL COMPLETE        { $$ = "INITIAL COMPLETE"; }
  | INITIAL FINAL           { $$ = "INITIAL FINAL"; }
  | COMPLETE INITIAL        { $$ = "COMPLETE INITIAL"; }
  | COMPLETE FINAL          { $$ = "COMPLETE FINAL"; }
  | FINAL INITIAL           { $$ = "FINAL INITIAL"; }
  | FINAL COMPLETE          { $$ = "FINAL COMPLETE"; }
  | INITIAL COMPLETE FINAL  { $$ = "INITIAL COMPLETE FINAL"; }
  | INITIAL FINAL COMPLETE  { $$ = "INITIAL FINAL COMPLETE"; }
  | COMPLETE INITIAL FINAL  { $$ = "COMPLETE INITIAL FINAL"; }
  | COMPLETE FINAL INITIAL  { $$ = "COMPLETE FINAL INITIAL"; }
  | FINAL INITIAL COMPLETE  { $$ = "FINAL INITIAL COMPLETE"; }
  | FINAL COMPLETE INITIAL  { $$ = "FINAL COMPLETE INITIAL"; }
  ;

opt_ba_transitions:
    %empty
  | TRANSITIONS ba_transitions
  ;

ba_transitions:
    ba_transition
  | ba_transitions ba_transition
  ;

/* [<name> [[<priority>]] :] <source> {, <source>} -[ [<condition>] ]-> <destination>
   [<action block>] ; */
ba_transition:
    ba_transition_sources "-[" opt_ba_condition "]->" IDENT opt_ba_transition_actions ';'
      { ba::endTransition(*st, *em, $5); }
  ;

/* the identifier is fixed once the sources are read, before the condition's facts */
ba_transition_sources:
    ba_source_states
      { ba::beginTransition(*st, nullptr, nullptr); }
  | IDENT ':' ba_source_states
      { ba::beginTransition(*st, $1, nullptr); }
  | IDENT '[' INTEGER_LITERAL ']' ':' ba_source_states
      { ba::beginTransition(*st, $1, $3); }
  ;

ba_source_states:
    IDENT
      { ba::addSource(*st, $1); }
  | ba_source_states ',' IDENT
      { ba::addSource(*st, $3); }
  ;

opt_ba_transition_actions:
    %empty
  | ba_action_block
  ;

opt_ba_condition:
    %empty
  | ba_condition
  ;

ba_condition:
    /* <value expression> */
    ba_expression
      { ba::condition(*st, *em, "NIL", st->text.text()); }
    /* timeout */
  | TIMEOUT
      { ba::condition(*st, *em, "NIL", "TIMEOUT"); }
    /* otherwise */
  | OTHERWISE
      { ba::condition(*st, *em, "NIL", "OTHERWISE"); }
    /* on dispatch [<trigger>] [frozen ( <port> {, <port>} )] */
  | ba_dispatch_condition opt_ba_frozen
    /* on <mode trigger> */
  | ON ba_mode_trigger
      { ba::condition(*st, *em, "ON", st->text.text()); ba::endTrigger(*st); }
    /* on internal <port> {or <port>} */
  | ON INTERNAL ba_or_ports
      { ba::condition(*st, *em, "ON INTERNAL", st->text.text()); }
  ;

ba_dispatch_condition:
    ON DISPATCH ba_dispatch_trigger_condition
      { ba::condition(*st, *em, "ON DISPATCH", st->textOrNil()); }
  ;

opt_ba_frozen:
    %empty
  | FROZEN '(' ba_frozen_ports ')'
      { ba::condition(*st, *em, "FROZEN", st->text.text()); }
  ;

/* <port> {, <port>}, joined by "," */
ba_frozen_ports:
    ba_port_reference
  | ba_frozen_ports ba_comma ba_port_reference
  ;

ba_dispatch_trigger_condition:
    %empty
  | ba_dispatch_trigger_expression
      { ba::endTrigger(*st); }
    /* stop */
  | STOP
      { ba::append(*st, "STOP"); }
    /* timeout [( <port> {or <port>} )] [<time>] */
  | ba_timeout_word opt_ba_timeout_ports opt_ba_time
  ;

ba_timeout_word:
    TIMEOUT
      { ba::append(*st, "TIMEOUT"); }
  ;

opt_ba_timeout_ports:
    %empty
  | ba_open_paren ba_or_ports ')'
      { ba::append(*st, ")"); }
  ;

opt_ba_time:
    %empty
  | ba_behavior_time
  ;

/* <port> {or <port>}, joined by " OR " */
ba_or_ports:
    ba_port_reference
  | ba_or_ports ba_or ba_port_reference
  ;

ba_or:
    OR
      { ba::append(*st, " OR "); }
  ;

ba_and:
    AND
      { ba::append(*st, " AND "); }
  ;

/* <conjunction> {or <conjunction>}: and binds tighter than or, both to the left */
ba_dispatch_trigger_expression:
    ba_dispatch_conjunction
  | ba_dispatch_trigger_expression ba_or ba_dispatch_conjunction
      { $$ = ba::operatorNode(*st, *em, ba::Trigger::Dispatch, $1, "OR", $3); }
  ;

/* <port> {and <port>} */
ba_dispatch_conjunction:
    ba_dispatch_trigger
  | ba_dispatch_conjunction ba_and ba_dispatch_trigger
      { $$ = ba::operatorNode(*st, *em, ba::Trigger::Dispatch, $1, "AND", $3); }
  ;

ba_dispatch_trigger:
    ba_port_reference
      { $$ = ba::triggerNode(*st, *em, ba::Trigger::Dispatch, $1); }
  ;

/* <identifier> {. <identifier>} */
ba_port_reference:
    IDENT
      { $$ = ba::append(*st, $1); }
  | ba_port_reference '.' IDENT
      { ba::append(*st, ".", $3); }
  ;

/* <term> {<logical operator> <term>}: one level, to the left */
ba_mode_trigger:
    ba_mode_term
  | ba_mode_trigger ba_logical_operator ba_mode_term
      { $$ = ba::operatorNode(*st, *em, ba::Trigger::Mode, $1, $2, $3); }
  ;

/* <reference> | ( <mode trigger> ) */
ba_mode_term:
    ba_port_reference
      { $$ = ba::triggerNode(*st, *em, ba::Trigger::Mode, $1); }
  | ba_open_paren ba_mode_trigger ')'
      { ba::append(*st, ")"); $$ = ba::parenthesesNode(*st, *em, $2); }
  ;

/* ---- Value expressions */

/* <relation> {<logical operator> <relation>}: one level, to the left */
ba_expression:
    ba_relation
  | ba_expression ba_logical_operator ba_relation
  ;

/* relational (not chained), adding and sign, multiplying operators, from the loosest */
ba_relation:
    ba_factor
  | ba_relation ba_relational_operator ba_relation %prec '='
  | ba_relation ba_adding_operator ba_relation %prec '+'
  | ba_adding_operator ba_relation %prec '+'
  | ba_relation ba_multiplying_operator ba_relation %prec '*'
  ;

/* <value> [** <value>] | abs <value> | not <value> */
ba_factor:
    ba_value
  | ba_value ba_power ba_value
  | ba_unary_operator ba_value
  ;

ba_logical_operator:
    AND         { $$ = "AND"; ba::append(*st, " AND "); }
  | AND THEN    { $$ = "AND THEN"; ba::append(*st, " AND THEN "); }
  | OR          { $$ = "OR"; ba::append(*st, " OR "); }
  | OR ELSE     { $$ = "OR ELSE"; ba::append(*st, " OR ELSE "); }
  | XOR         { $$ = "XOR"; ba::append(*st, " XOR "); }
  ;

ba_relational_operator:
    '='             { ba::append(*st, "="); }
  | NOT_EQUAL       { ba::append(*st, "!="); }
  | '<'             { ba::append(*st, "<"); }
  | LESS_EQUAL      { ba::append(*st, "<="); }
  | '>'             { ba::append(*st, ">"); }
  | GREATER_EQUAL   { ba::append(*st, ">="); }
  ;

ba_adding_operator:
    '+'             { $$ = ba::append(*st, "+"); }
  | '-'             { $$ = ba::append(*st, "-"); }
  ;

ba_multiplying_operator:
    '*'             { ba::append(*st, "*"); }
  | '/'             { ba::append(*st, "/"); }
  | MOD             { ba::append(*st, " MOD "); }
  | REM             { ba::append(*st, " REM "); }
  ;

ba_power:
    POWER           { ba::append(*st, " EXP "); }
  ;

ba_unary_operator:
    ABS             { $$ = ba::append(*st, "ABS "); }
  | NOT             { $$ = ba::append(*st, "NOT "); }
  ;

ba_value:
    INTEGER_LITERAL           { $$ = ba::append(*st, $1); }
  | REAL_LITERAL              { $$ = ba::append(*st, $1); }
  | STRING_LITERAL            { $$ = ba::append(*st, $1); }
  | TRUE                      { $$ = ba::append(*st, "TRUE"); }
  | FALSE                     { $$ = ba::append(*st, "FALSE"); }
  | ba_value_reference
  | ba_property_constant
  | ba_open_paren ba_expression ')'
      { ba::append(*st, ")"); }
  ;

/* <reference> [? | 'count | 'fresh | 'updated] */
ba_value_reference:
    ba_reference
  | ba_reference '?'              { ba::append(*st, "?"); }
  | ba_reference QUOTE COUNT      { ba::append(*st, "''COUNT"); }
  | ba_reference QUOTE FRESH      { ba::append(*st, "''FRESH"); }
  | ba_reference QUOTE UPDATED    { ba::append(*st, "''UPDATED"); }
  ;

/* <identifier> {[<index>]} {. <identifier> {[<index>]}} */
ba_reference:
    IDENT
      { $$ = ba::append(*st, $1); }
  | ba_reference '.' IDENT
      { ba::append(*st, ".", $3); }
  | ba_reference ba_index_open ba_expression ']'
      { ba::append(*st, "]"); }
  ;

ba_index_open:
    '['   { ba::append(*st, "["); }
  ;

/* #[<set>::]<name>, self#<name>, <classifier>#<name>; "#" stays only after a set or owner */
ba_property_constant:
    '#' ba_property_name
      { $$ = $2; }
  | '#' ba_property_set_prefix ba_property_name
      { $$ = $2; }
  | ba_property_owner ba_property_name
  ;

ba_property_set_prefix:
    IDENT "::"
      { $$ = ba::append(*st, "#", $1, "::"); }
  ;

ba_property_owner:
    SELF '#'
      { $$ = ba::append(*st, "SELF#"); }
  | IDENT '#'
      { $$ = ba::append(*st, $1, "#"); }
  | ba_qualified_classifier '#'
      { ba::append(*st, "#"); }
  ;

/* <name> {[<index>] | . <field> | .upper_bound | .lower_bound} */
ba_property_name:
    IDENT
      { $$ = ba::append(*st, $1); }
  | ba_property_name ba_index_open ba_expression ']'
      { ba::append(*st, "]"); }
  | ba_property_name '.' IDENT
      { ba::append(*st, ".", $3); }
  | ba_property_name '.' UPPER_BOUND
      { ba::append(*st, ".UPPER_BOUND"); }
  | ba_property_name '.' LOWER_BOUND
      { ba::append(*st, ".LOWER_BOUND"); }
  ;

/* <type> [. <implementation>] | <package> :: {<package> ::} <type> [. <implementation>] */
ba_classifier_reference:
    IDENT
      { $$ = ba::append(*st, $1); }
  | IDENT '.' IDENT
      { $$ = ba::append(*st, $1, ".", $3); }
  | ba_qualified_classifier
  ;

ba_qualified_classifier:
    ba_qualified_path
  | ba_qualified_path '.' IDENT
      { ba::append(*st, ".", $3); }
  ;

ba_qualified_path:
    IDENT "::" IDENT
      { $$ = ba::append(*st, $1, "::", $3); }
  | ba_qualified_path "::" IDENT
      { ba::append(*st, "::", $3); }
  ;

/* <value> <unit>, joined by a blank */
ba_behavior_time:
    ba_time_value IDENT
      { ba::append(*st, " ", $2); }
  ;

ba_time_value:
    INTEGER_LITERAL           { $$ = ba::append(*st, $1); }
  | REAL_LITERAL              { $$ = ba::append(*st, $1); }
  | ba_property_constant
  | ba_reference
  ;

ba_open_paren:
    '('   { $$ = ba::append(*st, "("); }
  ;

ba_comma:
    ','   { ba::append(*st, ","); }
  ;

ba_dots:
    ".."  { ba::append(*st, ".."); }
  ;

/* ---- Actions */

/* { <actions> } [timeout <time>] */
ba_action_block:
    '{' ba_actions '}'
  | '{' ba_actions '}' TIMEOUT ba_behavior_time
      { ba::closeBlock(*st, *em, "TIMEOUT", st->text.text()); }
  ;

/* <action> {; <action>} [;] | <action> & <action> {& <action>} */
ba_actions:
    ba_action_sequence
  | ba_action_sequence ba_sequence_separator
  | ba_action_set
  ;

ba_action_sequence:
    ba_action
  | ba_action_sequence ba_sequence_separator ba_action
  ;

ba_action_set:
    ba_action ba_set_separator ba_action
  | ba_action_set ba_set_separator ba_action
  ;

/* the separator joins the next action to the one before it */
ba_sequence_separator:
    ';'   { st->setSlot(Slot::Direction, ";"); }
  ;

ba_set_separator:
    '&'   { st->setSlot(Slot::Direction, "&"); }
  ;

ba_action:
    ba_basic_action
  | ba_action_block
  | ba_if_action
  | ba_for_action
  | ba_while_action
  | ba_do_action
  ;

ba_basic_action:
    /* <target> := <value expression> */
    ba_reference ":=" ba_expression
      { ba::action(*st, *em, ba::text(*st, $1, $3), ":=", ba::text(*st, $3)); }
    /* <target> := any */
  | ba_reference ":=" ANY
      { ba::action(*st, *em, ba::text(*st, $1), ":=", "ANY"); }
    /* <port or subprogram> ! [( <value> {, <value>} )] */
  | ba_communication_target '!'
      { ba::action(*st, *em, ba::text(*st, $1), "!", "NIL"); }
  | ba_communication_target '!' ba_open_paren ba_parameters ')'
      { ba::append(*st, ")");
        ba::action(*st, *em, ba::text(*st, $1, $3), "!", ba::text(*st, $3)); }
    /* <port> ? [( <target> )] */
  | ba_reference '?'
      { ba::action(*st, *em, ba::text(*st, $1), "?", "NIL"); }
  | ba_reference '?' ba_open_paren ba_reference ')'
      { ba::append(*st, ")");
        ba::action(*st, *em, ba::text(*st, $1, $3), "?", ba::text(*st, $3)); }
    /* <port> >> */
  | ba_reference ">>"
      { ba::action(*st, *em, ba::text(*st, $1), ">>", "NIL"); }
    /* <data> !< | <data> !> */
  | ba_reference "!<"
      { ba::action(*st, *em, ba::text(*st, $1), "!<", "NIL"); }
  | ba_reference "!>"
      { ba::action(*st, *em, ba::text(*st, $1), "!>", "NIL"); }
    /* *!< | *!> */
  | "*!<"
      { ba::action(*st, *em, "NIL", "*!<", "NIL"); }
  | "*!>"
      { ba::action(*st, *em, "NIL", "*!>", "NIL"); }
    /* computation ( <time> [.. <time>] ) [in binding ( <classifier> {, <classifier>} )] */
  | COMPUTATION '(' ba_computation_times ')' opt_ba_in_binding
      { ba::computation(*st, *em, $3, $5); }
  ;

/* a reference, or a subprogram classifier <package> :: ... <name> */
ba_communication_target:
    ba_reference
  | ba_qualified_classifier
  ;

/* the parameter texts joined by "," */
ba_parameters:
    ba_expression
  | ba_parameters ba_comma ba_expression
  ;

ba_computation_times:
    ba_behavior_time
  | ba_behavior_time ba_dots ba_behavior_time
  ;

opt_ba_in_binding:
    %empty
      { $$ = -1; }
  | IN_BINDING ba_binding_open ba_binding_classifiers ')'
      { ba::append(*st, ")"); $$ = $2; }
  ;

ba_binding_open:
    '('   { $$ = ba::append(*st, "IN BINDING("); }
  ;

ba_binding_classifiers:
    ba_classifier_reference
  | ba_binding_classifiers ba_comma ba_classifier_reference
  ;

/* if ( <condition> ) <actions> {elsif ( <condition> ) <actions>} [else <actions>] end if */
ba_if_action:
    ba_if_head ba_actions ba_elsif_branches opt_ba_else END IF
      { ba::closeBlock(*st, *em, "END IF", "NIL"); }
  ;

ba_if_head:
    IF '(' ba_expression ')'
      { ba::openBlock(*st, *em, "NIL", "IF", st->text.text()); }
  ;

ba_elsif_branches:
    %empty
  | ba_elsif_branches ba_elsif_head ba_actions
  ;

ba_elsif_head:
    ELSIF '(' ba_expression ')'
      { ba::branch(*st, *em, "ELSIF", st->text.text()); }
  ;

opt_ba_else:
    %empty
  | ba_else_head ba_actions
  ;

ba_else_head:
    ELSE
      { ba::branch(*st, *em, "ELSE", "NIL"); }
  ;

/* for ( <iterator> [: <classifier>] in <values> ) { <actions> }, and the same with forall */
ba_for_action:
    ba_for_head '{' ba_actions '}'
      { ba::closeBlock(*st, *em, "END FOR", "NIL"); }
  ;

ba_for_head:
    ba_for_kind '(' ba_for_iterator IN ba_element_values ')'
      { ba::openBlock(*st, *em, ba::text(*st, $3, $5), $1, ba::text(*st, $5)); }
  ;

ba_for_kind:
    FOR       { $$ = "FOR"; }
  | FORALL    { $$ = "FORALL"; }
  ;

/* <name> or <name> ":" <classifier> */
ba_for_iterator:
    IDENT
      { $$ = ba::append(*st, $1); }
  | ba_iterator_name ba_classifier_reference
  ;

ba_iterator_name:
    IDENT ':'
      { $$ = ba::append(*st, $1, ":"); }
  ;

/* a reference, or <value> .. <value> */
ba_element_values:
    ba_reference
  | ba_expression ba_dots ba_expression
  ;

/* while ( <condition> ) { <actions> } */
ba_while_action:
    ba_while_head '{' ba_actions '}'
      { ba::closeBlock(*st, *em, "END WHILE", "NIL"); }
  ;

ba_while_head:
    WHILE '(' ba_expression ')'
      { ba::openBlock(*st, *em, "NIL", "WHILE", st->text.text()); }
  ;

/* do <actions> until ( <condition> ) */
ba_do_action:
    ba_do_head ba_actions UNTIL '(' ba_expression ')'
      { ba::closeBlock(*st, *em, "UNTIL", st->text.text()); }
  ;

ba_do_head:
    DO
      { ba::openBlock(*st, *em, "NIL", "DO", "NIL"); }
  ;

/* ======================================================================== Error Model version 1 */

error_model_subclause:
    %empty
  ;

error_model_library:
    %empty
  ;

/* ======================================================================== Error Model version 2 */

emv2_subclause:
    %empty
  ;

emv2_library:
    %empty
  ;

%%

static int tkv_lex(TKV_STYPE* value, ConverterState* st, void* scanner) {
  const int code = taskivar::scanToken(value, scanner);
  st->tokenScanned(code, &value->str);
  return code;
}

static void tkv_error(ConverterState* st, FactEmitter*, void*, const char* message) {
  st->syntaxError(message);
}
