// Upper-casing of fact texts by the full Unicode mapping, the same for every user whatever
// the language settings.
#pragma once

#include <string>
#include <string_view>

struct UCaseMap;

namespace aadl::transformation {

/// Upper-cases by the root locale's full mapping, so one character may become several (a
/// sharp s becomes SS). ASCII text, nearly all of a model, takes a path of its own; the ICU
/// case map is opened for the first other text and kept for the object's life, so an export
/// makes one at most.
class UpperCaser {
 public:
  UpperCaser() = default;
  UpperCaser(const UpperCaser&) = delete;
  UpperCaser& operator=(const UpperCaser&) = delete;
  ~UpperCaser();

  /// Appends `text` upper-cased to `out`; `text` is well-formed UTF-8.
  void appendTo(std::string& out, std::string_view text);
  std::string operator()(std::string_view text) {
    std::string out;
    appendTo(out, text);
    return out;
  }

 private:
  UCaseMap* map_ = nullptr;
};

}  // namespace aadl::transformation
