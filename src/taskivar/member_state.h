// What the converter keeps about the member being read, beyond the slots: whether the
// classifier may refine members, whether the connection has a name, and the formals and
// enclosing actuals of the prototype bindings open around the token being read.
#pragma once

#include <string>
#include <vector>

namespace taskivar {

struct MemberState {
  /// The classifier extends another (or a refines type section is read): refined members
  /// and the prototype bindings of a type are accepted.
  bool refinable = false;
  /// The value of `refinable` before a refines type section.
  bool refinableBefore = false;
  /// The connection being read was given a name.
  bool connectionNamed = false;
  /// The call sequence being read was given none.
  bool sequenceUnnamed = false;
  /// The member's facts go out as they did before the token after its last end was read.
  bool factsBeforeLookahead = false;
  /// The source modes of the mode transition being read.
  std::vector<std::string> sources;
  /// The formals of the open bindings, innermost last.
  std::vector<std::string> formals;
  /// The nested slot's texts hidden by the open nested bindings, innermost last.
  std::vector<std::string> enclosing;
};

}  // namespace taskivar
