// The value list: fact arguments collected per predicate (name and arity), in the order
// they were added, for the byte-code writer.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "factout/status.h"
#include "utilities/arena.h"

namespace factout {

using utilities::Arena;

/// Limits of what a value list accepts: everything it holds must fit the byte-code format,
/// whose arity and name-length fields are one byte wide.
inline constexpr int kMaxArity = 255;
inline constexpr std::size_t kMaxTextLength = 255;
inline constexpr std::size_t kMaxListItems = 100;

/// The kind of one stored value; the numbers are those of the stored element's type field.
enum class ValueType : std::uint8_t { Integer = 0, Atom = 1, IntegerList = 2, AtomList = 3 };

/// One fact argument. Its texts and items live in the owning value list and are valid
/// until that list is freed.
class Value {
 public:
  ValueType type() const { return type_; }
  bool isList() const { return type_ == ValueType::IntegerList || type_ == ValueType::AtomList; }

  /// The integer of an `Integer` value.
  std::int32_t integer() const {
    assert(type_ == ValueType::Integer);
    return integer_;
  }
  /// The text of an `Atom` value.
  std::string_view text() const {
    assert(type_ == ValueType::Atom);
    return {text_, size_};
  }
  /// Number of list items; 0 for the non-list types.
  std::size_t count() const { return isList() ? size_ : 0; }
  /// The items of an `IntegerList` value.
  std::span<const std::int32_t> integers() const {
    assert(type_ == ValueType::IntegerList);
    return {integers_, size_};
  }
  /// The items of an `AtomList` value.
  std::span<const std::string_view> texts() const {
    assert(type_ == ValueType::AtomList);
    return {texts_, size_};
  }

 private:
  friend class GlobalListe;

  ValueType type_ = ValueType::Integer;
  std::uint32_t size_ = 0;  // text length or item count
  union {
    std::int32_t integer_ = 0;
    const char* text_;
    const std::int32_t* integers_;
    const std::string_view* texts_;
  };
};

/// The values of one predicate, in the order added. Its counter is the number of values
/// (not of facts): fact k of arity a is made of values (k-1)*a+1 .. k*a.
class Predicate {
 public:
  Predicate(std::string name, int arity) : name_(std::move(name)), arity_(arity) {}

  const std::string& name() const { return name_; }
  int arity() const { return arity_; }
  std::size_t counter() const { return values_.size(); }
  const std::deque<Value>& values() const { return values_; }

 private:
  friend class GlobalListe;

  std::string name_;
  int arity_;
  std::deque<Value> values_;  // a deque never moves its elements while it grows
};

/// A value list: one entry per predicate, in the order in which the predicates were first
/// added. A predicate is the pair (name, arity); names compare byte for byte. The owner
/// creates it empty; the adders fill it; `generate` writes and empties it.
class GlobalListe {
 public:
  GlobalListe() = default;
  GlobalListe(const GlobalListe&) = delete;
  GlobalListe& operator=(const GlobalListe&) = delete;

  /// True while nothing was added since creation or the last `freeValues`.
  bool empty() const { return predicates_.empty(); }
  const std::deque<Predicate>& predicates() const { return predicates_; }
  /// The predicate (name, arity), or null.
  const Predicate* find(std::string_view name, int arity) const;

  /// Bytes held by the list's own storage (for the benchmark's figures).
  std::size_t storageBytes() const;

 private:
  friend Status addStringParameter(GlobalListe&, std::string_view, int, std::string_view);
  friend Status addIntegerParameter(GlobalListe&, std::string_view, int, std::int32_t);
  friend Status addStringArrayParameter(GlobalListe&, std::string_view, int,
                                        std::span<const std::string_view>);
  friend Status addIntegerArrayParameter(GlobalListe&, std::string_view, int,
                                         std::span<const std::int32_t>);
  friend void freeValues(GlobalListe&);

  struct Key {
    std::string_view name;
    int arity;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::string_view>{}(key.name) * 31 + static_cast<std::size_t>(key.arity);
    }
  };

  /// The predicate to add to, created when new; its name and arity were checked.
  Predicate& predicateFor(std::string_view ruleName, int arity);
  Status addAtom(std::string_view ruleName, int arity, std::string_view text);
  Status addInteger(std::string_view ruleName, int arity, std::int32_t integer);
  Status addIntegerList(std::string_view ruleName, int arity, std::span<const std::int32_t> items);
  Status addAtomList(std::string_view ruleName, int arity, std::span<const std::string_view> items);

  // A deque keeps its elements in place as it grows, so the index may view their names.
  std::deque<Predicate> predicates_;
  std::unordered_map<Key, std::size_t, KeyHash> index_;
  std::size_t lastUsed_ = 0;
  Arena arena_;
};

/// Adds one atom value to the predicate (ruleName, arity). Refuses (error result, message
/// on the diagnostic stream, nothing added) an arity outside 1..255, a name or a text of
/// more than 255 bytes.
Status addStringParameter(GlobalListe& values, std::string_view ruleName, int arity,
                          std::string_view text);

/// Adds one integer value; refuses as `addStringParameter` does for the arity and name.
Status addIntegerParameter(GlobalListe& values, std::string_view ruleName, int arity,
                           std::int32_t value);

/// Adds one atom-list value holding copies of `items`; no item stores the one-item atom
/// list ["EMPTYLIST"]. Also refuses more than 100 items and items of more than 255 bytes.
Status addStringArrayParameter(GlobalListe& values, std::string_view ruleName, int arity,
                               std::span<const std::string_view> items);

/// Adds one integer-list value; no item stores the atom list ["EMPTYLIST"] (an atom list,
/// not an empty integer list). Refuses more than 100 items.
Status addIntegerArrayParameter(GlobalListe& values, std::string_view ruleName, int arity,
                                std::span<const std::int32_t> items);

/// Releases every value and predicate; the list is empty again and may take new values.
void freeValues(GlobalListe& values);

}  // namespace factout
