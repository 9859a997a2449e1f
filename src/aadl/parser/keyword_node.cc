// The keyword tables a keyword leaf can name.
#include "aadl/parser/keyword_node.h"

#include "aadl/parser/aadl_keyword.h"
#include "ba/parser/ba_keyword.h"

namespace aadl::parser {

const Keyword* KeywordRef::get() const {
  // The cast holds because this member sits at the leaf's own address, so `get` must not be called
  // on a `KeywordRef` outside a `KeywordNode`.
  std::uint16_t tag = reinterpret_cast<const KeywordNode*>(this)->tag();
  auto table = static_cast<common::parser::KeywordTable>(tag >> 8);
  // The low byte is the index: a tag of 0x0105 means table 1, ordinal 5.
  std::size_t ordinal = tag & 0xFF;
  switch (table) {
    case common::parser::KeywordTable::Aadl:
      return &aadlKeywords[ordinal];
    case common::parser::KeywordTable::BehaviorAnnex:
      return &ba::parser::baKeywords[ordinal];
  }
  return nullptr;
}

}  // namespace aadl::parser
