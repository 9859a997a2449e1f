// Defining names, references and their full names.
#include "aadl/parser/identifiers.h"
#include "aadl/parser/all_nodes.h"

#include <algorithm>

#include "utilities/parser/text_units.h"

namespace aadl::parser {

using common::parser::TokenNode;

namespace {

/// Calls `piece` with each text of a full name before lower-casing: the values of `words` (if
/// any) and `last`, "::" after each word, then "." and `specifier` when present.
template <class Piece>
void forEachNamePiece(const List<IdentifierNode>* words, const IdentifierNode* last, const IdentifierNode* specifier,
                      Piece&& piece) {
  // A null list and an empty one come out the same, as no name space. For words `a`, `b`, last `c`
  // and specifier `d` the pieces are `a`, `::`, `b`, `::`, `c`, `.`, `d`, which join to
  // `a::b::c.d`.
  if (words != nullptr) {
    for (const IdentifierNode* w : *words) {
      piece(w->value());
      piece("::");
    }
  }
  // The last word is read without a null test, so a caller must have a name set, while the list
  // and the specifier may be null.
  piece(last->value());
  if (specifier != nullptr) {
    piece(".");
    piece(specifier->value());
  }
}

}  // namespace

// Letters are lowered in `assignLowered`, at the moment the pieces are joined, so the nodes keep
// their words as written.
void setFullName(TextRef& fullName, const List<IdentifierNode>* words, const IdentifierNode* last,
                 const IdentifierNode* specifier) {
  // A lone word needs no piece list. The test treats an empty name space like a missing one,
  // because readers of qualified names leave the list empty for a name without "::".
  if ((words == nullptr || words->empty()) && specifier == nullptr) {
    std::string_view one[] = {last->value()};
    fullName.assignLowered(one);
    return;
  }
  // The pieces are views of the nodes' text and of string constants, so nothing is copied until
  // they are joined. Each word of the name space takes two entries: two words, a last word and a
  // specifier make 4 + 1 + 2 = 7.
  common::parser::SmallVector<std::string_view, 16> pieces;
  forEachNamePiece(words, last, specifier, [&](std::string_view piece) { pieces.push_back(piece); });
  fullName.assignLowered({pieces.data(), pieces.size()});
}

// The result is a view, either of the word itself or of the text that `keptText` gives for
// `owner`. Both paths must give the same lowered form, since callers cannot tell which one was
// taken.
std::string_view fullNameOf(const Node& owner, const List<IdentifierNode>* words, const IdentifierNode* last,
                            const IdentifierNode* specifier) {
  if ((words == nullptr || words->empty()) && specifier == nullptr) {
    std::string_view word = last->value();
    // A single word that lowering would not change is returned directly, without building a text:
    // `cpu_1` passes, while `Cpu_1` fails at its first letter and is lowered below. An empty word
    // passes too, so an unnamed identifier has an empty full name.
    if (std::none_of(word.begin(), word.end(), [](char c) { return utilities::parser::asciiLower(c) != c; })) return word;
  }
  // The callback fills the text through `setFullName`, which joins and lowers in one step. A
  // qualified name comes here even when it is in lower case, because its pieces do not form one
  // word to point at.
  return common::parser::keptText(owner, [&](TextRef& text) { setFullName(text, words, last, specifier); });
}

bool sameFullName(const List<IdentifierNode>& words, const IdentifierNode* last, const List<IdentifierNode>& otherWords,
                  const IdentifierNode* otherLast) {
  // Words hold no ':', so the joined names are the same when the words are.
  if (words.size() != otherWords.size()) return false;
  // The equal sizes tested above make the index valid in both lists. `A::B` and `a::b` match word
  // by word, whereas `a::b` and `b` have already been told apart by their counts.
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!utilities::parser::equalsIgnoreCase(words[i]->value(), otherWords[i]->value())) return false;
  return utilities::parser::equalsIgnoreCase(last->value(), otherLast->value());
}

// The text is added after what `out` already holds, and the words keep the case of the source. An
// identifier of a kind not tested here adds its ordinary full name instead.
void appendUnloweredName(const Node& identifier, std::string& out) {
  auto append = [&](std::string_view piece) { out.append(piece); };
  if (const auto* e = common::parser::dynCast<ElementIdentifier>(&identifier))
    forEachNamePiece(nullptr, e->name, nullptr, append);
  else if (const auto* c = common::parser::dynCast<ComponentIdentifier>(&identifier))
    forEachNamePiece(nullptr, c->name, c->specifier, append);
  else if (const auto* p = common::parser::dynCast<PackageIdentifier>(&identifier))
    forEachNamePiece(&p->nameSpace, p->name, nullptr, append);
  else
    out.append(common::parser::getFullName(identifier));
}

// Decides from the words where it can, so that comparing two names need not build and keep their
// full names.
bool sameDefiningName(const Node& identifier, const Node& other) {
  // Names given twice are mostly written alike: the bytes are compared at once first.
  auto same = [](const IdentifierNode* a, const IdentifierNode* b) {
    return a->value() == b->value() || utilities::parser::equalsIgnoreCase(a->value(), b->value());
  };
  // The static casts below rely on this test: once `identifier` is known to be of a type, `other`
  // is of the same one. It also means that names of different kinds differ even when spelled
  // alike.
  if (identifier.kind != other.kind) return false;
  if (const auto* e = common::parser::dynCast<ElementIdentifier>(&identifier))
    return same(e->name, static_cast<const ElementIdentifier&>(other).name);
  if (const auto* c = common::parser::dynCast<ComponentIdentifier>(&identifier)) {
    const auto& o = static_cast<const ComponentIdentifier&>(other);
    // `a` and `a.b` differ here. After this line both specifiers are null or both are set, so the
    // next line can test one and read the other.
    if ((c->specifier == nullptr) != (o.specifier == nullptr)) return false;
    return same(c->name, o.name) && (c->specifier == nullptr || same(c->specifier, o.specifier));
  }
  if (const auto* p = common::parser::dynCast<PackageIdentifier>(&identifier)) {
    const auto& o = static_cast<const PackageIdentifier&>(other);
    return sameFullName(p->nameSpace, p->name, o.nameSpace, o.name);
  }
  // Other kinds have no word-by-word comparison here, so their full names are compared as they
  // are, with no further folding of case.
  return common::parser::getFullName(identifier) == common::parser::getFullName(other);
}

// Here the separator goes between words, with none after the last: `a`, `b`, `c` and "." give
// `a.b.c`. An empty list gives no pieces.
void setFullName(TextRef& fullName, const List<IdentifierNode>& words, std::string_view separator) {
  common::parser::SmallVector<std::string_view, 16> pieces;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i != 0) pieces.push_back(separator);
    pieces.push_back(words[i]->value());
  }
  fullName.assignLowered({pieces.data(), pieces.size()});
}

std::string_view ElementIdentifier::fullName() const {
  return fullNameOf(*this, nullptr, name);
}

std::string_view PackageIdentifier::fullName() const {
  return fullNameOf(*this, &nameSpace, name);
}

// The one reference here that can have both a name space and a specifier, as in `a::b.c`.
std::string_view ComponentReference::fullName() const {
  return fullNameOf(*this, &nameSpace, name, specifier);
}

std::string_view ElementReference::fullName() const {
  return fullNameOf(*this, nullptr, name);
}

std::string_view PackageReference::fullName() const {
  return fullNameOf(*this, &nameSpace, name);
}

std::string_view PartReference::fullName() const {
  return fullNameOf(*this, nullptr, name, specifier);
}

std::string_view ValueReference::fullName() const {
  return fullNameOf(*this, &nameSpace, name);
}

// The fragments are a plain list with no separate last word, so the overload with a separator is
// used, and a path of one lower-case fragment also goes through `keptText`.
std::string_view ModelReference::fullName() const {
  return common::parser::keptText(*this, [&](TextRef& text) { setFullName(text, fragments, "."); });
}

// As in the other builders, the collected pointers are copied without a test. `fullName` reads the
// name later without a null test, so a reader sets it before calling `build`.
const ElementIdentifier* ElementIdentifierBuilder::build(Arena& arena) const {
  auto* n = makeNode<ElementIdentifier>(arena);
  n->name = name;
  return n;
}

const PackageIdentifier* PackageIdentifierBuilder::build(Arena& arena) const {
  auto* n = makeNode<PackageIdentifier>(arena);
  n->nameSpace = nameSpace;
  n->name = name;
  return n;
}

const ComponentReference* ComponentReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ComponentReference>(arena);
  n->nameSpace = nameSpace;
  n->name = name;
  n->specifier = specifier;
  return n;
}

const ElementReference* ElementReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ElementReference>(arena);
  n->name = name;
  return n;
}

const PackageReference* PackageReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<PackageReference>(arena);
  n->nameSpace = nameSpace;
  n->name = name;
  return n;
}

const PartReference* PartReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<PartReference>(arena);
  n->name = name;
  n->specifier = specifier;
  return n;
}

const ValueReference* ValueReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ValueReference>(arena);
  n->nameSpace = nameSpace;
  n->name = name;
  return n;
}

// The builder's `fragment` collects the names one by one and becomes the node's `fragments`.
const ModelReference* ModelReferenceBuilder::build(Arena& arena) const {
  auto* n = makeNode<ModelReference>(arena);
  n->fragments = fragment;
  return n;
}

namespace {

/// identifier { "::" identifier }: every word before a "::" goes to the name space, the last
/// to the name.
template <class Builder>
void readQualifiedName(CommonLexer& lexer, Builder& b, const IdentifierNode* word) {
  // A word's place is known only once the token after it is seen, so one word is held back. For
  // `a::b::c`, `a` and `b` are added to the name space as their "::" appears, and `c` is left over
  // as the name.
  while (lexer.peekToken("::")) {
    // The word is added before its "::" so that the parts are handed to the builder in source
    // order.
    b.nameSpace.add(word);
    b.add(lexer.readToken("::"));
    word = lexer.readIdentifier();
  }
  b.name.set(word);
}

}  // namespace

const ElementIdentifier* readElementIdentifier(CommonLexer& lexer) {
  const IdentifierNode* word = lexer.readIdentifier();
  ElementIdentifierBuilder b;
  b.name.set(word);
  return b.build(lexer.arena());
}

const PackageIdentifier* readPackageIdentifier(CommonLexer& lexer) {
  PackageIdentifierBuilder b;
  readQualifiedName(lexer, b, lexer.readIdentifier());
  return b.build(lexer.arena());
}

// The leaf has empty text and no space before it, and it points at the read point, so the item
// still has a position and a non-null name for code that reads either.
const ElementIdentifier* unnamedIdentifier(CommonLexer& lexer) {
  const auto* word = lexer.makeLeaf<IdentifierNode>(lexer.positionPointer(), {}, {});
  ElementIdentifierBuilder b;
  b.name.set(word);
  return b.build(lexer.arena());
}

const ElementIdentifier* elementIdentifier(Arena& arena, const IdentifierNode* word) {
  ElementIdentifierBuilder b;
  b.name.set(word);
  return b.build(arena);
}

const ElementReference* elementReference(Arena& arena, const IdentifierNode* word) {
  ElementReferenceBuilder b;
  b.name.set(word);
  return b.build(arena);
}


const ComponentReference* readComponentReference(CommonLexer& lexer, bool allowSpecifier) {
  return readComponentReference(lexer, lexer.readIdentifier(), allowSpecifier);
}

// Starts from a word already read, so a caller can look at the next token before choosing this
// form, without going back in the text.
const ComponentReference* readComponentReference(CommonLexer& lexer, const IdentifierNode* first, bool allowSpecifier) {
  ComponentReferenceBuilder b;
  readQualifiedName(lexer, b, first);
  // A "." that begins ".." belongs to a range and stays unread for the caller. Without
  // `allowSpecifier` a single "." is left unread as well.
  if (allowSpecifier && lexer.peekToken(".") && !lexer.peekToken("..")) {
    b.add(lexer.readToken("."));
    b.specifier.set(lexer.readIdentifier());
  }
  return b.build(lexer.arena());
}

const ElementReference* readElementReference(CommonLexer& lexer) {
  ElementReferenceBuilder b;
  b.name.set(lexer.readIdentifier());
  return b.build(lexer.arena());
}

const PackageReference* readPackageReference(CommonLexer& lexer) {
  PackageReferenceBuilder b;
  readQualifiedName(lexer, b, lexer.readIdentifier());
  return b.build(lexer.arena());
}

namespace {

/// name, or name "." specifier when both are given.
const PartReference* partReference(Arena& arena, const IdentifierNode* name, const TokenNode* dot,
                                   const IdentifierNode* specifier) {
  // Without a dot the specifier is ignored and stays unset, so the full name is the name alone.
  PartReferenceBuilder b;
  b.name.set(name);
  if (dot != nullptr) {
    b.add(dot);
    b.specifier.set(specifier);
  }
  return b.build(arena);
}

/// [ "." identifier ] after the first identifier of a part reference.
const PartReference* readPartReference(CommonLexer& lexer, const IdentifierNode* first) {
  if (!lexer.peekToken(".")) return partReference(lexer.arena(), first, nullptr, nullptr);
  // The dot is read in a statement of its own because C++ does not fix the order in which
  // arguments are evaluated, and the dot must be consumed before the identifier after it.
  const TokenNode* dot = lexer.readToken(".");
  return partReference(lexer.arena(), first, dot, lexer.readIdentifier());
}

}  // namespace

const PartReference* readPartReference(CommonLexer& lexer) { return readPartReference(lexer, lexer.readIdentifier()); }

const ValueReference* readValueReference(CommonLexer& lexer) { return readValueReference(lexer, lexer.readIdentifier()); }

const ValueReference* readValueReference(CommonLexer& lexer, const IdentifierNode* first) {
  ValueReferenceBuilder b;
  readQualifiedName(lexer, b, first);
  return b.build(lexer.arena());
}

// The sign is added as a plain child before any name and set in no named member, so `-Ps::Max` has
// the full name `ps::max`.
const ValueReference* readSignedValueReference(CommonLexer& lexer, const common::parser::TokenNode* sign) {
  ValueReferenceBuilder b;
  b.add(sign);
  readQualifiedName(lexer, b, lexer.readIdentifier());
  return b.build(lexer.arena());
}

// Each name goes to the same list, the first included, so a single name gives a path of one
// fragment.
const ModelReference* readModelReference(CommonLexer& lexer) {
  ModelReferenceBuilder b;
  b.fragment.add(lexer.readIdentifier());
  while (lexer.peekToken(".")) {
    b.add(lexer.readToken("."));
    b.fragment.add(lexer.readIdentifier());
  }
  return b.build(lexer.arena());
}

// Looks ahead without reading, so the caller can still pass the word it holds to
// `readComponentReference`, which accepts the same two continuations.
bool peekClassifierContinuation(CommonLexer& lexer) {
  return lexer.peekToken("::") || (lexer.peekToken(".") && !lexer.peekToken(".."));
}

// Decides while reading and never goes back: `a` and `a.b` give a `PartReference`, `a.b.c` a
// `ModelReference`. Callers get a plain `Node` and must look at its kind.
const Node* readPartOrPathReference(CommonLexer& lexer) {
  const IdentifierNode* first = lexer.readIdentifier();
  if (!lexer.peekToken(".")) return partReference(lexer.arena(), first, nullptr, nullptr);
  const TokenNode* dot = lexer.readToken(".");
  const IdentifierNode* second = lexer.readIdentifier();
  // A third name is looked for only where a single "." follows, as a model path reads it.
  if (!lexer.peekToken(".") || lexer.peekToken("..")) return partReference(lexer.arena(), first, dot, second);
  // The two names and the dot are already consumed, so they are given to the builder again in
  // source order before the rest is read.
  ModelReferenceBuilder b;
  b.fragment.add(first);
  b.add(dot);
  b.fragment.add(second);
  // The test above has already found a single ".", so the first round needs no check. In
  // `a.b.c..d` the loop ends before "..", with three fragments.
  do {
    b.add(lexer.readToken("."));
    b.fragment.add(lexer.readIdentifier());
  } while (lexer.peekToken(".") && !lexer.peekToken(".."));
  return b.build(lexer.arena());
}

const Node* readPartOrClassifierReference(CommonLexer& lexer) {
  const IdentifierNode* first = lexer.readIdentifier();
  // Only "::" leads to a classifier here. `a.b` could be read either way and stays a
  // `PartReference`, unlike in `readElementOrClassifierReference`.
  if (lexer.peekToken("::")) return readComponentReference(lexer, first, true);
  return readPartReference(lexer, first);
}

const Node* readElementOrClassifierReference(CommonLexer& lexer) {
  const IdentifierNode* first = lexer.readIdentifier();
  // Here a single "." is enough: `a.b` becomes a `ComponentReference` with specifier `b`, while
  // `a` before ".." stays an `ElementReference`.
  if (peekClassifierContinuation(lexer)) return readComponentReference(lexer, first, true);
  return elementReference(lexer.arena(), first);
}

}  // namespace aadl::parser
