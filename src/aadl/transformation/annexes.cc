// Annex subclause facts: one isAnnex per subclause, but for a parsed Behavior Annex, whose
// facts are its own.
#include <string>

#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

using common::parser::dynCast;

std::string veskAnnexText(const parser::ParsedAnnexContentNode& content) {
  // The space after "{**" (with any AADL comment there) belongs to the content node, the rest
  // to the Vesk tree: together the whole body as written.
  std::string text = "\n";
  text.append(common::parser::getPreviousSpace(content));
  common::parser::textTo(*content.content, text, true);
  return text;
}

void toProlog(const parser::AnnexSubclause& annex, const ClassifierIdentity& classifier, std::int32_t position,
              Facts& facts) {
  const std::string id = "unnamed_A" + std::to_string(position);
  const bool behaviorAnnex = common::parser::getFullName(*annex.name) == "behavior_specification";
  const std::string name = behaviorAnnex ? std::string("Behavior Annex") : text(*annex.name);
  std::string annexText;
  if (const auto* parsed = dynCast<parser::ParsedAnnexContentNode>(annex.content)) {
    if (const auto* behavior = dynCast<ba::parser::BehaviorAnnex>(parsed->content)) {
      toProlog(*behavior, classifier, id, facts);
      return;
    }
    if (!common::parser::isa<vesk::Vesk>(parsed->content)) return;
    annexText = veskAnnexText(*parsed);
  }
  // Raw text and `none` give the empty text: the raw annex text is not written.
  facts.add("isAnnex", classifier.packageName, classifier.componentName, classifier.componentSpecifier, id, name,
            annexText, lastLine(annex));
}

}  // namespace aadl::transformation
