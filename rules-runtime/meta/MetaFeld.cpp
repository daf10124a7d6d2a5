/*
 * Describes one form field and answers questions about it: its settings, its format, its
 * Sachbereich/Kennzahl pair, whether a value is valid and how a value converts between internal
 * and display form. The constructor copies the table row into the entity and creates the format
 * definition; initIndexData must follow, once the containers exist, before pairs can be looked up.
 * getWert then decides by key whether the model, the format definition, a value worked out on
 * request or the entity answers. Validation and conversion both end in check, which runs the
 * format definition against the model's validation view.
 */
#include "rules-runtime/meta/MetaFeld.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/ErgebnisFacade.hpp"
#include "rules-runtime/core/IDefdatenSteuernummer.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/LoggerImpl.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/formats/FormatDefinitionDatum.hpp"
#include "rules-runtime/formats/FormatDefinitionDatumBereich.hpp"
#include "rules-runtime/formats/FormatDefinitionFactory.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/detail/KeyText.hpp"
#include "rules-runtime/meta/detail/PathText.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {

namespace {

using detail::keyText;

// The period year of a model without "VZ".
constexpr int PERIOD_YEAR_WITHOUT_VZ = 2000;

// A Sachbereich/Kennzahl record holds one index per repeated level for this
// many levels.
constexpr std::size_t SBKZ_LEVELS = std::size(SbKzZuordnung{}.indices);

// The predefined kinds whose check needs tax-number master data.
const std::array<std::string, 4> STAMMDATEN_FELDTYPEN = {"Steuernummer", "Laenderkuerzel", "Bundesfinanzamtsnummer",
                                                         "Bundessteuernummer"};
const std::string STEUERNUMMER = "Steuernummer";
// Prefixes, not whole names: for a kind that starts with this or with JA_PREFIX, getWertParams
// works out lengths from the presentation settings.
const std::string DATUM_PREFIX = "Datum";
const std::string JA_PREFIX = "Ja";

// Gives feldtyp a text that outlives the call, so it can return a reference even when there is no
// type to name.
const std::string& emptyText() {
  static const std::string empty;
  return empty;
}

std::string textOrEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// The first text of a finding the check reported.
std::string firstMessage(const ErgebnisFacade& ergebnis) {
  const auto entries = ergebnis.getEntries();
  return entries.empty() ? std::string() : entries.front().text;
}

}  // namespace

// The table row's types are adjusted to what later readers cast to, since any_cast accepts only
// the exact type stored. The format definition is created in the initializer list, so a failure
// there ends construction before any key is set.
MetaFeld::MetaFeld(MetaDatenartVZApp& model, const MetaFeldDaten& daten,
                   const std::map<std::string, std::string>& annotations)
    : app_(&model),
      format_(createFormatDefinition(daten.typCode, daten.format, model)),
      entity_(ACCEPTED),
      sbKzZuordnungen_(daten.sbKzZuordnung, daten.sbKzZuordnung == nullptr ? 0 : daten.sbKzZuordnungAnzahl) {
  const std::string path = daten.pfadName;
  entity_.setWert(keyText<KEY_Name>(), detail::lastPathSegment(path));
  entity_.setWert(keyText<KEY_UniqueName>(), std::string(daten.uniqueName));
  entity_.setWert(keyText<KEY_PfadName>(), path);
  // Stored as long because initIndexData reads it back with any_cast<long>; an int here would make
  // that call throw.
  entity_.setWert(keyText<KEY_MaxZeile>(), static_cast<long>(daten.maxZeile));
  entity_.setWert(keyText<KEY_Validierung>(), static_cast<int>(daten.validierung));
  entity_.setWert(keyText<KEY_FormatKennzeichen>(), std::string(daten.formatKennzeichen));
  entity_.setWert(keyText<KEY_EingefuegtKennzeichen>(), std::string(daten.eingefuegtKennzeichen));
  entity_.setWert(keyText<KEY_Sonderdruck>(), std::string(daten.sonderdruck));
  entity_.setWert(keyText<KEY_VordruckZeilennummer>(), std::string(daten.vordruckZeilennummer));
  entity_.setWert(keyText<KEY_TransientField>(), daten.transientField);
  entity_.setWert(keyText<KEY_ExplicitlyMandatory>(), daten.explicitlyMandatory);
  // Only the text is kept, as the field it names may not be built yet. getWert resolves it on
  // request.
  entity_.setWert(keyText<KEY_IndexFieldRequired4SbKzQuery>(), textOrEmpty(daten.indexFieldRequired4SbKzQuery));
  entity_.setWert(keyText<KEY_IndexField>(), daten.indexField);
  entity_.setWert(keyText<KEY_HierarchyLevel4UsbMapping>(), static_cast<int>(daten.hierarchyLevel4UsbMapping));
  // Without a list the key stays unset, which sbKz recognises by a null any_cast and then leaves
  // the indices as they are.
  if (daten.sbKzRepetition1 != nullptr) {
    entity_.setWert(keyText<KEY_SbKzRepetition1>(),
                    std::vector<long>(daten.sbKzRepetition1, daten.sbKzRepetition1 + daten.sbKzRepetition1Anzahl));
  }
  if (!annotations.empty()) entity_.setWert(keyText<KEY_Annotation>(), annotations);
  if (daten.explicitlyMandatory) {
    std::string message = daten.customErrorMessageForRequired;
    // The field's own text wins, and an empty one is replaced by the runtime's standard text for a
    // missing mandatory field. Fields that are not explicitly mandatory never get this key.
    if (message.empty()) message = getRuntimeFormalErrorText(feldFehler::PFLICHTFELD);
    entity_.setWert(keyText<KEY_CustomErrorMessageForRequired>(), std::move(message));
  }
}

MetaFeld::~MetaFeld() = default;

const std::string& MetaFeld::getName() const { return text(keyText<KEY_Name>()); }

// Meant for keys the constructor stored as std::string; the reference form of any_cast throws
// bad_any_cast for other types.
const std::string& MetaFeld::text(const std::string& key) const {
  return boost::any_cast<const std::string&>(entity_.getWert(key));
}

// Collects the maximum of each level from the outermost container inwards and the field's own
// last. For "/A/B/X" the loop visits "/A" and "/A/B", so the list has three entries. The search
// starts at 1 to skip the leading slash.
void MetaFeld::initIndexData(const MetaDatenartVZApp& model) {
  const std::string& path = text(keyText<KEY_PfadName>());
  std::vector<long> maxIndices;
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const IMetaContainer* container = model.findContainer(path.substr(0, slash));
    if (container == nullptr) continue;
    // A container whose KEY_MaxIndex holds no long adds no entry, which shortens the list and with
    // it the number of indices sbKz expects.
    const auto* maxIndex = boost::any_cast<long>(&container->getWert(keyText<MetaContainerKeys::KEY_MaxIndex>()));
    if (maxIndex != nullptr) maxIndices.push_back(*maxIndex);
  }
  maxIndices.push_back(boost::any_cast<long>(entity_.getWert(keyText<KEY_MaxZeile>())));

  const auto repeated = static_cast<std::size_t>(
      std::count_if(maxIndices.begin(), maxIndices.end(), [](long maximum) { return maximum > 1; }));
  // Records hold indices for repeated levels only. With more such levels than SBKZ_LEVELS the loop
  // below would read past the end of the indices array, so the field is refused. Fields without
  // records skip the test because nothing reads that array for them.
  if (!sbKzZuordnungen_.empty() && repeated > SBKZ_LEVELS) {
    throw std::runtime_error("Das Feld '" + path + "' hat " + std::to_string(repeated) +
                             " wiederholte Ebenen, eine Sachbereich/Kennzahl-Zuordnung hoechstens " +
                             std::to_string(SBKZ_LEVELS) + ".");
  }
  SbKzTable table;
  for (const SbKzZuordnung& zuordnung : sbKzZuordnungen_) {
    std::vector<long> key;
    key.reserve(maxIndices.size());
    std::size_t next = 0;
    // Spreads the record's packed indices over all levels, with 1 for each level that does not
    // repeat. Maxima {1, 5, 3} and indices starting 2, 3 give the key {1, 2, 3}: the first level
    // takes 1 and consumes nothing. A later record with the same key replaces the earlier one.
    for (const long maximum : maxIndices) key.push_back(maximum <= 1 ? 1 : zuordnung.indices[next++]);
    table.insert_or_assign(std::move(key),
                           std::make_pair(std::string(zuordnung.sachbereich), std::string(zuordnung.kennzahl)));
  }
  // Moved only here because the loop above still reads the list for each record.
  entity_.setWert(keyText<KEY_MaxIndices>(), std::move(maxIndices));
  entity_.setWert(keyText<KEY_SbKz>(), std::move(table));
}

// Returns a reference, so values that are worked out here must be kept in members and not in
// locals. Keys not treated specially go to the entity, which also decides about unknown ones.
const boost::any& MetaFeld::getWert(const std::string& key) const {
  if (key == KEY_DezimalTrenner) return app_->getWert(keyText<MetaDatenartVZAppKeys::KEY_Dezimaltrenner>());
  // The entity holds a text under this key, but callers receive a const IMetaFeld*. text() reads
  // the entity directly; going through getWert would come back to this branch. An empty text gives
  // a typed null pointer.
  if (key == KEY_IndexFieldRequired4SbKzQuery) {
    return referenceIndexField_.get([&] {
      const std::string& reference = text(keyText<KEY_IndexFieldRequired4SbKzQuery>());
      return boost::any(reference.empty() ? static_cast<const IMetaFeld*>(nullptr) : app_->findFeld(reference));
    });
  }
  if (key == KEY_EnumerationCategoryValues) {
    return enumerationCategoryValues_.get([&] {
      if (feldtyp() == feldtyp::ENUMERATION) return formatWert(key);
      // Other kinds answer with an empty map of the same type, so callers can cast without asking
      // for the kind first.
      return boost::any(std::map<std::string, std::map<std::string, std::string>>());
    });
  }
  static const std::set<std::string_view> formatKeys = {
      KEY_MinLaenge, KEY_MaxLaenge, KEY_Feldtyp,    KEY_Fehlertext,       KEY_Nachkommastellen,
      KEY_Format,    KEY_WertWahr,  KEY_WertFalsch, KEY_EnumerationWerte, KEY_EnumerationOberflaechenwerte,
      KEY_SValue,
  };
  // From here on the key belongs to the format definition. The branches below replace its answer
  // for enumerations and strings, and the last line passes the rest on.
  if (!formatKeys.contains(key)) return entity_.getWert(key);

  const std::string& typ = feldtyp();
  const bool laenge = key == KEY_MinLaenge || key == KEY_MaxLaenge;
  // An enumeration whose format is a string definition supplies its own error text; any other
  // takes the runtime's general text for an invalid value.
  if (typ == feldtyp::ENUMERATION && key == KEY_Fehlertext) {
    return enumerationFehlertext_.get([&] {
      const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get());
      return boost::any(string != nullptr ? string->getFehlertext()
                                          : getRuntimeFormalErrorText(feldFehler::UNGUELTIGER_WERT));
    });
  }
  if (typ == feldtyp::ENUMERATION && laenge) {
    // Both lengths come from one pass over the values and are kept together, the longest first.
    // Values "1" and "10" give 2 and 1. Without values both stay 0, which is why the search for
    // the minimum starts at the largest int only once a value is known to exist.
    const auto& lengths = enumerationLengths_.get([&] {
      int shortest = 0;
      int longest = 0;
      const auto* werte = boost::any_cast<std::vector<std::string>>(&formatWert(keyText<KEY_EnumerationWerte>()));
      if (werte != nullptr && !werte->empty()) {
        shortest = std::numeric_limits<int>::max();
        for (const std::string& wert : *werte) {
          const int length = static_cast<int>(utf8::length(wert));
          shortest = std::min(shortest, length);
          longest = std::max(longest, length);
        }
      }
      return std::make_pair(boost::any(longest), boost::any(shortest));
    });
    return key == KEY_MaxLaenge ? lengths.first : lengths.second;
  }
  // For strings the lengths come from the definition's own meta getters instead of its getWert. A
  // string kind with another definition class falls through to formatWert.
  if (typ == feldtyp::STRING && laenge) {
    if (const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get())) {
      if (key == KEY_MinLaenge) return stringMinLaenge_.get([&] { return boost::any(string->getMetaMinLaenge()); });
      return stringMaxLaenge_.get([&] { return boost::any(string->getMetaMaxLaenge()); });
    }
  }
  return formatWert(key);
}

// A field may have no format definition; its format keys then give the shared empty value instead
// of failing.
const boost::any& MetaFeld::formatWert(const std::string& key) const {
  return format_ == nullptr ? emptyMetaValue() : format_->getWert(key);
}

// Asks formatWert and not getWert, because getWert calls this method for format keys and the two
// would call each other without end.
const std::string& MetaFeld::feldtyp() const {
  const auto* typ = boost::any_cast<std::string>(&formatWert(keyText<KEY_Feldtyp>()));
  return typ == nullptr ? emptyText() : *typ;
}

// The model stores the year as text and leaves it out when vz is 0. "2020" thus gives 2020, a
// missing entry gives 2000.
int MetaFeld::periodYear() const {
  const auto* vz = boost::any_cast<std::string>(&app_->getWert(keyText<MetaDatenartVZAppKeys::KEY_VZ>()));
  return vz == nullptr ? PERIOD_YEAR_WITHOUT_VZ : toInt(*vz);
}

const std::string& MetaFeld::getSbKzKennzahl(const std::vector<long>& indices, const std::string& referenzWert) const {
  return sbKz(indices, referenzWert).second;
}

const std::string& MetaFeld::getSbKzSachbereich(const std::vector<long>& indices,
                                                const std::string& referenzWert) const {
  return sbKz(indices, referenzWert).first;
}

// Looks up the pair for 1-based indices, one per level. The pair returned is either an entry of
// the field's table or the static empty one, so the reference outlives the call. Wrong or
// unmatched input gives two empty texts, not an exception; calling it before initIndexData has
// stored the two lists is a precondition breach that ends in bad_any_cast.
const std::pair<std::string, std::string>& MetaFeld::sbKz(const std::vector<long>& indices,
                                                          const std::string& referenzWert) const {
  static const std::pair<std::string, std::string> none;
  const auto& maxIndices = boost::any_cast<const std::vector<long>&>(entity_.getWert(keyText<KEY_MaxIndices>()));
  const auto& table = boost::any_cast<const SbKzTable&>(entity_.getWert(keyText<KEY_SbKz>()));
  if (indices.size() != maxIndices.size() || table.empty()) return none;
  // Indices are checked as the caller gave them, before the reference value or the repetition list
  // changes the key.
  for (std::size_t level = 0; level < indices.size(); ++level) {
    if (indices[level] < 1 || indices[level] > maxIndices[level]) return none;
  }
  std::vector<long> key = indices;
  const auto* reference = boost::any_cast<const IMetaFeld*>(getWert(keyText<KEY_IndexFieldRequired4SbKzQuery>()));
  // Value and reference field must come together: a value without a reference field, or a
  // reference field without a value, finds nothing.
  if (reference == nullptr) {
    if (!referenzWert.empty()) return none;
  } else {
    if (referenzWert.empty()) return none;
    // A reference field without values admits no value.
    const auto* werte = boost::any_cast<std::vector<std::string>>(&reference->getWert(keyText<KEY_EnumerationWerte>()));
    if (werte == nullptr) return none;
    const auto found = std::find(werte->begin(), werte->end(), referenzWert);
    if (found == werte->end()) return none;
    // The place of the value in the reference field's list becomes the index of that field's
    // level. For "/A/B/X" three slashes minus 2 give level 1, the entry of "/A/B"; if the value is
    // third in the list, key[1] becomes 3. A level outside the key finds nothing.
    const auto& referencePath = boost::any_cast<const std::string&>(reference->getWert(keyText<KEY_PfadName>()));
    // The reference field's own level: its depth below the top-level group.
    const std::int64_t level = countSlashes(referencePath) - 2;
    if (level < 0 || static_cast<std::size_t>(level) >= key.size()) return none;
    key[static_cast<std::size_t>(level)] = (found - werte->begin()) + 1;
  }
  // The listed levels, counted from 0, are set to 1, so all their repetitions share the pair of
  // the first. This comes after the reference step and overrides its index on the same level.
  // Levels outside the key are skipped.
  if (const auto* repetition1 = boost::any_cast<std::vector<long>>(&entity_.getWert(keyText<KEY_SbKzRepetition1>()))) {
    for (const long level : *repetition1) {
      if (level >= 0 && static_cast<std::size_t>(level) < key.size()) key[static_cast<std::size_t>(level)] = 1;
    }
  }
  const auto found = table.find(key);
  return found == table.end() ? none : found->second;
}

boost::any MetaFeld::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
  // With parameters this key means checking a value, whereas getWert answers it with the row
  // number.
  if (key == KEY_Validierung) return validate(params);
  if (key == KEY_MaxLaenge || key == KEY_MinLaenge) {
    if (params.size() > 1) {
      throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    const std::string& typ = feldtyp();
    // Only date and yes kinds depend on the presentation. For other kinds a single parameter is
    // ignored, whatever its type, and the plain length is returned.
    if (params.size() == 1 && (startsWith(typ, DATUM_PREFIX) || startsWith(typ, JA_PREFIX))) {
      const auto* presentation = boost::any_cast<DarstellungsInformation>(&params.front());
      if (presentation == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
      }
      return displayLength(key, *presentation);
    }
  }
  if (key == KEY_Annotation) return entity_.getAnnotation(key, params);
  return getWert(key);
}

// Expects the value as std::string and, optionally, the master data as const
// IDefdatenSteuernummer*; other types throw bad_any_cast. There are three outcomes: true for an
// accepted value, a ValidType when the check was skipped, and an exception for a formal error.
// Callers must therefore look at the type of the result.
boost::any MetaFeld::validate(const std::vector<boost::any>& params) const {
  if (params.empty()) {
    throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
  }
  const auto& value = boost::any_cast<const std::string&>(params[0]);
  const IDefdatenSteuernummer* masterData =
      params.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(params[1]) : nullptr;
  const std::string& typ = feldtyp();
  // These kinds cannot be judged without master data, so the value is reported as unchecked
  // instead of valid or wrong.
  if (masterData == nullptr &&
      std::find(STAMMDATEN_FELDTYPEN.begin(), STAMMDATEN_FELDTYPEN.end(), typ) != STAMMDATEN_FELDTYPEN.end()) {
    return ValidType::OHNE_STAMMDATEN_NICHT_GEPRUEFT;
  }
  const DarstellungsKonverter konverter(boost::any_cast<char>(getWert(keyText<KEY_DezimalTrenner>())),
                                        DarstellungsInformation(), periodYear());
  const std::string& path = text(keyText<KEY_PfadName>());
  // Only FORMAL_ERROR rejects the value; any other result code leads to true.
  if (check(value, konverter, masterData, RtExternalIdentifier(std::string(path), 1, 1, 1)).first ==
      formatCheckResult::FORMAL_ERROR) {
    throw std::runtime_error("Der Wert '" + value + "' ist fuer das Feld '" + path + "' nicht gueltig.");
  }
  return true;
}

int MetaFeld::displayLength(const std::string& key, const DarstellungsInformation& presentation) const {
  const DarstellungsKonverter konverter(boost::any_cast<char>(getWert(keyText<KEY_DezimalTrenner>())), presentation,
                                        periodYear());
  const bool maximum = key == KEY_MaxLaenge;
  const std::string& typ = feldtyp();
  // The converter answers "null" for a text the presentation does not set, and the format's own
  // text is measured instead.
  const auto lengthOf = [](const std::string& shown, const std::string& own) {
    return static_cast<int>(utf8::length(shown != "null" ? shown : own));
  };
  // A kind with only a true value has one text to show, so minimum and maximum are the same when
  // the presentation sets it.
  if (typ == feldtyp::JA) {
    if (konverter.wertWahr() != "null") return static_cast<int>(utf8::length(konverter.wertWahr()));
    return boost::any_cast<int>(getWert(key));
  }
  if (typ == feldtyp::JA_NEIN) {
    const int wahr =
        lengthOf(konverter.wertWahr(), boost::any_cast<const std::string&>(getWert(keyText<KEY_WertWahr>())));
    const int falsch =
        lengthOf(konverter.wertFalsch(), boost::any_cast<const std::string&>(getWert(keyText<KEY_WertFalsch>())));
    // With "yes" and "no" the maximum is 3 and the minimum 2. Either text may come from the
    // presentation and the other from the format.
    return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
  }
  // A date range is measured with its separator as well, a single date by its format alone.
  if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_.get())) {
    return maximum ? konverter.maxDatumBereichLaenge(bereich->getFormat(), bereich->getSeparator())
                   : konverter.minDatumBereichLaenge(bereich->getFormat(), bereich->getSeparator());
  }
  if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_.get())) {
    return maximum ? konverter.maxDatumLaenge(datum->getFormat()) : konverter.minDatumLaenge(datum->getFormat());
  }
  return boost::any_cast<int>(getWert(key));
}

// The check always comes before a result is returned, and a formal error throws
// FormalUngueltigException. Without a format definition, or with a string definition marked as
// unchecked, the value comes back unchanged and unchecked.
std::string MetaFeld::convert(const std::string& value, const DarstellungsInformation* presentation, bool toDisplay,
                              const IDefdatenSteuernummer* masterData) const {
  if (format_ == nullptr) return value;
  if (const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get())) {
    if (string->isUngeprueft()) return value;
  }
  const char dezimalTrenner =
      boost::any_cast<char>(app_->getWert(keyText<MetaDatenartVZAppKeys::KEY_Dezimaltrenner>()));
  const DarstellungsInformation none;
  const DarstellungsKonverter konverter(dezimalTrenner, presentation != nullptr ? *presentation : none, periodYear());
  std::string error;
  std::string converted;
  // The settings describe the display side. They take part in the check only when the value comes
  // from there; towards the display they serve the final conversion alone.
  if (toDisplay) {
    // The value is in internal form: it is checked without settings.
    error = checkOneValue(value, DarstellungsKonverter(dezimalTrenner, none, periodYear()), masterData);
  } else if (feldtyp() != STEUERNUMMER) {
    error = checkOneValue(value, konverter, masterData);
  } else {
    // A tax number from the display is converted before it is checked, so an exception from the
    // conversion comes ahead of the check's message. The result is kept but returned only if the
    // check passes.
    converted = format_->convert(value, &konverter, false, masterData);
    error = checkOneValue(value, konverter, masterData);
  }
  if (!error.empty()) {
    throw FormalUngueltigException("Der Wert '" + value +
                                   "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + error);
  }
  // Empty in the other two branches, and also when the early conversion gave no text; the
  // conversion then runs here with the requested direction.
  if (!converted.empty()) return converted;
  return format_->convert(value, &konverter, toDisplay, masterData);
}

// Reduces a check to its error text, where empty means no complaint. The finding is identified by
// the field's name, not by its path as in validate.
std::string MetaFeld::checkOneValue(const std::string& value, const DarstellungsKonverter& konverter,
                                    const IDefdatenSteuernummer* masterData) const {
  const auto [result, message] =
      check(value, konverter, masterData, RtExternalIdentifier(std::string(getName()), 1, 1, INDEX_NONE));
  return result == formatCheckResult::FORMAL_ERROR ? message : std::string();
}

// Data, findings and logger are created anew for each call, so no finding carries over from one
// value to the next. The context holds pointers to these locals and is valid only during this
// call. A field without a format definition accepts any value.
std::pair<std::int32_t, std::string> MetaFeld::check(const std::string& value, const DarstellungsKonverter& konverter,
                                                     const IDefdatenSteuernummer* masterData,
                                                     const RtExternalIdentifier& identifier) const {
  if (format_ == nullptr) return {formatCheckResult::VALID, std::string()};
  DatenImpl daten;
  ErgebnisFacade ergebnis;
  LoggerImpl logger;
  const ValidationLogger validationLogger(&logger);
  FormatCheckContext context(value, &identifier, &ergebnis, false, &konverter, masterData, &validationLogger, &daten);
  // The view exists only after the model's constructor has finished its last step, so fields
  // cannot be checked earlier.
  const std::int32_t result = format_->check(context, app_->getValidierung());
  return {result, firstMessage(ergebnis)};
}

// Cuts the path down to its first level and looks that up. A field with an empty path has no top
// container, and a container the model does not know gives null as well.
const IMetaContainer* MetaFeld::getTopContainer() const {
  const std::string& path = text(keyText<KEY_PfadName>());
  if (path.empty()) return nullptr;
  return app_->findContainer(pathPrefix(path, 0));
}

}  // namespace kelbonrules_54_0
