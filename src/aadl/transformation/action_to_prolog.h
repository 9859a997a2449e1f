// The action facts of a Behavior Annex transition: one isBAAction per basic action and per
// marker of a conditional or loop action, numbered in walk order, each with the separator
// that joined its action to the one before it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "aadl/transformation/facts.h"

namespace aadl::transformation {

/// A construct that the export has no facts for; nothing below `main` catches it, so it ends
/// the export and the run, and no fact file is written.
class NotImplementedError : public std::runtime_error {
 public:
  /// The message is "An operation is not implemented: " + `operation`.
  explicit NotImplementedError(std::string_view operation);
};

/// Writes the isBAAction facts of one transition. One object serves one transition: its
/// numbers start at the number given and grow by one per fact.
class ActionToProlog {
 public:
  ActionToProlog(const ClassifierIdentity& classifier, std::string_view annexName, std::string_view transitionName,
                 std::int32_t start, Facts& facts)
      : classifier_(classifier), annexName_(annexName), transitionName_(transitionName), counter_(start),
        facts_(facts) {}

  /// Hands the facts of `action` and of everything inside it to the export in walk order;
  /// `terminal` is the separator that joined the action to the previous one ("NIL" for the
  /// first of a block, branch or loop body, else ";" or "&"). A while action anywhere below
  /// throws `NotImplementedError` before its facts.
  void compute(const Node& action, std::string_view terminal = kNil);
  /// The number of the next fact.
  std::int32_t counter() const { return counter_; }

 private:
  /// The actions of a sequence or set: the first with "NIL", each later one with `separator`.
  template <class Actions>
  void computeList(const Actions& actions, std::string_view separator);
  /// One isBAAction with the next number.
  void write(std::string_view subject, std::string_view kind, std::string_view operand, std::string_view separator,
             std::int32_t line);

  ClassifierIdentity classifier_;
  std::string_view annexName_;
  std::string_view transitionName_;
  std::int32_t counter_;
  Facts& facts_;
};

}  // namespace aadl::transformation
