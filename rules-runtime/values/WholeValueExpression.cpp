#include "rules-runtime/values/WholeValueExpression.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <pcre2.h>

#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/detail/BitParallelMatcher.hpp"
#include "rules-runtime/values/Utf8.hpp"
#include "rules-runtime/values/detail/LongestMatch.hpp"
#include "rules-runtime/values/detail/MatchAnswer.hpp"

namespace kelbonrules_54_0 {

namespace {

// Steps of backtracking before the DFA matcher takes over. Plain field
// values need a few hundred; the budget bounds what a value full of
// alternatives for one repeat costs before the linear matcher starts.
constexpr std::uint32_t kBacktrackingBudget = 5000;
// DFA states for the form's patterns fit; grown on demand up to 64 MiB.
constexpr std::size_t kInitialWorkspace = 4096;
constexpr std::size_t kMaxWorkspace = std::size_t{16} << 20;

struct MatchDataFree {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct MatchContextFree {
  void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// Per-thread scratch: a warm test allocates nothing and threads share
// nothing.
struct Scratch {
  Scratch() {
    if (matchData == nullptr || budget == nullptr) throw std::bad_alloc();
    pcre2_set_match_limit(budget.get(), kBacktrackingBudget);
  }
  std::unique_ptr<pcre2_match_data, MatchDataFree> matchData{pcre2_match_data_create(1, nullptr)};
  std::unique_ptr<pcre2_match_context, MatchContextFree> budget{pcre2_match_context_create(nullptr)};
  std::vector<int> workspace = std::vector<int>(kInitialWorkspace);
};

Scratch& scratch() {
  thread_local Scratch state;
  return state;
}

bool isLimit(int rc) {
  return rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT;
}

bool isDfaUnsupported(int rc) {
  return rc == PCRE2_ERROR_DFA_UITEM || rc == PCRE2_ERROR_DFA_UCOND || rc == PCRE2_ERROR_DFA_UFUNC ||
         rc == PCRE2_ERROR_DFA_UINVALID_UTF;
}

int backtrack(const pcre2_code* code, const std::string& subject, Scratch& state, pcre2_match_context* context) {
  return pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, state.matchData.get(),
                     context);
}

bool dfaMatch(const std::string& text, const pcre2_code* code, const std::string& subject, Scratch& state) {
  for (;;) {
    // Not PCRE2_DFA_SHORTEST: it reports the first match found even when
    // that one stops short of the end.
    const int rc = pcre2_dfa_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0,
                                   state.matchData.get(), nullptr, state.workspace.data(), state.workspace.size());
    if (rc == PCRE2_ERROR_DFA_WSSIZE && state.workspace.size() < kMaxWorkspace) {
      state.workspace.resize(state.workspace.size() * 4);
      continue;
    }
    if (isDfaUnsupported(rc)) return detail::matchAnswer(text, backtrack(code, subject, state, nullptr));
    // The end anchor binds only the longest match, which comes first; a
    // shorter one is reported when the longer paths die, so the end is
    // checked here.
    return detail::matchAnswer(text, rc) && pcre2_get_ovector_pointer(state.matchData.get())[1] == subject.size();
  }
}

bool readsAsDfaExact(const std::string& text) {
  if (text.find("(?>") != std::string::npos || text.find("(*") != std::string::npos) return false;
  // A '+' after a quantifier makes it possessive, also with white space
  // between them in extended mode.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '+') continue;
    const std::size_t before = text.find_last_not_of(" \t\n\r\f\v", i - 1);
    if (before != std::string::npos && std::string_view("+*?}").find(text[before]) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// The bit-parallel matcher of an expression within its syntax; null for any
// other, and for one PCRE2 refuses, which then throws at every test.
std::shared_ptr<const detail::BitParallelMatcher> linearMatcherOf(const std::string& text) {
  const std::optional<detail::LinearExpression> linear =
      detail::readLinearExpression(text, detail::BitParallelMatcher::kMaxPositions);
  if (!linear) return nullptr;
  try {
    compileCachedPattern(text);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
  return std::make_shared<const detail::BitParallelMatcher>(*linear);
}

}  // namespace

WholeValueExpression::WholeValueExpression(std::string expression)
    : text_(std::move(expression)),
      longestMatch_(detail::longestMatch(text_)),
      dfaExact_(readsAsDfaExact(text_)),
      linear_(linearMatcherOf(text_)) {}

bool WholeValueExpression::matches(const std::string& subject) const {
  const pcre2_code* code = linear_ != nullptr ? nullptr : compileCachedPattern(text_).code();
  // Bytes are never fewer than code points, so most values skip the count;
  // a text that is not valid UTF-8 counts its bytes and matches nothing
  // anyway.
  if (longestMatch_ && subject.size() > *longestMatch_ &&
      static_cast<std::uint64_t>(utf8::length(subject)) > *longestMatch_) {
    return false;
  }
  if (linear_ != nullptr) return linear_->matches(subject);
  Scratch& state = scratch();
  const int rc = backtrack(code, subject, state, state.budget.get());
  if (!isLimit(rc)) return detail::matchAnswer(text_, rc);
  if (dfaExact_) return dfaMatch(text_, code, subject, state);
  return detail::matchAnswer(text_, backtrack(code, subject, state, nullptr));
}

}  // namespace kelbonrules_54_0
