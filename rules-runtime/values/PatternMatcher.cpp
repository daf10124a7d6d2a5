/*
 * Runs PCRE2 searches over one subject and keeps the outcome between calls. The constructor
 * allocates match data sized for the pattern, find() fills it and advances the position, and
 * group() reads offsets back from it.
 */
#include "rules-runtime/values/PatternMatcher.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8

#include <new>

#include <pcre2.h>

#include "rules-runtime/values/detail/MatchAnswer.hpp"

namespace kelbonrules_54_0 {

PatternMatcher::PatternMatcher(const Pattern& pattern, const std::string& subject)
    : pattern_(pattern), subject_(subject) {
  if (pattern_.code() == nullptr) return;
  matchData_ = pcre2_match_data_create_from_pattern(pattern_.code(), nullptr);
  if (matchData_ == nullptr) throw std::bad_alloc();
}

PatternMatcher::~PatternMatcher() {
  if (matchData_ != nullptr) pcre2_match_data_free(matchData_);
}

bool PatternMatcher::find() {
  if (matchData_ == nullptr) return false;
  const int rc = pcre2_match(pattern_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(), position_,
                             0, matchData_, nullptr);
  if (!detail::matchAnswer(pattern_.expression(), rc)) return false;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  matchStart_ = ovector[0];
  matchEnd_ = ovector[1];
  // The next find() starts here, and since the pattern is anchored its match must begin exactly at
  // this position.
  position_ = matchEnd_;
  hasMatch_ = true;
  return true;
}

bool PatternMatcher::matches() {
  // Without this reset an earlier find() would make the search start in mid-subject.
  position_ = 0;
  return find() && matchStart_ == 0 && matchEnd_ == subject_.size();
}

std::string PatternMatcher::group(unsigned n) const {
  if (!hasMatch_ || n >= groupCount()) return std::string();
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  const PCRE2_SIZE start = ovector[2 * n];
  const PCRE2_SIZE end = ovector[2 * n + 1];
  // PCRE2 marks a group that took no part as unset; \K inside a lookahead can put the start behind
  // the end.
  if (start == PCRE2_UNSET || end < start) return std::string();
  return subject_.substr(start, end - start);
}

unsigned PatternMatcher::groupCount() const { return matchData_ == nullptr ? 0 : pcre2_get_ovector_count(matchData_); }

}  // namespace kelbonrules_54_0
