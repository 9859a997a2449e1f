// Text facts through SWI-Prolog, byte code through the decoder, into one table form.
#include "fact_files.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "byte_code_decoder.h"

namespace factout::testing {
namespace {

// Prints each clause of every predicate the file defined as lines the reader below splits
// without ambiguity: "P <arity> <length>:<name>", then per argument "I <n>", "A <length>:<bytes>"
// or "L <count>" followed by its items. Lengths count bytes, as the streams are octet streams.
constexpr std::string_view kDumpProgram = R"PL(
dump_value(V) :- integer(V), !, format("I ~d~n", [V]).
dump_value(V) :- is_list(V), !, length(V, N), format("L ~d~n", [N]), forall(member(X, V), dump_value(X)).
dump_value(V) :- atom(V), !, atom_length(V, N), format("A ~d:~a~n", [N, V]).
dump_value(V) :- format("A 0:~n", []), print_message(error, format("unexpected argument ~q", [V])).
dump_file(File) :-
    set_stream(user_output, encoding(octet)),
    set_prolog_flag(character_escapes, false),
    style_check(-discontiguous),
    load_files(File, [encoding(octet)]),
    absolute_file_name(File, Absolute),
    forall(( source_file(Head, Absolute), functor(Head, Name, Arity) ),
           ( atom_length(Name, L),
             forall(clause(Head, true),
                    ( format("P ~d ~d:~a~n", [Arity, L, Name]),
                      Head =.. [_|Args], forall(member(A, Args), dump_value(A)) )) )).
)PL";

// Inside single quotes a POSIX shell takes every character as it stands except the quote itself.
// That one closes the string, adds an escaped quote and opens the string again: it's becomes
// 'it'\''s'.
std::string quoteForShell(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += "'\\''"; else quoted += c;
  }
  return quoted + "'";
}

// A cursor over the dump. The text is a view, so the string behind it must outlive the reader.
// Between calls the position stands at the start of a record, and both methods leave it just past
// the line feed that ends what they read.
struct Reader {
  std::string_view text;
  std::size_t at = 0;

  std::string line() {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) throw std::runtime_error("truncated dump");
    std::string result(text.substr(at, end - at));
    at = end + 1;
    return result;
  }
  FactValue value() {
    const std::size_t start = at;
    const std::size_t end = text.find('\n', at);
    // The atom's bytes may hold line feeds: only the tag and the count come from this line.
    const std::string_view head = text.substr(start, end == std::string_view::npos ? 0 : end - start);
    FactValue v;
    if (head.starts_with("I ")) {
      v.kind = FactValue::Kind::Integer;
      v.text = std::string(head.substr(2));
      at = end + 1;
    } else if (head.starts_with("A ")) {
      // The length decides where an atom ends, not the line feed. For "A 3:a\nb\n" at position 0
      // the colon is at 3, the bytes are the three from position 4, and the next record starts at
      // 3 + 1 + 3 + 1 = 8.
      at = start + 2;
      const std::size_t colon = text.find(':', at);
      const std::size_t length = std::stoul(std::string(text.substr(at, colon - at)));
      v.text = std::string(text.substr(colon + 1, length));
      at = colon + 1 + length + 1;
    } else if (head.starts_with("L ")) {
      v.kind = FactValue::Kind::List;
      const std::size_t count = std::stoul(std::string(head.substr(2)));
      at = end + 1;
      // The position is already past the count line, so each call reads one item, and an item that
      // is itself a list is read by recursion. A count of 0 gives a list without items.
      for (std::size_t i = 0; i < count; ++i) v.items.push_back(value());
    } else {
      throw std::runtime_error("unexpected dump line: " + std::string(head));
    }
    return v;
  }
};

// Brings the decoder's four types down to the three kinds the text reader knows. An empty integer
// list and an empty atom list become equal, as the text form cannot tell them apart either. Atoms
// keep the default kind.
FactValue fromDecoded(const DecodedValue& d) {
  FactValue v;
  switch (d.type) {
    case ValueType::Integer:
      v.kind = FactValue::Kind::Integer;
      v.text = std::to_string(d.integer);
      break;
    case ValueType::Atom:
      v.text = d.text;
      break;
    case ValueType::IntegerList:
      v.kind = FactValue::Kind::List;
      for (auto i : d.integers) v.items.push_back({FactValue::Kind::Integer, std::to_string(i), {}});
      break;
    case ValueType::AtomList:
      v.kind = FactValue::Kind::List;
      for (const auto& t : d.texts) v.items.push_back({FactValue::Kind::Atom, t, {}});
      break;
  }
  return v;
}

// Quotes inside an atom are not doubled, so the result is for reading and cannot be parsed back.
// Integers stand bare, which keeps 42 apart from the atom '42'.
void describeValue(std::ostringstream& out, const FactValue& v) {
  switch (v.kind) {
    case FactValue::Kind::Integer: out << v.text; break;
    case FactValue::Kind::Atom: out << '\'' << v.text << '\''; break;
    case FactValue::Kind::List: {
      out << '[';
      for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i) out << ',';
        describeValue(out, v.items[i]);
      }
      out << ']';
    }
  }
}

}  // namespace

// Writes the dump program beside the fact file, runs the engine on both and parses its standard
// output. The folder must therefore be writable, and two calls for the same file must not overlap,
// as they would share the helper files.
ConsultResult consultFacts(const std::filesystem::path& file) {
  ConsultResult result;
  const std::filesystem::path program = file.string() + ".dump.pl";
  {
    std::FILE* out = std::fopen(program.c_str(), "wb");
    if (out == nullptr) throw std::runtime_error("cannot write " + program.string());
    std::fwrite(kDumpProgram.data(), 1, kDumpProgram.size(), out);
    std::fclose(out);
  }
  const std::filesystem::path errors = file.string() + ".dump.err";
  // The path passes two readers. Quotes are doubled here for the Prolog atom, so it's.pro becomes
  // dump_file('it''s.pro'), and the whole goal is quoted again for the shell below.
  std::string goal = "dump_file(" + std::string("'");
  for (char c : file.string()) goal += c == '\'' ? std::string("''") : std::string(1, c);
  goal += "')";
  // Standard error goes to its own file because a warning in the middle of the dump would break
  // the counted records. Halt replaces the interactive prompt, at which the engine would otherwise
  // wait.
  const std::string command = std::string(FACTOUT_SWIPL) +
                              " --on-error=status --on-warning=status -q -f none -l " +
                              quoteForShell(program.string()) + " -g " + quoteForShell(goal) +
                              " -t halt 2>" + quoteForShell(errors.string());
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run swipl");
  std::string dump;
  char chunk[4096];
  while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) dump.append(chunk, n);
  const int status = pclose(pipe);
  // An engine ended by a signal has no exit code and gives -1, so 0 stands for a normal exit with
  // success.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.errors = readFile(errors);
  // The helper files go before the dump is parsed, so they are not left behind when the reader
  // throws.
  std::filesystem::remove(program);
  std::filesystem::remove(errors);

  Reader reader{dump};
  while (reader.at < dump.size()) {
    const std::string head = reader.line();
    if (!head.starts_with("P ")) throw std::runtime_error("unexpected dump line: " + head);
    // For "P 3 1:p" the search from position 2 finds the blank at 3, which gives arity 3, and the
    // name is what follows the first colon of the rest. As many values as the arity follow in the
    // dump.
    const std::size_t space = head.find(' ', 2);
    const int arity = std::stoi(head.substr(2, space - 2));
    const std::string rest = head.substr(space + 1);
    const std::string name = rest.substr(rest.find(':') + 1);
    FactArguments arguments;
    for (int i = 0; i < arity; ++i) arguments.push_back(reader.value());
    result.facts[name + "/" + std::to_string(arity)].push_back(std::move(arguments));
  }
  return result;
}

// The table is filled from whatever predicates the decoder returned, even when it complained, so a
// caller has to look at the error before relying on the facts.
FactTable decodedFacts(std::string_view bytes, std::string& error) {
  const DecodedFile file = decode(bytes);
  error = file.error;
  FactTable table;
  for (const DecodedPredicate& predicate : file.predicates) {
    // Predicates that share name and arity are appended to one entry. The entry is made even if
    // there are no clauses, whereas consultFacts makes one with the first clause it reads.
    auto& clauses = table[predicate.name + "/" + std::to_string(predicate.arity)];
    for (const auto& clause : predicate.clauses) {
      FactArguments arguments;
      for (const DecodedValue& value : clause) arguments.push_back(fromDecoded(value));
      clauses.push_back(std::move(arguments));
    }
  }
  return table;
}

std::string describe(const FactTable& facts) {
  std::ostringstream out;
  for (const auto& [key, clauses] : facts) {
    // The last slash separates the arity, since the name may hold slashes itself: a/b/2 gives a/b.
    // Facts come out in the order of the map's keys, so facts interleaved in the file are grouped
    // here.
    const std::string name = key.substr(0, key.rfind('/'));
    for (const auto& arguments : clauses) {
      out << name << '(';
      for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i) out << ',';
        describeValue(out, arguments[i]);
      }
      out << ")\n";
    }
  }
  return out.str();
}

}  // namespace factout::testing
