// The severity codes of findings: which add operation of the result sink a
// finding goes to.
#pragma once

namespace kelbonrules_54_0 {

inline constexpr int SEVERITY_FEHLER = 0;   // error ("Fehler"), addFehler
inline constexpr int SEVERITY_HINWEIS = 1;  // hint ("Hinweis"), addHinweis
inline constexpr int SEVERITY_INFO = 2;     // info, addInfo

}  // namespace kelbonrules_54_0
