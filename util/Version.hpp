// Version numbers of four signed 16-bit parts written "a, b, c, d", and the fixed
// version texts the plug-in hands to its host.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vimo::util {

// A version; only the first four parts are printed and compared, further parts
// that a parse found are kept.
class Version {
 public:
  // 0, 0, 0, 0.
  Version();
  Version(std::int16_t major, std::int16_t minor, std::int16_t release, std::int16_t build);
  // parse(text); a null pointer reads as the empty text.
  explicit Version(const std::string& text);
  explicit Version(const char* text);
  virtual ~Version();

  Version(const Version&) = default;
  Version& operator=(const Version&) = default;

  // Reads every run of decimal digits as one part; any other byte separates ('-'
  // is no sign). Stops at a number above 32767, keeping the parts before it. Fills
  // up to four parts with 0. Returns, and remembers, whether four parts were found.
  // Throws nothing but allocation failures.
  bool parse(std::string_view text);

  void setMajor(std::int16_t value);
  void setMinor(std::int16_t value);
  void setRelease(std::int16_t value);
  void setBuild(std::int16_t value);

  // Whether the last parse found at least four numbers (false after the other
  // constructors).
  bool isParsed() const { return parsed_; }
  // At least four entries.
  const std::vector<std::int16_t>& parts() const { return parts_; }

  // "" when the first four parts are all 0, else "a, b, c, d".
  std::string toString() const;

  // -1, 0 or 1 by the first four parts in order, as signed numbers.
  int compare(const Version& other) const;
  bool operator==(const Version& other) const { return compare(other) == 0; }
  std::strong_ordering operator<=>(const Version& other) const { return compare(other) <=> 0; }

 private:
  bool parsed_ = false;
  std::vector<std::int16_t> parts_;
};

// Writes version.toString().
std::ostream& operator<<(std::ostream& out, const Version& version);

// The file version "2026, 43, 4, 4" and the product version "43, 4, 4, 0".
std::unique_ptr<Version> fileVersion();
std::unique_ptr<Version> productVersion();

// "42.0.0.0", the third version text of the registration with the host.
std::string registrationVersionText();

// A copy of the zero-terminated text (not null) in memory from calloc, terminated;
// the caller releases it with free. Throws std::bad_alloc when calloc fails.
char16_t* duplicateWideText(const char16_t* text);

}  // namespace vimo::util
