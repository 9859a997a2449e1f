// What the converter keeps about the property association (or property declaration) being
// read, beyond the slots, the record list and the second name stack: its operator, the open
// lists of its value, and the element slot that an applies-to list replaces for a while.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace taskivar {

struct AssociationState {
  /// "NIL" or "CONSTANT", and "=>" or "+=>", as written.
  std::string_view constant = "NIL";
  std::string_view op = "=>";

  /// A parenthesised list of the value that is open: the 0-based index of the element being
  /// read, and whether the list stands inside a record (commas there never count).
  struct OpenList {
    int index = 0;
    bool inRecord = false;
  };
  /// The open lists, outermost first.
  std::vector<OpenList> lists;

  /// For each stored record, its list position counted one list further in; a modal list in
  /// parentheses is not a list of the value, so its records take these positions instead.
  std::vector<int> innerPositions;
  /// The number of records stored when the current value started.
  std::size_t valueFirstRecord = 0;

  /// The element slot as it was before an applies-to list, given back after its last path.
  std::string savedElement;
};

}  // namespace taskivar
