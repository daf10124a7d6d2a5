// Compiled regular expressions of the rules runtime (PCRE2, 8-bit, UTF mode).
// Every expression matches the whole value: it is compiled anchored at the
// start and required to end at the end of the subject.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct pcre2_real_code_8;

namespace kelbonrules_54_0 {

// Owning handle of one compiled expression, possibly null, with the text it
// was compiled from (named when a search of it fails). Copies duplicate the
// compiled code; one compiled expression may be matched from several threads
// at once, each with its own PatternMatcher.
class Pattern {
 public:
  // The null handle: a matcher over it matches nothing and has no groups.
  Pattern() noexcept = default;
  // Takes ownership of code (may be null), compiled from expression.
  Pattern(pcre2_real_code_8* code, std::string expression) noexcept : code_(code), expression_(std::move(expression)) {}
  // Throws std::bad_alloc when PCRE2 cannot copy the code.
  Pattern(const Pattern& other);
  Pattern(Pattern&& other) noexcept : code_(other.code_), expression_(std::move(other.expression_)) {
    other.code_ = nullptr;
  }
  Pattern& operator=(Pattern other) noexcept;
  ~Pattern();

  // The compiled code, null for the null handle; owned by this object.
  const pcre2_real_code_8* code() const noexcept { return code_; }
  // The expression text; empty for the null handle.
  const std::string& expression() const noexcept { return expression_; }

 private:
  pcre2_real_code_8* code_ = nullptr;
  std::string expression_;
};

// Compiles expression (up to its first zero byte) with options ORed with
// anchored, end-anchored and UTF; callers pass 0. An expression that PCRE2
// refuses (syntax, invalid UTF-8) throws std::runtime_error
// "Pattern <expression> nicht valide".
Pattern compilePattern(const std::string& expression, std::uint32_t options = 0);

}  // namespace kelbonrules_54_0
