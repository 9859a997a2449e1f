// Readers of component types and implementations, feature group types, component categories,
// call sequences and connections.
#pragma once

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/classifier_nodes.h"
#include "aadl/parser/keyword_lists.h"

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

namespace detail {
inline constexpr const Keyword* sectionWords[] = {
    &kw::Prototypes, &kw::Features, &kw::Flows,       &kw::Modes,       &kw::Requires,
    &kw::Properties, &kw::Annex,    &kw::End,         &kw::Internal,    &kw::Processor,
    &kw::Calls,      &kw::Connections, &kw::Inverse,  &kw::Subcomponents};
}  // namespace detail

/// Whether the word at the read point is one of the words that end the item loop of every
/// classifier section (whatever section follows; not used to choose the next section). It is
/// asked after every item, so the word is looked up once rather than compared with each of
/// those words in turn.
bool peekSectionWord(AadlLexer& lexer);

/// Reads one member of a section.
using ItemReader = const Node* (*)(AadlLexer& lexer);
/// Reads one member of a section that may be refined.
using RefinableItemReader = const Node* (*)(AadlLexer& lexer, bool refinementAllowed);

/// heading ( none ; | item { item } ), items read until the input ends or a section word
/// follows.
const DeclarationParts* readPart(AadlLexer& lexer, const Keyword& heading, ItemReader item);
/// The same, handing `refinementAllowed` to every item.
const DeclarationParts* readPart(AadlLexer& lexer, const Keyword& heading, bool refinementAllowed,
                                 RefinableItemReader item);
/// The same under a two-word heading (internal features, processor features).
const DeclarationParts* readPart(AadlLexer& lexer, const Keyword& first, const Keyword& second, ItemReader item);

/// name : subprogram ( part_reference | classifier_reference | processor . name ) [{ properties }] ;
const Call* readCall(AadlLexer& lexer);

/// Records the Severe "Name isn't ..." error when a classifier's end name differs from its
/// defining name (ignoring case); parsing goes on either way.
void checkEndName(AadlLexer& lexer, const ElementReference& endName, const ElementIdentifier& definingName);

}  // namespace aadl::parser
