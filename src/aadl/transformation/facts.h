// What every fact writer of the export shares: the sink that takes the facts in file order,
// the export's upper-casing, the classifier identity, and the few reads of the syntax tree
// that turn nodes into fact texts and lines.
//
// Every read of a leaf or of a position goes through the functions at the end of this
// header, so that the writers do not depend on how the tree stores them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "aadl/parser/all_nodes.h"
#include "aadl/transformation/upper_case.h"
#include "vesk/prolog_model.h"

namespace aadl::transformation {

using common::parser::Node;
using parser::KeywordNode;

/// The text of an absent part.
inline constexpr std::string_view kNil = "NIL";

/// The three texts that name a classifier in the facts of its members: the package name, the
/// type name (the type part of an implementation's name) and the implementation part ("NIL"
/// for a type or a feature group type).
struct ClassifierIdentity {
  std::string_view packageName;
  std::string_view componentName;
  std::string_view componentSpecifier;
};

/// The state of one export: where its facts go and its one upper-caser. The writers append
/// to it in walk order; nothing is collected on the way.
class Facts {
 public:
  explicit Facts(vesk::FactSink& sink) : sink_(sink) {}

  /// Hands one fact to the sink: texts are quoted, `std::int32_t`s written as numbers.
  template <class... Arguments>
  void add(std::string_view predicate, const Arguments&... arguments) {
    sink_.fact(predicate, arguments...);
  }

  /// `text` upper-cased by the locale-independent Unicode mapping.
  std::string upper(std::string_view text) { return upper_(text); }
  /// The words as written, joined by one blank and upper-cased: "THREAD GROUP".
  template <class Keywords>
  std::string upperWords(const Keywords& keywords);
  /// `upperWords`, or "NIL" for no word.
  template <class Keywords>
  std::string upperWordsOrNil(const Keywords& keywords) {
    return keywords.empty() ? std::string(kNil) : upperWords(keywords);
  }

 private:
  vesk::FactSink& sink_;
  UpperCaser upper_;
};

// Reads of the tree.

/// The word of a keyword as written.
std::string_view keywordText(const KeywordNode& keyword);
/// The words of a list of keywords as written, joined by one blank (not upper-cased).
template <class Keywords>
std::string joinedWords(const Keywords& keywords) {
  std::string words;
  for (const KeywordNode* keyword : keywords) {
    if (!words.empty()) words.push_back(' ');
    words.append(keywordText(*keyword));
  }
  return words;
}

/// The node's tokens as written, one blank where space or comments stood between them,
/// comments dropped, no blank at either end.
std::string text(const Node& node);
/// `text` of the node, or "NIL" when it is absent.
std::string textOrNil(const Node* node);
/// The line of the node's first token, counted from 1.
std::int32_t line(const Node& node);
/// The line where the node's last direct part begins (normally its closing ";").
std::int32_t lastLine(const Node& node);
/// The value of an identifier leaf as written.
std::string_view identifierText(const common::parser::IdentifierNode& identifier);
/// Appends the node's tokens as `text` has them, after one blank where space or comments
/// stood in front of it.
void appendText(const Node& node, std::string& out);
/// `text` of the nodes that `keep` takes out of a run of siblings, as if they stood alone
/// one after the other: one blank where space or comments stood in front of a node, none in
/// front of the first.
template <class Nodes, class Keep>
std::string textOf(const Nodes& nodes, Keep keep) {
  std::string out;
  for (const Node* node : nodes)
    if (keep(*node)) appendText(*node, out);
  if (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

template <class Keywords>
std::string Facts::upperWords(const Keywords& keywords) {
  return upper(joinedWords(keywords));
}

}  // namespace aadl::transformation
