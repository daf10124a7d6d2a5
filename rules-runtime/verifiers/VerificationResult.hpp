// The answer of a predefined-type check as the format definitions receive it.
#pragma once

#include <cstdint>

namespace kelbonrules_54_0 {

// Either a verifier ran and answered its code (0 valid, else the verifier's
// error code), or the check ended before it, because a conversion failure
// was already reported, and carries that report's result. A plain value.
class VerificationResult {
 public:
  // (code, 1, verifier ran).
  static VerificationResult fromVerifierCode(std::int32_t code) { return VerificationResult(code, 1, true); }
  // (0, the report's result, verifier not run).
  static VerificationResult fromReport(std::int32_t reportResult) { return VerificationResult(0, reportResult, false); }

  // The verifier's code; 0 when valid or when the verifier did not run.
  std::int32_t errorId() const { return errorId_; }
  // The result of a report the check made itself; 1 after a verifier run.
  std::int32_t resultCode() const { return resultCode_; }
  // Whether the verifier ran; not whether the value passed.
  bool verified() const { return verified_; }

 private:
  VerificationResult(std::int32_t errorId, std::int32_t resultCode, bool verified)
      : errorId_(errorId), resultCode_(resultCode), verified_(verified) {}

  std::int32_t errorId_;
  std::int32_t resultCode_;
  bool verified_;
};

}  // namespace kelbonrules_54_0
