/*
 * Tests texts against three fixed formats; the functions keep no state between calls. Both
 * identifier tests settle the length first, because the fixed positions they then cut or index
 * rely on it. Only the UUID test gives a reason for refusing a text, and the order of its steps
 * decides which reason that is.
 */
#include "comp/vimozym2/checks/RabeFormats.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "util/TextConversion.hpp"
#include "util/Utf8String.hpp"

namespace vimo::zym2 {

namespace {

// "l" is left out so that it cannot be mistaken for "1".
constexpr std::string_view kRabeAlphabet = "0123456789abcdefghijkmnopqrstuvwxyz";
constexpr std::size_t kRabeIdLength = 32;
constexpr std::string_view kRabeIdPrefix = "rc";
constexpr std::size_t kDayPosition = 2;
constexpr std::size_t kDayLength = 3;
constexpr int kFirstDay = 1;
constexpr int kLastDay = 366;
constexpr int kEvenWeight = 4;
constexpr int kOddWeight = 9;

constexpr std::size_t kUuidLength = 36;
constexpr std::array<std::size_t, 4> kUuidDashes = {8, 13, 18, 23};
constexpr std::size_t kUuidVersionPosition = 14;
constexpr std::size_t kUuidVariantPosition = 19;
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view kVariantDigits = "89abAB";

// A conversion that fails with std::bad_cast means no day; "000" and "367" convert but fall
// outside the range.
bool isDayOfYear(const std::string& digits) {
  try {
    const int day = util::fromString<int>(digits);
    return day >= kFirstDay && day <= kLastDay;
  } catch (const std::bad_cast&) {
    return false;
  }
}

bool isDashPosition(std::size_t position) {
  for (const std::size_t dash : kUuidDashes) {
    if (dash == position) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool isInPipeList(const std::string& value, const std::string& list) {
  if (value.empty()) {
    return false;
  }
  if (list.empty()) {
    return true;
  }
  for (const std::string& piece : util::utf8str::split(list, "|")) {
    if (piece == value) {
      return true;
    }
  }
  return false;
}

bool isValidRabeId(const std::string& text) {
  if (text.size() != kRabeIdLength || !text.starts_with(kRabeIdPrefix)) {
    return false;
  }
  if (!isDayOfYear(text.substr(kDayPosition, kDayLength))) {
    return false;
  }
  // The weights alternate 4, 9, 4 from the first character on; the last character is left out
  // because the sum is compared with it. For "rc001" followed by 26 zeros, r gives 26 * 4, c gives
  // 12 * 9 and the 1 at index 4 gives 1 * 4, so 216 % 35 = 6 and the check character must be "6".
  int sum = 0;
  for (std::size_t i = 0; i + 1 < kRabeIdLength; ++i) {
    const std::size_t position = kRabeAlphabet.find(text[i]);
    if (position == std::string_view::npos) {
      return false;
    }
    sum += (i % 2 == 0 ? kEvenWeight : kOddWeight) * static_cast<int>(position);
  }
  const std::size_t check = kRabeAlphabet.find(text.back());
  return check != std::string_view::npos && static_cast<std::size_t>(sum) % kRabeAlphabet.size() == check;
}

bool isUuidV4(const std::string& text, std::string& errorText) {
  if (text.size() != kUuidLength) {
    errorText = "Falsche Laenge";
    return false;
  }
  for (const std::size_t dash : kUuidDashes) {
    if (text[dash] != '-') {
      errorText = "Bindestriche \"-\" nicht richtig gesetzt";
      return false;
    }
  }
  // Tested before the hex digits, so a "g" at this position is reported as a wrong version and not
  // as a forbidden character.
  if (text[kUuidVersionPosition] != '4') {
    errorText = "Falsche UUID-Version";
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isDashPosition(i) && kHexDigits.find(text[i]) == std::string_view::npos) {
      errorText = "Unerlaubte Zeichen";
      return false;
    }
  }
  if (kVariantDigits.find(text[kUuidVariantPosition]) == std::string_view::npos) {
    errorText = "Falsche Variant-Bits";
    return false;
  }
  return true;
}

}  // namespace vimo::zym2
