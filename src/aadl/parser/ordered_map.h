// A map that iterates in first-insertion order: a later value under a known key replaces the
// old one in place; removal leaves the order of the other keys alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace aadl::parser {

template <class V>
class OrderedMap {
 public:
  /// Puts the value under the key, keeping the key's first place.
  void put(std::string key, V value) {
    auto it = slots_.find(key);
    if (it != slots_.end()) {
      entries_[it->second]->second = std::move(value);
      return;
    }
    slots_.emplace(key, entries_.size());
    entries_.emplace_back(std::in_place, std::move(key), std::move(value));
  }

  const V* find(std::string_view key) const {
    auto it = slots_.find(std::string(key));
    return it == slots_.end() ? nullptr : &entries_[it->second]->second;
  }

  void erase(std::string_view key) {
    auto it = slots_.find(std::string(key));
    if (it == slots_.end()) return;
    entries_[it->second].reset();
    slots_.erase(it);
    ++holes_;
    if (holes_ > 64 && holes_ * 2 > entries_.size()) compact();
  }

  /// Removes every entry whose value satisfies the predicate.
  template <class Pred>
  void eraseIf(Pred pred) {
    for (auto& e : entries_)
      if (e && pred(e->second)) {
        slots_.erase(e->first);
        e.reset();
        ++holes_;
      }
    if (holes_ * 2 > entries_.size()) compact();
  }

  std::size_t size() const { return slots_.size(); }

  /// Calls `f(key, value)` in insertion order.
  template <class F>
  void forEach(F f) const {
    for (const auto& e : entries_)
      if (e) f(e->first, e->second);
  }

 private:
  void compact() {
    std::vector<std::optional<std::pair<std::string, V>>> kept;
    kept.reserve(slots_.size());
    for (auto& e : entries_)
      if (e) {
        slots_[e->first] = kept.size();
        kept.push_back(std::move(e));
      }
    entries_ = std::move(kept);
    holes_ = 0;
  }

  std::vector<std::optional<std::pair<std::string, V>>> entries_;
  std::unordered_map<std::string, std::size_t> slots_;
  std::size_t holes_ = 0;
};

}  // namespace aadl::parser
