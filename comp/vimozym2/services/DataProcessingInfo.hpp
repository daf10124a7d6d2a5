// The plug-in's own copy of the processing-information list, with typed
// readers for the settings the pipeline needs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "comp/vimozym2/services/ProcessingInformation.hpp"

namespace vimo::zym2 {

inline constexpr const char* kKeyAllowMultipleData = "allowMultipleData";
inline constexpr const char* kKeyValidReceiver = "validReceiver";

// Held by value by the data-processing service and never deleted through a
// pointer (no virtual destructor); read-only after construction and safe to
// read from several threads. A key is looked up from the front: the first
// entry with exactly that key counts, later ones are never seen.
class DataProcessingInfo final {
 public:
  explicit DataProcessingInfo(ProcessingInformation information) : information_(std::move(information)) {}

  // The held list, in its order with its duplicates; lives with the object.
  virtual const ProcessingInformation& getInformation() { return information_; }
  virtual const ProcessingInformation& getInformationConst() const { return information_; }

  // The maximum number of payload blocks of one request: 1 without an
  // "allowMultipleData" entry. A value that is no unsigned decimal number
  // throws boost::bad_lexical_cast.
  std::uint32_t getAllowMultipleData() const;

  // The first byte of "validReceiver", 'F' when it is missing or empty.
  char getValidReceiver() const;

  // The key's value as unsigned number with `found` true; 0 with `found`
  // false when the key is missing or its value is no unsigned number. Never
  // throws for a bad value.
  std::uint32_t getUnsigned(const std::string& key, bool& found) const;

 private:
  ProcessingInformation information_;
};

// getAllowMultipleData over a bare list; the same failure.
std::uint32_t allowMultipleDataOf(const ProcessingInformation& information);

}  // namespace vimo::zym2
