// Writers of the Behavior Annex facts, and the helpers of the Behavior Annex rules.
#include "taskivar/facts_ba.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "factout/emitter.h"
#include "taskivar/facts_properties.h"
#include "taskivar/facts_structure.h"

namespace taskivar::facts {

// Turns parsed Behavior Annex constructs into facts: the first half fixes the predicate names and
// argument order, the second half holds the helpers the grammar rules call to gather the
// arguments. Texts collect in the accumulator, while names, transition sources and trigger nodes
// wait in the behavior frame until their fact can be written. Starting an annex clears that frame.
// A declaration adds its names, writes its facts and then ends. A transition must begin before its
// conditions and actions, because they read the transition slot and take their numbers from
// counters it restarts; ending it writes the facts for its sources.
void isBAVersion(FactEmitter& em) {
  em.emit("isBAVersion", "BA-2.0", kToolText, factout::kMakersNotice, kReleaseDate);
}

void isBAVariable(FactEmitter& em, const AnnexCommon& c, std::string_view name,
                  std::string_view classifier, std::string_view dimensions, std::string_view value,
                  int line) {
  // The four place atoms come first, then the arguments in the order of the fact's columns;
  // changing the order changes the fact for its readers.
  em.emit("isBAVariable", c.package, c.component, c.implementation, c.annex, name, classifier,
          dimensions, value, line);
}

void isBAVariableComment(FactEmitter& em, const AnnexCommon& c, std::string_view name,
                         const Comment& comment, int line) {
  // A declaration without a comment gives no fact at all, rather than one with an empty text.
  if (comment) {
    em.emit("isBAVariableComment", c.package, c.component, c.implementation, c.annex, name, *comment,
            line);
  }
}

void isBAProperty(FactEmitter& em, std::string_view constant, std::string_view operation,
                  const AnnexCommon& c, std::string_view variable, std::string_view property,
                  std::string_view value, int line) {
  // Constant and operation stand ahead of the place atoms here, unlike in the variable, state and
  // transition facts.
  em.emit("isBAProperty", constant, operation, c.package, c.component, c.implementation, c.annex,
          variable, property, value, line);
}

void isBAPropertyOpt(FactEmitter& em, std::string_view constant, std::string_view operation,
                     const AnnexCommon& c, std::string_view variable, std::string_view property,
                     std::string_view value, int line) {
  em.emit("isBAPropertyOpt", constant, operation, c.package, c.component, c.implementation, c.annex,
          variable, property, value, line);
}

void isBAState(FactEmitter& em, const AnnexCommon& c, std::string_view name, std::string_view kinds,
               int line) {
  em.emit("isBAState", c.package, c.component, c.implementation, c.annex, name, kinds, line);
}

void isBAStateComment(FactEmitter& em, const AnnexCommon& c, std::string_view name,
                      const Comment& comment, int line) {
  if (comment) {
    em.emit("isBAStateComment", c.package, c.component, c.implementation, c.annex, name, *comment, line);
  }
}

void isBATransition(FactEmitter& em, const AnnexCommon& c, std::string_view transition,
                    std::string_view source, std::string_view destination, int priority, int line) {
  // Takes a single source state, so a transition with several sources needs several calls with the
  // same identifier.
  em.emit("isBATransition", c.package, c.component, c.implementation, c.annex, transition, source,
          destination, priority, line);
}

void isBATransitionComment(FactEmitter& em, const AnnexCommon& c, std::string_view transition,
                           const Comment& comment, int line) {
  if (comment) {
    em.emit("isBATransitionComment", c.package, c.component, c.implementation, c.annex, transition,
            *comment, line);
  }
}

void isBACondition(FactEmitter& em, const AnnexCommon& c, std::string_view transition, int number,
                   std::string_view kind, std::string_view operand, int line) {
  em.emit("isBACondition", c.package, c.component, c.implementation, c.annex, transition, number, kind,
          operand, line);
}

void isBATriggerNode(FactEmitter& em, Trigger trigger, const AnnexCommon& c, std::string_view transition,
                     std::string_view node, std::string_view text, int line) {
  // The trigger kind picks only the predicate name; the arguments are the same for both kinds.
  em.emit(trigger == Trigger::Dispatch ? "isBADispatchTrigger" : "isBAModeTrigger", c.package, c.component,
          c.implementation, c.annex, transition, node, text, line);
}

void isBAExpressionNode(FactEmitter& em, Trigger trigger, const AnnexCommon& c, std::string_view transition,
                        std::string_view node, std::string_view left, std::string_view operation,
                        std::string_view right, int line) {
  em.emit(trigger == Trigger::Dispatch ? "isBADispatchExpression" : "isBAModeExpression", c.package,
          c.component, c.implementation, c.annex, transition, node, left, operation, right, line);
}

void isBAAction(FactEmitter& em, const AnnexCommon& c, std::string_view transition, int number,
                std::string_view subject, std::string_view kind, std::string_view operand,
                std::string_view separator, int line) {
  em.emit("isBAAction", c.package, c.component, c.implementation, c.annex, transition, number, subject,
          kind, operand, separator, line);
}

}  // namespace taskivar::facts

namespace taskivar::ba {
namespace {

// Letters count in both cases, so a and A are both 10. The 99 for other characters is no digit in
// base 10 or 16, which is how numeral finds its end.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// The value of an AADL integer literal as the scanner takes it (digits with single
// underscores, an optional base between number signs, an optional exponent), held at
// INT_MAX when it is larger: a priority is one integer argument.
int integerValue(std::string_view literal) {
  constexpr std::int64_t kLimit = INT_MAX;
  std::size_t i = 0;
  // Reads digits from the shared position i and leaves i on the first character that is no digit
  // of the base, so successive calls walk along the literal. In base 10 an e has the value 14 and
  // therefore ends the numeral before the exponent.
  auto numeral = [&](std::int64_t base) {
    std::int64_t value = 0;
    for (; i < literal.size(); ++i) {
      if (literal[i] == '_') continue;
      const int digit = digitValue(literal[i]);
      if (digit >= base) break;
      // Clamping at every step keeps the product within 64 bits: neither value nor base exceeds
      // INT_MAX, so value * base + digit stays below 2^63.
      value = std::min(value * base + digit, kLimit);
    }
    return value;
  };
  std::int64_t base = 10;
  std::int64_t value = numeral(10);
  if (i < literal.size() && literal[i] == '#') {
    // The number read so far was the base, not the value: 16#1F# reads 16 first, then 1F as 31. A
    // base below 2 is raised to 2, which also makes the exponent loop below grow the value.
    base = std::max<std::int64_t>(value, 2);
    ++i;
    value = numeral(base);
    ++i;  // the closing number sign
  }
  if (i < literal.size() && (literal[i] == 'e' || literal[i] == 'E')) {
    ++i;
    if (i < literal.size() && literal[i] == '+') ++i;
    // Multiplies by the base once per exponent step, so 2#101#e3 is 5 * 2 * 2 * 2 = 40. Stopping
    // at zero or at the limit keeps a huge exponent from looping long: 3e10 reaches the limit on
    // its ninth step.
    for (std::int64_t exponent = numeral(10); exponent > 0 && value != 0 && value < kLimit; --exponent) {
      value = std::min(value * base, kLimit);
    }
  }
  return static_cast<int>(value);
}

// The action fact shared by every kind, with the next action number.
void writeAction(ConverterState& st, FactEmitter& em, std::string_view subject, std::string_view kind,
                 std::string_view operand, std::string_view separator) {
  facts::isBAAction(em, common(st), st.transitionSlot(), st.nextNumber('E'), subject, kind, operand,
                    separator, st.line);
  // Must follow the fact, since subject and operand may be views into this accumulator, as they
  // are for a computation.
  st.text.reset();
}

int addNode(ConverterState& st) {
  // The name comes from counter F and the index from the vector position, so the first node of a
  // trigger has index 0. Both restart together in endTrigger.
  st.behavior.nodes.push_back(st.nextName('F'));
  return static_cast<int>(st.behavior.nodes.size()) - 1;
}

// The reference points into the vector, and a later addNode may move its elements. The node
// builders therefore add their own node first and look up names afterwards. The index is not range
// checked.
const std::string& node(const ConverterState& st, int index) { return st.behavior.nodes[static_cast<std::size_t>(index)]; }


}  // namespace

// The atoms are views, not copies, so the result must be used before one of these slots changes.
facts::AnnexCommon common(const ConverterState& st) {
  return {st.packageSlot(), st.typeSlot(), st.implementationSlot(), st.annexIdSlot()};
}

std::string_view text(const ConverterState& st, int start, int end) {
  const std::string_view from = st.text.from(static_cast<std::size_t>(start));
  // Both offsets count from the start of the accumulator, hence the subtraction: start 3 and end 8
  // give 5 characters. The result is a view that the next append or reset can invalidate.
  return end < 0 ? from : from.substr(0, static_cast<std::size_t>(end - start));
}

void startAnnex(ConverterState& st, FactEmitter& em) {
  facts::isBAVersion(em);
  st.resetCounters('B');
  // Drops names, sources, nodes and priority left from an earlier body, so none can enter the
  // facts of this one.
  st.behavior = {};
}

// The name is copied, and its dimensions start empty, which variables later writes as "NIL".
void addName(ConverterState& st, std::string_view name) { st.behavior.names.push_back({std::string(name), {}}); }

void addDimension(ConverterState& st, int sizeStart) {
  std::string& dimensions = st.behavior.names.back().dimensions;
  // Dimensions pile up on the last name, so sizes 3 and 4 give "[3][4]". A name must have been
  // added before.
  dimensions.append("[").append(text(st, sizeStart)).append("]");
  // Offsets taken before this point no longer hold; the next text starts at 0 again.
  st.text.reset();
}

// With valueStart -1 the classifier runs to the end of the text. With text INTEGER5,
// classifierStart 0 and valueStart 7, the classifier is INTEGER and the value 5.
void variables(ConverterState& st, FactEmitter& em, int classifierStart, int valueStart) {
  // Taken once, so that a long text is spilled once for all the names.
  const std::string classifier = st.facts.textOrSpill(text(st, classifierStart, valueStart));
  const std::string value = valueStart < 0 ? std::string() : st.facts.textOrSpill(text(st, valueStart));
  const facts::AnnexCommon c = common(st);
  for (const BehaviorAnnexFrame::Name& n : st.behavior.names) {
    // Names declared together share classifier and value, but each has its own dimensions.
    facts::isBAVariable(em, c, n.name, classifier, n.dimensions.empty() ? "NIL" : n.dimensions, value,
                        st.line);
  }
  // The comment is written once, under the first name of the declaration, so the list of names
  // must not be empty.
  facts::isBAVariableComment(em, c, st.behavior.names.front().name, st.takeComment(), st.line);
  st.text.reset();
}

void variableProperty(ConverterState& st, FactEmitter& em) {
  const facts::AnnexCommon c = common(st);
  const AssociationState& a = st.association;
  // The name and the value are in their slots already spilled, so a twin names the same file.
  const std::string property = facts::upperTwin(em, st.propertySlot());
  const std::string value = facts::upperTwin(em, st.classifierSlot());
  // Each name gets its pair of facts before the next name starts, which keeps a twin directly
  // behind its original.
  for (const BehaviorAnnexFrame::Name& n : st.behavior.names) {
    facts::isBAProperty(em, a.constant, a.op, c, n.name, st.propertySlot(), st.classifierSlot(), st.line);
    facts::isBAPropertyOpt(em, a.constant, a.op, c, facts::upperTwin(em, n.name), property, value, st.line);
  }
  // The fields of a record value give no fact here, and none may reach a later association.
  st.records.clear();
  // The slot held the property value, so it can be reset only after the loop has read it.
  st.resetSlot(Slot::Classifier);
}

void states(ConverterState& st, FactEmitter& em, std::string_view kinds) {
  const facts::AnnexCommon c = common(st);
  // All names of the declaration get the same kinds.
  for (const BehaviorAnnexFrame::Name& n : st.behavior.names) facts::isBAState(em, c, n.name, kinds, st.line);
  facts::isBAStateComment(em, c, st.behavior.names.front().name, st.takeComment(), st.line);
}

void endDeclaration(ConverterState& st) {
  // The names live until here because property associations still need them after the variable
  // facts are written.
  st.behavior.names.clear();
  st.text.reset();
}

// Sources are copied and collect until endTransition writes and clears them.
void addSource(ConverterState& st, std::string_view source) { st.behavior.sources.emplace_back(source); }

void beginTransition(ConverterState& st, const char* name, const char* priority) {
  st.resetCounters('D');
  st.resetCounters('E');
  // Counter B advances only for a transition without a name: with one unnamed, one named and one
  // unnamed transition, the last takes number 2, not 3.
  st.setSlot(Slot::Transition, name != nullptr ? std::string(name) : st.nextName('B'));
  st.behavior.priority = priority != nullptr ? integerValue(priority) : 0;
  // The first action of every transition stands first in its block, whatever came before.
  st.resetSlot(Slot::Direction);
}

void endTransition(ConverterState& st, FactEmitter& em, std::string_view destination) {
  const facts::AnnexCommon c = common(st);
  // Two sources give two facts that differ only in the source, sharing identifier, destination and
  // priority.
  for (const std::string& source : st.behavior.sources) {
    facts::isBATransition(em, c, st.transitionSlot(), source, destination, st.behavior.priority, st.line);
  }
  facts::isBATransitionComment(em, c, st.transitionSlot(), st.takeComment(), st.line);
  // Comes after the comment fact, which still reads the identifier from this slot.
  st.resetSlot(Slot::Transition);
  st.behavior.sources.clear();
  // The AADL rules read the direction slot as "NIL" until they set it.
  st.resetSlot(Slot::Direction);
}

void condition(ConverterState& st, FactEmitter& em, std::string_view kind, std::string_view operand) {
  facts::isBACondition(em, common(st), st.transitionSlot(), st.nextNumber('D'), kind, operand, st.line);
  // The operand may be a view into the accumulator, so it is emptied only once the fact is
  // written.
  st.text.reset();
}

int triggerNode(ConverterState& st, FactEmitter& em, Trigger trigger, int start) {
  const int n = addNode(st);
  // The node text runs to the end of the accumulator, so this must be called before anything of
  // the next operand is appended. The text is left in place here.
  facts::isBATriggerNode(em, trigger, common(st), st.transitionSlot(), node(st, n), text(st, start), st.line);
  return n;
}

// The operands must exist already, so nodes are numbered from the leaves up: for two operands with
// indexes 0 and 1 the operator gets index 2.
int operatorNode(ConverterState& st, FactEmitter& em, Trigger trigger, int left, std::string_view operation,
                 int right) {
  const int n = addNode(st);
  facts::isBAExpressionNode(em, trigger, common(st), st.transitionSlot(), node(st, n), node(st, left),
                            operation, node(st, right), st.line);
  return n;
}

int parenthesesNode(ConverterState& st, FactEmitter& em, int inner) {
  const int n = addNode(st);
  facts::isBAExpressionNode(em, Trigger::Mode, common(st), st.transitionSlot(), node(st, n), "(",
                            node(st, inner), ")", st.line);
  return n;
}

void endTrigger(ConverterState& st) {
  // Counter and vector are cleared together to keep names and indexes in step; indexes returned
  // earlier are void after this.
  st.resetCounters('F');
  st.behavior.nodes.clear();
}

void action(ConverterState& st, FactEmitter& em, std::string_view subject, std::string_view kind,
            std::string_view operand) {
  // Reads the separator without resetting it, so the slot keeps its value for the next action
  // unless something sets it.
  writeAction(st, em, subject, kind, operand, st.directionSlot());
}

void computation(ConverterState& st, FactEmitter& em, int timesStart, int bindingStart) {
  // The binding text follows the times, so bindingStart is also where the times end: with starts 0
  // and 6 the operand is the first 6 characters and the subject the rest. With -1 the times run to
  // the end.
  action(st, em, bindingStart < 0 ? "NIL" : text(st, bindingStart), "COMPUTATION",
         text(st, timesStart, bindingStart));
}

void openBlock(ConverterState& st, FactEmitter& em, std::string_view subject, std::string_view kind,
               std::string_view operand) {
  action(st, em, subject, kind, operand);
  // The reset follows the action, because the opening fact itself still needs the separator that
  // joins it to the action before.
  st.resetSlot(Slot::Direction);
}

void branch(ConverterState& st, FactEmitter& em, std::string_view kind, std::string_view operand) {
  // Passes "NIL" directly, so a separator left in the direction slot by the previous branch does
  // not reach this fact.
  writeAction(st, em, "NIL", kind, operand, "NIL");
  st.resetSlot(Slot::Direction);
}

void closeBlock(ConverterState& st, FactEmitter& em, std::string_view kind, std::string_view operand) {
  // Unlike branch, leaves the direction slot alone, so the action after the block reads whatever
  // the slot then holds.
  writeAction(st, em, "NIL", kind, operand, "NIL");
}

}  // namespace taskivar::ba
