// Fixed keyword lists that decide branches of the AADL grammar; their order is the order in
// which they are tried and printed in failure texts.
#pragma once

#include "aadl/parser/aadl_keyword.h"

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

}  // namespace aadl::parser
