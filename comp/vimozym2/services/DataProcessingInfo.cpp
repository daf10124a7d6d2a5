/*
 * Reads typed settings through one linear search, where a missing key yields a default and a
 * malformed number either passes on its exception, in allowMultipleDataOf, or is reported as not
 * found, in getUnsigned.
 */
#include "comp/vimozym2/services/DataProcessingInfo.hpp"

#include <exception>

#include "util/TextConversion.hpp"

namespace vimo::zym2 {

namespace {

const std::string* findValue(const ProcessingInformation& information, const std::string& key) {
  for (const auto& [entryKey, value] : information) {
    if (entryKey == key) {
      return &value;
    }
  }
  return nullptr;
}

}  // namespace

std::uint32_t allowMultipleDataOf(const ProcessingInformation& information) {
  const std::string* value = findValue(information, kKeyAllowMultipleData);
  return value == nullptr ? 1 : vimo::util::fromString<unsigned int>(*value);
}

std::uint32_t DataProcessingInfo::getAllowMultipleData() const { return allowMultipleDataOf(information_); }

char DataProcessingInfo::getValidReceiver() const {
  const std::string* value = findValue(information_, kKeyValidReceiver);
  // The empty test must come before front(), which is undefined on an empty string.
  return value == nullptr || value->empty() ? 'F' : value->front();
}

std::uint32_t DataProcessingInfo::getUnsigned(const std::string& key, bool& found) const {
  found = false;
  const std::string* value = findValue(information_, key);
  if (value == nullptr) {
    return 0;
  }
  try {
    const std::uint32_t number = vimo::util::fromString<unsigned int>(*value);
    // Set after the conversion, so a throw leaves `found` false.
    found = true;
    return number;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace vimo::zym2
