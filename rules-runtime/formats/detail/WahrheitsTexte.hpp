// The display texts of true and false that presentation settings may give.
#pragma once

#include <string>

namespace kelbonrules_54_0::detail {

// A presentation text ("WertWahr", "WertFalsch") is set unless it reads
// "null", which is also what an absent setting reads.
inline bool istGesetzt(const std::string& anzeige) { return anzeige != "null"; }

// The text a check expects: the display text when it is set, else the
// record's own.
inline const std::string& erwartet(const std::string& anzeige, const std::string& intern) {
  return istGesetzt(anzeige) ? anzeige : intern;
}

}  // namespace kelbonrules_54_0::detail
