/*
 * Turns expression text into compiled PCRE2 code and keeps one owner for each compiled block
 * through copying, assignment and destruction.
 */
#include "rules-runtime/values/Pattern.hpp"

// Must stand before pcre2.h, which uses it to map the unsuffixed pcre2_ names to the 8-bit
// library.
#define PCRE2_CODE_UNIT_WIDTH 8

#include <new>
#include <stdexcept>
#include <utility>

#include <pcre2.h>

namespace kelbonrules_54_0 {

namespace {

constexpr std::uint32_t kWholeValueUtf = PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF;
static_assert(kWholeValueUtf == 0xa0080000u);

}  // namespace

Pattern::Pattern(const Pattern& other) : expression_(other.expression_) {
  if (other.code_ != nullptr) {
    code_ = pcre2_code_copy(other.code_);
    if (code_ == nullptr) throw std::bad_alloc();
  }
}

// The by-value parameter is built before the swap, so a failing copy leaves this object unchanged;
// other's destructor then frees the old code.
Pattern& Pattern::operator=(Pattern other) noexcept {
  std::swap(code_, other.code_);
  std::swap(expression_, other.expression_);
  return *this;
}

Pattern::~Pattern() {
  if (code_ != nullptr) pcre2_code_free(code_);
}

Pattern compilePattern(const std::string& expression, std::uint32_t options) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.c_str()), PCRE2_ZERO_TERMINATED,
                                   options | kWholeValueUtf, &errorCode, &errorOffset, nullptr);
  if (code == nullptr) throw std::runtime_error("Pattern " + expression + " nicht valide");
  return Pattern(code, expression);
}

}  // namespace kelbonrules_54_0
