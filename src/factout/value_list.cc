// Adding values to a value list and releasing it.
#include "factout/value_list.h"

#include <cstring>
#include <new>
#include <string>

namespace factout {

namespace {

// What an empty list argument is stored as: the writer never sees an empty list.
constexpr std::string_view kEmptyList = "EMPTYLIST";

// Names a predicate in messages as name/arity, for example "predicate edge/2".
std::string describe(std::string_view ruleName, int arity) {
  return std::string("predicate ") + std::string(ruleName) + "/" + std::to_string(arity);
}

// The message goes to the diagnostic stream here, so callers only pass the returned error on and
// need not report it again.
Status refuse(std::string message) { return report(Status::error(std::move(message))); }

// Every check runs before anything is stored, so a refused value leaves the list as it was.
Status checkRule(std::string_view ruleName, int arity) {
  // The length is tested before the arity because later messages quote the name through
  // `describe`; this one gives only its size.
  if (ruleName.size() > kMaxTextLength) {
    return refuse(std::string("predicate name of ") + std::to_string(ruleName.size()) +
                  " bytes is longer than 255 bytes");
  }
  // Zero must be refused: `planFile` takes the value count modulo the arity and divides the chunk
  // size by it. The upper bound keeps the arity within the single byte that `writeArity` emits.
  if (arity < 1 || arity > kMaxArity) {
    return refuse(describe(ruleName, arity) + ": the arity must lie in 1..255");
  }
  return {};
}

Status checkText(std::string_view ruleName, int arity, std::string_view text,
                 const char* what) {
  // The byte-code writer stores a text's length in one byte, so 255 bytes still pass and 256 are
  // refused.
  if (text.size() > kMaxTextLength) {
    return refuse(describe(ruleName, arity) + ": " + what + " of " +
                  std::to_string(text.size()) + " bytes is longer than 255 bytes");
  }
  return {};
}

Status checkCount(std::string_view ruleName, int arity, std::size_t count) {
  if (count > kMaxListItems) {
    return refuse(describe(ruleName, arity) + ": a list of " + std::to_string(count) +
                  " items is longer than 100 items");
  }
  return {};
}

}  // namespace

// Null means that no value was stored under this name and arity. A returned pointer refers into
// `predicates_` and is dead after `freeValues`.
const Predicate* GlobalListe::find(std::string_view name, int arity) const {
  auto found = index_.find(Key{name, arity});
  return found == index_.end() ? nullptr : &predicates_[found->second];
}

// Adds the arena's reserved bytes to the value cells in use; predicate names and the index are not
// counted.
std::size_t GlobalListe::storageBytes() const {
  std::size_t bytes = arena_.reserved();
  for (const Predicate& predicate : predicates_) {
    bytes += predicate.values_.size() * sizeof(Value);
  }
  return bytes;
}

// Name and arity together identify a predicate, so edge/2 and edge/3 collect their values
// separately. A pair seen for the first time is appended, which keeps `predicates_` in order of
// first use.
Predicate& GlobalListe::predicateFor(std::string_view ruleName, int arity) {
  // Converters add a fact's values one after the other, so the predicate of the last add
  // is the likely one.
  if (lastUsed_ < predicates_.size()) {
    Predicate& last = predicates_[lastUsed_];
    if (last.arity_ == arity && last.name_ == ruleName) {
      return last;
    }
  }
  auto found = index_.find(Key{ruleName, arity});
  if (found == index_.end()) {
    predicates_.emplace_back(std::string(ruleName), arity);
    // The key is made from the name stored in the predicate, not from the caller's text, which may
    // be gone by the next lookup.
    found = index_.emplace(Key{predicates_.back().name_, arity}, predicates_.size() - 1).first;
  }
  lastUsed_ = found->second;
  return predicates_[lastUsed_];
}

Status GlobalListe::addAtom(std::string_view ruleName, int arity, std::string_view text) {
  if (Status status = checkRule(ruleName, arity); !status) {
    return status;
  }
  if (Status status = checkText(ruleName, arity, text, "an atom"); !status) {
    return status;
  }
  // The text is placed in the arena before the value cell is created, so a failed allocation there
  // leaves no half-filled value in the predicate.
  std::string_view copy = arena_.intern(text);
  Value& value = predicateFor(ruleName, arity).values_.emplace_back();
  value.type_ = ValueType::Atom;
  value.text_ = copy.data();
  value.size_ = static_cast<std::uint32_t>(copy.size());
  return {};
}

Status GlobalListe::addInteger(std::string_view ruleName, int arity, std::int32_t integer) {
  if (Status status = checkRule(ruleName, arity); !status) {
    return status;
  }
  // The integer sits in the value itself, so this path takes nothing from the arena.
  Value& value = predicateFor(ruleName, arity).values_.emplace_back();
  value.type_ = ValueType::Integer;
  value.integer_ = integer;
  return {};
}

Status GlobalListe::addIntegerList(std::string_view ruleName, int arity,
                                   std::span<const std::int32_t> items) {
  if (Status status = checkRule(ruleName, arity); !status) {
    return status;
  }
  if (Status status = checkCount(ruleName, arity, items.size()); !status) {
    return status;
  }
  auto* integers = static_cast<std::int32_t*>(
      arena_.allocate(items.size() * sizeof(std::int32_t), alignof(std::int32_t)));
  // The items are copied, so the caller may reuse its array once the call returns.
  std::memcpy(integers, items.data(), items.size() * sizeof(std::int32_t));
  Value& value = predicateFor(ruleName, arity).values_.emplace_back();
  value.type_ = ValueType::IntegerList;
  value.integers_ = integers;
  value.size_ = static_cast<std::uint32_t>(items.size());
  return {};
}

Status GlobalListe::addAtomList(std::string_view ruleName, int arity,
                                std::span<const std::string_view> items) {
  if (Status status = checkRule(ruleName, arity); !status) {
    return status;
  }
  if (Status status = checkCount(ruleName, arity, items.size()); !status) {
    return status;
  }
  // The whole list is checked before anything is allocated: if the third item is too long, the
  // first two leave no trace.
  for (std::string_view item : items) {
    if (Status status = checkText(ruleName, arity, item, "a list item"); !status) {
      return status;
    }
  }
  auto* texts = static_cast<std::string_view*>(
      arena_.allocate(items.size() * sizeof(std::string_view), alignof(std::string_view)));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The arena hands out raw memory, so each view is constructed in place. No destructor call is
    // needed later because a `string_view` is trivially destructible.
    new (&texts[i]) std::string_view(arena_.intern(items[i]));
  }
  Value& value = predicateFor(ruleName, arity).values_.emplace_back();
  value.type_ = ValueType::AtomList;
  value.texts_ = texts;
  value.size_ = static_cast<std::uint32_t>(items.size());
  return {};
}

Status addStringParameter(GlobalListe& values, std::string_view ruleName, int arity,
                          std::string_view text) {
  return values.addAtom(ruleName, arity, text);
}

Status addIntegerParameter(GlobalListe& values, std::string_view ruleName, int arity,
                           std::int32_t value) {
  return values.addInteger(ruleName, arity, value);
}

Status addStringArrayParameter(GlobalListe& values, std::string_view ruleName, int arity,
                               std::span<const std::string_view> items) {
  // An empty list becomes a one-item atom list, so its count is 1: `argumentCodeSize` gives 16
  // bytes instead of 4, and as a first argument it is indexed under 'l', not 'n'. The local array
  // may go out of scope because `addAtomList` copies the views.
  if (items.empty()) {
    const std::string_view empty[] = {kEmptyList};
    return values.addAtomList(ruleName, arity, empty);
  }
  return values.addAtomList(ruleName, arity, items);
}

Status addIntegerArrayParameter(GlobalListe& values, std::string_view ruleName, int arity,
                                std::span<const std::int32_t> items) {
  // The placeholder is text, so an empty integer list is stored as an atom list. One argument
  // position can therefore hold both list types across facts.
  if (items.empty()) {
    const std::string_view empty[] = {kEmptyList};
    return values.addAtomList(ruleName, arity, empty);
  }
  return values.addIntegerList(ruleName, arity, items);
}

// Index entries refer to predicates and list values point into the arena, so each is dropped
// before what it depends on. With `predicates_` empty, a `lastUsed_` of 0 fails the bound test in
// `predicateFor`, and the next add starts a fresh predicate.
void freeValues(GlobalListe& values) {
  values.index_.clear();
  values.predicates_.clear();
  values.lastUsed_ = 0;
  values.arena_.release();
}

}  // namespace factout
