// The error keys of the formal checks, one text constant per key whose text
// is the key itself. They name a finding in the results and, together with a
// predefined-type error id, a text of the formal error catalogue.
#pragma once

#include <string>

// The list of keys, for code that needs all of them (X(key) per key).
// formalePruefung is not a catalogue key: it names the formal check as the
// source of a finding.
// One key per line: the formatter would reflow the list as one expression.
// clang-format off
#define KELBONRULES_ERROR_KEYS(X) \
  X(datumFalsch) \
  X(datumBereichDatumFalsch) \
  X(datumBereichFormatFalsch) \
  X(datumBereichNichtGueltig) \
  X(datumBereichTrennerFehlt) \
  X(datumFormatFalsch) \
  X(falscheAnzahlIndices) \
  X(feldJaFalsch) \
  X(feldJaNeinFalsch) \
  X(feldLeer) \
  X(feldUnbekannt) \
  X(fuehrendesBlank) \
  X(keinUsbAngegeben) \
  X(zuGrosseKontextnummer) \
  X(zuKleineKontextnummer) \
  X(zuGrosseLfdNummer) \
  X(zuKleineLfdNummer) \
  X(nachfolgendesBlank) \
  X(zahlNullEnthaeltVorzeichen) \
  X(stringFalschesMuster) \
  X(stringMitNewline) \
  X(stringZuKurz) \
  X(stringZuLang) \
  X(usbAngegebenBeiMaxUsbNull) \
  X(zuGrosserUsb) \
  X(zuKleinerUsb) \
  X(wertZuLang) \
  X(zahlMitPlus) \
  X(zahlMitVorzeichen) \
  X(zahlFalscheAnzahlNachkommastellen) \
  X(zahlHatDezimalTrenner) \
  X(zahlHatFuehrendeNullen) \
  X(zahlIstNull) \
  X(zahlHatUngueltigeZeichen) \
  X(zahlOhneDezimalTrenner) \
  X(zahlZuvieleVorkommastellen) \
  X(zahlZuGross) \
  X(zahlZuKlein) \
  X(zahlZuKurz) \
  X(zahlZuLang) \
  X(zuGrosseZeile) \
  X(zuKleineZeile) \
  X(formalePruefung) \
  X(stelligkeitZuLang) \
  X(testIDNummer) \
  X(ungueltigesDatumMMJJ) \
  X(ungueltigesDatumTTMMJJ) \
  X(ungueltigesEinheitswertAktenzeichen) \
  X(ungueltigesLaenderkuerzel) \
  X(ungueltigesStrafAktenzeichen) \
  X(ungueltigeBIC) \
  X(ungueltigeBundesfinanzamtsnummer) \
  X(ungueltigeBundessteuernummer) \
  X(ungueltigeDeutscheUStIDNr) \
  X(ungueltigeEmail) \
  X(ungueltigeIBAN) \
  X(ungueltigeIBANinternational) \
  X(ungueltigeIDNummer) \
  X(ungueltigeSteuernummer) \
  X(ungueltigeUStIDNr) \
  X(ungueltigeWirtschaftsIdentifikationsnummer) \
  X(ungueltigeWirtschaftsIdentifikationsnummerU) \
  X(ZeichenNichtImZeichensatz)
// clang-format on

namespace kelbonrules_54_0::errorkeys {

// Inline constants are initialised before any static of a unit that
// includes this header, so static tables elsewhere may copy them.
#define KELBONRULES_DEFINE_ERROR_KEY(key) inline const std::string key = #key;
KELBONRULES_ERROR_KEYS(KELBONRULES_DEFINE_ERROR_KEY)
#undef KELBONRULES_DEFINE_ERROR_KEY

}  // namespace kelbonrules_54_0::errorkeys
