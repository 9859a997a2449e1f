// The keyword tables a keyword leaf can name.
#include "aadl/parser/keyword_node.h"

#include "aadl/parser/aadl_keyword.h"

namespace aadl::parser {

const Keyword* KeywordRef::get() const {
  std::uint16_t tag = reinterpret_cast<const KeywordNode*>(this)->tag();
  auto table = static_cast<common::parser::KeywordTable>(tag >> 8);
  std::size_t ordinal = tag & 0xFF;
  switch (table) {
    case common::parser::KeywordTable::Aadl:
      return &aadlKeywords[ordinal];
    default:
      return nullptr;  // a table whose lexer is not written yet makes no leaves
  }
}

}  // namespace aadl::parser
