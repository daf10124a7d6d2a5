// Display format of the tax numbers of one federal state, as the tax-number
// definition data hands it to the verifiers.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

// The displayed form of a tax number is: prefix, tax-office digits, separator,
// district digits, separator, distinguishing digits, separator, check digit.
// District and distinguishing digits add up to 7 for a 13-digit internal
// number. The texts are inserted into a regular expression as they are.
// Implementations belong to the definition data; none of the operations throws.
class IFormatierung {
 public:
  virtual ~IFormatierung() = default;

  // Digits of the district number ("Bezirk").
  virtual int getStellenBezirk() const = 0;
  // Digits of the tax-office part in the displayed form, 2 or 3 (the internal
  // tax-office number has 4).
  virtual int getStellenFinanzamt() const = 0;
  // Digits of the check digit; the verifiers do not read it.
  virtual int getStellenPruefziffer() const = 0;
  // Digits of the distinguishing number without the check digit.
  virtual int getStellenUnterscheidungsnummer() const = 0;

  // Text before the tax-office part.
  virtual const std::string& getPraefix() const = 0;
  // Text between tax-office part and district.
  virtual const std::string& getTrennerFinanzamtBezirk() const = 0;
  // Text between district and distinguishing number.
  virtual const std::string& getTrennerBezirkUnterscheidungsnummer() const = 0;
  // Text between distinguishing number and check digit.
  virtual const std::string& getTrennerPruefziffer() const = 0;
};

}  // namespace kelbonrules_54_0
