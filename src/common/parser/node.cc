// Leaves, composites and their members in their compact form; positions and texts of nodes,
// derived from leaves and children.
#include "common/parser/node.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

namespace common::parser {

using utilities::parser::SourceText;

// Leaves.

/// The texts of a leaf that does not stand in the parsed text, with its position.
struct LeafNode::Detached {
  Position position;
  std::string_view space;
  std::string_view value;
};

// Decides how a leaf is kept. When its space and value stand back to back in the arena's source
// text, an offset and two lengths describe it: a space of 2 at offset 10 before "end" gives {10,
// 2, 3, false}. Otherwise the texts go into a `Detached` record, and the start becomes a reference
// to it.
LeafPlace LeafNode::place(Arena& arena, const LeafText& text) {
  const auto* source = static_cast<const SourceText*>(arena.context());
  const char* s = text.space.empty() ? nullptr : text.space.data();
  const char* v = text.value.empty() ? nullptr : text.value.data();
  // An empty text has no usable address, so the leaf begins at its space, else at its value, else
  // at `at`.
  const char* begin = s != nullptr ? s : (v != nullptr ? v : text.at);
  // Both ends must lie in the source and the value must follow the space directly; one start
  // offset could not describe texts with a gap between them.
  bool inSource = !text.ownPosition && source != nullptr && begin != nullptr && source->holds(begin) &&
                  source->holds(begin + text.space.size() + text.value.size()) &&
                  (s == nullptr || v == nullptr || v == s + text.space.size());
  if (inSource)
    return {static_cast<std::uint32_t>(begin - source->text().data()), static_cast<std::uint32_t>(text.space.size()),
            static_cast<std::uint32_t>(text.value.size()), false};
  Position p = text.position;
  // A text that can place `at` overrides the position passed in, which stays as the fallback.
  if (text.positions != nullptr && text.positions->holds(text.at))
    p = text.positions->positionAt(static_cast<std::size_t>(text.at - text.positions->text().data()));
  return {Arena::refTo(arena.make<Detached>(Detached{p, text.space, text.value})), 0, 0, true};
}

// Valid only for a leaf placed as detached: in the other forms `start_` is a text offset, not an
// arena reference.
const LeafNode::Detached& LeafNode::detached() const {
  return *static_cast<const Detached*>(Arena::resolve(this, start_));
}

std::string_view LeafNode::otherPreviousSpace() const {
  switch (form()) {
    case Compact:
      // The compact form packs both lengths into one word, space in the high 16 bits and value in
      // the low 16: 0x00020003 is a space of 2 and a value of 3.
      return inText(start_, lengths_ >> 16);
    case Long:
      // The long form keeps two 32-bit lengths directly in front of the node object, the space's
      // at -2 and the value's at -1.
      return source().text().substr(start_, reinterpret_cast<const std::uint32_t*>(this)[-2]);
    default:
      return detached().space;
  }
}

std::string_view LeafNode::otherValue() const {
  switch (form()) {
    case Compact:
      return inText(start_ + (lengths_ >> 16), lengths_ & 0xFFFF);
    case Long: {
      const auto* lengths = reinterpret_cast<const std::uint32_t*>(this) - 2;
      return source().text().substr(start_ + lengths[0], lengths[1]);
    }
    default:
      return detached().value;
  }
}

// The position is that of the value, not of the space before it, hence the space's length is added
// to the start.
Position LeafNode::position() const {
  switch (form()) {
    case Compact:
      return source().positionAt(start_ + (lengths_ >> 16));
    case Long:
      return source().positionAt(start_ + reinterpret_cast<const std::uint32_t*>(this)[-2]);
    default:
      return detached().position;
  }
}

// Composites and their members.

Position TreeNode::emptyPosition() const {
  // Read from the place where the children would begin, so it is meaningful only for a node
  // without children; `getPosition` checks that first.
  return *reinterpret_cast<const Position*>(reinterpret_cast<const char*>(this) + childrenOffset());
}

void FieldBase::find(const Node* node) {
  // A node that is not a child (a second view over children, say) has no number.
  const ChildList& children = owner().children;
  std::size_t i = children.find(node);
  // The index has to fit a byte below `kFar`, which is the mark for a node remembered through the
  // arena instead.
  if (i < children.size() && i < kFar) {
    index_ = static_cast<std::uint8_t>(i);
    return;
  }
  index_ = kFar;
  Arena::remember(this, node);
}

// Stores a list as first index, step and count when its members are evenly spaced children:
// members at children 1, 3 and 5 become first 1, step 2, count 3. Any other list is filed as a
// record of references.
void ListBase::set(std::span<const Node* const> members) {
  // The members are children in order: find where the first stands and the steps between them.
  const ChildList& children = owner().children;
  std::size_t count = children.size();
  // A list of nulls only, the empty list included, needs just its count; `node` answers null for
  // each index.
  if (members.size() < kFar && std::all_of(members.begin(), members.end(), [](const Node* m) { return m == nullptr; })) {
    first_ = kAbsent;
    count_ = static_cast<std::uint8_t>(members.size());
    return;
  }
  std::size_t at = 0, first = 0, step = 0;
  bool regular = members.size() < kFar;
  for (std::size_t m = 0; regular && m < members.size(); ++m) {
    // A null among real members maps to `count`, which fails the next test and sends the list to
    // the record.
    at = members[m] == nullptr ? count : children.find(members[m], at);
    if (at >= count || at >= kFar) {
      regular = false;
    } else if (m == 0) {
      first = at;
    } else if (m == 1) {
      step = at - first;
    } else if (at != first + m * step) {
      regular = false;
    }
    // The next search starts behind the child just found, since members are expected in child
    // order.
    ++at;
  }
  if (regular && step < 0x100) {
    first_ = static_cast<std::uint8_t>(first);
    step_ = static_cast<std::uint8_t>(step);
    count_ = static_cast<std::uint8_t>(members.size());
    return;
  }
  // Filed away: the count, then a reference to each member, in the arena of the node.
  count_ = kFar;
  std::size_t bytes = sizeof(std::uint32_t) * (members.size() + 1);
  auto* record = static_cast<std::uint32_t*>(Arena::allocateBeside(this, bytes));
  record[0] = static_cast<std::uint32_t>(members.size());
  for (std::size_t m = 0; m < members.size(); ++m) record[m + 1] = Arena::refTo(members[m]);
  Arena::remember(this, record);
}

// Does the work of `set` without searching, for a caller that already knows the child index of
// each member. `members` is read only when the places do not fit the compact form.
void ListBase::setAt(std::span<const Node* const> members, std::span<const std::uint32_t> places) {
  std::size_t n = places.size();
  // The subtraction is unsigned, so a descending pair wraps to a huge step and is rejected too.
  bool regular = n < kFar && (n == 0 || places[n - 1] < kFar) && (n < 2 || places[1] - places[0] < 0x100);
  for (std::size_t m = 2; regular && m < n; ++m) regular = places[m] - places[m - 1] == places[1] - places[0];
  if (!regular) {
    set(members);
    return;
  }
  first_ = n == 0 ? 0 : static_cast<std::uint8_t>(places[0]);
  step_ = n < 2 ? 0 : static_cast<std::uint8_t>(places[1] - places[0]);
  count_ = static_cast<std::uint8_t>(n);
}

// Only for a list whose `count_` is `kFar`; `set` remembers a record for no other.
const std::uint32_t* ListBase::far() const { return static_cast<const std::uint32_t*>(Arena::recall(this)); }

std::size_t ListBase::size() const { return count_ == kFar ? far()[0] : count_; }

const Node* ListBase::node(std::size_t i) const {
  if (count_ != kFar) return first_ == kAbsent ? nullptr : owner().children[first_ + i * step_];
  const std::uint32_t* record = far();
  // Slot 0 holds the count, so member i is in slot i + 1; a reference of 0 stands for null.
  // References are resolved against the record, not the list.
  return record[i + 1] == 0 ? nullptr : static_cast<const Node*>(Arena::resolve(record, record[i + 1]));
}

// Text inside the source is kept as offset and size, with `kInSource` set in the size; other text
// is copied into the arena, so the caller's buffer need not outlive the call.
TextRef& TextRef::operator=(std::string_view text) {
  auto* source = static_cast<const SourceText*>(Arena::contextOf(this));
  if (text.empty()) {
    where_ = size_ = 0;
  } else if (source != nullptr && source->holds(text.data()) && source->holds(text.data() + text.size())) {
    where_ = static_cast<std::uint32_t>(text.data() - source->text().data());
    size_ = static_cast<std::uint32_t>(text.size()) | kInSource;
  } else {
    auto* copy = static_cast<char*>(Arena::allocateBeside(this, text.size()));
    std::memcpy(copy, text.data(), text.size());
    where_ = Arena::refTo(copy);
    size_ = static_cast<std::uint32_t>(text.size());
  }
  return *this;
}

TextPoint& TextPoint::operator=(const char* at) {
  auto* source = static_cast<const SourceText*>(Arena::contextOf(this));
  // A null pointer or one outside the source is stored as `kNone`, which `get` turns into a
  // default `Position`.
  bool inText = source != nullptr && at != nullptr && source->holds(at);
  offset_ = inText ? static_cast<std::uint32_t>(at - source->text().data()) : kNone;
  return *this;
}

Position TextPoint::get() const {
  if (offset_ == kNone) return {};
  return static_cast<const SourceText*>(Arena::contextOf(this))->positionAt(offset_);
}

namespace {

// One comparison covers both bounds: a character below 'A' wraps around, as '@' does to 255.
constexpr bool isUpper(char c) { return static_cast<unsigned char>(c - 'A') < 26; }

}  // namespace

void TextRef::assignLowered(std::span<const std::string_view> pieces) {
  if (pieces.size() == 1) {
    std::string_view text = pieces[0];
    std::size_t i = 0;
    while (i < text.size() && !isUpper(text[i])) ++i;
    // A single piece without capitals goes through the plain assignment, which can refer to the
    // source instead of copying.
    if (i == text.size()) {
      *this = text;
      return;
    }
  }
  // Several pieces are joined without a separator and always copied: "Foo" and "Bar" give
  // "foobar". The sizes are summed first so that one allocation holds the result.
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  if (size == 0) {
    where_ = size_ = 0;
    return;
  }
  auto* copy = static_cast<char*>(Arena::allocateBeside(this, size));
  char* out = copy;
  for (std::string_view piece : pieces)
    for (char c : piece) *out++ = utilities::parser::asciiLower(c);
  where_ = Arena::refTo(copy);
  size_ = static_cast<std::uint32_t>(size);
}

std::string_view TextRef::get() const {
  if (size_ == 0) return {};
  // The flag tells whether `where_` is a source offset or an arena reference, and must be masked
  // off to get the length.
  if ((size_ & kInSource) != 0)
    return static_cast<const SourceText*>(Arena::contextOf(this))->text().substr(where_, size_ & ~kInSource);
  return {static_cast<const char*>(Arena::resolve(this, where_)), size_};
}

// Behaviour.

namespace {

bool isRawAnnexContent(const Node& n) { return n.kind == NodeKind::RawAnnexContentNode; }

// Shared by all leaves, so that `getChildren` can return a reference that outlives the call.
const ChildList noChildren;

}  // namespace

Position getPosition(const Node& n) {
  if (n.isLeaf()) return static_cast<const LeafNode&>(n).position();
  if (n.has(T_ANNEX_CONTENT)) return static_cast<const AnnexContentLayout&>(n).position;
  const auto& t = static_cast<const TreeNode&>(n);
  // A composite stands where its first child does, found by descending to a leaf or annex content;
  // without children it uses its stored position.
  return t.children.empty() ? t.emptyPosition() : getPosition(*t.children.front());
}

std::string_view getPreviousSpace(const Node& n) {
  if (n.isLeaf()) return static_cast<const LeafNode&>(n).previousSpace();
  if (n.has(T_ANNEX_CONTENT)) return static_cast<const AnnexContentLayout&>(n).previousSpace;
  // Other composites report no space of their own, even when their first leaf has some.
  return {};
}

void textTo(const Node& n, std::string& out, bool withPreviousSpace) {
  if (n.isLeaf()) {
    const auto& l = static_cast<const LeafNode&>(n);
    if (withPreviousSpace) out.append(l.previousSpace());
    out.append(l.value());
    return;
  }
  if (n.has(T_ANNEX_CONTENT)) {
    const auto& a = static_cast<const AnnexContentLayout&>(n);
    if (withPreviousSpace) out.append(a.previousSpace);
    if (isRawAnnexContent(n)) {
      out.append(a.value);
      return;
    }
  }
  bool first = true;
  for (const Node* child : static_cast<const TreeNode&>(n).children) {
    // The flag governs only the space in front of the whole node; space between children is always
    // written.
    textTo(*child, out, first ? withPreviousSpace : true);
    first = false;
  }
}

std::string getText(const Node& n) {
  std::string out;
  textTo(n, out, true);
  return out;
}

std::string getValue(const Node& n) {
  if (n.isLeaf()) return std::string(static_cast<const LeafNode&>(n).value());
  if (n.has(T_ANNEX_CONTENT)) return std::string(static_cast<const AnnexContentLayout&>(n).value);
  std::string out;
  // Drops the space before each direct child but keeps the space inside one: a leaf "a" followed
  // by a composite of " b" and " c" gives "ab c".
  for (const Node* child : static_cast<const TreeNode&>(n).children) textTo(*child, out, false);
  return out;
}

namespace {

void shortenTo(const Node& n, std::string& out) {
  if (n.isLeaf()) {
    out.append(static_cast<const LeafNode&>(n).value());
    return;
  }
  for (const Node* child : static_cast<const TreeNode&>(n).children) {
    // Any run of space or comments shrinks to one blank. For a composite child the blank comes
    // from the recursion, when its own first leaf is reached.
    if (!getPreviousSpace(*child).empty()) out.push_back(' ');
    shortenTo(*child, out);
  }
}

}  // namespace

std::string shortenText(const Node& n, bool trim) {
  std::string out;
  shortenTo(n, out);
  // Only a composite can gain a blank in front, from its first child; a leaf's value is returned
  // untouched.
  if (trim && !n.isLeaf()) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    std::size_t b = 0, e = out.size();
    while (b < e && isSpace(out[b])) ++b;
    while (e > b && isSpace(out[e - 1])) --e;
    out = out.substr(b, e - b);
  }
  return out;
}

const ChildList& getChildren(const Node& n) {
  if (n.isLeaf()) return noChildren;
  return static_cast<const TreeNode&>(n).children;
}

}  // namespace common::parser
