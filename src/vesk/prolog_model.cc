// Text of fact arguments, facts and fact files; the collecting sink.
#include "vesk/prolog_model.h"

#include <charconv>

namespace vesk {
namespace {

void appendNumber(std::string& out, std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so the conversion always fits and its
  // error code needs no check.
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void appendEscaped(std::string& out, std::string_view text) {
  for (std::size_t from = 0;;) {
    const std::size_t quote = text.find('\'', from);
    if (quote == std::string_view::npos) {
      out.append(text.substr(from));
      return;
    }
    // The piece copied ends with the quote itself, and the push adds its twin: for a'b the first
    // turn appends a'' and the next appends b. A quote at the very end leaves `from` equal to the
    // size, where `substr` still gives an empty text.
    out.append(text.substr(from, quote + 1 - from)).push_back('\'');
    from = quote + 1;
  }
}

// The results view the strings inside `arguments`, which must stay alive and unchanged while they
// are used.
std::vector<FactArgument> views(const std::vector<PrologArgument>& arguments) {
  return {arguments.begin(), arguments.end()};
}

}  // namespace

FactArgument::FactArgument(const PrologArgument& argument) {
  if (const auto* number = std::get_if<IntArgument>(&argument)) {
    number_ = number->value;
    isNumber_ = true;
  } else {
    text_ = std::get<StringArgument>(argument).value;
  }
}

std::string IntArgument::prolog() const {
  std::string out;
  appendNumber(out, value);
  return out;
}

std::string StringArgument::prolog() const {
  std::string out;
  appendQuoted(out, value);
  return out;
}

std::string prolog(const PrologArgument& argument) {
  return std::visit([](const auto& a) { return a.prolog(); }, argument);
}

std::string escapeQuote(std::string_view text) {
  std::string out;
  // A lower bound only: each quote in the text adds one more character.
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

void appendQuoted(std::string& out, std::string_view text) {
  out.push_back('\'');
  appendEscaped(out, text);
  out.push_back('\'');
}

void appendFact(std::string& out, std::string_view predicate, std::span<const FactArgument> arguments) {
  out.append(predicate).push_back('(');
  bool first = true;
  for (const FactArgument& argument : arguments) {
    if (!first) out.push_back(',');
    first = false;
    if (argument.isNumber()) {
      appendNumber(out, argument.number());
    } else {
      appendQuoted(out, argument.text());
    }
  }
  // An empty argument list still gets its brackets, as in name().
  out.append(").");
}

PrologStatement::PrologStatement(std::string predicate, std::vector<PrologArgument> arguments)
    : predicate_(std::move(predicate)), arguments_(std::move(arguments)) {
  // Reads the members, since the parameters have been moved from by now. The temporary views last
  // until `appendFact` returns.
  appendFact(prolog_, predicate_, views(arguments_));
}

PrologModel::PrologModel(std::vector<PrologStatement> statements) : statements_(std::move(statements)) {
  std::size_t size = 0;
  // The extra one is the line feed after each fact, so the text is built without growing again.
  for (const PrologStatement& s : statements_) size += s.prolog().size() + 1;
  prolog_.reserve(size);
  for (const PrologStatement& s : statements_) prolog_.append(s.prolog()).push_back('\n');
  // Even a file of no facts ends its (empty) last line.
  if (statements_.empty()) prolog_.push_back('\n');
}

void CollectingSink::add(std::string_view predicate, std::span<const FactArgument> arguments) {
  // The incoming views end with this call, so texts are copied into strings the statement owns.
  std::vector<PrologArgument> owned;
  owned.reserve(arguments.size());
  for (const FactArgument& argument : arguments) {
    if (argument.isNumber()) {
      owned.emplace_back(IntArgument{argument.number()});
    } else {
      owned.emplace_back(StringArgument{std::string(argument.text())});
    }
  }
  statements_.emplace_back(std::string(predicate), std::move(owned));
}

PrologModel CollectingSink::takeModel() {
  PrologModel model(std::move(statements_));
  // A moved-from vector has no promised content; clearing it lets the sink start again from no
  // facts.
  statements_.clear();
  return model;
}

}  // namespace vesk
