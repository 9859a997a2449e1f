// Component types and implementations, the section reader that every classifier shares, and
// the properties section of classifiers.
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>

#include "aadl/parser/annex.h"
#include "aadl/parser/classifiers.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/member_nodes.h"
#include "aadl/parser/members.h"
#include "aadl/parser/properties.h"
#include "aadl/parser/property_nodes.h"
#include "utilities/parser/text_units.h"

namespace aadl::parser {

using common::parser::ErrorType;
using common::parser::TokenNode;

namespace {

// Item readers in the shape `readPart` takes.
const Node* prototypeItem(AadlLexer& l, bool refinable) { return readPrototype(l, refinable); }
const Node* subcomponentItem(AadlLexer& l, bool refinable) { return readSubcomponent(l, refinable); }
const Node* featureItem(AadlLexer& l, bool refinable) { return readFeature(l, refinable); }
const Node* connectionItem(AadlLexer& l, bool refinable) { return readConnection(l, refinable); }
const Node* flowSpecificationItem(AadlLexer& l, bool refinable) { return readFlowSpecification(l, refinable); }
const Node* flowImplementationItem(AadlLexer& l, bool refinable) { return readFlowImplementation(l, refinable); }
const Node* internalFeatureItem(AadlLexer& l) { return readInternalFeature(l); }
const Node* processorFeatureItem(AadlLexer& l) { return readProcessorFeature(l); }
const Node* callSequenceItem(AadlLexer& l) { return readCallSequence(l); }
const Node* modeItem(AadlLexer& l) { return readModeOrTransition(l); }

/// ( none ; | item { item } ) after the heading: at least one item, then items until the
/// input ends or a section word follows.
template <class Builder, class Read>
void readItems(AadlLexer& lexer, Builder& b, Read read) {
  if (lexer.peekKeyword(kw::None)) {
    b.add(lexer.readKeyword(kw::None));
    b.add(lexer.readSemiColon());
    return;
  }
  do {
    [[maybe_unused]] const char* before = lexer.rest().data();
    read();
    assert(lexer.rest().data() > before && "a section item consumes input or fails");
  } while (!lexer.getEof() && !peekSectionWord(lexer));
}

constexpr AadlKeywordSet sectionWordSet{detail::sectionWords};

}  // namespace

bool peekSectionWord(AadlLexer& lexer) { return sectionWordSet.contains(peekAadlKeyword(lexer)); }

void checkEndName(AadlLexer& lexer, const ElementReference& endName, const ElementIdentifier& definingName) {
  if (utilities::parser::equalsIgnoreCase(endName.name->value(), definingName.name->value())) return;
  // The length covers the defining name with the space and comments in front of it.
  const IdentifierNode& word = *definingName.name;
  std::int32_t length = utilities::parser::utf16Length(word.previousSpace()) + utilities::parser::utf16Length(word.value());
  lexer.addError({endName.name->position(), length, "Name isn't " + std::string(definingName.fullName()), ErrorType::Severe});
}

// heading ( none ; | item { item } )
const DeclarationParts* readPart(AadlLexer& lexer, const Keyword& heading, ItemReader item) {
  DeclarationPartsBuilder b;
  b.kind.add(lexer.readKeyword(heading));
  readItems(lexer, b, [&] { b.item.add(item(lexer)); });
  return b.build(lexer.arena());
}

// heading ( none ; | item { item } ), items that may be refined
const DeclarationParts* readPart(AadlLexer& lexer, const Keyword& heading, bool refinementAllowed,
                                 RefinableItemReader item) {
  DeclarationPartsBuilder b;
  b.kind.add(lexer.readKeyword(heading));
  readItems(lexer, b, [&] { b.item.add(item(lexer, refinementAllowed)); });
  return b.build(lexer.arena());
}

// first second ( none ; | item { item } )
const DeclarationParts* readPart(AadlLexer& lexer, const Keyword& first, const Keyword& second, ItemReader item) {
  DeclarationPartsBuilder b;
  b.kind.add(lexer.readKeyword(first));
  b.kind.add(lexer.readKeyword(second));
  readItems(lexer, b, [&] { b.item.add(item(lexer)); });
  return b.build(lexer.arena());
}

// properties ( none ; | association { association } )
const PropertyList* readPropertyAssociationList(AadlLexer& lexer) {
  PropertyListBuilder b;
  b.add(lexer.readKeyword(kw::Properties));
  readItems(lexer, b, [&] { b.property.add(readPropertyAssociation(lexer)); });
  return b.build(lexer.arena());
}

// category [implementation] name [extends reference] [bindings] sections {annex}
//   end name ;
const ComponentType* readComponentType(AadlLexer& lexer) {
  Arena& arena = lexer.arena();
  ComponentTypeBuilder b;
  b.category.set(readComponentCategory(lexer));
  b.implementation = lexer.peekKeyword(kw::Implementation);
  bool impl = b.implementation;
  if (impl) {
    // implementation type . impl
    b.add(lexer.readKeyword(kw::Implementation));
    const ElementReference* type = readElementReference(lexer);
    b.implemented.set(type);
    const TokenNode* dot = lexer.readToken(".");
    b.add(dot);
    const ElementIdentifier* part = readElementIdentifier(lexer);
    b.simpleName.set(part);
    b.name = makeComponentIdentifier(arena, type->name, dot, part->name);
  } else {
    const ElementIdentifier* typeName = readElementIdentifier(lexer);
    b.simpleName.set(typeName);
    b.name = makeComponentIdentifier(arena, typeName->name);
  }

  // extends reference
  if (lexer.peekKeyword(kw::Extends)) {
    b.add(lexer.readKeyword(kw::Extends));
    b.extension.set(readComponentReference(lexer, true));
  }
  // ( bindings ): after an implementation name, or after the extended classifier
  if ((impl || b.extension.get() != nullptr) && lexer.peekToken("(")) b.prototypeBindings.set(readPrototypeBindings(lexer));

  // The sections in their one accepted order; anything out of place is met at `end`. The
  // word at each read point is looked up once and compared with the headings there.
  bool refinable = b.extension.get() != nullptr;
  const Keyword* next = peekAadlKeyword(lexer);
  auto section = [&](bool allowed, const Keyword& heading, auto read) {
    if (!allowed || next != &heading) return false;
    read();
    next = peekAadlKeyword(lexer);
    return true;
  };
  section(true, kw::Prototypes, [&] { b.prototypes.set(readPart(lexer, kw::Prototypes, refinable, prototypeItem)); });
  section(impl, kw::Subcomponents,
          [&] { b.subcomponents.set(readPart(lexer, kw::Subcomponents, refinable, subcomponentItem)); });
  section(impl, kw::Internal,
          [&] { b.internalFeatures.set(readPart(lexer, kw::Internal, kw::Features, internalFeatureItem)); });
  section(impl, kw::Processor,
          [&] { b.processorFeatures.set(readPart(lexer, kw::Processor, kw::Features, processorFeatureItem)); });
  section(true, kw::Features, [&] { b.features.set(readPart(lexer, kw::Features, refinable, featureItem)); });
  section(impl, kw::Calls, [&] { b.calls.set(readPart(lexer, kw::Calls, callSequenceItem)); });
  section(impl, kw::Connections,
          [&] { b.connections.set(readPart(lexer, kw::Connections, refinable, connectionItem)); });
  section(true, kw::Flows, [&] {
    b.flows.set(readPart(lexer, kw::Flows, refinable, impl ? flowImplementationItem : flowSpecificationItem));
  });
  if (!section(!impl, kw::Requires, [&] { b.requiredModes.set(readRequiresModes(lexer)); }))
    section(true, kw::Modes, [&] { b.modes.set(readPart(lexer, kw::Modes, modeItem)); });
  section(true, kw::Properties, [&] { b.properties.set(readPropertyAssociationList(lexer)); });
  while (section(true, kw::Annex, [&] { b.annex.add(readAnnexSubclause(lexer, false)); })) {
  }

  // end [type .] name ;   (for an implementation only the part after the dot is compared)
  b.add(lexer.readKeyword(kw::End));
  if (impl) {
    b.add(readElementReference(lexer));
    b.add(lexer.readToken("."));
  }
  const ElementReference* endName = readElementReference(lexer);
  checkEndName(lexer, *endName, *b.simpleName.get());
  b.add(endName);
  b.add(lexer.readSemiColon());
  return b.build(arena);
}

}  // namespace aadl::parser
