// Readers of the members of classifier sections: in-modes clauses, array dimensions and
// element implementations, features, prototypes and prototype bindings, subcomponents, flows,
// end points, modes and mode transitions.
//
// Every reader takes the AADL lexer, returns the node it built and leaves the lexer on the
// token after the construct; a syntax error records a Severe error and throws
// `ParsingException`. Readers that take `refinementAllowed` look for `refined` `to` only when
// it is set (the classifier being read has an `extends` clause).
#pragma once

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/member_nodes.h"

namespace aadl::parser {

struct InModes;
struct ArrayDimension;
struct ArrayElementImplementation;
struct Feature;
struct InternalFeature;
struct ProcessorFeature;
struct Prototype;
struct PrototypeBindingList;
struct ComponentPrototype;
struct ComponentPrototypeActual;
struct SubComponent;
struct FlowSpecification;
struct FlowImplementation;
struct PointReference;
struct DeclarationParts;
struct FeatureGroupTypePrototype;
struct FeaturePrototype;
struct PrototypeBinding;
struct FeaturePrototypeActual;
struct Mode;
struct Transition;

/// in modes ( mode { , mode } )
const InModes* readInModes(AadlLexer& lexer);
/// The same clause where connections allow it.
const InModes* readInModesAndTransitions(AadlLexer& lexer);
/// in modes ( mode [ => mode ] { , mode [ => mode ] } ): the clause of a subcomponent, whose
/// modes may map to modes of the subcomponent; the mapped modes are children only.
const InModes* readSubcomponentInModes(AadlLexer& lexer);

/// [ [size] ]
const ArrayDimension* readArrayDimension(AadlLexer& lexer);
/// classifier reference [ ( bindings ) ]
const ArrayElementImplementation* readArrayElementImplementation(AadlLexer& lexer);

/// One feature of a features section, through its ";".
const Feature* readFeature(AadlLexer& lexer, bool refinementAllowed);
/// name : event [data] [classifier] ;
const InternalFeature* readInternalFeature(AadlLexer& lexer);
/// name : ( port | subprogram ) [classifier] ;
const ProcessorFeature* readProcessorFeature(AadlLexer& lexer);

/// One prototype declaration through its ";".
const Prototype* readPrototype(AadlLexer& lexer, bool refinementAllowed);
/// ( binding { , binding } ), at "(".
const PrototypeBindingList* readPrototypeBindings(AadlLexer& lexer);
/// At a component category word.
const ComponentPrototype* readComponentPrototype(AadlLexer& lexer);
/// At a component category word; the classifier may be left out.
const ComponentPrototypeActual* readComponentPrototypeActual(AadlLexer& lexer);
/// feature group [identifier]
const FeatureGroupTypePrototype* readFeatureGroupTypePrototype(AadlLexer& lexer);
/// ( in | out ) feature [classifier]
const FeaturePrototype* readFeaturePrototype(AadlLexer& lexer);
/// name => actuals: one binding of a binding list.
const PrototypeBinding* readPrototypeBinding(AadlLexer& lexer);
/// A classifier reference; or access words, port words with their direction, or a direction
/// and `feature`, each with an optional classifier reference
const FeaturePrototypeActual* readFeaturePrototypeActual(AadlLexer& lexer);

/// One subcomponent through its ";".
const SubComponent* readSubcomponent(AadlLexer& lexer, bool refinementAllowed);

/// One flow specification of a component type through its ";".
const FlowSpecification* readFlowSpecification(AadlLexer& lexer, bool refinementAllowed);
/// One flow implementation or end-to-end flow of an implementation through its ";".
const FlowImplementation* readFlowImplementation(AadlLexer& lexer, bool refinementAllowed);

/// [ ( processor | self ) . ] part reference; the prefix only when `allowPrefix`.
const PointReference* readPointReference(AadlLexer& lexer, bool allowPrefix);
/// processor . name: a subprogram access feature of the processor, as a call names it; at
/// `processor`.
const PointReference* readProcessorSubprogramAccess(AadlLexer& lexer);

/// One item of a modes section: a `Mode` or a `Transition`, through its ";".
const Node* readModeOrTransition(AadlLexer& lexer);
/// The requires-modes subclause of a component type, at `requires`.
const DeclarationParts* readRequiresModes(AadlLexer& lexer);
/// name : [initial] [mode] [{ properties }] ; (the form of a required mode)
const Mode* readMode(AadlLexer& lexer);
/// The rest of a mode after its name and ":", which the caller has read.
const Mode* readMode(AadlLexer& lexer, const ElementIdentifier* name, const common::parser::TokenNode* colon);
/// The rest of a transition after its source mode; `name` and `colon` are both absent for an
/// unnamed transition, which then gets the generated empty name.
const Transition* readTransition(AadlLexer& lexer, const ElementIdentifier* name, const common::parser::TokenNode* colon,
                                 const ElementReference* source);

}  // namespace aadl::parser
