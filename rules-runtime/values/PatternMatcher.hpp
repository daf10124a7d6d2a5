// Matching one subject text against a compiled Pattern.
#pragma once

#include <cstddef>
#include <string>

#include "rules-runtime/values/Pattern.hpp"

struct pcre2_real_match_data_8;

namespace kelbonrules_54_0 {

// A matcher for one check. It keeps references to pattern and subject, both
// of which must outlive it, and owns its match data; never share one between
// threads. A subject that is not valid UTF-8 matches nothing; a search that
// PCRE2 gives up (its built-in match, depth or heap limit, no memory) throws
// rather than count as no match.
class PatternMatcher {
 public:
  // Throws std::bad_alloc when the match data cannot be created. A null
  // pattern gives a matcher that matches nothing and has no groups.
  PatternMatcher(const Pattern& pattern, const std::string& subject);
  PatternMatcher(const PatternMatcher&) = delete;
  PatternMatcher& operator=(const PatternMatcher&) = delete;
  ~PatternMatcher();

  // One search of the whole subject (zero bytes included) from the current
  // position. On success records the match and moves the position to its
  // end; otherwise leaves everything unchanged and returns false. A search
  // that gives up throws std::runtime_error "Pattern <expression> konnte
  // nicht auf den Wert angewendet werden (PCRE2-Fehler <code>)" and leaves
  // the matcher unchanged.
  bool find();
  // Searches from position 0 and tells whether the match covers the whole
  // subject; throws as find() does.
  bool matches();
  // Capture group n of the last successful search (0: the whole match); ""
  // when n is not below groupCount(), the group took no part, or nothing has
  // matched yet.
  std::string group(unsigned n) const;
  // Capture groups of the expression plus one; 0 for a null pattern.
  unsigned groupCount() const;

 private:
  const Pattern& pattern_;
  const std::string& subject_;
  pcre2_real_match_data_8* matchData_ = nullptr;
  std::size_t position_ = 0;
  std::size_t matchStart_ = 0;
  std::size_t matchEnd_ = 0;
  bool hasMatch_ = false;
};

}  // namespace kelbonrules_54_0
