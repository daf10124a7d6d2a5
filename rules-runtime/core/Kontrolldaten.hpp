// The control data of one validation run.
#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/DarstellungsInformation.hpp"

namespace kelbonrules_54_0 {

class IDefdatenSteuernummer;

// Values of Kontrolldaten::pruefmodus ("Pruefmodus": check mode).
// Formal check only.
inline constexpr std::int32_t PRUEFMODUS_NUR_FORMAL = 0;
// Formal check; the rules run only when the sink's error count does not
// exceed the formal findings stored all the same (format check answer 2).
inline constexpr std::int32_t PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER = 1;
// Formal check and rules; every value other than 0 and 1 means this.
inline constexpr std::int32_t PRUEFMODUS_FORMAL_UND_REGELN = 2;

// Values of Kontrolldaten::regelart ("Regelart": which rules run). Formal
// errors are reported only for REGELART_FEHLER and REGELART_ALLE.
inline constexpr std::int32_t REGELART_FEHLER = 0;
inline constexpr std::int32_t REGELART_HINWEISE = 1;
inline constexpr std::int32_t REGELART_KEINE = 2;
inline constexpr std::int32_t REGELART_ALLE = 3;

// Built by the caller of checkAll, passed by const reference and copied by
// the run. A plain value; the master data are borrowed, not owned, and must
// outlive the run. The default is a full check of all rules with no master
// data, empty presentation settings and no reference time (the caller sets
// it to the current legal time or a test date).
struct Kontrolldaten {
  // Tax-number master data for the field-type verifiers; may be null.
  IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
  // The caller's presentation settings.
  DarstellungsInformation darstellungsInformation;
  std::int32_t pruefmodus = PRUEFMODUS_FORMAL_UND_REGELN;
  std::int32_t regelart = REGELART_ALLE;
  // The reference time of the run: "today" of the rules.
  boost::posix_time::ptime pruefzeitpunkt;

  std::int32_t getRegelart() const { return regelart; }
  std::int32_t getPruefmodus() const { return pruefmodus; }
};

}  // namespace kelbonrules_54_0
