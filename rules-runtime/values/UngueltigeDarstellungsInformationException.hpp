// The exception for presentation settings that contradict each other.
#pragma once

#include <stdexcept>
#include <string>

namespace kelbonrules_54_0 {

// Thrown while presentation settings are resolved, when they are invalid or
// contradictory. Carries nothing but its message; catchable as
// std::runtime_error and std::exception.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
 public:
  explicit UngueltigeDarstellungsInformationException(const std::string& message);
};

}  // namespace kelbonrules_54_0
