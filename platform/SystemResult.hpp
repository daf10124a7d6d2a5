// Outcome of a platform call that can fail: a value, or the system's error number.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace kamso::platform {

// Either holds the value of a successful call or, when `value` is empty, the
// errno of the call that failed (never 0 then). Callers that put the number
// into a message write it as an unsigned decimal.
template <typename T>
struct [[nodiscard]] SystemResult {
  std::optional<T> value;
  std::uint32_t error = 0;

  explicit operator bool() const { return value.has_value(); }

  static SystemResult success(T result) { return SystemResult{std::move(result), 0}; }
  static SystemResult failure(std::uint32_t errorNumber) { return SystemResult{std::nullopt, errorNumber}; }
};

}  // namespace kamso::platform
