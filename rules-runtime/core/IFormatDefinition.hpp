// The polymorphic base of the format definitions of the form's fields.
#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

namespace kelbonrules_54_0 {

class DarstellungsInformation;
class DarstellungsKonverter;
class FormatCheckContext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

// What a formal check answers.
namespace formatCheckResult {
inline constexpr std::int32_t VALID = 0;
// A formal error was reported (or only answered, when reporting is
// suppressed); the value is rejected.
inline constexpr std::int32_t FORMAL_ERROR = 1;
// Reported under the key "testIDNummer": a valid test identification number,
// which the formal check keeps all the same.
inline constexpr std::int32_t TEST_ID_NUMBER = 2;
}  // namespace formatCheckResult

// The kind of a format definition as getFormatTyp answers it.
namespace formatTyp {
inline constexpr std::int32_t ZAHL = 0;
inline constexpr std::int32_t STRING = 1;
inline constexpr std::int32_t DATUM = 2;
inline constexpr std::int32_t DATUM_BEREICH = 3;
inline constexpr std::int32_t JA = 4;
inline constexpr std::int32_t JA_NEIN = 5;
inline constexpr std::int32_t VORDEFINIERT = 6;
}  // namespace formatTyp

// The format definition of one field: number, text, date, date range, yes,
// yes/no or predefined type, built once from the generated model and never
// changed afterwards, so that any number of threads may use it at once.
// Callers hold it by pointer (possibly null: "no format") and may test it for
// its concrete class.
class IFormatDefinition {
 public:
  virtual ~IFormatDefinition() = default;

  // The formal check of the context's value: formatCheckResult::VALID, or
  // the result of the one finding reported through the context (FORMAL_ERROR,
  // or TEST_ID_NUMBER for a test identification number). A finding never
  // throws; exceptions of patterns, parsers and verifiers pass to the caller.
  virtual std::int32_t check(FormatCheckContext& context, const IMetaDataValidierung& validierung) const = 0;

  // The meta property under key ("Feldtyp", "MinLaenge", ...), owned by the
  // format; an empty boost::any for a key the format does not answer.
  virtual const boost::any& getWert(const std::string& key) const = 0;

  // The text shown for an empty value; darstellung may be null (no settings).
  // Throws UngueltigeDarstellungsInformationException for invalid settings
  // where the format reads them.
  virtual std::string getLeerwertText(const IMetaDataValidierung& validierung,
                                      const DarstellungsInformation* darstellung) const = 0;

  // One of the formatTyp codes.
  virtual std::int32_t getFormatTyp() const = 0;

  // The value converted towards its display form (toDisplay) or towards its
  // internal form. konverter and defdaten may be null; without a converter
  // every format gives the value back unchanged, as this default does.
  virtual std::string convert(const std::string& value, const DarstellungsKonverter* konverter, bool toDisplay,
                              const IDefdatenSteuernummer* defdaten) const;

  // -1, 0 or 1 as a sorts before, equal to or after b.
  virtual std::int32_t compare(const std::string& a, const std::string& b) const = 0;

  // Whether the true value of a field of this format that holds no value may
  // lie below the 0 that stands for it. Only a number format can rule that
  // out, when it allows no minus sign; every other format answers true.
  virtual bool emptyValueMayBeLess() const { return true; }

 protected:
  IFormatDefinition() = default;
  IFormatDefinition(const IFormatDefinition&) = default;
  IFormatDefinition& operator=(const IFormatDefinition&) = default;

  // The empty value getWert answers for keys the format does not know.
  const boost::any& keinWert() const { return keinWert_; }

 private:
  boost::any keinWert_;
};

inline std::string IFormatDefinition::convert(const std::string& value, const DarstellungsKonverter*, bool,
                                              const IDefdatenSteuernummer*) const {
  return value;
}

}  // namespace kelbonrules_54_0
