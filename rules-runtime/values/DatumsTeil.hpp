// Descriptors of the parts of a date pattern and the bounds that complete a
// partially known date.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

// One part of a date ("Datumsteil"): its pattern letter and the text that
// marks it as unknown in a partially known date. Two descriptors are equal
// when their letters are. A descriptor occurs in a pattern that contains its
// letter anywhere.
struct DatumsTeil {
  char letter;
  std::string unknownText;

  // The four parts a date pattern can have; built at load, read-only.
  static const DatumsTeil YEAR;   // 'y', "0000"
  static const DatumsTeil MONTH;  // 'M', "00"
  static const DatumsTeil DAY;    // 'd', "00"
  static const DatumsTeil HOUR;   // 'H', "00"

  bool operator==(const DatumsTeil& other) const { return letter == other.letter; }
  bool occursIn(const std::string& pattern) const { return pattern.find(letter) != std::string::npos; }
};

// The year part "yyyy" that is appended to a pattern without year.
extern const std::string YEAR_PATTERN;

// Chooses how unknown parts of a date are completed: to the earliest or to the
// latest date the text may mean.
class PartialDateBound {
 public:
  static const PartialDateBound EARLIEST;  // value 0
  static const PartialDateBound LATEST;    // value 1

  constexpr int value() const { return value_; }
  constexpr bool operator==(const PartialDateBound& other) const = default;

 private:
  constexpr explicit PartialDateBound(int value) : value_(value) {}

  int value_;
};

inline constexpr PartialDateBound PartialDateBound::EARLIEST{0};
inline constexpr PartialDateBound PartialDateBound::LATEST{1};

// EARLIEST for true, LATEST for false.
constexpr PartialDateBound partialDateBound(bool earliest) {
  return earliest ? PartialDateBound::EARLIEST : PartialDateBound::LATEST;
}

}  // namespace kelbonrules_54_0
