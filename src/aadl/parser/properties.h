// Readers of the property language: literals, model element paths, property expressions,
// property associations and lists, property types and owners, and property sets.
//
// Every reader consumes its construct and the space and comments after it, and returns the
// node it built; a syntax error records a Severe error in the lexer and throws
// `ParsingException`. The literal readers, `readBooleanLiteral` and `readPropertyList` also
// serve the Behavior Annex, whose lexer is an AADL lexer with other reserved words: they
// rely on nothing but the lexer they are given.
#pragma once

#include "aadl/parser/aadl_lexer.h"
#include "aadl/parser/property_nodes.h"

namespace aadl::parser {

struct PropertySet;
struct BasicPropertyAssociation;
struct PropertyAssociation;
struct PropertyAssociationList;
struct AnnexIdentifier;
struct NumeralNode;

/// property set name is { with ... } { declaration } { annex } end name ;
const PropertySet* readPropertySet(AadlLexer& lexer);
/// One package-level property association through its ";".
const BasicPropertyAssociation* readBasicPropertyAssociation(AadlLexer& lexer);
/// One classifier-level property association through its ";".
const PropertyAssociation* readPropertyAssociation(AadlLexer& lexer);
/// { association { association } }, at "{".
const PropertyAssociationList* readPropertyList(AadlLexer& lexer);
/// { annex } ** word, at "{" in an owner list.
const AnnexIdentifier* readAnnexIdentifier(AadlLexer& lexer);
/// Whether a run of decimal digits follows; consumes nothing.
bool peekNumeral(AadlLexer& lexer);
/// A run of decimal digits and "_"; fails with "number" without digits.
const NumeralNode* readNumeral(AadlLexer& lexer);

// Literals.

/// A run of hexadecimal digits and "_" (the digits of a based integer).
const NumeralNode* readHexaNumeral(AadlLexer& lexer);
/// [+|-] numeral, then as the form below.
const IntegerLiteral* readIntegerLiteral(AadlLexer& lexer);
/// [ # based digits # ] [ E [+] numeral ], after the sign (or nullptr) and the first numeral.
const IntegerLiteral* readIntegerLiteral(AadlLexer& lexer, const TokenNode* sign, const NumeralNode* numeral);
/// [+|-] numeral, then as the form below.
const RealLiteral* readRealLiteral(AadlLexer& lexer);
/// . numeral [ E [+|-] numeral ], after the sign (or nullptr) and the integer part.
const RealLiteral* readRealLiteral(AadlLexer& lexer, const TokenNode* sign, const NumeralNode* numeral);
/// The signs of numbers and constants, in the order they are tried.
inline constexpr std::string_view signs[] = {"+", "-"};
/// "+" or "-" when one follows, else nullptr (consuming nothing).
inline const TokenNode* readOptionalSign(AadlLexer& lexer) {
  if (!lexer.peekOneOfTokens(signs)) return nullptr;
  return lexer.readOneOfTokens(signs);
}
/// [+|-] numeral, then a real literal when "." (not "..") follows, else an integer literal.
const Node* readNumericLiteral(AadlLexer& lexer);
/// The same after the sign (or nullptr), which the caller has read to see what follows it.
const Node* readNumericLiteral(AadlLexer& lexer, const TokenNode* sign);
/// numeric literal [unit]
const NumericLiteralWithUnit* readNumericLiteralWithUnit(AadlLexer& lexer);
/// The same after the sign (or nullptr).
const NumericLiteralWithUnit* readNumericLiteralWithUnit(AadlLexer& lexer, const TokenNode* sign);
/// " characters " on one line.
const StringLiteral* readStringLiteral(AadlLexer& lexer);
/// true | false
const BooleanLiteral* readBooleanLiteral(AadlLexer& lexer);

// Model element paths.

/// name { . name } ( @ annex | { [ index [ .. index ] ] } ), index parts also between the
/// names, then optionally annex name {** text **} with the text kept as written.
const ModelElementPath* readModelElementPath(AadlLexer& lexer);

// Property values.

/// A list value at "(", else one expression.
const Node* readPropertyValue(AadlLexer& lexer);
/// One value that is not a list.
const Node* readPropertyExpression(AadlLexer& lexer);
/// ( [ element { , element } ] ), an element being a nested list or an expression.
const PropertyValueList* readPropertyListValue(AadlLexer& lexer);
/// .. end bound, after the start bound.
const RangeTerm* readRange(AadlLexer& lexer, const Node* startBound);
/// [ field { field } ]
const RecordTerm* readRecordTerm(AadlLexer& lexer);
/// name => value ;
const RecordField* readRecordField(AadlLexer& lexer);
/// reference ( path )
const ReferenceTerm* readReferenceTerm(AadlLexer& lexer);
/// classifier ( classifier reference )
const ClassifierTerm* readClassifierTerm(AadlLexer& lexer);
/// compute ( function )
const ComputedTerm* readComputedTerm(AadlLexer& lexer);

// Property associations.

/// value [in modes (...)] { , value [in modes (...)] }
const Assignment* readAssignment(AadlLexer& lexer);
/// in binding ( name { , name } )
const InBinding* readInBinding(AadlLexer& lexer);

// Units and enumeration types.

/// enumeration ( literal { , literal } )
const EnumerationType* readEnumerationType(AadlLexer& lexer);
/// identifier
const EnumerationElement* readEnumerationElement(AadlLexer& lexer);
/// units units-list
const UnitsType* readUnitsType(AadlLexer& lexer);
/// ( name { , derived unit } )
const UnitsList* readUnitsList(AadlLexer& lexer);
/// name => unit * multiplier
const UnitDeclaration* readDerivedUnit(AadlLexer& lexer);

// Property types and owners.

/// One inline property type, chosen by its first word.
const Node* readPropertyType(AadlLexer& lexer);
/// A named type (name { :: name }) or an inline property type.
const Node* readPropertyTypeDesignator(AadlLexer& lexer);
/// A run of owner keywords, names and annex identifiers; possibly empty.
const PropertyOwner* readPropertyOwner(AadlLexer& lexer);
/// aadlboolean
const AadlBooleanType* readBooleanType(AadlLexer& lexer);
/// aadlstring
const AadlStringType* readStringType(AadlLexer& lexer);
/// ( aadlinteger [range] | aadlreal [range] ) [ units ( name | units list ) ]
const NumberType* readNumberType(AadlLexer& lexer);
/// bound .. bound with integer bounds
const IntegerRange* readIntegerRange(AadlLexer& lexer);
/// bound .. bound with real bounds
const RealRange* readRealRange(AadlLexer& lexer);
/// range of ( name | number type )
const RangeType* readRangeType(AadlLexer& lexer);
/// classifier [ ( owner { , owner } ) ]
const ClassifierType* readClassifierType(AadlLexer& lexer);
/// reference [ ( owner { , owner } ) ]
const ReferenceType* readReferenceType(AadlLexer& lexer);

// Record types.

/// record ( { name : [list of] type ; } )
const RecordType* readRecordType(AadlLexer& lexer);

// Property declarations.

/// name : ( type ... | constant ... | definition )
const PropertyDeclaration* readPropertyDeclaration(AadlLexer& lexer);
/// type property-type ;
const PropertyTypeDeclaration* readPropertyTypeDeclaration(AadlLexer& lexer);
/// constant { list of } designator => value ;
const PropertyConstant* readPropertyConstant(AadlLexer& lexer);
/// [inherit] { list of } designator [ => value ] applies to ( owner { , owner } ) ;
const PropertyDefinitionDeclaration* readPropertyDefinitionDeclaration(AadlLexer& lexer);

}  // namespace aadl::parser
