// Nodes and builders of the property language: literals, model element paths, property
// values, property associations and lists, units and enumeration types, property types and
// owners, record types, property sets and their declarations.
//
// Interface-typed fields (`PropertyValue`, `PropertyTypeDesignator`, `PropertyType`,
// `NumericLiteral`, `PropertyDeclarationPart`) are plain `const Node*`; the kind's traits
// say which interfaces a node implements.
#pragma once

#include <cstddef>

#include "aadl/parser/structure_nodes.h"

namespace aadl::parser {

using common::parser::Leaf;
using common::parser::StringNode;
using common::parser::TokenNode;

struct InModes;  // an "in modes ( ... )" clause

// Literals.

/// A run of digits and "_" exactly as written; `hexa` when read with the based digits.
struct NumeralNode final : Leaf<NumeralNode, NodeKind::NumeralNode> {
  NumeralNode(const common::parser::LeafPlace& place, bool isHexa) : Leaf(place), hexa(isHexa) {}
  bool hexa;
  auto fields() const { return std::make_tuple(position(), previousSpace(), value(), hexa); }
  static constexpr std::array<std::string_view, 4> fieldNames{"position", "previousSpace", "value", "hexa"};
};

/// [sign] ( digits | base # digits # ) [ E [+] digits ]
struct IntegerLiteral final : Tree<IntegerLiteral, NodeKind::IntegerLiteral> {
  Field<TokenNode> sign{this};
  Field<NumeralNode> base{this};
  Field<NumeralNode> integerPart{this};
  Field<NumeralNode> exponent{this};
  auto fields() const { return std::tie(children, sign, base, integerPart, exponent); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "sign", "base", "integerPart", "exponent"};
};

/// [sign] digits . digits [ E [sign] digits ]
struct RealLiteral final : Tree<RealLiteral, NodeKind::RealLiteral> {
  Field<TokenNode> sign{this};
  Field<NumeralNode> integerPart{this};
  Field<NumeralNode> decimalPart{this};
  Field<TokenNode> exponentSign{this};
  Field<NumeralNode> exponent{this};
  auto fields() const { return std::tie(children, sign, integerPart, decimalPart, exponentSign, exponent); }
  static constexpr std::array<std::string_view, 6> fieldNames{"children",     "sign",         "integerPart",
                                                              "decimalPart", "exponentSign", "exponent"};
};

/// numeric literal [unit]
struct NumericLiteralWithUnit final : Tree<NumericLiteralWithUnit, NodeKind::NumericLiteralWithUnit> {
  Field<Node> literal{this};  ///< IntegerLiteral or RealLiteral
  Field<ElementReference> unit{this};
  auto fields() const { return std::tie(children, literal, unit); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "literal", "unit"};
};

/// " characters " ; the characters stay as written (a doubled quote stays two characters).
struct StringLiteral final : Tree<StringLiteral, NodeKind::StringLiteral> {
  Field<StringNode> literal{this};
  auto fields() const { return std::tie(children, literal); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "literal"};
};

/// true | false
struct BooleanLiteral final : Tree<BooleanLiteral, NodeKind::BooleanLiteral> {
  Field<KeywordNode> literal{this};
  auto fields() const { return std::tie(children, literal); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "literal"};
};

// Model element paths.

/// "[" index [ ".." index ] "]", an index being a name or a numeral; children only.
struct ArrayAccess final : Tree<ArrayAccess, NodeKind::ArrayAccess> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// name { . name } ( @ annex | { index part } [ annex name {** text **} ] )
///
/// `annexName` is the name after "@" or after `annex`. The text of an annex path stays as
/// written, a `RawAnnexContentNode` between the "{**" and "**}" children.
struct ModelElementPath final : Tree<ModelElementPath, NodeKind::ModelElementPath> {
  Field<ModelReference> reference{this};
  Field<ElementReference> annexName{this};
  auto fields() const { return std::tie(children, reference, annexName); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "reference", "annexName"};
};

// Property values.

/// ( [ value { , value } ] )
struct PropertyValueList final : Tree<PropertyValueList, NodeKind::PropertyValueList> {
  List<Node> values{this};
  auto fields() const { return std::tie(children, values); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "values"};
};

/// start .. end, each bound a value reference or a number with its unit
struct RangeTerm final : Tree<RangeTerm, NodeKind::RangeTerm> {
  Field<Node> startBound{this};
  Field<Node> endBound{this};
  auto fields() const { return std::tie(children, startBound, endBound); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "startBound", "endBound"};
};

/// name => value ;
struct RecordField final : Tree<RecordField, NodeKind::RecordField> {
  Field<ElementReference> reference{this};
  Field<Node> propertyValue{this};
  auto fields() const { return std::tie(children, reference, propertyValue); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "reference", "propertyValue"};
};

/// [ field { field } ]
struct RecordTerm final : Tree<RecordTerm, NodeKind::RecordTerm> {
  List<RecordField> recordFields{this};
  auto fields() const { return std::tie(children, recordFields); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "fields"};
};

/// reference ( path )
struct ReferenceTerm final : Tree<ReferenceTerm, NodeKind::ReferenceTerm> {
  Field<ModelElementPath> reference{this};
  auto fields() const { return std::tie(children, reference); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "reference"};
};

/// classifier ( classifier reference )
struct ClassifierTerm final : Tree<ClassifierTerm, NodeKind::ClassifierTerm> {
  Field<ComponentReference> reference{this};
  auto fields() const { return std::tie(children, reference); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "reference"};
};

/// compute ( function ): a value that a named function works out for the element.
struct ComputedTerm final : Tree<ComputedTerm, NodeKind::ComputedTerm> {
  Field<ElementReference> function{this};
  auto fields() const { return std::tie(children, function); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "function"};
};

// Property associations.

/// in binding ( name { , name } )
struct InBinding final : Tree<InBinding, NodeKind::InBinding> {
  /// `ElementReference` nodes, and `ComponentReference` nodes for qualified or dotted names.
  List<Node> identifiers{this};
  auto fields() const { return std::tie(children, identifiers); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "identifiers"};
};

/// value [in modes (...)] { , value [in modes (...)] }
///
/// Entry i is the pair (`values[i]`, `inModes[i]`); `inModes[i]` is nullptr for a value
/// written without modes.
struct Assignment final : Tree<Assignment, NodeKind::Assignment> {
  List<Node> values{this};
  List<InModes> inModes{this};
  auto fields() const { return std::tie(children, values, inModes); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "values", "inModes"};
  /// The first value written, whatever its modes.
  const Node* propertyValue() const { return values.front(); }
};

/// name ( => | +=> ) [constant] values [applies to path {, path}] [in binding (...)] ;
struct PropertyAssociation final : Tree<PropertyAssociation, NodeKind::PropertyAssociation> {
  Field<ComponentReference> propertyName{this};
  Field<TokenNode> operatorToken{this};
  bool constant = false;
  Field<Assignment> assignment{this};
  List<ModelElementPath> appliesTo{this};
  Field<InBinding> inBinding{this};
  auto fields() const { return std::tie(children, propertyName, operatorToken, constant, assignment, appliesTo, inBinding); }
  static constexpr std::array<std::string_view, 7> fieldNames{"children",   "propertyName", "operator", "constant",
                                                              "assignment", "appliesTo",    "inBinding"};
};

/// name ( => | +=> ) [constant] value ;   (a package properties section)
struct BasicPropertyAssociation final : Tree<BasicPropertyAssociation, NodeKind::BasicPropertyAssociation> {
  Field<ComponentReference> propertyName{this};
  bool constant = false;
  Field<Node> propertyValue{this};
  auto fields() const { return std::tie(children, propertyName, constant, propertyValue); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "propertyName", "constant", "propertyValue"};
};

/// { association { association } }
struct PropertyAssociationList final : Tree<PropertyAssociationList, NodeKind::PropertyAssociationList> {
  List<PropertyAssociation> associations{this};
  auto fields() const { return std::tie(children, associations); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "associations"};
};

/// properties ( none ; | association { association } ): a classifier section holds
/// `PropertyAssociation`s, a package section `BasicPropertyAssociation`s.
struct PropertyList final : Tree<PropertyList, NodeKind::PropertyList> {
  List<Node> properties{this};
  auto fields() const { return std::tie(children, properties); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "properties"};
};

// Units and enumeration types.

/// One literal of an enumeration type.
struct EnumerationElement final : Tree<EnumerationElement, NodeKind::EnumerationElement> {
  Field<ElementIdentifier> name{this};
  auto fields() const { return std::tie(children, name); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "name"};
};

/// enumeration ( literal { , literal } )
struct EnumerationType final : Tree<EnumerationType, NodeKind::EnumerationType> {
  List<EnumerationElement> enums{this};
  auto fields() const { return std::tie(children, enums); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "enums"};
};

/// name [ => unit * multiplier ]
struct UnitDeclaration final : Tree<UnitDeclaration, NodeKind::UnitDeclaration> {
  Field<ElementIdentifier> name{this};
  Field<ElementReference> referenceUnit{this};
  Field<Node> multiplier{this};  ///< IntegerLiteral or RealLiteral
  auto fields() const { return std::tie(children, name, referenceUnit, multiplier); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "referenceUnit", "multiplier"};
};

/// ( reference unit { , derived unit } )
struct UnitsList final : Tree<UnitsList, NodeKind::UnitsList> {
  Field<UnitDeclaration> referenceUnit{this};
  List<UnitDeclaration> derivedUnits{this};
  auto fields() const { return std::tie(children, referenceUnit, derivedUnits); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "referenceUnit", "derivedUnits"};
};

/// units units-list; the list is the second child.
struct UnitsType final : Tree<UnitsType, NodeKind::UnitsType> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

// Property types and owners: nodes of children only.

/// aadlboolean
struct AadlBooleanType final : Tree<AadlBooleanType, NodeKind::AadlBooleanType> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// aadlstring
struct AadlStringType final : Tree<AadlStringType, NodeKind::AadlStringType> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// ( aadlinteger [integer range] | aadlreal [real range] ) [ units ( name | units list ) ];
/// without children when neither word follows `range of`.
struct NumberType final : Tree<NumberType, NodeKind::NumberType> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// bound .. bound, a bound being [sign] ( constant | integer literal ) [unit]
struct IntegerRange final : Tree<IntegerRange, NodeKind::IntegerRange> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// bound .. bound, a bound being [sign] ( constant | real literal [unit] )
struct RealRange final : Tree<RealRange, NodeKind::RealRange> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// range of ( name | number type )
struct RangeType final : Tree<RangeType, NodeKind::RangeType> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// classifier [ ( owner { , owner } ) ]
struct ClassifierType final : Tree<ClassifierType, NodeKind::ClassifierType> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// reference [ ( owner { , owner } ) ]
struct ReferenceType final : Tree<ReferenceType, NodeKind::ReferenceType> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

/// A run of owner keywords, names and annex identifiers; possibly empty.
struct PropertyOwner final : Tree<PropertyOwner, NodeKind::PropertyOwner> {
  auto fields() const { return std::tie(children); }
  static constexpr std::array<std::string_view, 1> fieldNames{"children"};
};

// Record types.

/// name : [list of] type ;
struct RecordFieldDeclaration final : Tree<RecordFieldDeclaration, NodeKind::RecordFieldDeclaration> {
  Field<ElementIdentifier> name{this};
  bool list = false;
  Field<Node> type{this};  ///< PropertyTypeDesignator
  auto fields() const { return std::tie(children, name, list, type); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "name", "list", "type"};
};

/// record ( { field declaration } )
struct RecordType final : Tree<RecordType, NodeKind::RecordType> {
  List<RecordFieldDeclaration> recordFields{this};
  auto fields() const { return std::tie(children, recordFields); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "fields"};
};

// Property sets and declarations.

/// type property-type ;
struct PropertyTypeDeclaration final : Tree<PropertyTypeDeclaration, NodeKind::PropertyTypeDeclaration> {
  Field<Node> propertyType{this};
  auto fields() const { return std::tie(children, propertyType); }
  static constexpr std::array<std::string_view, 2> fieldNames{"children", "propertyType"};
};

/// constant { list of } designator => value ;
struct PropertyConstant final : Tree<PropertyConstant, NodeKind::PropertyConstant> {
  bool multiple = false;
  Field<Node> designator{this};
  Field<Node> propertyValue{this};
  auto fields() const { return std::tie(children, multiple, designator, propertyValue); }
  static constexpr std::array<std::string_view, 4> fieldNames{"children", "multiple", "designator", "propertyValue"};
};

/// [inherit] { list of } designator [ => value ] applies to ( owner { , owner } ) ;
struct PropertyDefinitionDeclaration final
    : Tree<PropertyDefinitionDeclaration, NodeKind::PropertyDefinitionDeclaration> {
  bool multiple = false;
  Field<Node> designator{this};
  Field<Node> propertyValue{this};  ///< the default value, or nullptr
  List<PropertyOwner> owners{this};
  auto fields() const { return std::tie(children, multiple, designator, propertyValue, owners); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "multiple", "designator", "propertyValue",
                                                              "owners"};
};

/// name : body
struct PropertyDeclaration final : Tree<PropertyDeclaration, NodeKind::PropertyDeclaration> {
  Field<ElementIdentifier> name{this};
  Field<Node> part{this};  ///< PropertyTypeDeclaration, PropertyConstant or PropertyDefinitionDeclaration
  auto fields() const { return std::tie(children, name, part); }
  static constexpr std::array<std::string_view, 3> fieldNames{"children", "name", "part"};
};

/// property set name is { with } { declaration } { annex } end name ;
struct PropertySet final : Tree<PropertySet, NodeKind::PropertySet> {
  Field<ElementIdentifier> name{this};
  List<ImportDeclaration> imports{this};
  List<PropertyDeclaration> declarations{this};
  List<AnnexSubclause> annexes{this};
  auto fields() const { return std::tie(children, name, imports, declarations, annexes); }
  static constexpr std::array<std::string_view, 5> fieldNames{"children", "name", "imports", "declarations",
                                                              "annexes"};
};

// Builders. Each builds from a snapshot of its children and its slots; the nodes of
// children only (types, owners, units types, array accesses, annex identifiers) and the
// numeral leaf are made directly by their readers.

struct IntegerLiteralBuilder : BuilderBase {
  ModelOptional<TokenNode> sign{*this};
  ModelOptional<NumeralNode> base{*this};
  ModelProperty<NumeralNode> integerPart{*this};
  ModelOptional<NumeralNode> exponent{*this};
  const IntegerLiteral* build(Arena& arena) const;
};

struct RealLiteralBuilder : BuilderBase {
  ModelOptional<TokenNode> sign{*this};
  ModelProperty<NumeralNode> integerPart{*this};
  ModelProperty<NumeralNode> decimalPart{*this};
  ModelOptional<TokenNode> exponentSign{*this};
  ModelOptional<NumeralNode> exponent{*this};
  const RealLiteral* build(Arena& arena) const;
};

struct NumericLiteralWithUnitBuilder : BuilderBase {
  ModelProperty<Node> literal{*this};
  ModelOptional<ElementReference> unit{*this};
  const NumericLiteralWithUnit* build(Arena& arena) const;
};

struct StringLiteralBuilder : BuilderBase {
  ModelProperty<StringNode> literal{*this};
  const StringLiteral* build(Arena& arena) const;
};

struct BooleanLiteralBuilder : BuilderBase {
  ModelProperty<KeywordNode> literal{*this};
  const BooleanLiteral* build(Arena& arena) const;
};

struct ModelElementPathBuilder : BuilderBase {
  ModelProperty<ModelReference> name{*this};
  ModelOptional<ElementReference> annexName{*this};
  const ModelElementPath* build(Arena& arena) const;
};

struct PropertyValueListBuilder : BuilderBase {
  ModelList<Node> value{*this};
  const PropertyValueList* build(Arena& arena) const;
};

struct RangeTermBuilder : BuilderBase {
  ModelProperty<Node> start{*this};
  ModelProperty<Node> endBound{*this};  ///< the `end` slot
  const RangeTerm* build(Arena& arena) const;
};

struct RecordTermBuilder : BuilderBase {
  ModelList<RecordField> field{*this};
  const RecordTerm* build(Arena& arena) const;
};

struct RecordFieldBuilder : BuilderBase {
  ModelProperty<ElementReference> reference{*this};
  ModelProperty<Node> value{*this};
  const RecordField* build(Arena& arena) const;
};

struct ReferenceTermBuilder : BuilderBase {
  ModelProperty<ModelElementPath> reference{*this};
  const ReferenceTerm* build(Arena& arena) const;
};

struct ClassifierTermBuilder : BuilderBase {
  ModelProperty<ComponentReference> reference{*this};
  const ClassifierTerm* build(Arena& arena) const;
};

struct ComputedTermBuilder : BuilderBase {
  ModelProperty<ElementReference> function{*this};
  const ComputedTerm* build(Arena& arena) const;
};

struct InBindingBuilder : BuilderBase {
  ModelList<Node> identifier{*this};
  const InBinding* build(Arena& arena) const;
};

/// The `value` collector takes a value and its in-modes clause (or nullptr): both go to the
/// children, the value first, and the pair to the entries.
struct AssignmentBuilder : BuilderBase {
  void value(const Node* propertyValue, const InModes* modes);
  const Assignment* build(Arena& arena) const;

 private:
  ModelList<Node> values_{*this};
  common::parser::SmallVector<const InModes*, 4> inModes_;
};

struct PropertyAssociationBuilder : BuilderBase {
  ModelProperty<ComponentReference> propertyName{*this};
  ModelProperty<TokenNode> operatorToken{*this};  ///< the `operator` slot
  ModelProperty<Assignment> assignment{*this};
  ModelOptional<InBinding> inBinding{*this};
  ModelList<ModelElementPath> appliesTo{*this};
  bool constant = false;
  const PropertyAssociation* build(Arena& arena) const;
};

struct BasicPropertyAssociationBuilder : BuilderBase {
  ModelProperty<ComponentReference> propertyName{*this};
  ModelProperty<Node> value{*this};
  bool constant = false;
  const BasicPropertyAssociation* build(Arena& arena) const;
};

struct PropertyAssociationListBuilder : BuilderBase {
  ModelList<PropertyAssociation> association{*this};
  const PropertyAssociationList* build(Arena& arena) const;
};

/// The `PropertyList` of a classifier properties section.
struct PropertyListBuilder : BuilderBase {
  ModelList<PropertyAssociation> property{*this};
  const PropertyList* build(Arena& arena) const;
};

/// The `PropertyList` of a package properties section.
struct PropertiesListBuilder : BuilderBase {
  ModelList<BasicPropertyAssociation> association{*this};
  const PropertyList* build(Arena& arena) const;
};

struct EnumerationElementBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  const EnumerationElement* build(Arena& arena) const;
};

struct EnumerationTypeBuilder : BuilderBase {
  ModelList<EnumerationElement> enumElement{*this};  ///< the `enum` collector
  const EnumerationType* build(Arena& arena) const;
};

struct UnitDeclarationBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelOptional<ElementReference> referenceUnit{*this};
  ModelOptional<Node> multiplier{*this};
  const UnitDeclaration* build(Arena& arena) const;
};

struct UnitsListBuilder : BuilderBase {
  ModelProperty<UnitDeclaration> referenceUnit{*this};
  ModelList<UnitDeclaration> derived{*this};
  const UnitsList* build(Arena& arena) const;
};

struct RecordTypeBuilder : BuilderBase {
  ModelList<RecordFieldDeclaration> field{*this};
  const RecordType* build(Arena& arena) const;
};

struct RecordFieldDeclarationBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelProperty<Node> type{*this};
  bool list = false;
  const RecordFieldDeclaration* build(Arena& arena) const;
};

struct PropertyDeclarationBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelProperty<Node> part{*this};
  const PropertyDeclaration* build(Arena& arena) const;
};

struct PropertyTypeDeclarationBuilder : BuilderBase {
  ModelProperty<Node> propertyType{*this};
  const PropertyTypeDeclaration* build(Arena& arena) const;
};

struct PropertyConstantBuilder : BuilderBase {
  ModelProperty<Node> designator{*this};
  ModelProperty<Node> propertyValue{*this};
  bool multiple = false;
  const PropertyConstant* build(Arena& arena) const;
};

struct PropertyDefinitionDeclarationBuilder : BuilderBase {
  ModelProperty<Node> designator{*this};
  ModelOptional<Node> propertyValue{*this};
  ModelList<PropertyOwner> owner{*this};
  bool multiple = false;
  const PropertyDefinitionDeclaration* build(Arena& arena) const;
};

struct PropertySetBuilder : BuilderBase {
  ModelProperty<ElementIdentifier> name{*this};
  ModelList<ImportDeclaration> importDeclaration{*this};  ///< the `import` collector
  ModelList<PropertyDeclaration> declaration{*this};
  ModelList<AnnexSubclause> annex{*this};
  const PropertySet* build(Arena& arena) const;
};

/// A node of children only, made from a reader's list of children; a node without children
/// answers `emptyPosition`.
template <class T>
const T* childrenNode(Arena& arena, std::span<const Node* const> children, Position emptyPosition) {
  return common::parser::makeTree<T>(arena, children, emptyPosition);
}

}  // namespace aadl::parser
