// Component categories: one reserved word or one of the four two-word categories.
#include "aadl/parser/classifiers.h"

namespace aadl::parser {

namespace {
constexpr const Keyword* virtualWords[] = {&kw::Processor, &kw::Bus};
}  // namespace

// category ::= abstract | data | subprogram [group] | thread [group] | processor | process
//            | memory | bus | device | virtual ( processor | bus ) | system
const ComponentCategory* readComponentCategory(AadlLexer& lexer) {
  // The first word is a prefix read over the list, so `processor` (listed before `process`)
  // is taken whole. The word is looked up once: no category word stands in front of a later
  // one, so a category word read whole is what the prefix read takes.
  static_assert(noneInFrontOfALaterOne(componentCategoryKeywords));
  const KeywordNode* first =
      readOneOfWholeKeywords(lexer, componentCategoryKeywords, componentCategorySet, peekAadlKeyword(lexer));
  ComponentCategoryBuilder b;
  b.add(first);
  const Keyword& word = *first->keyword;
  if (word == kw::Subprogram || word == kw::Thread) {
    if (lexer.peekKeyword(kw::Group)) b.add(lexer.readKeyword(kw::Group));
  } else if (word == kw::Virtual) {
    b.add(lexer.readOneOfKeywords(virtualWords));
  }
  return b.build(lexer.arena());
}

}  // namespace aadl::parser
