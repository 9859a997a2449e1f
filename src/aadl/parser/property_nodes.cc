// Builders of the property language nodes.
#include "aadl/parser/property_nodes.h"

#include <vector>

#include "aadl/parser/member_nodes.h"

namespace aadl::parser {

namespace {

/// A typed collector's list as a list of nodes.
template <class T>
Nodes asNodes(Arena& arena, const ModelList<T>& list) {
  std::vector<const Node*> nodes;
  nodes.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) nodes.push_back(list[i]);
  return arena.copy(Nodes(nodes));
}

}  // namespace

const IntegerLiteral* IntegerLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<IntegerLiteral>(arena);
  n->sign = sign.get();
  n->base = base.get();
  n->integerPart = integerPart.get();
  n->exponent = exponent.get();
  return n;
}

const RealLiteral* RealLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<RealLiteral>(arena);
  n->sign = sign.get();
  n->integerPart = integerPart.get();
  n->decimalPart = decimalPart.get();
  n->exponentSign = exponentSign.get();
  n->exponent = exponent.get();
  return n;
}

const NumericLiteralWithUnit* NumericLiteralWithUnitBuilder::build(Arena& arena) const {
  auto* n = makeNode<NumericLiteralWithUnit>(arena);
  n->literal = literal.get();
  n->unit = unit.get();
  return n;
}

const StringLiteral* StringLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<StringLiteral>(arena);
  n->literal = literal.get();
  return n;
}

const BooleanLiteral* BooleanLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<BooleanLiteral>(arena);
  n->literal = literal.get();
  return n;
}

const ModelElementPath* ModelElementPathBuilder::build(Arena& arena) const {
  auto* n = makeNode<ModelElementPath>(arena);
  n->reference = name.get();
  n->annexName = annexName.get();
  return n;
}

const PropertyValueList* PropertyValueListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyValueList>(arena);
  n->values = value.build(arena);
  return n;
}

const RangeTerm* RangeTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<RangeTerm>(arena);
  n->startBound = start.get();
  n->endBound = endBound.get();
  return n;
}

const RecordTerm* RecordTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordTerm>(arena);
  n->recordFields = field.build(arena);
  return n;
}

const RecordField* RecordFieldBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordField>(arena);
  n->reference = reference.get();
  n->propertyValue = value.get();
  return n;
}

const ReferenceTerm* ReferenceTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<ReferenceTerm>(arena);
  n->reference = reference.get();
  return n;
}

const ClassifierTerm* ClassifierTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<ClassifierTerm>(arena);
  n->reference = reference.get();
  return n;
}

const InBinding* InBindingBuilder::build(Arena& arena) const {
  auto* n = makeNode<InBinding>(arena);
  n->identifiers = identifier.build(arena);
  return n;
}

void AssignmentBuilder::value(const Node* propertyValue, const InModes* modes) {
  add(propertyValue);
  if (modes != nullptr) add(modes);
  values_.push_back(propertyValue);
  inModes_.push_back(modes);
}

const Assignment* AssignmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<Assignment>(arena);
  n->values = arena.copy(Nodes(values_));
  n->inModes = arena.copy(std::span<const InModes* const>(inModes_));
  return n;
}

const PropertyAssociation* PropertyAssociationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyAssociation>(arena);
  n->propertyName = propertyName.get();
  n->operatorToken = operatorToken.get();
  n->constant = constant;
  n->assignment = assignment.get();
  n->appliesTo = appliesTo.build(arena);
  n->inBinding = inBinding.get();
  return n;
}

const BasicPropertyAssociation* BasicPropertyAssociationBuilder::build(Arena& arena) const {
  auto* n = makeNode<BasicPropertyAssociation>(arena);
  n->propertyName = propertyName.get();
  n->constant = constant;
  n->propertyValue = value.get();
  return n;
}

const PropertyAssociationList* PropertyAssociationListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyAssociationList>(arena);
  n->associations = association.build(arena);
  return n;
}

const PropertyList* PropertyListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyList>(arena);
  n->properties = asNodes(arena, property);
  return n;
}

const PropertyList* PropertiesListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyList>(arena);
  n->properties = asNodes(arena, association);
  return n;
}

const EnumerationElement* EnumerationElementBuilder::build(Arena& arena) const {
  auto* n = makeNode<EnumerationElement>(arena);
  n->name = name.get();
  return n;
}

const EnumerationType* EnumerationTypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<EnumerationType>(arena);
  n->enums = enumElement.build(arena);
  return n;
}

const UnitDeclaration* UnitDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<UnitDeclaration>(arena);
  n->name = name.get();
  n->referenceUnit = referenceUnit.get();
  n->multiplier = multiplier.get();
  return n;
}

const UnitsList* UnitsListBuilder::build(Arena& arena) const {
  auto* n = makeNode<UnitsList>(arena);
  n->referenceUnit = referenceUnit.get();
  n->derivedUnits = derived.build(arena);
  return n;
}

const RecordType* RecordTypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordType>(arena);
  n->recordFields = field.build(arena);
  return n;
}

const RecordFieldDeclaration* RecordFieldDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordFieldDeclaration>(arena);
  n->name = name.get();
  n->list = list;
  n->type = type.get();
  return n;
}

const PropertyDeclaration* PropertyDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyDeclaration>(arena);
  n->name = name.get();
  n->part = part.get();
  return n;
}

const PropertyTypeDeclaration* PropertyTypeDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyTypeDeclaration>(arena);
  n->propertyType = propertyType.get();
  return n;
}

const PropertyConstant* PropertyConstantBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyConstant>(arena);
  n->multiple = multiple;
  n->designator = designator.get();
  n->propertyValue = propertyValue.get();
  return n;
}

const PropertyDefinitionDeclaration* PropertyDefinitionDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyDefinitionDeclaration>(arena);
  n->multiple = multiple;
  n->designator = designator.get();
  n->propertyValue = propertyValue.get();
  n->owners = owner.build(arena);
  return n;
}

const PropertySet* PropertySetBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertySet>(arena);
  n->name = name.get();
  n->imports = importDeclaration.build(arena);
  n->declarations = declaration.build(arena);
  n->annexes = annex.build(arena);
  return n;
}

}  // namespace aadl::parser
