// The keyword tables, built at compile time from keywords.def, and their binary search.
#include "taskivar/keywords.h"

#include <array>
#include <cstddef>

namespace taskivar {
namespace {

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares as the tables are sorted: letters as lower case, byte by byte, a prefix first.
constexpr int compareIgnoringCase(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(lower(a[i]));
    const unsigned char y = static_cast<unsigned char>(lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

struct Keyword {
  std::string_view name;
  bool inTable[4];
};

#define KEYWORD_MARK_X true
#define KEYWORD_MARK__ false
constexpr Keyword kKeywords[] = {
#define KEYWORD(name, aadl, ba, emv1, emv2) \
  {#name, {KEYWORD_MARK_##aadl, KEYWORD_MARK_##ba, KEYWORD_MARK_##emv1, KEYWORD_MARK_##emv2}},
#include "taskivar/keywords.def"
#undef KEYWORD
};
#undef KEYWORD_MARK_X
#undef KEYWORD_MARK__

constexpr std::size_t kKeywordCount = std::size(kKeywords);
static_assert(kKeywordCount == kLastKeywordCode - kFirstKeywordCode + 1);

struct Entry {
  std::string_view name;
  int code;
};

constexpr std::size_t tableSize(KeywordTable table) {
  std::size_t n = 0;
  for (const Keyword& k : kKeywords) n += k.inTable[static_cast<int>(table)] ? 1 : 0;
  return n;
}

template <KeywordTable T>
constexpr auto makeTable() {
  std::array<Entry, tableSize(T)> entries{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kKeywordCount; ++i) {
    if (kKeywords[i].inTable[static_cast<int>(T)]) {
      entries[n++] = {kKeywords[i].name, kFirstKeywordCode + static_cast<int>(i)};
    }
  }
  return entries;
}

template <std::size_t N>
constexpr bool isSorted(const std::array<Entry, N>& entries) {
  for (std::size_t i = 1; i < N; ++i) {
    if (compareIgnoringCase(entries[i - 1].name, entries[i].name) >= 0) return false;
  }
  return true;
}

constexpr auto kAadl = makeTable<KeywordTable::Aadl>();
constexpr auto kBehaviorAnnex = makeTable<KeywordTable::BehaviorAnnex>();
constexpr auto kErrorModel1 = makeTable<KeywordTable::ErrorModel1>();
constexpr auto kErrorModel2 = makeTable<KeywordTable::ErrorModel2>();

// The binary search needs each table in its comparison order, and the sizes are those the
// state tables are known by. The Error Model version 2 table holds the eight words its
// property values need (CLASSIFIER, COMPUTE, CONSTANT, DELTA, FALSE, LIST, REFERENCE, TRUE)
// besides its own sixty.
static_assert(isSorted(kAadl) && kAadl.size() == 79);
static_assert(isSorted(kBehaviorAnnex) && kBehaviorAnnex.size() == 43);
static_assert(isSorted(kErrorModel1) && kErrorModel1.size() == 32);
static_assert(isSorted(kErrorModel2) && kErrorModel2.size() == 68);

template <std::size_t N>
int search(const std::array<Entry, N>& entries, std::string_view word) {
  int low = 0;
  int high = static_cast<int>(N) - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = compareIgnoringCase(entries[middle].name, word);
    if (order < 0) {
      low = middle + 1;
    } else if (order > 0) {
      high = middle - 1;
    } else {
      return entries[middle].code;
    }
  }
  return 0;
}

}  // namespace

int lookupKeyword(KeywordTable table, std::string_view word) {
  switch (table) {
    case KeywordTable::Aadl: return search(kAadl, word);
    case KeywordTable::BehaviorAnnex: return search(kBehaviorAnnex, word);
    case KeywordTable::ErrorModel1: return search(kErrorModel1, word);
    case KeywordTable::ErrorModel2: return search(kErrorModel2, word);
  }
  return 0;
}

bool isWord(std::string_view word, std::string_view spelling) { return compareIgnoringCase(word, spelling) == 0; }

std::string_view keywordName(int code) {
  if (code < kFirstKeywordCode || code > kLastKeywordCode) return {};
  return kKeywords[code - kFirstKeywordCode].name;
}

}  // namespace taskivar
