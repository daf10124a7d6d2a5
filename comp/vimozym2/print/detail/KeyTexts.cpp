/*
 * Supplies the printed texts of Rechtsform and Religion keys from two constant tables and works
 * out which free-text field belongs to a Religion field. Both table lookups are binary searches,
 * so a new entry must be inserted at its place in the key order or it, and its neighbours, may not
 * be found. A key without a text yields the common "Schlüssel unbekannt", whereas a field without
 * a partner yields an empty identifier.
 */
#include "comp/vimozym2/print/detail/KeyTexts.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "util/GermanNumberText.hpp"
#include "util/TextConversion.hpp"

namespace vimo::print2::detail {

namespace {

// The text is a view of a string literal, so it stays valid for the whole run and lookups copy it
// only on return.
struct Rechtsform {
  int schluessel;
  std::string_view text;
};

// Sorted by key.
constexpr Rechtsform kRechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
     "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
     "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// One Religion key: its text before 2012 (valid from `ab`; an empty text or a
// year before `ab` has none) and from 2012 on (empty: none).
struct Religion {
  // Compared as text, so the leading zero belongs to the key: "1" does not find "01". With two
  // digits throughout, text order and numeric order agree.
  std::string_view schluessel;
  std::string_view bis2011;
  // First year in which the older text applies; 0 sets no lower limit. It has no effect on
  // `ab2012`.
  int ab;
  std::string_view ab2012;
};

// First assessment year that reads `ab2012` in place of `bis2011`.
constexpr int kNeueTexteAb = 2012;

// Sorted by key.
constexpr Religion kReligionen[] = {
    {"01", "evangelisch-lutherisch", 0, "Evangelisch-lutherisch"},
    {"02", "evangelisch", 0, "Evangelisch"},
    {"03", "römisch-katholisch", 0, "Römisch-katholisch"},
    {"04", "altkatholisch", 0, "Altkatholisch"},
    {"05", "evangelisch-reformiert", 0, "Evangelisch-reformiert"},
    {"06", "evangelisch-uniert", 0, ""},
    {"07", "franz. reformiert", 0, "Französisch-reformiert"},
    {"08", "israelitisch", 0, ""},
    {"09", "jüdisch", 0, ""},
    {"10", "sonstige", 0, "Sonstige"},
    {"11", "keine Religion", 0, "nicht kirchensteuerpflichtig"},
    {"12", "israelitisch-württembergisch", 0, "Israelitische Religionsgemeinschaft Württemberg"},
    {"13", "freireligiös - badisch", 0, "Freireligiöse Landesgemeinde Baden"},
    {"14", "freireligiös - Pfalz", 0, "Freireligiöse Landesgemeinde Pfalz"},
    {"15", "freireligiös - Mainz", 0, "Freireligiöse Gemeinde Mainz"},
    {"16", "freie Religionsgemeinschaft Alzey", 0, "Freie Religionsgemeinschaft Alzey"},
    {"17", "freireligiöse Gemeinde Offenbach", 0, "Freireligiöse Gemeinde Offenbach"},
    {"18", "israelitische Kultussteuer Frankfurt", 0, "Jüdische Gemeinde Frankfurt (Hessen)"},
    {"19", "israelitische Kultussteuer Land Hessen", 0, "Jüdische Gemeinden im Landesverband Hessen"},
    {"20", "evangelisch-reformierte Kirche Bückeburg", 2000, "Evangelisch-reformierte Kirche Bückeburg"},
    {"21", "evangelisch-reformierte Kirche Stadthagen", 2000, "Evangelisch-reformierte Kirche Stadthagen"},
    {"22", "evangelisch-reformierte Gemeinde Göttingen", 2000, "Evangelisch-reformierte Gemeinde Göttingen"},
    {"23", "jüdische Gemeinde Hannover", 2000, "Jüdische Gemeinde Hannover"},
    {"24", "jüdische Gemeinde Hamburg", 2006, "Jüdische Gemeinde Hamburg"},
    {"25", "", 0, "Israelitische Religionsgemeinschaft Baden"},
    {"26", "", 0, "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {"27", "", 0, "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"},
    {"28", "", 0, "Israelitisch (Saarland)"},
    {"29", "", 0, "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
};

// The religion fields with a free-text partner, as ranges of their numbers.
constexpr std::array<std::pair<int, int>, 4> kReligionFelder = {
    {{100402, 100402}, {100410, 100421}, {101002, 101002}, {101010, 101021}}};
// The partner numbers, such as 100422 for 100402, lie outside the ranges above, so a partner field
// has no partner of its own.
constexpr int kPartnerAbstand = 20;
// Identifiers carry a leading zero that the int ranges do not show: 100402 is written "0100402".
constexpr std::size_t kKennungStellen = 7;

}  // namespace

std::string rechtsformText(const std::string& wert) {
  // Rejects texts that are no number at all. One that passes but cannot be converted becomes 0,
  // which is not in the table and so ends in the same unknown text.
  if (!vimo::util::isInteger(wert)) {
    return std::string(kSchluesselUnbekannt);
  }
  const int schluessel = vimo::util::fromStringOrDefault<int>(wert, 0);
  // lower_bound gives the first entry whose key is not smaller, which need not be the key itself:
  // 17 lands on 19. Hence the test for equality as well as for the end of the table.
  const auto* found = std::lower_bound(std::begin(kRechtsformen), std::end(kRechtsformen), schluessel,
                                       [](const Rechtsform& r, int key) { return r.schluessel < key; });
  if (found == std::end(kRechtsformen) || found->schluessel != schluessel) {
    return std::string(kSchluesselUnbekannt);
  }
  return std::string(found->text);
}

std::string religionText(const std::string& schluessel, int jahr) {
  const auto* found = std::lower_bound(std::begin(kReligionen), std::end(kReligionen), schluessel,
                                       [](const Religion& r, const std::string& key) { return r.schluessel < key; });
  if (found == std::end(kReligionen) || found->schluessel != schluessel) {
    return std::string(kSchluesselUnbekannt);
  }
  // The year picks the column, and an empty result means the key has no text for that year. Key
  // "24" is unknown in 2005, gives "jüdische Gemeinde Hamburg" from 2006 to 2011 and the
  // capitalised text from 2012; key "06" has no text from 2012 on.
  const std::string_view text = jahr >= kNeueTexteAb ? found->ab2012 : (jahr >= found->ab ? found->bis2011 : "");
  return std::string(text.empty() ? kSchluesselUnbekannt : text);
}

std::string religionPartnerKennung(const std::string& kennung) {
  // With exactly seven digits, stoi below can neither throw nor overflow. A path in front of the
  // identifier fails this test, so callers have to pass the bare identifier.
  if (kennung.size() != kKennungStellen ||
      !std::all_of(kennung.begin(), kennung.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return "";
  }
  const int nummer = std::stoi(kennung);
  // Both ends of a range belong to it; a single field is a range whose ends are equal.
  for (const auto& [erste, letzte] : kReligionFelder) {
    if (nummer >= erste && nummer <= letzte) {
      std::string partner = std::to_string(nummer + kPartnerAbstand);
      // to_string drops the leading zero, so it is filled up again: "0100410" becomes 100430 and
      // then "0100430". The largest partner number has six digits, so the subtraction cannot wrap
      // around.
      return std::string(kKennungStellen - partner.size(), '0') + partner;
    }
  }
  return "";
}

}  // namespace vimo::print2::detail
