// The shape of a number value text, read in one pass, and the decimal-place
// and integer-part patterns of a number format decided on that shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelbonrules_54_0::detail {

// What the number format's fixed patterns see in a value text, for the
// displayed decimal separator trenner (S):
// plusZahl: the whole text matches "[+][0-9]+(S[0-9]+)?";
// zahl:     the whole text matches "[-]?[0-9]+(S[0-9]+)?".
// The other members describe a text for which one of the two holds and are
// unspecified otherwise. Digits are the ASCII digits, as "[0-9]" in the
// patterns; any other byte (zero bytes and bytes of other characters
// included) makes both false.
struct ZahlText {
  bool plusZahl = false;
  bool zahl = false;
  bool trenner = false;       // S follows the integer digits
  std::size_t vorkomma = 0;   // digits before S
  std::size_t nachkomma = 0;  // digits after S
  bool nurNullen = false;     // every digit is '0': the value is 0
};

// Linear in the length of text; reads every byte at most once.
ZahlText scanZahlText(std::string_view text, char trenner);

// The patterns a number format builds from its counts of decimal places n
// (after the constructor's adjustment), maximum decimal places m and
// integer digits v, for a text that matched "[-]?[0-9]+(S[0-9]+)?":
// fest:      "[-]?[0-9]+S[0-9]{n}"            built when n > 0 and m is n or -1
// bis:       "[-]?[0-9]+(S[0-9]{n,m})?"       built when m > 0 and n is 0
// vonBis:    "[-]?[0-9]+S[0-9]{n,m}"          built when m > 0 and n > 0
// vorkomma:  "[-]?[0-9]{1,v}" over the integer part, built when v > 0; for
//            v = 0 the pattern is empty and matches no integer part.
class ZahlMuster {
 public:
  // Throws std::runtime_error "Pattern <text> nicht valide" for a pattern
  // the counts make invalid (a count above 65535, or n above m), as
  // compiling it would.
  ZahlMuster(std::int32_t nachkommastellen, std::int32_t nachkommastellenBis, std::int32_t vorkommastellen);

  bool fest(const ZahlText& text) const { return text.trenner && text.nachkomma == n_; }
  bool bis(const ZahlText& text) const { return !text.trenner || text.nachkomma <= m_; }
  bool vonBis(const ZahlText& text) const { return text.trenner && text.nachkomma >= n_ && text.nachkomma <= m_; }
  bool vorkomma(const ZahlText& text) const { return text.vorkomma <= v_; }

 private:
  std::size_t n_;
  std::size_t m_;
  std::size_t v_;
};

}  // namespace kelbonrules_54_0::detail
