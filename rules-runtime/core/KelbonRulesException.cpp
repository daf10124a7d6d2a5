/*
 * The message is kept by the std::runtime_error base, while the three context texts arrive by
 * value and are moved into the members.
 */
#include "rules-runtime/core/KelbonRulesException.hpp"

#include <utility>

namespace kelbonrules_54_0 {

KelbonRulesException::KelbonRulesException(std::string anwendung, std::string appVersion, std::string datenart,
                                           const std::string& message)
    : std::runtime_error(message),
      anwendung_(std::move(anwendung)),
      appVersion_(std::move(appVersion)),
      datenart_(std::move(datenart)) {}

// Builds a new string from what() on each call.
std::string KelbonRulesException::getMessage() const { return what(); }

}  // namespace kelbonrules_54_0
