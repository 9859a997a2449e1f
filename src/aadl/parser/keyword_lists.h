// Fixed keyword lists that decide branches of the AADL grammar; their order is the order in
// which they are tried and printed in failure texts.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <span>

#include "aadl/parser/aadl_keyword.h"
#include "aadl/parser/aadl_lexer.h"

namespace aadl::parser {

namespace detail {
inline constexpr const Keyword* componentCategoryWords[] = {
    &kw::Abstract, &kw::Data, &kw::Subprogram, &kw::Thread, &kw::Processor, &kw::Process,
    &kw::Memory,   &kw::Bus,  &kw::Device,     &kw::Virtual, &kw::System};
inline constexpr const Keyword* declarationWords[] = {
    &kw::Abstract, &kw::Data,   &kw::Subprogram, &kw::Thread,  &kw::Processor, &kw::Process, &kw::Memory,
    &kw::Bus,      &kw::Device, &kw::Virtual,    &kw::System,  &kw::Feature,   &kw::Annex};
inline constexpr const Keyword* visibilityWords[] = {&kw::Public, &kw::Private};
}  // namespace detail

/// abstract, data, subprogram, thread, processor, process, memory, bus, device, virtual, system
/// (`processor` before `process`, so a prefix read takes `processor` whole).
inline constexpr common::parser::KeywordList componentCategoryKeywords{detail::componentCategoryWords};
/// The category words, then feature and annex: the words that start a package declaration.
inline constexpr common::parser::KeywordList declarationKeywords{detail::declarationWords};
/// public, private
inline constexpr common::parser::KeywordList visibilityKeywords{detail::visibilityWords};

/// A set of AADL keywords by ordinal. Readers that choose among many words at one read point
/// look the word up once and test the sets, rather than compare it with each word in turn.
class AadlKeywordSet {
 public:
  constexpr explicit AadlKeywordSet(std::span<const Keyword* const> words) {
    static_assert(std::size(aadlKeywords) <= 128);
    for (const Keyword* k : words) bits_[k->ordinal / 64] |= std::uint64_t{1} << (k->ordinal % 64);
  }
  /// Whether the keyword (nullptr for a word that is none) is in the set.
  constexpr bool contains(const Keyword* k) const {
    return k != nullptr && (bits_[k->ordinal / 64] >> (k->ordinal % 64) & 1) != 0;
  }

 private:
  std::array<std::uint64_t, 2> bits_{};
};

/// The category words as a set.
inline constexpr AadlKeywordSet componentCategorySet{detail::componentCategoryWords};

/// The AADL keyword that the word at the read point spells whole (ignoring case), nullptr for
/// any other word: what `peekKeyword` of each keyword would answer, at one lookup.
inline const Keyword* peekAadlKeyword(AadlLexer& lexer) { return lexer.peekKeywordOf(aadlKeywordLookup); }

/// Whether no keyword of the list is the front of a later one: then the keyword that a word
/// spells whole is also the first one of the list that the word starts with.
constexpr bool noneInFrontOfALaterOne(common::parser::KeywordList keywords) {
  for (std::size_t i = 0; i < keywords.size(); ++i)
    for (std::size_t j = i + 1; j < keywords.size(); ++j)
      if (keywords[j]->text.starts_with(keywords[i]->text)) return false;
  return true;
}

/// `readOneOfKeywords` of a list where no keyword is the front of a later one. A word that
/// spells one of them whole (nearly always the case) is found by the whole-word tests and
/// read as that keyword, without trying the shorter keywords in front of it as prefixes.
inline const KeywordNode* readOneOfWholeKeywords(AadlLexer& lexer, common::parser::KeywordList keywords) {
  assert(noneInFrontOfALaterOne(keywords));
  if (const Keyword* k = lexer.peekOneOfKeywords(keywords)) return lexer.readKeyword(*k);
  return lexer.readOneOfKeywords(keywords);
}
/// The same, where the word at the read point was looked up already as `k` (nullptr for no
/// keyword) and `set` holds the keywords of the list.
inline const KeywordNode* readOneOfWholeKeywords(AadlLexer& lexer, common::parser::KeywordList keywords,
                                                 const AadlKeywordSet& set, const Keyword* k) {
  assert(noneInFrontOfALaterOne(keywords));
  if (set.contains(k)) return lexer.readKeyword(*k);
  return lexer.readOneOfKeywords(keywords);
}

}  // namespace aadl::parser
