// Flow facts: flow specifications of types, flow implementations and end-to-end flows of
// implementations.
#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

void toProlog(const parser::FlowSpecification& flow, const ClassifierIdentity& classifier, Facts& facts) {
  const std::string name = text(*flow.name);
  facts.add("isFlowSpec", facts.upper(text(*flow.type)), classifier.packageName, classifier.componentName,
            classifier.componentSpecifier, name, textOrNil(flow.source), textOrNil(flow.target), kNil, line(flow));
  toProlog(flow.properties, classifier, name, facts);
}

void toProlog(const parser::FlowImplementation& flow, const ClassifierIdentity& classifier, Facts& facts) {
  const std::string name = text(*flow.name);
  std::string kind;
  if (flow.endToEnd) {
    kind = "END TO END";
  } else {
    kind = flow.type != nullptr ? facts.upper(text(*flow.type)) : std::string(kNil);
  }
  // The points joined by the arrow alone, whatever space stood around the arrows; a refinement
  // that leaves them out gives NIL, as a refined flow of a type without its ends does.
  std::string points;
  for (const common::parser::Node* point : flow.points) {
    if (!points.empty()) points.append("->");
    points.append(text(*point));
  }
  if (flow.points.empty()) points = kNil;
  facts.add("isFlowImplementation", kind, classifier.packageName, classifier.componentName,
            classifier.componentSpecifier, name, points, kNil, line(flow));
  toProlog(flow.properties, classifier, name, facts);
}

}  // namespace aadl::transformation
