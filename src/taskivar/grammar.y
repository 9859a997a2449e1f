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
 * look-ahead was read before its action ran. A look-ahead that cannot be shifted is found
 * out before any reduction on it (look-ahead correction), so no action writes a fact for a
 * construct that the failing token interrupts.
 */

%define api.pure full
%define parse.lac full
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
#include "taskivar/keywords.h"
#include "taskivar/member_actions.h"
#include "taskivar/property_actions.h"
#include "taskivar/state.h"

using namespace taskivar;

static int tkv_lex(TKV_STYPE* value, ConverterState* st, void* scanner);
static void tkv_error(ConverterState* st, FactEmitter* em, void* scanner, const char* message);

// Inside an action: whether the parser holds a look-ahead, the token after the construct.
#define LOOKAHEAD_READ (yychar != TK_TKV_EMPTY)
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
/* A piece of Vesk or other annex text, as written. */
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
%type <number> opt_actual_classifier

/* Properties */
%type <number> qualified_name classifier_reference
%type <number> property_value_done property_value property_head property_reference
%type <number> property_expression boolean_expression number_value signed_number number_literal sign
%type <number> range_value range_bound list_value list_open record_value record_open
%type <number> value_term value_open
%type <number> reference_path dotted_path path_element swapped_path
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
%type <number> opt_ba_initial_value ba_array_size ba_qualified_classifier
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
%type <number> emv1_operand_name

/* Error Model version 2 */
%type <number> emv2_type_set emv2_set_open emv2_type_set_elements emv2_type_element
%type <number> emv2_point emv2_path emv2_condition_open emv2_composite_open
%type <number> emv2_initiator emv2_initiators emv2_self_name emv2_in_binding emv2_caret
%type <number> emv2_target_path emv2_dotted_path emv2_target_part
%type <str> emv2_reference emv2_set_id emv2_opt_set_id emv2_type_token emv2_opt_type_token
%type <str> emv2_propagation_token emv2_point_text emv2_path_text emv2_flow_point emv2_point_word
%type <str> emv2_path_part emv2_noerror emv2_opt_noerror
%type <str> emv2_opt_if emv2_opt_initiators emv2_condition_part emv2_transition_head
%type <str> emv2_declaration_head emv2_condition emv2_condition_term emv2_element emv2_conditions
%type <str> emv2_ormore emv2_orless emv2_probability emv2_direction emv2_source_when
%type <str> emv2_connection_name emv2_connection_when emv2_composite_expression
%type <str> emv2_detection_port emv2_error_code emv2_transformation_source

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

/* [ <qualified name> ] of a feature group or port group: the classifier slot */
opt_group_name:
    %empty
      { st->resetSlot(Slot::Classifier); }
  | qualified_name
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
  | FEATURE GROUP opt_group_name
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
  | port_direction DATA PORT opt_actual_classifier
      { members::actual(*em, *st, std::string($1) + " DATA PORT", $4); }
  | port_direction EVENT DATA PORT opt_actual_classifier
      { members::actual(*em, *st, std::string($1) + " EVENT DATA PORT", $5); }
  | access_direction access_category ACCESS opt_actual_classifier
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

/* [ <classifier> ] of a port or access actual: where its text starts (none: "NIL") */
opt_actual_classifier:
    %empty                  { $$ = st->text.size(); }
  | classifier_reference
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
  | member_head PORT GROUP opt_group_name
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
    opt_group_name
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
  | member_head PORT GROUP opt_group_name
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
  | FEATURE GROUP feature_end connection_arrow feature_end
      { members::lastEnd(*st, $5, LOOKAHEAD_READ); members::connectionEnds(*st, $3, $4, $5);
        $$ = "FEATURE GROUP"; }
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
   access processor.<b>; the ends of features, feature groups and flows, through nested
   feature groups, any number of .<b> */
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
    FLOW SOURCE feature_end
      { members::lastEnd(*st, $3, LOOKAHEAD_READ); members::flowSpec(*em, *st, "SOURCE", $3, -1, "NIL"); }
  | FLOW SINK feature_end
      { members::lastEnd(*st, $3, LOOKAHEAD_READ); members::flowSpec(*em, *st, "SINK", -1, $3, "NIL"); }
  | FLOW PATH feature_end "->" feature_end
      { members::lastEnd(*st, $5, LOOKAHEAD_READ); members::flowSpec(*em, *st, "PATH", $3, $5, "NIL"); }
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
    feature_end
  | flow_path "->"
      { st->text.append("->"); }
    feature_end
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
    association_arrow
  | association_arrow CONSTANT
      { st->association.constant = "CONSTANT"; }
    /* AADL version 1: [constant] access */
  | association_arrow ACCESS
      { st->association.constant = "ACCESS"; }
  | association_arrow CONSTANT ACCESS
      { st->association.constant = "CONSTANT ACCESS"; }
  ;

association_arrow:
    "=>"
      { st->association.op = "=>"; }
  | "+=>"
      { st->association.op = "+=>"; }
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
  | value_term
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
  | sign value_term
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
  | value_term
  ;

/* value ( <property or constant> ) (AADL version 1), a named value like the name alone */
value_term:
    value_open property_reference ')'
      { st->text.append(")"); $$ = $1;
        facts::isWarning(*em, Warning::PropertyExpressionStyle, st->typeSlot(), st->line); }
  ;

/* value is no keyword: any other identifier before "(" is refused there */
value_open:
    IDENT '('
      { if (!isWord($1, "value")) { tkv_error(st, em, scanner, "syntax error"); YYABORT; }
        $$ = st->text.size(); st->text.append("VALUE("); }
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
  | dotted_path path_at dotted_path
  | swapped_path
  ;

dotted_path:
    path_element
  | dotted_path path_dot path_element
  ;

path_at:
    '@'                     { st->text.append("@"); }
  ;

path_dot:
    '.'                     { st->text.append("."); }
  ;

/* @ ( <a> ) <b>, written <b>@<a> */
swapped_path:
    '@' '(' IDENT ')' IDENT
      { $$ = st->text.size(); st->text.append($5, "@", $3); }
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
    /* AADL version 1: access [inherit] */
  | ACCESS                  { $$ = "ACCESS"; }
  | ACCESS INHERIT          { $$ = "ACCESS INHERIT"; }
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
    ba_variable_names ':' classifier_reference opt_ba_initial_value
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
  | ba_frozen
      { ba::condition(*st, *em, "FROZEN", st->text.text()); }
  ;

/* frozen ( <port> {, <port>} ), the parentheses also left out */
ba_frozen:
    FROZEN '(' ba_frozen_ports ')'
  | FROZEN ba_frozen_ports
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

/* #[<set>::]<name>, self#<name>, <classifier>#<name>, <path>#<name>; "#" stays only after a
   set or owner; <set>::<name> without "#" (as the 2011 annex writes a constant) has the
   text of #<set>::<name> */
ba_property_constant:
    '#' ba_property_name
      { $$ = $2; }
  | '#' ba_property_set_prefix ba_property_name
      { $$ = $2; }
  | ba_property_owner ba_property_name
  | ba_qualified_path
      { st->text.insert($1, "#"); }
  ;

ba_property_set_prefix:
    IDENT "::"
      { $$ = ba::append(*st, "#", $1, "::"); }
  ;

/* self, a classifier, or a path of subcomponents and features (an implementation name
   among them) */
ba_property_owner:
    SELF '#'
      { $$ = ba::append(*st, "SELF#"); }
  | ba_reference '#'
      { ba::append(*st, "#"); }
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

/* <package> :: {<package> ::} <type> [. <implementation>], where a reference could stand too */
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
    classifier_reference
  | ba_binding_classifiers ba_comma classifier_reference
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
  | ba_iterator_name classifier_reference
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

/* A subclause is a list of property associations, the last one's ";" optional; each gives
   its property fact, and the version fact closes them. A value is built in the main
   accumulator token by token. */
error_model_subclause:
    emv1_subclause_associations
      { facts::isEAVersion(*em); }
  ;

emv1_subclause_associations:
    %empty
  | emv1_subclause_list
  | emv1_subclause_list ';'
  ;

emv1_subclause_list:
    emv1_association
      { facts::isEAProperty(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                            st->annexIdSlot(), st->propertySlot(), st->text.text(), st->line);
        st->resetSlot(Slot::Property); st->text.reset(); }
  | emv1_subclause_list ';' emv1_association
      { facts::isEAProperty(*em, st->packageSlot(), st->typeSlot(), st->implementationSlot(),
                            st->annexIdSlot(), st->propertySlot(), st->text.text(), st->line);
        st->resetSlot(Slot::Property); st->text.reset(); }
  ;

/* <name> => <value> [applies to [error] <target> { , <target> }] */
emv1_association:
    emv1_property_name "=>" emv1_value emv1_opt_applies
  ;

emv1_property_name:
    IDENT                   { st->setSlot(Slot::Property, $1); }
  | MODEL                   { st->setSlot(Slot::Property, "MODEL"); }
    /* NONSTANDARD::<name> */
  | NONSTANDARD "::" IDENT  { st->setSlot(Slot::Property, std::string("NONSTANDARD::") + $3); }
  ;

emv1_value:
    emv1_distribution
  | DERIVED                 { st->text.append("DERIVED"); }
  | ABSTRACT                { st->text.append("ABSTRACT"); }
    /* identifier lists, names, guards and logical expressions, joined by "," */
  | emv1_items
  | emv1_inline_type
  ;

/* fixed | poisson | nonstandard::<name>, then its parameters */
emv1_distribution:
    emv1_distribution_name emv1_parameters
  ;

emv1_distribution_name:
    FIXED                   { st->text.append("FIXED"); }
  | POISSON                 { st->text.append("POISSON"); }
  | NONSTANDARD "::" IDENT  { st->text.append("NONSTANDARD::", $3); }
  ;

emv1_parameters:
    emv1_parameter
  | emv1_parameters emv1_comma emv1_parameter
  ;

/* <identifier> | <real> | <real> ( + | * | - ) <identifier> */
emv1_parameter:
    IDENT                   { st->text.append($1); }
  | REAL_LITERAL            { st->text.append($1); }
  | REAL_LITERAL '+' IDENT  { st->text.append($1, "+", $3); }
  | REAL_LITERAL '*' IDENT  { st->text.append($1, "*", $3); }
  | REAL_LITERAL '-' IDENT  { st->text.append($1, "-", $3); }
  ;

emv1_comma:
    ','                     { st->text.append(","); }
  ;

emv1_items:
    emv1_item
  | emv1_items emv1_comma emv1_item
  ;

/* <expression> | <identifier> when <expression> | mask when <expression> */
emv1_item:
    emv1_expression
  | emv1_guard emv1_expression
  ;

emv1_guard:
    IDENT WHEN              { st->text.append($1, " WHEN "); }
  | MASK WHEN               { st->text.append("MASK WHEN "); }
  ;

/* operands joined by and, or; one level, to the left */
emv1_expression:
    emv1_term
  | emv1_expression emv1_and emv1_term
  | emv1_expression emv1_or emv1_term
  ;

emv1_and:
    AND                     { st->text.append(" AND "); }
  ;

emv1_or:
    OR                      { st->text.append(" OR "); }
  ;

emv1_term:
    emv1_operand
  | emv1_not emv1_term
    /* ( <expression> ) */
  | emv1_open emv1_expression ')'
      { st->text.append(")"); }
    /* <n> ormore ( <expression> { , <expression> } ), likewise orless */
  | emv1_count emv1_expressions ')'
      { st->text.append(")"); }
  | OTHERS                  { st->text.append("OTHERS"); }
  ;

emv1_not:
    NOT                     { st->text.append("NOT "); }
  ;

emv1_open:
    '('                     { st->text.append("("); }
  ;

emv1_count:
    INTEGER_LITERAL ORMORE '('   { st->text.append($1, " ORMORE("); }
  | INTEGER_LITERAL ORLESS '('   { st->text.append($1, " ORLESS("); }
  ;

emv1_expressions:
    emv1_expression
  | emv1_expressions emv1_comma emv1_expression
  ;

/* <name> [ [ <identifier> { , <identifier> } ] ], the name also self */
emv1_operand:
    emv1_operand_name
  | emv1_operand_name '['
      { emv1::openIndex(st->text, $1); }
    emv1_identifiers ']'
      { st->text.append("]"); }
  ;

/* <package>::<identifier> | <identifier>.<identifier> | <package>::<identifier>.<identifier> */
emv1_operand_name:
    qualified_name
  | qualified_name '.' IDENT
      { st->text.append(".", $3); }
  ;

/* identifiers joined by "," */
emv1_identifiers:
    IDENT                   { st->text.append($1); }
  | emv1_identifiers ',' IDENT
      { st->text.append(",", $3); }
  ;

/* error model <name> [features <feature> ...] end <name>: its features' identifier lists
   run together; the association's ";" ends it */
emv1_inline_type:
    ERROR MODEL IDENT emv1_inline_features END IDENT
  ;

emv1_inline_features:
    %empty
  | FEATURES emv1_inline_feature_list
  ;

emv1_inline_feature_list:
    emv1_feature ';'
  | emv1_inline_feature_list emv1_feature ';'
  ;

/* <identifiers> : ( [initial] error state | error event | ( in | out | in out ) error propagation ) */
emv1_feature:
    emv1_identifiers ':' emv1_feature_kind
  ;

emv1_feature_kind:
    ERROR STATE
  | INITIAL ERROR STATE
  | ERROR EVENT
  | IN ERROR PROPAGATION
  | OUT ERROR PROPAGATION
  | IN OUT ERROR PROPAGATION
  ;

emv1_opt_applies:
    %empty
  | emv1_applies emv1_targets
  ;

emv1_applies:
    APPLIES TO              { st->text.append(" APPLIES TO "); }
  | APPLIES TO ERROR        { st->text.append(" APPLIES TO ERROR "); }
  ;

emv1_targets:
    emv1_target
  | emv1_targets emv1_comma emv1_target
  ;

/* identifiers joined by "." */
emv1_target:
    IDENT                   { st->text.append($1); }
  | emv1_target '.' IDENT   { st->text.append(".", $3); }
  ;

/* A library declares error model types and implementations; it is read for its syntax
   only, and what its rules leave in the accumulator is dropped with the annex. */
error_model_library:
    %empty
  | error_model_library emv1_model_type
  | error_model_library emv1_model_implementation
  ;

/* error model <name> [features ...] end <name> ; */
emv1_model_type:
    ERROR MODEL IDENT emv1_library_features END IDENT ';'
  ;

emv1_library_features:
    %empty
  | FEATURES emv1_library_feature_list
  ;

emv1_library_feature_list:
    emv1_library_feature
  | emv1_library_feature_list emv1_library_feature
  ;

/* <feature> [ { <association> ; ... } ] ; */
emv1_library_feature:
    emv1_feature ';'
  | emv1_feature '{' emv1_library_associations '}' ';'
  | emv1_feature '{' emv1_library_associations ';' '}' ';'
  ;

/* error model implementation <type>.<name> [transitions ...] [properties ...]
   end <type>.<name> ; */
emv1_model_implementation:
    ERROR MODEL IMPLEMENTATION IDENT '.' IDENT emv1_transitions emv1_library_properties
    END IDENT '.' IDENT ';'
  ;

emv1_transitions:
    %empty
  | TRANSITIONS emv1_transition_list
  ;

emv1_transition_list:
    emv1_transition
  | emv1_transition_list emv1_transition
  ;

/* <states> -[ [in | out] <events or propagations> ]-> <state> ; */
emv1_transition:
    emv1_identifiers "-[" emv1_transition_trigger "]->" IDENT ';'
  ;

emv1_transition_trigger:
    emv1_identifiers
  | IN emv1_identifiers
  | OUT emv1_identifiers
  ;

emv1_library_properties:
    %empty
  | PROPERTIES emv1_library_associations ';'
  ;

emv1_library_associations:
    emv1_association
      { st->resetSlot(Slot::Property); }
  | emv1_library_associations ';' emv1_association
      { st->resetSlot(Slot::Property); }
  ;

/* ======================================================================== Error Model version 2 */

/* Texts are built in the main accumulator as their tokens are reduced; a rule whose value
   is a number gives where its text starts there. A declaration takes what it needs (a kept
   copy, or the type set's identifier from its slot) and drops its text again, so the
   accumulator is empty between declarations. The element slot is the container register. */

/* each annex starts with the version fact, and its anonymous type sets are numbered anew */
emv2_version:
    %empty
      { facts::isEMV2Version(*em); st->resetCounters('G'); }
  ;

/* ---- Libraries */

/* [error types ...] { error behavior ... } { type mappings ... } { type transformations ... } */
emv2_library:
    emv2_version emv2_opt_error_types emv2_behaviors emv2_type_mapping_sets
    emv2_type_transformation_sets
  ;

/* error types [use types ...] [extends <library> {, <library>} with] { <declaration> }
   [properties ...] end types ; */
emv2_opt_error_types:
    %empty
  | ERROR_TYPES emv2_opt_use_types emv2_opt_extends emv2_type_declarations emv2_opt_properties
    END TYPES ';'
  ;

emv2_opt_extends:
    %empty
  | EXTENDS emv2_extended_libraries WITH
  ;

emv2_extended_libraries:
    emv2_reference
      { facts::isEMV2ExtendsLib(*em, st->packageSlot(), st->annexIdSlot(), $1, st->line); }
  | emv2_extended_libraries ',' emv2_reference
      { facts::isEMV2ExtendsLib(*em, st->packageSlot(), st->annexIdSlot(), $3, st->line); }
  ;

emv2_type_declarations:
    %empty
  | emv2_type_declarations emv2_type_declaration
  ;

emv2_type_declaration:
    /* <name> : type ; */
    IDENT ':' TYPE ';'
      { facts::isEMV2TypeDef(*em, st->packageSlot(), st->annexIdSlot(), $1, "NIL", st->line); }
    /* <name> : type extends <type> ; */
  | IDENT ':' TYPE EXTENDS emv2_reference ';'
      { facts::isEMV2TypeDef(*em, st->packageSlot(), st->annexIdSlot(), $1, $5, st->line); }
    /* <name> renames type <type> ; */
  | IDENT RENAMES TYPE emv2_reference ';'
      { facts::isEMV2TypeAlias(*em, st->packageSlot(), st->annexIdSlot(), $1, $4, st->line); }
    /* <name> : type set <type set> ; */
  | emv2_type_set_head emv2_type_set ';'
      { emv2::takeTypeSet(*st, $2); }
    /* <name> renames type set <type set> ; */
  | IDENT RENAMES TYPE SET emv2_reference ';'
      { facts::isEMV2TypeSetAlias(*em, st->packageSlot(), st->annexIdSlot(), $1, $5, st->line); }
  ;

/* a named type set: its fact first, and its elements carry its name */
emv2_type_set_head:
    IDENT ':' TYPE SET
      { facts::isEMV2TypeSetDef(*em, st->packageSlot(), st->annexIdSlot(), $1, st->line);
        st->setSlot(Slot::ErrorTypeSet, $1); }
  ;

emv2_behaviors:
    %empty
  | emv2_behaviors emv2_behavior
  ;

/* error behavior <name> [use types ...] [use transformations ...] [events ...] [states ...]
   [transitions ...] [properties ...] end behavior ; */
emv2_behavior:
    emv2_behavior_head emv2_opt_use_types emv2_opt_use_transformations emv2_opt_events
    emv2_opt_states emv2_opt_transitions emv2_opt_properties END BEHAVIOR ';'
      { st->resetSlot(Slot::Element); }
  ;

emv2_behavior_head:
    ERROR BEHAVIOR IDENT
      { facts::isEMV2ErrorBehavior(*em, st->packageSlot(), st->annexIdSlot(), $3, st->line);
        st->setSlot(Slot::Element, $3); }
  ;

emv2_type_mapping_sets:
    %empty
  | emv2_type_mapping_sets emv2_type_mapping_set
  ;

/* type mappings <name> [use types ...] { <type set> -> <type token> ; } end mappings ; */
emv2_type_mapping_set:
    emv2_type_mappings_head emv2_opt_use_types emv2_type_mappings END MAPPINGS ';'
      { st->resetSlot(Slot::Element); }
  ;

emv2_type_mappings_head:
    TYPE_MAPPINGS IDENT
      { facts::isEMV2TypeMappings(*em, st->packageSlot(), st->annexIdSlot(), $2, st->line);
        st->setSlot(Slot::Element, $2); }
  ;

emv2_type_mappings:
    emv2_type_mapping
  | emv2_type_mappings emv2_type_mapping
  ;

emv2_type_mapping:
    emv2_set_id "->" emv2_type_token ';'
      { facts::isEMV2TypeMapping(*em, st->packageSlot(), st->annexIdSlot(), st->elementSlot(), $1, $3,
                                 st->line); }
  ;

emv2_type_transformation_sets:
    %empty
  | emv2_type_transformation_sets emv2_type_transformation_set
  ;

/* type transformations <name> [use types ...] { <transformation> } end transformations ; */
emv2_type_transformation_set:
    emv2_type_transformations_head emv2_opt_use_types emv2_type_transformations END TRANSFORMATIONS ';'
      { st->resetSlot(Slot::Element); }
  ;

emv2_type_transformations_head:
    TYPE_TRANSFORMATIONS IDENT
      { facts::isEMV2TypeTransformations(*em, st->packageSlot(), st->annexIdSlot(), $2, st->line);
        st->setSlot(Slot::Element, $2); }
  ;

emv2_type_transformations:
    emv2_type_transformation
  | emv2_type_transformations emv2_type_transformation
  ;

/* ( <type set> | all ) -[ [<contributor type set>] ]-> <type token> ; */
emv2_type_transformation:
    emv2_transformation_source "-[" "]->" emv2_type_token ';'
      { facts::isEMV2TypeTransformation(*em, st->packageSlot(), st->annexIdSlot(), st->elementSlot(),
                                        $1, "NIL", $4, st->line); }
  | emv2_transformation_source "-[" emv2_set_id "]->" emv2_type_token ';'
      { facts::isEMV2TypeTransformation(*em, st->packageSlot(), st->annexIdSlot(), st->elementSlot(),
                                        $1, $3, $5, st->line); }
  ;

emv2_transformation_source:
    emv2_set_id
  | ALL                     { $$ = "ALL"; }
  ;

/* ---- Use clauses */

emv2_opt_use_types:
    %empty
  | emv2_use_types
  ;

/* use types <library> { , <library> } ; */
emv2_use_types:
    USE_TYPES emv2_used_libraries ';'
  ;

emv2_used_libraries:
    emv2_reference
      { facts::isEMV2UseTypes(*em, facts::annexPlace(*st), st->elementSlot(), $1, st->line); }
  | emv2_used_libraries ',' emv2_reference
      { facts::isEMV2UseTypes(*em, facts::annexPlace(*st), st->elementSlot(), $3, st->line); }
  ;

/* use transformations <reference> ; */
emv2_opt_use_transformations:
    %empty
  | USE_TRANSFORMATIONS emv2_reference ';'
      { facts::isEMV2UseTransformations(*em, facts::annexPlace(*st), st->elementSlot(), $2, st->line); }
  ;

/* <identifier> { :: <identifier> } */
emv2_reference:
    qualified_name          { $$ = st->takeText($1); }
  ;

/* ---- Events, states and transitions */

emv2_opt_events:
    %empty
  | EVENTS emv2_events
  ;

emv2_events:
    emv2_event
  | emv2_events emv2_event
  ;

emv2_event:
    /* <name> : error event [<type set>] [if <string>] ; */
    IDENT ':' ERROR EVENT emv2_opt_set_id emv2_opt_if ';'
      { facts::isEMV2Event(*em, facts::annexPlace(*st), st->elementSlot(), $1, "ERROR", $5, $6, st->line); }
    /* <name> : recover event [when <initiators>] [if <string>] ; */
  | IDENT ':' RECOVER EVENT emv2_opt_initiators emv2_opt_if ';'
      { facts::isEMV2Event(*em, facts::annexPlace(*st), st->elementSlot(), $1, "RECOVER", $5, $6, st->line); }
    /* <name> : repair event [when <initiators>] ; */
  | IDENT ':' REPAIR EVENT emv2_opt_initiators ';'
      { facts::isEMV2Event(*em, facts::annexPlace(*st), st->elementSlot(), $1, "REPAIR", "NIL", $5, st->line); }
  ;

emv2_opt_if:
    %empty                  { $$ = "NIL"; }
  | IF STRING_LITERAL       { $$ = $2; }
  ;

/* when <initiator> { , <initiator> }, the list also in parentheses */
emv2_opt_initiators:
    %empty                  { $$ = "NIL"; }
  | WHEN emv2_initiators    { $$ = st->takeText($2); }
  | WHEN '(' emv2_initiators ')'
      { $$ = st->takeText($3); }
  ;

emv2_initiators:
    emv2_initiator
  | emv2_initiators emv2_comma emv2_initiator
  ;

/* <identifier> [. <identifier>] | self . <identifier> | processor . <identifier> */
emv2_initiator:
    IDENT                   { $$ = st->text.size(); st->text.append($1); }
  | IDENT '.' IDENT         { $$ = st->text.size(); st->text.append($1, ".", $3); }
  | emv2_self_name
  | PROCESSOR '.' IDENT     { $$ = st->text.size(); st->text.append("PROCESSOR.", $3); }
  ;

emv2_self_name:
    SELF '.' IDENT          { $$ = st->text.size(); st->text.append("SELF.", $3); }
  ;

emv2_opt_states:
    %empty
  | STATES emv2_states
  ;

emv2_states:
    emv2_state
  | emv2_states emv2_state
  ;

/* <name> : [initial] state [<type set>] ; */
emv2_state:
    IDENT ':' STATE emv2_opt_set_id ';'
      { facts::isEMV2State(*em, facts::annexPlace(*st), st->elementSlot(), $1, $4, "NIL", st->line); }
  | IDENT ':' INITIAL STATE emv2_opt_set_id ';'
      { facts::isEMV2State(*em, facts::annexPlace(*st), st->elementSlot(), $1, $5, "INITIAL", st->line); }
  ;

emv2_opt_transitions:
    %empty
  | TRANSITIONS emv2_transitions
  ;

emv2_transitions:
    emv2_transition
  | emv2_transitions emv2_transition
  ;

/* [<name> :] <source> -[ [<condition>] ]-> <target> ; */
emv2_transition:
    emv2_transition_head IDENT ';'
      { emv2::transition(*st, $1, $2, "NIL"); }
    /* a target state with its type token */
  | emv2_transition_head IDENT emv2_type_token ';'
      { emv2::transition(*st, $1, $2, $3); }
  | emv2_transition_head SAME STATE ';'
      { emv2::transition(*st, $1, "SAME STATE", "NIL"); }
    /* ( <target> with <probability> { , <target> with <probability> } ) */
  | emv2_transition_head '(' emv2_branches ')' ';'
      { emv2::transition(*st, $1, "NIL", "NIL"); }
  ;

/* the condition's text */
emv2_transition_head:
    emv2_transition_name emv2_condition_part
      { $$ = $2; }
  ;

/* the name before ":", or else the next unnamed_B, known before the condition is read */
emv2_transition_name:
    IDENT ':' emv2_source   { st->setSlot(Slot::ErrorName, $1); }
  | emv2_source             { st->setSlot(Slot::ErrorName, st->nextName('B')); }
  ;

/* all | <state> [<type set>] */
emv2_source:
    ALL
      { st->setSlot(Slot::ErrorSource, "ALL"); st->resetSlot(Slot::ErrorSourceSet); }
  | IDENT
      { st->setSlot(Slot::ErrorSource, $1); st->resetSlot(Slot::ErrorSourceSet); }
  | IDENT emv2_set_id
      { st->setSlot(Slot::ErrorSource, $1); st->setSlot(Slot::ErrorSourceSet, $2); }
  ;

/* -[ [<condition>] ]->: the condition's text, or NIL */
emv2_condition_part:
    emv2_condition_open "]->"
      { $$ = "NIL"; }
  | emv2_condition_open emv2_condition "]->"
      { $$ = st->takeText($1); }
  ;

emv2_condition_open:
    "-["                    { $$ = st->text.size(); }
  ;

emv2_branches:
    emv2_branch
  | emv2_branches ',' emv2_branch
  ;

/* ( <state> [<type token>] | same state ) with <probability> */
emv2_branch:
    IDENT WITH emv2_probability
      { facts::isEMV2TransitionBranch(*em, facts::annexPlace(*st), st->elementSlot(), st->errorNameSlot(),
                                      $1, "NIL", $3, st->line); }
  | IDENT emv2_type_token WITH emv2_probability
      { facts::isEMV2TransitionBranch(*em, facts::annexPlace(*st), st->elementSlot(), st->errorNameSlot(),
                                      $1, $2, $4, st->line); }
  | SAME STATE WITH emv2_probability
      { facts::isEMV2TransitionBranch(*em, facts::annexPlace(*st), st->elementSlot(), st->errorNameSlot(),
                                      "SAME STATE", "NIL", $4, st->line); }
  ;

/* <real> | <constant> | <property set>::<constant> | others */
emv2_probability:
    REAL_LITERAL
  | qualified_name          { $$ = st->takeText($1); }
  | OTHERS                  { $$ = "OTHERS"; }
  ;

/* ---- Conditions and composite state expressions */

/* Elements joined by and, or: one level, to the left. Each element and each operator
   writes its node as it is reduced, children before their parent; the nodes are composite
   state nodes in a composite section and condition nodes elsewhere. The value is the node's
   identifier. */
emv2_condition:
    emv2_condition_term
  | emv2_condition emv2_and emv2_condition_term
      { $$ = emv2::node(*st, $1, "AND", $3); }
  | emv2_condition emv2_or emv2_condition_term
      { $$ = emv2::node(*st, $1, "OR", $3); }
  ;

emv2_and:
    AND                     { st->text.append(" AND "); }
  ;

emv2_or:
    OR                      { st->text.append(" OR "); }
  ;

emv2_condition_term:
    emv2_element
    /* ( <condition> ) */
  | emv2_open emv2_condition ')'
      { st->text.append(")"); $$ = emv2::node(*st, "(", $2, ")"); }
    /* <n> ormore ( <element> { , <element> } ), likewise orless */
  | emv2_ormore emv2_conditions ')'
      { st->text.append(")"); $$ = emv2::node(*st, $1, "ORMORE", $2); }
  | emv2_orless emv2_conditions ')'
      { st->text.append(")"); $$ = emv2::node(*st, $1, "ORLESS", $2); }
  ;

emv2_open:
    '('                     { st->text.append("("); }
  ;

/* the count, as written */
emv2_ormore:
    INTEGER_LITERAL ORMORE '('   { $$ = $1; st->text.append($1, " ORMORE("); }
  ;

emv2_orless:
    INTEGER_LITERAL ORLESS '('   { $$ = $1; st->text.append($1, " ORLESS("); }
  ;

/* the first element's node; an element may be a condition of its own */
emv2_conditions:
    emv2_condition
  | emv2_conditions emv2_comma emv2_condition
  ;

/* [in] <point> [<type set>] */
emv2_element:
    emv2_point                    { $$ = emv2::element(*st, $1, -1, false); }
  | emv2_point emv2_type_set      { $$ = emv2::element(*st, $1, $2, false); }
  | IN emv2_point                 { $$ = emv2::element(*st, $2, -1, true); }
  | IN emv2_point emv2_type_set   { $$ = emv2::element(*st, $2, $3, true); }
    /* in binding is one token */
  | emv2_in_binding               { $$ = emv2::element(*st, $1, -1, true); }
  | emv2_in_binding emv2_type_set { $$ = emv2::element(*st, $1, $2, true); }
  ;

emv2_in_binding:
    IN_BINDING              { $$ = st->text.size(); st->text.append("BINDING"); }
  ;

/* ---- Points, type sets and type tokens */

/* <part> { . <part> } */
emv2_point:
    emv2_path
  ;

emv2_point_word:
    ACCESS                  { $$ = "ACCESS"; }
  | PROCESSOR               { $$ = "PROCESSOR"; }
  | MEMORY                  { $$ = "MEMORY"; }
  | CONNECTION              { $$ = "CONNECTION"; }
  | BINDING                 { $$ = "BINDING"; }
  | BINDINGS                { $$ = "BINDINGS"; }
  ;

/* a part is an identifier or a propagation point word: access, processor, memory,
   connection, binding, bindings */
emv2_path:
    emv2_path_part          { $$ = st->text.size(); st->text.append($1); }
  | emv2_path '.' emv2_path_part
      { st->text.append(".", $3); }
  ;

emv2_path_part:
    IDENT
  | emv2_point_word
  ;

emv2_point_text:
    emv2_point              { $$ = st->takeText($1); }
  ;

emv2_path_text:
    emv2_path               { $$ = st->takeText($1); }
  ;

/* { <element> { , <element> } } | { noerror }: the text stays in the accumulator and the
   identifier in the type set slot */
emv2_type_set:
    emv2_type_set_elements '}'
      { st->text.append("}"); }
  | emv2_set_open NOERROR '}'
      { st->text.append("NOERROR}"); st->setSlot(Slot::ErrorTypeSet, "NOERROR"); }
  ;

emv2_set_open:
    '{'                     { $$ = st->text.size(); st->text.append("{"); }
  ;

emv2_type_set_elements:
    emv2_set_open emv2_type_element
      { emv2::typeSetElement(*st, st->text.from($2)); }
  | emv2_type_set_elements emv2_comma emv2_type_element
      { emv2::typeSetElement(*st, st->text.from($3)); }
  ;

emv2_comma:
    ','                     { st->text.append(","); }
  ;

/* <type> { * <type> }: a type reference or a product of them */
emv2_type_element:
    qualified_name
  | emv2_type_element emv2_star qualified_name
  ;

emv2_star:
    '*'                     { st->text.append("*"); }
  ;

/* a type set of which only the identifier is needed */
emv2_set_id:
    emv2_type_set           { $$ = emv2::takeTypeSet(*st, $1); }
  ;

emv2_opt_set_id:
    %empty                  { $$ = "NIL"; }
  | emv2_set_id
  ;

/* { <type> { * <type> } }: the text inside the braces */
emv2_type_token:
    '{' emv2_type_element '}'
      { $$ = st->takeText($2); }
  ;

emv2_opt_type_token:
    %empty                  { $$ = "NIL"; }
  | emv2_type_token
  ;

/* ---- Subclauses */

/* { use ... } [error propagations ...] [component error behavior ...] [composite error behavior
   ...] [connection error ...] [propagation paths ...] [properties ...] */
emv2_subclause:
    emv2_version emv2_subclause_uses emv2_opt_propagations emv2_opt_component emv2_opt_composite
    emv2_opt_connection emv2_opt_paths emv2_opt_subclause_properties
      { st->resetSlot(Slot::Element); }
  ;

emv2_subclause_uses:
    %empty
  | emv2_subclause_uses emv2_subclause_use
  ;

emv2_subclause_use:
    emv2_use_types
    /* use type equivalence <reference> ; */
  | USE_TYPE_EQUIVALENCE emv2_reference ';'
      { facts::isEMV2UseTypeEquivalence(*em, facts::annexPlace(*st), $2, st->line); }
    /* use mappings <reference> ; */
  | USE_MAPPINGS emv2_reference ';'
      { facts::isEMV2UseMappings(*em, facts::annexPlace(*st), $2, st->line); }
    /* use behavior <reference> ; */
  | USE_BEHAVIOR emv2_reference ';'
      { facts::isEMV2UseBehavior(*em, facts::annexPlace(*st), $2, st->line); }
  ;

/* error propagations { <propagation> } [flows { <flow> }] end propagations ; */
emv2_opt_propagations:
    %empty
  | emv2_propagations_head emv2_propagations emv2_opt_flows END PROPAGATIONS ';'
  ;

emv2_propagations_head:
    ERROR_PROPAGATIONS      { st->setSlot(Slot::Element, "PROPAGATION"); }
  ;

emv2_propagations:
    %empty
  | emv2_propagations emv2_propagation
  ;

/* <point> : [not] ( in | out ) propagation <type set> ; */
emv2_propagation:
    emv2_point_text ':' emv2_direction PROPAGATION emv2_set_id ';'
      { facts::isEMV2ErrorPropagation(*em, facts::annexPlace(*st), $1, $3, $5, st->line); }
  ;

emv2_direction:
    IN                      { $$ = "IN"; }
  | OUT                     { $$ = "OUT"; }
  | NOT IN                  { $$ = "NOT IN"; }
  | NOT OUT                 { $$ = "NOT OUT"; }
  ;

emv2_opt_flows:
    %empty
  | FLOWS emv2_flows
  ;

emv2_flows:
    emv2_flow
  | emv2_flows emv2_flow
  ;

emv2_flow:
    /* <name> : error source <point> [<type set>] [when ...] [if <string>] ; the type set of
       the when part is left in its slot */
    IDENT ':' ERROR SOURCE emv2_flow_point emv2_opt_set_id emv2_source_when emv2_opt_if ';'
      { facts::isEMV2ErrorSource(*em, facts::annexPlace(*st), $1, $5, $6, $7, st->errorTypeSetSlot(),
                                 $8, st->line);
        st->resetSlot(Slot::ErrorTypeSet); }
    /* <name> : error sink <point> [<type set>] ; */
  | IDENT ':' ERROR SINK emv2_flow_point emv2_opt_set_id ';'
      { facts::isEMV2ErrorSink(*em, facts::annexPlace(*st), $1, $5, $6, st->line); }
    /* <name> : error path <point> [<type set>] -> <point> [<type token>] ; */
  | IDENT ':' ERROR PATH emv2_flow_point emv2_opt_set_id "->" emv2_flow_point emv2_opt_type_token ';'
      { facts::isEMV2ErrorPath(*em, facts::annexPlace(*st), $1, $5, $6, $8, $9, "NIL", st->line); }
    /* <name> : error path <point> [<type set>] -> <point> use mappings <reference> ; */
  | IDENT ':' ERROR PATH emv2_flow_point emv2_opt_set_id "->" emv2_flow_point USE_MAPPINGS emv2_reference ';'
      { facts::isEMV2ErrorPath(*em, facts::annexPlace(*st), $1, $5, $6, $8, "NIL", $10, st->line); }
  ;

emv2_flow_point:
    emv2_point_text
  | ALL                     { $$ = "ALL"; }
  ;

/* when ( <fault> [<type set>] | <type set> | <string> ): the fault or the string */
emv2_source_when:
    %empty                  { $$ = "NIL"; }
  | WHEN IDENT              { $$ = $2; }
  | WHEN IDENT emv2_type_set
      { $$ = $2; st->text.cut($3); }
  | WHEN emv2_type_set      { $$ = "NIL"; st->text.cut($2); }
  | WHEN STRING_LITERAL     { $$ = $2; }
  ;

/* component error behavior [use transformations ...] [events ...] [transitions ...]
   [propagations ...] [detections ...] [mode mappings ...] end component ; */
emv2_opt_component:
    %empty
  | emv2_component_head emv2_opt_use_transformations emv2_opt_events emv2_opt_transitions
    emv2_opt_outgoing emv2_opt_detections emv2_opt_mode_mappings END COMPONENT ';'
  ;

emv2_component_head:
    COMPONENT ERROR BEHAVIOR
      { st->setSlot(Slot::Element, "COMPONENT"); }
  ;

emv2_opt_outgoing:
    %empty
  | PROPAGATIONS emv2_outgoings
  ;

emv2_outgoings:
    emv2_outgoing
  | emv2_outgoings emv2_outgoing
  ;

/* [<name> :] <source> -[ [<condition>] ]-> ( <point> [<type token> | {noerror}] | all [{noerror}] ) ; */
emv2_outgoing:
    emv2_declaration_head emv2_point_text ';'
      { facts::isEMV2OutgoingPropagation(*em, facts::annexPlace(*st), st->errorNameSlot(),
                                         st->errorSourceSlot(), st->errorSourceSetSlot(), $1, $2, "NIL", st->line); }
  | emv2_declaration_head emv2_point_text emv2_propagation_token ';'
      { facts::isEMV2OutgoingPropagation(*em, facts::annexPlace(*st), st->errorNameSlot(),
                                         st->errorSourceSlot(), st->errorSourceSetSlot(), $1, $2, $3, st->line); }
  | emv2_declaration_head ALL emv2_opt_noerror ';'
      { facts::isEMV2OutgoingPropagation(*em, facts::annexPlace(*st), st->errorNameSlot(),
                                         st->errorSourceSlot(), st->errorSourceSetSlot(), $1, "ALL", $3, st->line); }
  ;

emv2_opt_noerror:
    %empty                  { $$ = "NIL"; }
  | emv2_noerror
  ;

emv2_propagation_token:
    emv2_type_token
  | emv2_noerror
  ;

emv2_noerror:
    '{' NOERROR '}'         { $$ = "NOERROR"; }
  ;

/* the condition's text, the name and source in their slots */
emv2_declaration_head:
    emv2_declaration_name emv2_condition_part
      { $$ = $2; }
  ;

/* the name before ":", or NIL */
emv2_declaration_name:
    IDENT ':' emv2_source   { st->setSlot(Slot::ErrorName, $1); }
  | emv2_source             { st->resetSlot(Slot::ErrorName); }
  ;

emv2_opt_detections:
    %empty
  | DETECTIONS emv2_detections
  ;

emv2_detections:
    emv2_detection
  | emv2_detections emv2_detection
  ;

/* [<name> :] <source> -[ [<condition>] ]-> <port> ! [( <error code> )] ; */
emv2_detection:
    emv2_declaration_head emv2_detection_port '!' ';'
      { facts::isEMV2ErrorDetection(*em, facts::annexPlace(*st), st->errorNameSlot(), st->errorSourceSlot(),
                                    st->errorSourceSetSlot(), $1, $2, "NIL", st->line); }
  | emv2_declaration_head emv2_detection_port '!' '(' emv2_error_code ')' ';'
      { facts::isEMV2ErrorDetection(*em, facts::annexPlace(*st), st->errorNameSlot(), st->errorSourceSlot(),
                                    st->errorSourceSetSlot(), $1, $2, $5, st->line); }
  ;

/* <port> | self . <event> */
emv2_detection_port:
    IDENT
  | emv2_self_name          { $$ = st->takeText($1); }
  ;

/* <integer> | <property constant>, which gives its reference fact */
emv2_error_code:
    INTEGER_LITERAL
  | property_reference      { $$ = st->takeText($1); }
  ;

emv2_opt_mode_mappings:
    %empty
  | MODE MAPPINGS emv2_mode_mappings
  ;

emv2_mode_mappings:
    emv2_mode_mapping
  | emv2_mode_mappings emv2_mode_mapping
  ;

/* <state> [<type token>] in modes ( <mode> { , <mode> } ) ; */
emv2_mode_mapping:
    emv2_mapped_state IN_MODES '(' emv2_mapped_modes ')' ';'
  ;

emv2_mapped_state:
    IDENT
      { st->setSlot(Slot::ErrorName, $1); st->resetSlot(Slot::ErrorToken); }
  | IDENT emv2_type_token
      { st->setSlot(Slot::ErrorName, $1); st->setSlot(Slot::ErrorToken, $2); }
  ;

emv2_mapped_modes:
    IDENT
      { facts::isEMV2InModes(*em, facts::annexPlace(*st), st->errorNameSlot(), st->errorTokenSlot(), $1,
                             st->line); }
  | emv2_mapped_modes ',' IDENT
      { facts::isEMV2InModes(*em, facts::annexPlace(*st), st->errorNameSlot(), st->errorTokenSlot(), $3,
                             st->line); }
  ;

/* composite error behavior states { <composite state> } end composite ; the unnamed
   composite states are numbered anew after each section */
emv2_opt_composite:
    %empty
  | emv2_composite_head STATES emv2_composite_states END COMPOSITE ';'
      { st->resetCounters('K'); }
  ;

emv2_composite_head:
    COMPOSITE ERROR BEHAVIOR
      { st->setSlot(Slot::Element, emv2::kCompositeRegister); }
  ;

emv2_composite_states:
    emv2_composite_state
  | emv2_composite_states emv2_composite_state
  ;

/* [<name> :] [ ( <expression> | others ) ]-> <state> [<type token>] ; */
emv2_composite_state:
    emv2_composite_expression IDENT ';'
      { facts::isEMV2CompositeState(*em, facts::annexPlace(*st), st->errorNameSlot(), $1, $2, "NIL", st->line);
        st->resetCounters('F'); }
  | emv2_composite_expression IDENT emv2_type_token ';'
      { facts::isEMV2CompositeState(*em, facts::annexPlace(*st), st->errorNameSlot(), $1, $2, $3, st->line);
        st->resetCounters('F'); }
  ;

/* the expression's text */
emv2_composite_expression:
    emv2_composite_open emv2_condition "]->"
      { $$ = st->takeText($1); }
  | emv2_composite_open OTHERS "]->"
      { $$ = "OTHERS"; }
  ;

/* the name, or the next unnamed_K, before the expression's nodes */
emv2_composite_open:
    IDENT ':' '['           { st->setSlot(Slot::ErrorName, $1); $$ = st->text.size(); }
  | '['                     { st->setSlot(Slot::ErrorName, st->nextName('K')); $$ = st->text.size(); }
  ;

/* connection error [use transformations ...] { <error source> } end connection ; */
emv2_opt_connection:
    %empty
  | emv2_connection_head emv2_opt_use_transformations emv2_connection_sources END CONNECTION ';'
  ;

emv2_connection_head:
    CONNECTION ERROR        { st->setSlot(Slot::Element, "CONNECTION"); }
  ;

emv2_connection_sources:
    %empty
  | emv2_connection_sources emv2_connection_source
  ;

/* <name> : error source ( <connection> | all ) [<type set>] [when ( <type set> | <string> )]
   [if <string>] ; */
emv2_connection_source:
    IDENT ':' ERROR SOURCE emv2_connection_name emv2_opt_set_id emv2_connection_when emv2_opt_if ';'
      { facts::isEMV2ConnectionError(*em, facts::annexPlace(*st), $1, $5, $6, $7, $8, st->line); }
  ;

emv2_connection_name:
    IDENT
  | ALL                     { $$ = "ALL"; }
  ;

emv2_connection_when:
    %empty                  { $$ = "NIL"; }
  | WHEN emv2_set_id        { $$ = $2; }
  | WHEN STRING_LITERAL     { $$ = $2; }
  ;

/* propagation paths { <propagation point> | <propagation path> } end paths ; */
emv2_opt_paths:
    %empty
  | emv2_paths_head emv2_path_declarations END PATHS ';'
  ;

emv2_paths_head:
    PROPAGATION PATHS       { st->setSlot(Slot::Element, "PATH"); }
  ;

emv2_path_declarations:
    %empty
  | emv2_path_declarations emv2_path_declaration
  ;

emv2_path_declaration:
    /* <name> : propagation point ; */
    IDENT ':' PROPAGATION POINT ';'
      { facts::isEMV2PropagationPoint(*em, facts::annexPlace(*st), $1, st->line); }
    /* <name> : <path> -> <path> ; */
  | IDENT ':' emv2_path_text "->" emv2_path_text ';'
      { facts::isEMV2PropagationConnection(*em, facts::annexPlace(*st), $1, $3, $5, st->line); }
  ;

/* ---- Properties */

/* properties { <association> }, in error types and error behaviors */
emv2_opt_properties:
    %empty
  | PROPERTIES emv2_properties
  ;

/* the properties of a subclause stand in no section: the container register is NIL */
emv2_opt_subclause_properties:
    %empty
  | emv2_subclause_properties_head emv2_properties
  ;

emv2_subclause_properties_head:
    PROPERTIES              { st->resetSlot(Slot::Element); }
  ;

emv2_properties:
    emv2_property
  | emv2_properties emv2_property
  ;

/* <name> => [constant] <value> applies to <target> { , <target> } ; the value's facts for
   each target */
emv2_property:
    property_value APPLIES TO emv2_property_targets ';'
      { st->records.clear(); st->resetSlot(Slot::Classifier); properties::endAssociation(*st, $1); }
  ;

emv2_property_targets:
    emv2_property_target
  | emv2_property_targets ',' emv2_property_target
  ;

/* <path> | <path> @ <path> | ^ <path> @ <path> */
emv2_property_target:
    emv2_target_path        { emv2::property(*st, $1); }
  | emv2_caret emv2_target_path
      { emv2::property(*st, $1); }
  ;

/* the paths of reference_path whose parts may also be propagation point words */
emv2_target_path:
    emv2_dotted_path
  | emv2_dotted_path path_at emv2_dotted_path
  | swapped_path
  ;

emv2_dotted_path:
    emv2_target_part
  | emv2_dotted_path path_dot emv2_target_part
  ;

emv2_target_part:
    path_element
  | emv2_point_word         { $$ = st->text.size(); st->text.append($1); }
  ;

emv2_caret:
    '^'                     { $$ = st->text.size(); st->text.append("^"); }
  ;

%%

static int tkv_lex(TKV_STYPE* value, ConverterState* st, void* scanner) {
  st->scanStarts();
  const int code = taskivar::scanToken(value, scanner);
  st->tokenScanned(code, &value->str);
  return code;
}

static void tkv_error(ConverterState* st, FactEmitter*, void*, const char* message) {
  st->syntaxError(message);
}
