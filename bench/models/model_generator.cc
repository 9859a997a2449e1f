// The generated packages.
#include "models/model_generator.h"

namespace bench {
namespace {

// A list of `count` elements in parentheses: strings, numbers with units and records in turn.
std::string longList(const std::string& s, int count) {
  // Element i is a string, a number with a unit or a record by i % 3. With s "7" and count 3 the
  // list is ("item_7_0", 1 ms, [index => 2; origin => [x => 2; y => -2.5;];]); a count of 0 gives
  // "()".
  std::string list = "(";
  for (int i = 0; i < count; ++i) {
    if (i != 0) list += ", ";
    const std::string n = std::to_string(i);
    switch (i % 3) {
      case 0: list += "\"item_" + s + "_" + n + "\""; break;
      case 1: list += n + " ms"; break;
      default: list += "[index => " + n + "; origin => [x => " + n + "; y => -" + n + ".5;];]"; break;
    }
  }
  return list + ")";
}

// Appends a section: its members, or "none" when members are left out.
void section(std::string& out, const char* keyword, const std::string& members, const ModelParts& parts) {
  // `members` has to bring its own indentation and end in a newline, because the callers write the
  // next line of the classifier straight after it. Without members, the keyword "features" gives
  // the single line "  features none;".
  out += "  ";
  out += keyword;
  out += parts.members ? "\n" + members : " none;\n";
}

}  // namespace

// Builds the text strictly from top to bottom, in the order AADL wants: public declarations, the
// private part, the end of the package, then the property set. The number is appended to the
// declared names and to the places that refer to them, so 7 gives Bench::P7 with Msg7, Worker7 and
// Proc7. A name changed in one place must be changed in the other strings that use it.
std::string samplePackage(int n, const ModelParts& parts) {
  const std::string s = std::to_string(n);
  std::string out;
  out += "-- generated package " + s + "\npackage Bench::P" + s + "\npublic\n";
  out += "  with Base_Types, Deployment;\n";
  if (parts.packageExtras) out += "  Lib" + s + " renames package Bench::Lib;\n";
  out += "\n";

  if (parts.packageExtras) out += "  -- message type\n";
  out += "  data Msg" + s + "\n";
  section(out, "properties", "    Data_Size => 16 Bytes;\n", parts);
  out += "  end Msg" + s + ";\n\n";

  // The error types and the behavior Life are declared here for the thread type below, whose annex
  // takes them in by package name. The annexes are appended directly rather than through
  // section(), so `members` doesn't affect them.
  if (parts.errorModel2) {
    out += "  annex EMV2 {**\n    error types\n      Fault" + s + " : type;\n      Late" + s +
           " : type extends Fault" + s + ";\n      Faults" + s + " : type set {Fault" + s + ", Late" + s +
           "};\n    end types;\n    error behavior Life" + s +
           "\n      events\n        fail : error event {Fault" + s +
           "};\n        reset : recover event;\n      states\n        ok : initial state;\n"
           "        broken : state;\n      transitions\n        ok -[ fail or reset ]-> broken;\n"
           "        t1 : broken -[ reset ]-> ok;\n    end behavior;\n  **};\n\n";
  }
  out += "  thread Worker" + s + "\n";
  section(out, "features",
          "    input : in event data port Msg" + s + " {Queue_Size => 4;};\n"
          "    output : out data port Msg" + s + ";\n    go : in event port;\n", parts);
  // The flow runs between two ports declared in the features above, so `input` and `output` must
  // keep their names there.
  section(out, "flows", "    f1 : flow path input -> output;\n", parts);
  section(out, "properties",
          "    Dispatch_Protocol => Periodic;\n    Period => 10 ms;\n"
          "    Compute_Execution_Time => 1 ms .. 2 ms;\n", parts);
  if (parts.errorModel2) {
    // The two `use` clauses name the library written above, which is why both parts hang on the
    // same flag. The states ok and broken and the event fail come from Life; the propagation
    // points are the ports input and output.
    out += "  annex EMV2 {**\n    use types Bench::P" + s + ";\n    use behavior Bench::P" + s + "::Life" + s +
           ";\n    error propagations\n      output : out propagation {Fault" + s +
           "};\n      input : in propagation {Fault" + s + "};\n    flows\n      f1 : error path input {Fault" +
           s + "} -> output {Late" + s + "};\n    end propagations;\n    component error behavior\n"
           "      transitions\n        ok -[ input {Fault" + s + "} and fail ]-> broken;\n"
           "      propagations\n        broken -[ ]-> output {Fault" + s + "};\n    end component;\n  **};\n";
  }
  out += "  end Worker" + s + ";\n\n";

  out += "  thread implementation Worker" + s + ".impl\n";
  section(out, "calls", "    main : { c1 : subprogram Calc.impl; };\n", parts);
  // Each value writes a subclause; Empty writes one with a blank body rather than leaving the
  // annex out.
  switch (parts.behavior) {
    case ModelParts::Behavior::Empty: out += "  annex behavior_specification {** **};\n"; break;
    case ModelParts::Behavior::OneTransition:
      // The one state is initial, complete and final at once, so a single transition from s0 back
      // to itself is enough.
      out += "  annex behavior_specification {**\n    states s0 : initial complete final state;\n"
             "    transitions s0 -[ on dispatch ]-> s0;\n  **};\n";
      break;
    case ModelParts::Behavior::Full:
      // The transitions use the ports input, go and output of the thread type, and `buffer` has
      // the package's own message type. Between them they cover a comment inside the annex, a
      // dispatch with two triggers, a conditional, a computation time and a named transition with
      // a timeout.
      out += "  annex behavior_specification {**\n"
             "    variables\n      n, total : Base_Types::Integer;\n      buffer : Msg" + s + ";\n"
             "    states\n      s0 : initial complete final state;\n      busy : state;\n"
             "    transitions\n"
             "      -- a message or a go: count it, pass it on every tenth time\n"
             "      s0 -[ on dispatch input or go ]-> busy {\n"
             "        input?(buffer);\n        n := n + 1;\n        total := total + n * 2;\n"
             "        if (n > 10) n := 0 else output!(buffer) end if\n      };\n"
             "      busy -[ n >= 0 ]-> s0 { computation (1 ms .. 2 ms) };\n"
             "      idle : s0 -[ on dispatch timeout ]-> s0;\n  **};\n";
      break;
  }
  if (parts.keptAnnexes) {
    // The body has commas inside parentheses and a block comment, but no "**}" before the closing
    // one, which would end the annex early.
    out += "  annex vesk {**\n    worker(w" + s + ", X), period(X, 10), /* in ms */ check(X)\n  **};\n";
  }
  out += "  end Worker" + s + ".impl;\n\n";

  out += "  process Proc" + s + "\n";
  section(out, "features", "    a : in data port Msg" + s + ";\n", parts);
  out += "  end Proc" + s + ";\n\n";

  out += "  process implementation Proc" + s + ".impl\n";
  section(out, "subcomponents",
          "    w1 : thread Worker" + s + ".impl;\n    w2 : thread Worker" + s + ".impl {Priority => 3;};\n",
          parts);
  // The names tie three sections together: `a` is the port of the process type, w1 and w2 are the
  // subcomponents above, and the mode change below is triggered by the port go of w1.
  section(out, "connections",
          "    c1 : port a -> w1.input;\n    c2 : port w1.output -> w2.input;\n", parts);
  section(out, "modes",
          "    normal : initial mode;\n    degraded : mode;\n    normal -[ w1.go ]-> degraded;\n", parts);
  // The plain association and the rich ones are joined into one argument so that they share a
  // single "properties" keyword. It also means that without members the rich ones disappear too.
  // They refer to names in Bench_Props, which is written only when propertySets is set as well.
  // The list of 60 elements holds 20 of each kind.
  section(out, "properties",
          "    Actual_Processor_Binding => (reference (cpu)) applies to w1;\n" +
              (parts.richProperties
                   ? "    Bench_Props" + s + "::Table" + s + " => " + longList(s, 60) + ";\n"
                     "    Bench_Props" + s + "::Limits" + s + " => [low => 0; high => 100 ms; steps => (1, 2, 4, 8);]"
                     " applies to w1, w2, w1.input;\n"
                     "    Bench_Props" + s + "::Rate" + s + " => 10 in modes (normal), 20 in modes (degraded);\n"
                     "    Bench_Props" + s + "::Enabled" + s + " => not Bench_Props" + s + "::Off" + s + " and true;\n"
                   : std::string()),
          parts);
  if (parts.keptAnnexes) {
    out += "  annex real_specification {**\n    theorem check_" + s +
           "\n      foreach e in Process_Set do\n        check (Get_Property_Value (e, \"period\") > 0);\n"
           "    end check_" + s + ";\n  **};\n";
  }
  out += "  end Proc" + s + ".impl;\n";

  if (parts.versionOne) {
    out += "\n  port group Ports" + s + "\n";
    section(out, "features", "    p : in data port Msg" + s + ";\n", parts);
    // The second group is declared only as the inverse of the first, so it needs no features of
    // its own.
    out += "  end Ports" + s + ";\n\n  port group Inverse" + s + "\n    inverse of Ports" + s +
           "\n  end Inverse" + s + ";\n\n";
    out += "  system implementation Sys" + s + ".v1\n";
    section(out, "refines type", "    a : refined to in data port Msg" + s + ";\n", parts);
    out += "  annex error_model {** **};\n  end Sys" + s + ".v1;\n";
  }
  if (parts.packageExtras) {
    // `private` has to follow the public declarations, since what comes after it belongs to the
    // private part up to the end of the package.
    out += "\nprivate\n";
    if (parts.keptAnnexes) out += "  annex vesk {** lib(" + s + "). **};\n";
    out += "  -- the end of the package\n";
  }
  // The name must repeat the one after `package` at the top.
  out += "end Bench::P" + s + ";\n\n";

  // A property set is a unit of its own in AADL, so it comes after the end of the package. The
  // simple definition of Rate depends on `members`, the rich definitions only on `richProperties`.
  if (parts.propertySets) {
    out += "property set Bench_Props" + s + " is\n  with Base_Types;\n";
    if (parts.members) {
      out += "  Rate" + s + " : aadlinteger 0 .. 100 units Time_Units applies to (thread, device);\n";
    }
    if (parts.richProperties) {
      // Each unit is defined by the one before it: B is 8 bit, KB is 1000 B or 8000 bit, MB is
      // 1000 KB. The default of Delay, 1.0 ms .. 2.0 ms, lies inside its allowed range of 0.0 ms
      // .. 1.0 sec.
      out += "  -- the table of the package\n"
             "  Entry" + s + " : type record (index : aadlinteger; origin : record (x : aadlreal; y : aadlreal;););\n"
             "  Table" + s + " : list of aadlstring applies to (process, thread, system);\n"
             "  Limits" + s + " : record (low : aadlinteger; high : Time; steps : list of aadlinteger;)"
             " applies to (thread, port, process);\n"
             "  Level" + s + " : type enumeration (low, medium, high);\n"
             "  Size_Units" + s + " : type units (bit, B => bit * 8, KB => B * 1000, MB => KB * 1000);\n"
             "  Enabled" + s + " : inherit aadlboolean => true applies to (all);\n"
             "  Off" + s + " : constant aadlboolean => false;\n"
             "  Defaults" + s + " : constant list of aadlinteger => (1, 2, 3, 4, 5, 6, 7, 8);\n"
             "  Delay" + s + " : inherit range of aadlreal 0.0 ms .. 1.0 sec units Time_Units"
             " => 1.0 ms .. 2.0 ms applies to (thread, device, {emv2}**error type);\n";
    }
    out += "end Bench_Props" + s + ";\n\n";
  }
  return out;
}

std::string generatedModel(std::size_t atLeast, const ModelParts& parts) {
  std::string text;
  // Whole packages only, so the text can run past `atLeast` by less than one package. If packages
  // took 2000 bytes, 5000 would give three of them, 6000 bytes. A size of 0 gives an empty text.
  for (int n = 0; text.size() < atLeast; ++n) text += samplePackage(n, parts);
  return text;
}

std::size_t writeModel(std::ostream& out, std::size_t atLeast, const ModelParts& parts) {
  std::size_t size = 0;
  // Counts from 0 and stops by the same test as generatedModel, which keeps the two outputs
  // identical for the same arguments.
  for (int n = 0; size < atLeast; ++n) {
    const std::string package = samplePackage(n, parts);
    out << package;
    size += package.size();
  }
  return size;
}

}  // namespace bench
