/*
 * Parses, prints and compares version numbers, and supplies the fixed version texts. Text enters
 * through parse, which collects digit runs into parts_ and pads with zeros; toString and compare
 * then read just the first four entries. The setters change single entries and leave the
 * remembered parse result alone.
 */
#include "util/Version.hpp"

#include <cstdlib>
#include <limits>
#include <locale>
#include <new>
#include <sstream>
#include <string>

namespace vimo::util {
namespace {

// parts_ never has fewer entries than this after construction or a parse; the setters, toString
// and compare index it unchecked and rely on that.
constexpr std::size_t kPrintedParts = 4;

// The digits as a part, or false when the number exceeds the 16-bit range.
bool toPart(const std::string& digits, std::int16_t& part) {
  long value = 0;
  for (const char digit : digits) {
    value = value * 10 + (digit - '0');
    // Checked after every digit, so value never passes 32767 * 10 + 9 = 327679 and cannot overflow
    // however long the run is.
    if (value > std::numeric_limits<std::int16_t>::max()) {
      return false;
    }
  }
  part = static_cast<std::int16_t>(value);
  return true;
}

}  // namespace

Version::Version() : parts_(kPrintedParts, 0) {}

Version::Version(std::int16_t major, std::int16_t minor, std::int16_t release, std::int16_t build)
    : parts_{major, minor, release, build} {}

Version::Version(const std::string& text) { parse(text); }

Version::Version(const char* text) { parse(text != nullptr ? std::string_view(text) : std::string_view()); }

Version::~Version() = default;

bool Version::parse(std::string_view text) {
  parts_.clear();
  std::string digits;
  bool complete = true;
  // Runs one step past the last byte so that a number at the very end is stored too. "1.70000.3"
  // stores 1, fails at 70000 and stops, leaving 1, 0, 0, 0 and returning false.
  for (std::size_t i = 0; i <= text.size() && complete; ++i) {
    if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      digits += text[i];
      continue;
    }
    if (!digits.empty()) {
      std::int16_t part = 0;
      complete = toPart(digits, part);
      if (complete) {
        parts_.push_back(part);
      }
      digits.clear();
    }
  }
  // Must be read before the padding below, which would make every text look complete.
  parsed_ = parts_.size() >= kPrintedParts;
  if (parts_.size() < kPrintedParts) {
    parts_.resize(kPrintedParts, 0);
  }
  return parsed_;
}

void Version::setMajor(std::int16_t value) { parts_[0] = value; }
void Version::setMinor(std::int16_t value) { parts_[1] = value; }
void Version::setRelease(std::int16_t value) { parts_[2] = value; }
void Version::setBuild(std::int16_t value) { parts_[3] = value; }

std::string Version::toString() const {
  if (parts_[0] == 0 && parts_[1] == 0 && parts_[2] == 0 && parts_[3] == 0) {
    return {};
  }
  std::ostringstream out;
  // A global locale with digit grouping could otherwise print 2026 as "2,026".
  out.imbue(std::locale::classic());
  out << parts_[0] << ", " << parts_[1] << ", " << parts_[2] << ", " << parts_[3];
  return out.str();
}

int Version::compare(const Version& other) const {
  for (std::size_t i = 0; i < kPrintedParts; ++i) {
    if (parts_[i] != other.parts_[i]) {
      return parts_[i] < other.parts_[i] ? -1 : 1;
    }
  }
  return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) { return out << version.toString(); }

std::unique_ptr<Version> fileVersion() { return std::make_unique<Version>("2026, 43, 4, 4"); }

std::unique_ptr<Version> productVersion() { return std::make_unique<Version>("43, 4, 4, 0"); }

std::string registrationVersionText() { return "42.0.0.0"; }

char16_t* duplicateWideText(const char16_t* text) {
  const std::size_t length = std::char_traits<char16_t>::length(text);
  // The zeroed extra element is the terminator, so only length characters need copying.
  auto* copy = static_cast<char16_t*>(std::calloc(length + 1, sizeof(char16_t)));
  if (copy == nullptr) {
    throw std::bad_alloc();
  }
  std::char_traits<char16_t>::copy(copy, text, length);
  return copy;
}

}  // namespace vimo::util
