// Connection facts: the connection, its twin with the category words, its properties.
#include <string>

#include "aadl/transformation/to_prolog.h"

namespace aadl::transformation {

void toProlog(const parser::Connection& connection, std::int32_t position, const ClassifierIdentity& classifier,
              Facts& facts) {
  std::string name = text(*connection.name);
  if (name.empty()) name = "unnamed_C" + std::to_string(position);
  const std::string types = facts.upperWordsOrNil(connection.types);
  const std::string source = textOrNil(connection.source);
  const std::string direction = textOrNil(connection.direction);
  const std::string target = textOrNil(connection.target);
  // Only the destination's prefix has an argument of its own; the source keeps its prefix in
  // its text.
  const KeywordNode* prefix = nullptr;
  if (connection.target != nullptr) prefix = connection.target->prefix;
  const std::string targetPrefix = textOrNil(prefix);
  const std::int32_t at = line(connection);
  facts.add("isConnection", types, classifier.packageName, classifier.componentName, classifier.componentSpecifier,
            name, source, direction, target, targetPrefix, at);
  facts.add("isConnection2", facts.upperWordsOrNil(connection.categories), types, classifier.packageName,
            classifier.componentName, classifier.componentSpecifier, name, source, direction, target, targetPrefix,
            at);
  toProlog(connection.properties, classifier, name, facts);
}

}  // namespace aadl::transformation
