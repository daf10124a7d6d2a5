// Verifier of the predefined type "Steuernummer": the tax number of a taxpayer,
// checked and converted with the tax-number definition data of the run.
#pragma once

#include <string>

#include "rules-runtime/core/TextKeyedCache.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// A tax number has an internal form of 13 digits (four digits tax office, whose
// first two are the state code, "0", district, distinguishing number and check
// digit) and a displayed form laid out by the state's display format, followed
// by "@" and the state code, such as "12/345/67890@28".
//
// The one process-wide object keeps the compiled expressions of the displayed
// forms it has met in a cache of its own; it is safe to share between
// threads. The definition data is borrowed for one call.
class SteuernummerVerifier : public IFeldtypVordefiniert {
 public:
  static const SteuernummerVerifier& getInstance();

  // 1001 not 13 digits with "0" as fifth; then, with definition data, the codes
  // of checkInternalForm. Without definition data only the form is tested.
  // Exceptions of checkInternalForm and of the definition data pass.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

  // Displayed form to internal form: (internal value, "") or (value, the
  // message "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer
  // angegeben."). Throws std::runtime_error without definition data and for a
  // value without "@".
  Konvertierung convertToInternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

  // Internal form to displayed form: (displayed value, "") or, for a value that
  // fails the check, (value, "Konvertiere nur gültige Steuernummmern.").
  // Throws std::runtime_error without definition data; exceptions of the check
  // and of the definition data pass.
  Konvertierung convertToExternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

  // The check of a 13-digit number shared with the federal tax numbers and the
  // unit-value file numbers of the city states. 0 without definition data;
  // else 1001 when the expression does not match the whole value, 1002 tax
  // office not known (as the caller says) or not 13 digits, 1003 district 0,
  // 1004 a negative pattern of the state matches, 1005 wrong check digit or
  // unsupported procedure. Groups 1 and 2 of the expression, when it has them,
  // form the tax-office number. Throws std::runtime_error for a negative
  // pattern that does not compile, for a factor list whose length is not 12 and
  // for a "2er-Verfahren" with more summands than factors.
  [[nodiscard]] int checkInternalForm(const std::string& value, const IDefdatenSteuernummer* defdaten,
                                      const Pattern& expression, bool finanzamtBekannt) const;

  // The compiled expression of the displayed form of a display format, compiled
  // once per expression text and kept, at the same address, until unload; a
  // known expression takes no exclusive lock. Throws std::runtime_error when
  // the format's texts do not make a valid expression; nothing is kept then.
  const Pattern& getCompiledScreenPattern(const IFormatierung& format) const;

  // "([0-9]{2})([0-9]{2})0[0-9]{8}": the internal form, state code in group 1,
  // tax-office number in groups 1 and 2.
  static const Pattern& internalFormPattern();

  // The conversion message for the codes 1001 to 1005, "" for 0.
  static std::string errorTextForCode(int code);

 private:
  SteuernummerVerifier() = default;

  mutable TextKeyedCache<Pattern> screenPatterns_;
};

}  // namespace kelbonrules_54_0
