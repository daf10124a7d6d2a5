/*
 * Passes the message on to std::runtime_error, which keeps it for what().
 */
#include "rules-runtime/values/UngueltigeDarstellungsInformationException.hpp"

namespace kelbonrules_54_0 {

UngueltigeDarstellungsInformationException::UngueltigeDarstellungsInformationException(const std::string& message)
    : std::runtime_error(message) {}

}  // namespace kelbonrules_54_0
