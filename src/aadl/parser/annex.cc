// Reading annex subclauses and dispatching their bodies.
#include "aadl/parser/annex.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/identifiers.h"
#include "aadl/parser/members.h"
#include "ba/parser/readers.h"
#include "utilities/parser/text_units.h"
#include "vesk/vesk_parser.h"

namespace aadl::parser {

using utilities::parser::utf16Length;

namespace {

/// The first place from `from` on, and before `last`, where `body` holds `c`; `last` when
/// there is none.
std::size_t nextOf(std::string_view body, char c, std::size_t from, std::size_t last) {
  if (from >= last) return last;
  const void* at = std::memchr(body.data() + from, c, last - from);
  return at == nullptr ? last : static_cast<std::size_t>(static_cast<const char*>(at) - body.data());
}

/// Bytes from the start of `body` to its closing "**}" at nesting depth 0 (the whole body
/// when there is none). Inner "{**" ... "**}" pairs stay inside; every place is looked at in
/// turn, so "{**}" opens and closes an inner pair. Only a '*' or a '{' can start either, so
/// the places looked at are those of the next of each, found with `memchr` (which goes over
/// the bytes in between many at a time).
std::size_t closerOffset(std::string_view body) {
  const std::size_t last = body.size() < 3 ? 0 : body.size() - 2;  // the places three bytes fit
  std::size_t star = nextOf(body, '*', 0, last);
  std::size_t brace = nextOf(body, '{', 0, last);
  int depth = 0;
  for (std::size_t i = std::min(star, brace); i < last; i = std::min(star, brace)) {
    std::string_view three = body.substr(i, 3);
    if (three == "**}") {
      if (depth == 0) return i;
      --depth;
    } else if (three == "{**") {
      ++depth;
    }
    if (i == star)
      star = nextOf(body, '*', i + 1, last);
    else
      brace = nextOf(body, '{', i + 1, last);
  }
  return body.size();
}

/// Keeps every read of the file's input short of the annex closer while it lives, then
/// shows the end that the input showed before: an annex path in the property list of a
/// Behavior Annex variable is read inside the limit of that annex.
class AnnexBodyLimit {
 public:
  AnnexBodyLimit(AadlLexer& lexer, std::size_t bytes) : lexer_(lexer) {
    std::string_view rest = lexer_.input().rest();
    end_ = rest.data() + rest.size();
    lexer_.limitAhead(bytes);
  }
  ~AnnexBodyLimit() { lexer_.limitAhead(static_cast<std::size_t>(end_ - lexer_.input().rest().data())); }
  AnnexBodyLimit(const AnnexBodyLimit&) = delete;
  AnnexBodyLimit& operator=(const AnnexBodyLimit&) = delete;

 private:
  AadlLexer& lexer_;
  const char* end_;
};

std::string annexType(std::string_view name) {
  std::size_t b = 0, e = name.size();
  while (b < e && static_cast<unsigned char>(name[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(name[e - 1]) <= ' ') --e;
  std::string type(name.substr(b, e - b));
  for (char& c : type) c = utilities::parser::asciiLower(c);
  return type;
}

/// Joins two pieces of the file's text that follow each other.
std::string_view joinAdjacent(common::parser::Arena& arena, std::string_view a, std::string_view b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  if (a.data() + a.size() == b.data()) return {a.data(), a.size() + b.size()};
  return arena.intern(std::string(a) + std::string(b));
}

}  // namespace

std::string_view consumeAnnexContent(AadlLexer& lexer) {
  // The input already ends at the closer, so the content is everything that is left.
  std::string_view rest = lexer.input().rest();
  if (rest.empty()) return {};
  // Over the file's own input the text is taken as it stands, without counting it.
  if (auto* whole = lexer.input().wholeText(); whole == &lexer.input()) {
    whole->skipBytes(rest.size());
    return rest;
  }
  return lexer.input().skip(utf16Length(rest)).value_or(std::string_view{});
}

const RawAnnexContentNode* detail::rawAfterFailure(AadlLexer& lexer, const char* start, const AnnexSubParserInput& sub) {
  std::string_view read = sub.read();  // before the rest is consumed
  std::string_view text = joinAdjacent(lexer.arena(), read, consumeAnnexContent(lexer));
  return common::parser::makeTree<RawAnnexContentNode>(lexer.arena(), Children{}, Position{}, lexer.clearPreviousEmptySpace(),
                                                       start, text);
}

namespace {

/// An annex language with a parser of its own: the lower-cased annex name that selects it,
/// and the reader of its body (handed the library flag) through `parseSpecificAnnex`.
struct AnnexLanguage {
  std::string_view type;
  const Node* (*parseBody)(AadlLexer& lexer, bool isLibrary);
};

/// Makes the sub-lexer of type L over an annex body, in the enclosing lexer's arena.
template <class L>
auto subLexer(AadlLexer& lexer) {
  return [&lexer](utilities::parser::ParserInput& in) { return utilities::parser::makeLexer<L>(in, lexer.arena()); };
}

/// The languages whose bodies are parsed; every other annex keeps its text. Languages join
/// this table as their parsers are written.
constexpr AnnexLanguage languageTable[] = {
    // The clauses of a library in a package section, one goal expression elsewhere.
    {"vesk",
     [](AadlLexer& lexer, bool isLibrary) {
       return parseSpecificAnnex(lexer, subLexer<vesk::VeskLexer>(lexer),
                                 isLibrary ? vesk::parseLibrary : vesk::parseComponent);
     }},
    // Libraries and subclauses alike.
    {"behavior_specification",
     [](AadlLexer& lexer, bool) {
       return parseSpecificAnnex(lexer, subLexer<ba::parser::BaLexer>(lexer), ba::parser::parseBehaviourAnnex);
     }},
};
constexpr std::span<const AnnexLanguage> annexLanguages{languageTable};

}  // namespace

namespace {

/// The text after "{**" kept as written: the space the lexer skipped after the opener, then
/// everything up to the closer.
const RawAnnexContentNode* keptAnnexContent(AadlLexer& lexer) {
  std::string_view space = lexer.clearPreviousEmptySpace();
  const char* at = lexer.positionPointer();
  return common::parser::makeTree<RawAnnexContentNode>(lexer.arena(), Children{}, Position{}, space, at,
                                                       consumeAnnexContent(lexer));
}

/// "{**" body "**}": the opener and the closer go to `b`; `readBody` reads the body (and hands
/// it to `b`) while the file's input ends at the closer.
template <class ReadBody>
void readAnnexBody(AadlLexer& lexer, common::parser::BuilderBase& b, ReadBody&& readBody) {
  if (lexer.peekToken("{**")) {
    std::string_view body = lexer.input().rest().substr(3);
    AnnexBodyLimit limit(lexer, 3 + closerOffset(body));
    b.add(lexer.readToken("{**"));
    readBody();
  } else {
    b.add(lexer.readToken("{**"));  // fails
  }
  b.add(lexer.readToken("**}"));
}

}  // namespace

const Node* parseAnnex(AadlLexer& lexer, bool isLibrary, std::string_view type) {
  for (const AnnexLanguage& language : annexLanguages)
    if (language.type == type) return language.parseBody(lexer, isLibrary);
  return keptAnnexContent(lexer);
}

void readKeptAnnexBody(AadlLexer& lexer, common::parser::BuilderBase& b) {
  readAnnexBody(lexer, b, [&] { b.add(keptAnnexContent(lexer)); });
}

// annex name ( "{**" text "**}" | none ) [ in modes ( ... ) ] ;
const AnnexSubclause* readAnnexSubclause(AadlLexer& lexer, bool isLibrary) {
  AnnexSubclauseBuilder b;
  b.add(lexer.readKeyword(kw::Annex));
  b.name.set(readElementIdentifier(lexer));
  if (lexer.peekKeyword(kw::None)) {
    b.add(lexer.readKeyword(kw::None));
  } else {
    // Neither none nor a body fails at the opener.
    readAnnexBody(lexer, b,
                  [&] { b.content.set(parseAnnex(lexer, isLibrary, annexType(b.name.get()->name->value()))); });
  }
  if (lexer.peekKeyword(kw::In)) b.inModes.set(readInModes(lexer));
  b.add(lexer.readSemiColon());
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
