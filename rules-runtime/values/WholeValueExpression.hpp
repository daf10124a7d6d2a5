// A regular expression that a whole value must match, tested in time linear
// in the value and never with a guessed answer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kelbonrules_54_0 {

namespace detail {
class BitParallelMatcher;
}

// One whole-value expression (PCRE2 syntax, compiled as compilePattern does:
// anchored at both ends, UTF mode). Construction reads the text once; an
// expression within the plain syntax of detail::readLinearExpression that
// PCRE2 compiles gets a bit-parallel matcher, every other one is compiled
// through the process-wide pattern cache at each test. Immutable, so one
// object serves any number of threads.
class WholeValueExpression {
 public:
  explicit WholeValueExpression(std::string expression);

  const std::string& text() const { return text_; }
  // The most code points a matching value can have; nullopt when the
  // expression allows any length or its bound is not known.
  std::optional<std::uint64_t> longestMatch() const { return longestMatch_; }
  // Whether the DFA matcher of PCRE2 answers every value as backtracking
  // does: false for a text that may hold an atomic group, a possessive
  // quantifier or a verb such as (*PRUNE). Read coarsely, so it may be false
  // for an expression that would qualify.
  bool isDfaExact() const { return dfaExact_; }
  // Whether tests run on the bit-parallel matcher, in time linear in the
  // value (a few nanoseconds per code point and 64 positions of the
  // expression) and without PCRE2.
  bool isLinear() const { return linear_ != nullptr; }

  // True when the expression matches all of subject. A value longer than
  // longestMatch() is refused by its length alone. A linear expression
  // answers through its matcher and never throws. Otherwise backtracking
  // answers within a small fixed budget of steps; past it, the DFA matcher
  // answers when isDfaExact() (its time grows linearly with the value, and a
  // failing path ends as soon as no state is left), else backtracking runs
  // on with PCRE2's own limits. A subject that is not valid UTF-8 matches
  // nothing. Throws std::runtime_error "Pattern <text> nicht valide" when the
  // text does not compile (on every call), and "Pattern <text> konnte nicht
  // auf den Wert angewendet werden (PCRE2-Fehler <code>)" when a matcher gives
  // up at one of PCRE2's limits or for lack of memory: a value is never
  // answered as not matching because the search was cut short.
  bool matches(const std::string& subject) const;

 private:
  std::string text_;
  std::optional<std::uint64_t> longestMatch_;
  bool dfaExact_;
  std::shared_ptr<const detail::BitParallelMatcher> linear_;
};

}  // namespace kelbonrules_54_0
