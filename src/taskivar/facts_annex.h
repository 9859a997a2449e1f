// Facts of annex subclauses and libraries, whatever their language.
#pragma once

#include <string_view>

#include "taskivar/fact_emitter.h"
#include "taskivar/state.h"

namespace taskivar::facts {

/// The annex name arguments of the languages the scanner knows by name; any other annex is
/// named by its selector's whole text.
inline constexpr std::string_view kBehaviorAnnexName = "Behavior Annex";
inline constexpr std::string_view kErrorModel1Name = "Error Annex";
inline constexpr std::string_view kErrorModel2Name = "EMV2";
inline constexpr std::string_view kVeskName = "VESK";

/// isAnnex/7: for a library the type and implementation are "NIL". The text is "NIL" for an
/// annex written with none, the kept text (or its spill name) of a Vesk or other annex, ''
/// for a parsed annex; text mode prints it with its quotes doubled.
void isAnnex(FactEmitter& em, std::string_view package, std::string_view type,
             std::string_view implementation, std::string_view annexId, std::string_view annexName,
             RawAtom text, int line);
void isAnnexComment(FactEmitter& em, std::string_view package, std::string_view type,
                    std::string_view implementation, std::string_view annexId, const Comment& comment,
                    int line);

}  // namespace taskivar::facts
