// Readers of component types and implementations, feature group types, component categories,
// call sequences and connections.
#pragma once

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/classifier_nodes.h"

namespace aadl::parser {

struct ComponentType;
struct FeatureGroup;
struct ComponentCategory;
struct CallSequence;
struct Connection;
struct PropertyList;

/// A component type or implementation, at its category word, through its ";".
const ComponentType* readComponentType(AadlLexer& lexer);
/// A feature group type, at `feature`, through its ";".
const FeatureGroup* readFeatureGroup(AadlLexer& lexer);
/// One category word, or thread group, subprogram group, virtual bus, virtual processor.
const ComponentCategory* readComponentCategory(AadlLexer& lexer);
/// The properties section of a classifier, at `properties`.
const PropertyList* readPropertyAssociationList(AadlLexer& lexer);
/// One call sequence of a calls section, through its ";".
const CallSequence* readCallSequence(AadlLexer& lexer);
/// One connection of a connections section, through its ";".
const Connection* readConnection(AadlLexer& lexer, bool refinementAllowed);

}  // namespace aadl::parser
