// The field ids a fixation passes to the sender exports.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vimo::print2::businesslogic {

// Positions of a sender's field ids, in the argument order of the sender
// export.
enum class AbsenderFeld : std::size_t {
  kBezeichnung,  // name of a company
  kVorname,
  kName,
  kStr,
  kHausnummer,
  kHNrZusatz,
  kPLZ,
  kOrt,
  kLand,
  kAuslandsPLZ,
  kPostfach,
  kPostfachPLZ,
  kPostfachOrt,
  kGKPLZ,  // postcode of a large customer
  kTelefon,
  kEmail,
};
inline constexpr std::size_t kAbsenderFeldAnzahl = 16;
using AbsenderIds = std::array<std::string, kAbsenderFeldAnzahl>;

// Nine field ids of a sender's name; read are position 0, 1, 3 and 4 for the
// name (by the name kind), 7 for the telephone and 8 for the e-mail.
struct AbsenderNamensgruppe {
  std::string id0, id1, id2, id3, id4, id5, id6, id7, id8;
};

// Eight field ids of one address; read are position 0 to 2 for the street,
// 4 and 5 (in the second group also 6) for the place, 7 (third group) for a
// post-office box.
struct AbsenderAdressgruppe {
  std::string id0, id1, id2, id3, id4, id5, id6, id7;
};
using AbsenderAdressgruppen = std::array<AbsenderAdressgruppe, 3>;

// Name kinds of the grouped sender export, named by the name-group positions
// they read.
inline constexpr int kNamensartDreiFelder = 0;  // 0 and a blank, 3, a blank and 4
inline constexpr int kNamensartFeld4 = 1;
inline constexpr int kNamensartFeld1 = 2;
inline constexpr int kNamensartFeld4Ebenso = 3;

}  // namespace vimo::print2::businesslogic
