/*
 * Loads the error catalogue from JSON on first use and serves its texts from two maps, one keyed
 * by runtime error id and one by error key plus id. Every lookup first goes through ensureFilled,
 * which runs fill under a once flag; fill parses the JSON, sorts entries into the maps and checks
 * them. Placeholders are translated while loading, so lookups hand out texts already in runtime
 * form. Bad catalogue content surfaces as a std::runtime_error from the lookup that triggered the
 * load.
 */
#include "rules-runtime/values/detail/ErrorTextStore.hpp"

#include <locale>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "rules-runtime/values/ErrorCatalogJson.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0::detail {

namespace {

// Catalogue placeholder -> runtime placeholder, applied in this order.
const std::pair<const char*, const char*> kPlaceholders[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumwert>", "<dateString>"},
    {"<DatumwertTag>", "<dateStringDay>"},
    {"<DatumwertMonat>", "<dateStringMonth>"},
    {"<DatumwertJahr>", "<dateStringYear>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

const char* const kFillingPrefix = "Fehler beim Initialisieren der Fehlertexte: ";

// Messages with numbers, in the classic locale.
template <typename... Parts>
std::string message(const Parts&... parts) {
  std::ostringstream out;
  // A new stream takes the global locale, whose digit grouping could turn id 1234 into "1.234".
  out.imbue(std::locale::classic());
  (out << ... << parts);
  return out.str();
}

}  // namespace

std::string translateCatalogPlaceholders(const std::string& text) {
  // The one text whose field reference the engine fills as "$Feld$".
  if (text == "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.") {
    // Only an exact match of the whole text gets here. Returning at once keeps the table from
    // turning the reference into "$<fieldName>$".
    return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  }
  std::string result = text;
  // Each row works on the result of the rows before it. Some rows also drop the dollar signs:
  // "$<FeldPfadname>$" becomes "<fieldPathName>".
  for (const auto& [catalogue, runtime] : kPlaceholders) {
    result = replaceAll(std::move(result), catalogue, runtime);
  }
  return result;
}

std::string ErrorTextStore::runtimeText(int id) {
  ensureFilled();
  const auto found = runtimeTexts_.find(id);
  if (found == runtimeTexts_.end()) {
    throw std::runtime_error(message("Unbekannte fehlerId '", id, "'\n"));
  }
  return found->second;
}

std::string ErrorTextStore::keyText(const std::string& errorKey, int id) {
  ensureFilled();
  const auto key = keyTexts_.find(errorKey);
  if (key != keyTexts_.end()) {
    const auto& texts = key->second;
    // An entry under this constant answers for whatever id was passed. addKeyText keeps it the
    // sole entry of its key, so it can't hide a text for a specific id. A known key without a
    // matching id ends in the same exception as an unknown key.
    auto found = texts.find(IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
    if (found == texts.end()) found = texts.find(id);
    if (found != texts.end()) return found->second;
  }
  throw std::runtime_error(message("Unbekannte Kombination aus errorKey '", errorKey, "' und fehlerId '", id, "'\n"));
}

// After a successful fill the once flag prevents another, so the returned reference isn't emptied
// by later lookups.
const std::map<int, std::string>& ErrorTextStore::runtimeTexts() {
  ensureFilled();
  return runtimeTexts_;
}

const std::map<std::string, FehlerIdZuFehlertextMap>& ErrorTextStore::keyTexts() {
  ensureFilled();
  return keyTexts_;
}

void ErrorTextStore::ensureFilled() {
  // An exception leaves the flag unset, so the next lookup tries again.
  boost::call_once(filled_, [this] { fill(); });
}

void ErrorTextStore::fill() {
  // A failed earlier attempt may have left some entries behind; without clearing, the retry would
  // report them as duplicates.
  runtimeTexts_.clear();
  keyTexts_.clear();
  try {
    std::istringstream in(source_());
    boost::property_tree::ptree catalogue;
    boost::property_tree::read_json(in, catalogue);
    int runtimeEntries = 0;
    for (const auto& [unused, entry] : catalogue.get_child("formalErrors")) {
      const auto errorKey = entry.get<std::string>("errorKey");
      const auto errorText = entry.get<std::string>("errorText");
      // Both ids are optional, and an entry with neither is skipped, though it still needs
      // errorKey and errorText because get throws when they are absent. If both ids are present,
      // this one wins and the entry isn't counted as a runtime entry.
      const auto feldtypId = entry.get_optional<int>("feldTypVordefiniertFehlerId");
      const auto runtimeId = entry.get_optional<int>("runtimeFormalError");
      if (feldtypId) {
        addKeyText(errorKey, *feldtypId, errorText);
      } else if (runtimeId) {
        addRuntimeText(*runtimeId, errorText);
        ++runtimeEntries;
      }
    }
    // addRuntimeText has already rejected duplicates, so the count equals the number of distinct
    // ids. With a last id of 3, entries 1, 2 and 3 pass, while 1 and 2 alone fail.
    if (runtimeEntries != RUNTIME_FORMAL_ERROR_LAST) {
      throw std::runtime_error("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
  } catch (const std::runtime_error& e) {
    // Our own failures and those of the reader (ptree_error) alike.
    throw std::runtime_error(kFillingPrefix + std::string(e.what()));
  }
}

void ErrorTextStore::addKeyText(const std::string& errorKey, int id, const std::string& text) {
  constexpr int noIds = IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;
  // Creates an empty map for a new key, which passes both checks below.
  FehlerIdZuFehlertextMap& texts = keyTexts_[errorKey];
  if (texts.count(id) != 0) {
    throw std::runtime_error(message("Mehrmals verwendete feldTypVordefiniertFehlerId ", id));
  }
  // Covers both orders of arrival: a specific id after the id-less entry, and the id-less entry
  // after a specific id. A second id-less entry was already caught as a duplicate above.
  if ((id != noIds && texts.count(noIds) != 0) || (id == noIds && !texts.empty())) {
    throw std::runtime_error(
        "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in "
        "der FehlerIdZuFehlertextMap sein");
  }
  texts.emplace(id, translateCatalogPlaceholders(text));
}

void ErrorTextStore::addRuntimeText(int id, const std::string& text) {
  if (runtimeTexts_.count(id) != 0) {
    throw std::runtime_error(message("Mehrmals verwendeter runtimeFormalError ", id));
  }
  runtimeTexts_.emplace(id, translateCatalogPlaceholders(text));
}

ErrorTextStore& builtInErrorTexts() {
  // Constructed once, on the first call, even with concurrent callers. It receives the function
  // rather than its result, and fill calls that on each load attempt.
  static ErrorTextStore store(&buildErrorCatalogJson);
  return store;
}

}  // namespace kelbonrules_54_0::detail
