/*
 * Checks, converts and orders text values, and answers questions about enumerations. Each public
 * constructor delegates to the private one, which sets the limits and the pattern, and then fills
 * the lookup structures its kind needs: lists for getWert, sets for membership, maps for display
 * texts and positions for sorting. check, convert and compare only read these structures, so which
 * of them are empty decides how a value is treated. A table enumeration also keeps a pointer into
 * the table cache, which getTabellenText reads on each call.
 */
#include "rules-runtime/formats/FormatDefinitionString.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/formats/detail/CaseInsensitiveCompare.hpp"
#include "rules-runtime/formats/detail/CheckedAccess.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {

namespace {

// What the table lookup answers when no entry matches.
const std::string& kLeer = NO_ENUMERATION_ENTRY;

// The list is an array of C strings ended by a null pointer; a null list gives an empty vector, so
// optional lists need no test by the caller.
std::vector<std::string> textListe(TextListe liste) {
  std::vector<std::string> texte;
  for (; liste != nullptr && *liste != nullptr; ++liste) texte.emplace_back(*liste);
  return texte;
}

// Compares instead of subtracting, since a difference of unsigned sizes would wrap: 1 - 2 is a
// huge number, not -1.
std::int32_t sign(std::size_t a, std::size_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

std::int32_t reportLength(std::int32_t fehlerId, const std::string& platzhalter, std::int32_t grenze,
                          const std::string& key, const FormatCheckContext& context) {
  return reportFormalError(key, replaceAll(getRuntimeFormalErrorText(fehlerId), platzhalter, toString(grenze)),
                           context);
}

}  // namespace

// A minimum of -1 means that check tests none, yet getWert answers 1 for it. The maximum is
// answered as given, so an unset one shows as -1.
FormatDefinitionString::FormatDefinitionString(const std::string& feldtyp, std::int32_t minLaengePruefung,
                                               std::int32_t maxLaengePruefung, std::string muster)
    : feldtyp_(feldtyp),
      minLaengePruefung_(minLaengePruefung),
      minLaenge_(minLaengePruefung == -1 ? 1 : minLaengePruefung),
      maxLaengePruefung_(maxLaengePruefung),
      maxLaenge_(maxLaengePruefung),
      muster_(std::move(muster)) {}

FormatDefinitionString::FormatDefinitionString(const FormatDefinitionDatenString& daten)
    : FormatDefinitionString(feldtyp::STRING, daten.minLaengePruefung, daten.maxLaengePruefung, daten.muster) {
  metaMinLaenge_ = daten.metaMinLaenge;
  metaMaxLaenge_ = daten.metaMaxLaenge;
  fehlertext_ = daten.fehlertext;
  // Left unset for an empty text, so that getWert answers an empty boost::any and not one holding
  // "".
  if (!fehlertext_.empty()) fehlertextWert_ = fehlertext_;
  mehrzeilig_ = daten.mehrzeilig;
  // check does not consult this mark; the caller has to ask isUngeprueft before it.
  ungeprueft_ = daten.ungeprueft;
}

FormatDefinitionString::FormatDefinitionString(const FormatDefinitionDatenEnumeration& daten)
    : FormatDefinitionString(feldtyp::ENUMERATION, -1, -1, "") {
  fehlertext_ = daten.fehlertext;
  fehlertextWert_ = fehlertext_;
  std::vector<std::string> werte = textListe(daten.werte);
  std::vector<std::string> anzeigen = textListe(daten.oberflaechenwerte);
  // Pairs are formed by index up to the shorter list, so surplus values have no display text and
  // convert returns them unchanged.
  for (std::size_t i = 0; i < std::min(werte.size(), anzeigen.size()); ++i) addAnzeigePaar(werte[i], anzeigen[i]);
  if (daten.kategorien != nullptr) {
    kategorieSpalten_ = textListe(daten.kategorien);
    const std::vector<std::string> texte = textListe(daten.kategorieWerte);
    const std::size_t spalten = kategorieSpalten_.size();
    for (std::size_t i = 0; i < werte.size(); ++i) {
      // The category texts lie row by row, one row per value. With 3 categories, value 1 and
      // category 2 read index 1 * 3 + 2 = 5.
      for (std::size_t j = 0; j < spalten; ++j) {
        // Assigned: a repeated value keeps the texts of its last occurrence.
        kategorieWerte_[werte[i]][kategorieSpalten_[j]] = detail::vectorAt(texte, i * spalten + j);
      }
    }
  }
  // boost::any takes a copy, so this must follow the loop that fills the map. The lists are moved
  // from below, so everything that reads them has to come before that.
  kategorieWerteWert_ = kategorieWerte_;
  setWerte(std::move(werte));
  setOberflaechenwerte(std::move(anzeigen));
  sValue_ = daten.sValue;
  // Set even when the text is empty, which is why getWert tests sValue_ and not this member.
  sValueWert_ = sValue_;
}

FormatDefinitionString::FormatDefinitionString(const FormatDefinitionDatenOffeneEnumeration& daten)
    : FormatDefinitionString(feldtyp::NICHT_ABGESCHLOSSENE_ENUMERATION, -1, daten.maxLaenge, "") {
  // This flag keeps check from testing membership and makes compare order by text instead of by
  // position.
  offen_ = true;
  metaMaxLaenge_ = daten.maxLaenge;
  // Proposals only: nothing goes into the set of allowed values.
  werte_ = textListe(daten.werte);
}

FormatDefinitionString::FormatDefinitionString(const FormatDefinitionDatenTabellenEnumeration& daten,
                                               const ITableCache& cache)
    : FormatDefinitionString(feldtyp::ENUMERATION, 1, -1, "") {
  fehlertext_ = daten.fehlertext;
  fehlertextWert_ = fehlertext_;
  readTable(daten, cache);
}

void FormatDefinitionString::readTable(const FormatDefinitionDatenTabellenEnumeration& daten,
                                       const ITableCache& cache) {
  // getTabellenText reads through this pointer later, so the table must neither move nor go away
  // while the format lives.
  tabelle_ = &cache.getTable(daten.tabellenName);
  const ITableCache::Table& tabelle = *tabelle_;
  spalte_ = daten.spalte;
  // Without a "_Display" column the value column's own name is kept, which marks below that there
  // are no display texts: "Land" looks for "Land_Display".
  anzeigeSpalte_ = tabelle.count(spalte_ + "_Display") != 0 ? spalte_ + "_Display" : spalte_;
  kategorieSpalten_ = textListe(daten.kategorieSpalten);

  const std::vector<std::string>& wertSpalte = detail::mapAt(tabelle, spalte_);
  std::vector<const std::vector<std::string>*> kategorien;
  // Pointers into the table avoid copying whole columns; a category column that is not there
  // throws here, before any row is stored.
  for (const std::string& name : kategorieSpalten_) kategorien.push_back(&detail::mapAt(tabelle, name));
  const std::vector<std::string>* anzeigeSpalte = nullptr;
  if (anzeigeSpalte_ != spalte_) {
    anzeigeSpalte = &tabelle.at(anzeigeSpalte_);
    // Tested before any row is read, so that no row reads past the display
    // column's end.
    if (anzeigeSpalte->size() != wertSpalte.size()) {
      throw std::invalid_argument("Inconsistent table for columns " + spalte_ + " and " + anzeigeSpalte_);
    }
  }

  // Every column whose name begins with the value column's, the value
  // column among them.
  std::vector<std::pair<const std::string*, const std::vector<std::string>*>> zeilenSpalten;
  // The map is sorted by name, so the names sharing a prefix lie side by side and the scan can
  // stop at the first one without it. For "Land" it takes in "Land.Kurz" and "Land_Display", but
  // also "Landkreis".
  for (auto it = tabelle.lower_bound(spalte_); it != tabelle.end() && startsWith(it->first, spalte_); ++it) {
    zeilenSpalten.emplace_back(&it->first, &it->second);
  }

  std::vector<std::string> werte;
  std::vector<std::string> anzeigen;
  for (std::size_t r = 0; r < wertSpalte.size(); ++r) {
    TabellenZeile zeile;
    for (const auto& [name, zellen] : zeilenSpalten) zeile.emplace(*name, detail::vectorAt(*zellen, r));
    std::vector<std::string> pfad;
    for (const std::vector<std::string>* kategorie : kategorien) pfad.push_back(detail::vectorAt(*kategorie, r));
    // Rows with equal category cells gather under one path, repeated values included. Without
    // category columns the path is empty and holds every row.
    tabellenZeilen_[std::move(pfad)].push_back(std::move(zeile));

    const std::string& wert = wertSpalte[r];
    // The set doubles as the test for a repeated value; setWerte inserts the same values again
    // without effect.
    const bool neu = wertemenge_.insert(wert).second;
    if (neu) werte.push_back(wert);
    if (anzeigeSpalte != nullptr) {
      // Called for repeated values too: with the rows A/x and A/y, both x and y convert back to A,
      // while A is displayed as x and only x enters the list of display texts.
      addAnzeigePaar(wert, (*anzeigeSpalte)[r]);
      if (neu) anzeigen.push_back((*anzeigeSpalte)[r]);
    }
  }
  setWerte(std::move(werte));
  if (anzeigeSpalte != nullptr) setOberflaechenwerte(std::move(anzeigen));
}

void FormatDefinitionString::setWerte(std::vector<std::string> werte) {
  // Taken before the list is moved away. Repeats count: A, B, A gives the count 3 and the
  // positions 0 and 1, so the count lies above each stored position.
  anzahlWerte_ = werte.size();
  for (std::size_t i = 0; i < werte.size(); ++i) {
    positionen_.emplace(werte[i], i);  // the first occurrence counts
    wertemenge_.insert(werte[i]);
  }
  werte_ = std::move(werte);
}

void FormatDefinitionString::setOberflaechenwerte(std::vector<std::string> oberflaechenwerte) {
  // The set copies the texts first, because the next line empties the argument.
  anzeigemenge_.insert(oberflaechenwerte.begin(), oberflaechenwerte.end());
  oberflaechenwerte_ = std::move(oberflaechenwerte);
}

void FormatDefinitionString::addAnzeigePaar(const std::string& wert, const std::string& anzeige) {
  // The first pair of a repeated value or display text wins.
  wertZuOberflaeche_.emplace(wert, anzeige);
  // The two maps are filled independently, so they need not mirror each other: after A/x and B/x,
  // both values display as x, but x converts back to A.
  oberflaecheZuWert_.emplace(anzeige, wert);
}

// The count is set by setWerte alone, so it stays 0 for free text and for proposals.
bool FormatDefinitionString::isGeschlosseneEnumeration() const { return !offen_ && anzahlWerte_ > 0; }

bool FormatDefinitionString::isAllowedValue(const std::string& wert, const FormatCheckContext& context) const {
  // Converted enumerations reach the check in their display form.
  if (context.getPresentation()->konvertiereEnumerationen() && !wertZuOberflaeche_.empty()) {
    // Once display texts exist, a raw value passes only if it is also one of them.
    return anzeigemenge_.count(wert) != 0;
  }
  return wertemenge_.count(wert) != 0;
}

std::int32_t FormatDefinitionString::check(FormatCheckContext& context, const IMetaDataValidierung&) const {
  const std::string& wert = context.getValue();
  // A single-line field is turned down before the pattern runs, so a pattern that would accept a
  // line break cannot let one through.
  if (!mehrzeilig_ && wert.find_first_of("\r\n") != std::string::npos) {
    return reportFormalError(errorkeys::stringMitNewline, getRuntimeFormalErrorText(feldFehler::STRING_MIT_NEWLINE),
                             context);
  }
  // Declared outside the branch because text may point to it until the end of the method. The
  // value in the context keeps its own line breaks.
  std::string einheitlich;
  const std::string* text = &wert;
  if (mehrzeilig_ && wert.find("\r\n") != std::string::npos) {
    einheitlich = replaceAll(wert, "\r\n", "\n");
    text = &einheitlich;
  }

  // The pattern and the value list exclude each other: once a pattern is set, membership is not
  // tested.
  if (!muster_.text().empty()) {
    if (!muster_.matches(*text)) {
      return reportFormalError(errorkeys::stringFalschesMuster, fillFeldPlaceholders(fehlertext_, context), context);
    }
  } else if (!wertemenge_.empty() && !offen_ && !isAllowedValue(*text, context)) {
    return reportFormalError(errorkeys::stringFalschesMuster, fillFeldPlaceholders(getFehlertext(), context), context);
  }

  // Limits of 0 or less are unset; leaving here saves counting the code points.
  if (minLaengePruefung_ <= 0 && maxLaengePruefung_ <= 0) return formatCheckResult::VALID;
  // Counted on the unified text, so "a\r\nb" has the length 3, not 4.
  const std::int64_t laenge = utf8::length(*text);
  if (minLaengePruefung_ > 0 && laenge < minLaengePruefung_) {
    return reportLength(feldFehler::STRING_ZU_KURZ, placeholder::MIN_LENGTH, minLaengePruefung_,
                        errorkeys::stringZuKurz, context);
  }
  if (maxLaengePruefung_ > 0 && laenge > maxLaengePruefung_) {
    return reportLength(feldFehler::STRING_ZU_LANG, placeholder::MAX_LENGTH, maxLaengePruefung_,
                        errorkeys::stringZuLang, context);
  }
  return formatCheckResult::VALID;
}

const boost::any& FormatDefinitionString::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge) return minLaenge_;
  if (key == MetaFeldKeys::KEY_MaxLaenge) return maxLaenge_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtyp_;
  if (key == MetaFeldKeys::KEY_Fehlertext) return fehlertextWert_;
  if (key == MetaFeldKeys::KEY_EnumerationWerte) return werte_;
  if (key == MetaFeldKeys::KEY_EnumerationOberflaechenwerte) return oberflaechenwerte_;
  if (key == MetaFeldKeys::KEY_EnumerationCategoryValues) return kategorieWerteWert_;
  // The cast needs feldtyp_ to hold exactly a std::string, as the private constructor stores it;
  // another type would throw boost::bad_any_cast.
  if (key == MetaFeldKeys::KEY_SValue && !sValue_.empty() &&
      boost::any_cast<const std::string&>(feldtyp_) == feldtyp::ENUMERATION) {
    return sValueWert_;
  }
  return keinWert();
}

std::string FormatDefinitionString::getLeerwertText(const IMetaDataValidierung&, const DarstellungsInformation*) const {
  return std::string();
}

std::string FormatDefinitionString::convert(const std::string& value, const DarstellungsKonverter* konverter,
                                            bool toDisplay, const IDefdatenSteuernummer*) const {
  // The converter is tested for null first, since the last condition calls it.
  if (konverter == nullptr || wertZuOberflaeche_.empty() || !konverter->konvertiereEnumerationen()) return value;
  const std::map<std::string, std::string>& paare = toDisplay ? wertZuOberflaeche_ : oberflaecheZuWert_;
  const auto found = paare.find(value);
  return found == paare.end() ? value : found->second;
}

std::int32_t FormatDefinitionString::compare(const std::string& a, const std::string& b) const {
  if (!isGeschlosseneEnumeration()) return detail::compareCaseInsensitive(a, b);
  // A text outside the list gets the count as its position: with three different values it ranks
  // at 3, behind 0 to 2, and two such texts compare equal.
  const auto position = [this](const std::string& text) {
    const auto found = positionen_.find(text);
    return found == positionen_.end() ? anzahlWerte_ : found->second;
  };
  return sign(position(a), position(b));
}

std::string FormatDefinitionString::getFehlertext() const {
  return fehlertext_.empty() ? getRuntimeFormalErrorText(feldFehler::UNGUELTIGER_WERT) : fehlertext_;
}

std::set<std::string> FormatDefinitionString::getKategorieWerte(const std::vector<std::string>& path) const {
  std::set<std::string> werte;
  const auto found = tabellenZeilen_.find(path);
  if (found == tabellenZeilen_.end()) return werte;
  // at() finds the value column in every row, because readTable takes it in with the columns
  // sharing its prefix. The set drops repeats and sorts the cells.
  for (const TabellenZeile& zeile : found->second) werte.insert(zeile.at(spalte_));
  return werte;
}

// Returns a reference, so each path must end in the table, the format's own map or the constant
// kLeer, never in a local string.
const std::string& FormatDefinitionString::getTabellenText(const std::string& value, const std::string& name) const {
  if (tabelle_ != nullptr) {
    const std::vector<std::string>& werte = detail::mapAt(*tabelle_, spalte_);
    // Searches the table column and not the value list, because the list has dropped repeats and
    // its indexes need not match the rows.
    const auto wert = std::find(werte.begin(), werte.end(), value);
    if (wert == werte.end()) return kLeer;
    // Only names joined with a dot are found: the value column "Land" and the name "Kurz" read
    // "Land.Kurz".
    const auto spalte = tabelle_->find(spalte_ + "." + name);
    if (spalte == tabelle_->end()) return kLeer;
    return detail::vectorAt(spalte->second, static_cast<std::size_t>(wert - werte.begin()));
  }
  // find is used instead of operator[], which would insert missing keys and is not available in a
  // const method.
  const auto wert = kategorieWerte_.find(value);
  if (wert == kategorieWerte_.end()) return kLeer;
  const auto text = wert->second.find(name);
  return text == wert->second.end() ? kLeer : text->second;
}

}  // namespace kelbonrules_54_0
