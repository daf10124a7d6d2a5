#include "rules-runtime/values/detail/MatchAnswer.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8

#include <stdexcept>

#include <pcre2.h>

namespace kelbonrules_54_0::detail {

namespace {

bool isUtfError(int rc) { return rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21; }

}  // namespace

bool matchAnswer(const std::string& expression, int rc) {
  // 0: a match with more groups than the match data holds.
  if (rc >= 0) return true;
  if (rc == PCRE2_ERROR_NOMATCH || isUtfError(rc)) return false;
  throw std::runtime_error("Pattern " + expression + " konnte nicht auf den Wert angewendet werden (PCRE2-Fehler " +
                           std::to_string(rc) + ")");
}

}  // namespace kelbonrules_54_0::detail
