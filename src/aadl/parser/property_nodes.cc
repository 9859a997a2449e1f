// Builders of the property language nodes.
#include "aadl/parser/property_nodes.h"
#include "aadl/parser/all_nodes.h"

#include <vector>

#include "aadl/parser/member_nodes.h"

namespace aadl::parser {

namespace {

/// A typed collector's list as a list of nodes.
}  // namespace

// The base comes before the digits in the text but is optional: 16#FF# gives base 16 and
// integerPart FF, while plain 42 fills only integerPart. A "+" in the exponent has no slot here,
// unlike the exponent sign of a real literal.
const IntegerLiteral* IntegerLiteralBuilder::build(Arena& arena) const {
  // No build in this group assigns `children`; that is left to makeNode, and the assignments after
  // it only make chosen parts reachable by name.
  auto* n = makeNode<IntegerLiteral>(arena);
  n->sign = sign;
  n->base = base;
  n->integerPart = integerPart;
  n->exponent = exponent;
  return n;
}

const RealLiteral* RealLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<RealLiteral>(arena);
  n->sign = sign;
  n->integerPart = integerPart;
  n->decimalPart = decimalPart;
  n->exponentSign = exponentSign;
  n->exponent = exponent;
  return n;
}

// A number without a unit is wrapped too: readPropertyExpression tells numbers from signed
// constants by this node kind when it decides whether a range follows.
const NumericLiteralWithUnit* NumericLiteralWithUnitBuilder::build(Arena& arena) const {
  auto* n = makeNode<NumericLiteralWithUnit>(arena);
  n->literal = literal;
  n->unit = unit;
  return n;
}

const StringLiteral* StringLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<StringLiteral>(arena);
  n->literal = literal;
  return n;
}

// The keyword node is kept rather than a bool, so code that needs the truth value has to look at
// which word it holds.
const BooleanLiteral* BooleanLiteralBuilder::build(Arena& arena) const {
  auto* n = makeNode<BooleanLiteral>(arena);
  n->literal = literal;
  return n;
}

const ModelElementPath* ModelElementPathBuilder::build(Arena& arena) const {
  auto* n = makeNode<ModelElementPath>(arena);
  n->reference = name;
  n->annexName = annexName;
  return n;
}

// "()" gives an empty `values`. A nested list counts as one entry: ((1, 2), 3) has two values, the
// first being a PropertyValueList.
const PropertyValueList* PropertyValueListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyValueList>(arena);
  n->values = value;
  return n;
}

// For 1 .. 10 delta 2 the bounds are 1 and 10; the 2 has no field and is found only among the
// children.
const RangeTerm* RangeTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<RangeTerm>(arena);
  n->startBound = start;
  n->endBound = endBound;
  return n;
}

// readRecordTerm reads one field before its loop, so the list it hands over is not empty.
const RecordTerm* RecordTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordTerm>(arena);
  n->recordFields = field;
  return n;
}

const RecordField* RecordFieldBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordField>(arena);
  n->reference = reference;
  n->propertyValue = value;
  return n;
}

const ReferenceTerm* ReferenceTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<ReferenceTerm>(arena);
  n->reference = reference;
  return n;
}

const ClassifierTerm* ClassifierTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<ClassifierTerm>(arena);
  n->reference = reference;
  return n;
}

const ComputedTerm* ComputedTermBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComputedTerm>(arena);
  n->function = function;
  return n;
}

const InBinding* InBindingBuilder::build(Arena& arena) const {
  auto* n = makeNode<InBinding>(arena);
  n->identifiers = identifier;
  return n;
}

void AssignmentBuilder::value(const Node* propertyValue, const InModes* modes) {
  values_.add(propertyValue);
  // The clause is added after its value so that the children follow the order of the text.
  if (modes != nullptr) add(modes);
  // Pushed even when nullptr, or later clauses would slide onto the wrong value: "1, 2 in modes
  // (m)" must give {nullptr, clause}.
  inModes_.push_back(modes);
}

const Assignment* AssignmentBuilder::build(Arena& arena) const {
  auto* n = makeNode<Assignment>(arena);
  n->values = values_;
  // `inModes_` is a plain vector, not a ModelList, because it holds nullptr entries; its length
  // equals that of `values_` since value() extends both.
  n->inModes = std::span<const InModes* const>(inModes_.data(), inModes_.size());
  return n;
}

// `constant` is a plain flag, not a slot, so the reader must set it and also add the keyword to
// the children. Without an "applies to" clause `appliesTo` is empty.
const PropertyAssociation* PropertyAssociationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyAssociation>(arena);
  n->propertyName = propertyName;
  n->operatorToken = operatorToken;
  n->constant = constant;
  n->assignment = assignment;
  n->appliesTo = appliesTo;
  n->inBinding = inBinding;
  return n;
}

// The operator has no field here: "=>" and "+=>" differ only in the children.
const BasicPropertyAssociation* BasicPropertyAssociationBuilder::build(Arena& arena) const {
  auto* n = makeNode<BasicPropertyAssociation>(arena);
  n->propertyName = propertyName;
  n->constant = constant;
  n->propertyValue = value;
  return n;
}

const PropertyAssociationList* PropertyAssociationListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyAssociationList>(arena);
  n->associations = association;
  return n;
}

const PropertyList* PropertyListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyList>(arena);
  n->properties = property;
  return n;
}

// Makes the same node kind as PropertyListBuilder, so consumers must check the kind of each entry.
const PropertyList* PropertiesListBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyList>(arena);
  n->properties = association;
  return n;
}

const EnumerationElement* EnumerationElementBuilder::build(Arena& arena) const {
  auto* n = makeNode<EnumerationElement>(arena);
  n->name = name;
  return n;
}

const EnumerationType* EnumerationTypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<EnumerationType>(arena);
  n->enums = enumElement;
  return n;
}

// For ms => us * 1000 the multiplier is relative to us, the unit named, which may itself be
// derived. The first unit of a list has neither referenceUnit nor multiplier.
const UnitDeclaration* UnitDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<UnitDeclaration>(arena);
  n->name = name;
  n->referenceUnit = referenceUnit;
  n->multiplier = multiplier;
  return n;
}

const UnitsList* UnitsListBuilder::build(Arena& arena) const {
  auto* n = makeNode<UnitsList>(arena);
  n->referenceUnit = referenceUnit;
  n->derivedUnits = derived;
  return n;
}

const RecordType* RecordTypeBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordType>(arena);
  n->recordFields = field;
  return n;
}

const RecordFieldDeclaration* RecordFieldDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<RecordFieldDeclaration>(arena);
  n->name = name;
  n->list = list;
  n->type = type;
  return n;
}

const PropertyDeclaration* PropertyDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyDeclaration>(arena);
  n->name = name;
  n->part = part;
  return n;
}

const PropertyTypeDeclaration* PropertyTypeDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyTypeDeclaration>(arena);
  n->propertyType = propertyType;
  return n;
}

// `multiple` is one flag for a repeatable "list of", so it does not tell how deeply the lists
// nest.
const PropertyConstant* PropertyConstantBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyConstant>(arena);
  n->multiple = multiple;
  n->designator = designator;
  n->propertyValue = propertyValue;
  return n;
}

// "inherit" has no field and must be looked for in the children; `propertyValue` is nullptr when
// no default is written.
const PropertyDefinitionDeclaration* PropertyDefinitionDeclarationBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertyDefinitionDeclaration>(arena);
  n->multiple = multiple;
  n->designator = designator;
  n->propertyValue = propertyValue;
  n->owners = owner;
  return n;
}

// The lists group the parts by kind. The name repeated after "end" has no slot of its own.
const PropertySet* PropertySetBuilder::build(Arena& arena) const {
  auto* n = makeNode<PropertySet>(arena);
  n->name = name;
  n->imports = importDeclaration;
  n->declarations = declaration;
  n->annexes = annex;
  return n;
}

}  // namespace aadl::parser
