// The Prolog facts that brenhold writes: arguments, facts, a whole fact file, and their exact
// text, with the sink that receives the facts of an export one by one.
//
// Texts are written DEC-10 style: a text argument is a quoted atom whose single quotes are
// doubled and whose other characters (backslashes and line breaks included) stand as they are,
// so the file must be read with character escapes off.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vesk {

/// A number argument, written in decimal without quotes.
struct IntArgument {
  std::int32_t value = 0;
  /// "-5", "0", "42".
  std::string prolog() const;
  friend bool operator==(const IntArgument&, const IntArgument&) = default;
};

/// A text argument, written as a quoted atom.
struct StringArgument {
  std::string value;
  /// The value between single quotes, its own single quotes doubled.
  std::string prolog() const;
  friend bool operator==(const StringArgument&, const StringArgument&) = default;
};

/// One argument of a fact.
using PrologArgument = std::variant<IntArgument, StringArgument>;

/// The argument's text as it stands in the file.
std::string prolog(const PrologArgument& argument);

/// `text` with every single quote written twice; nothing else changes.
std::string escapeQuote(std::string_view text);

/// Appends `text` as a quoted atom: a quote, the text with its quotes doubled, a quote.
void appendQuoted(std::string& out, std::string_view text);

/// An argument as a writer hands it to a sink: a number, or a view of a text that is valid
/// only during the call that receives it.
class FactArgument {
 public:
  FactArgument(std::int32_t number) : number_(number), isNumber_(true) {}
  FactArgument(std::string_view text) : text_(text) {}
  FactArgument(const char* text) : text_(text) {}
  FactArgument(const std::string& text) : text_(text) {}
  FactArgument(const IntArgument& argument) : FactArgument(argument.value) {}
  FactArgument(const StringArgument& argument) : text_(argument.value) {}
  FactArgument(const PrologArgument& argument);

  bool isNumber() const { return isNumber_; }
  std::int32_t number() const { return number_; }
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
  std::int32_t number_ = 0;
  bool isNumber_ = false;
};

/// Appends the text of one fact, `predicate(argument,argument,...).`, without a line end.
void appendFact(std::string& out, std::string_view predicate, std::span<const FactArgument> arguments);

/// One fact: a predicate name, written as it stands, and its arguments in order. Its text is
/// made once, when the fact is made.
class PrologStatement {
 public:
  PrologStatement(std::string predicate, std::vector<PrologArgument> arguments);

  const std::string& predicate() const { return predicate_; }
  const std::vector<PrologArgument>& arguments() const { return arguments_; }
  /// The fact's text, for example isPackage('P','PUBLIC',3).
  const std::string& prolog() const { return prolog_; }

  /// Same predicate and same arguments.
  friend bool operator==(const PrologStatement& a, const PrologStatement& b) {
    return a.predicate_ == b.predicate_ && a.arguments_ == b.arguments_;
  }

 private:
  std::string predicate_;
  std::vector<PrologArgument> arguments_;
  std::string prolog_;
};

/// The facts of one export in file order, duplicates kept, and the file's text.
class PrologModel {
 public:
  explicit PrologModel(std::vector<PrologStatement> statements);

  const std::vector<PrologStatement>& statements() const { return statements_; }
  /// Every fact's text followed by a line feed.
  const std::string& prolog() const { return prolog_; }

 private:
  std::vector<PrologStatement> statements_;
  std::string prolog_;
};

/// `text` as a text argument.
inline StringArgument a(std::string_view text) { return StringArgument{std::string(text)}; }

namespace detail {
inline PrologArgument toArgument(const IntArgument& argument) { return argument; }
inline PrologArgument toArgument(const StringArgument& argument) { return argument; }
inline PrologArgument toArgument(const PrologArgument& argument) { return argument; }
inline PrologArgument toArgument(std::string_view text) { return a(text); }
}  // namespace detail

/// The fact `predicate(arguments...)`: texts become text arguments, `IntArgument`s and
/// `StringArgument`s stand as given.
template <class... Arguments>
PrologStatement p(std::string_view predicate, const Arguments&... arguments) {
  return PrologStatement(std::string(predicate), std::vector<PrologArgument>{detail::toArgument(arguments)...});
}

/// Receives the facts of an export in the order of the file.
class FactSink {
 public:
  virtual ~FactSink() = default;
  /// Takes one fact; the views of `arguments` are valid during the call only.
  virtual void add(std::string_view predicate, std::span<const FactArgument> arguments) = 0;

  /// `add` with the arguments listed: numbers and texts.
  template <class... Arguments>
  void fact(std::string_view predicate, const Arguments&... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
      add(predicate, {});
    } else {
      const FactArgument list[] = {FactArgument(arguments)...};
      add(predicate, list);
    }
  }
};

/// Keeps every fact it receives, for the model that tests read.
class CollectingSink final : public FactSink {
 public:
  void add(std::string_view predicate, std::span<const FactArgument> arguments) override;
  const std::vector<PrologStatement>& statements() const { return statements_; }
  /// The model of the facts received so far; the sink is left empty.
  PrologModel takeModel();

 private:
  std::vector<PrologStatement> statements_;
};

}  // namespace vesk
