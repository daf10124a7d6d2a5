#include "rules-runtime/engine/CheckCommand.hpp"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IdentifierOperations.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/SpecialIndices.hpp"
#include "rules-runtime/engine/FormalFindings.hpp"
#include "rules-runtime/formats/FeldWerteIteratorWrapper.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/values/LegalTime.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {

namespace {

// The value of a container that is present only because a value lies below
// it, and of an unchecked text.
const std::string PRESENT = "X";

Kontrolldaten defaultKontrolldaten() {
  Kontrolldaten kontrolldaten;
  kontrolldaten.pruefmodus = PRUEFMODUS_FORMAL_UND_REGELN;
  kontrolldaten.regelart = REGELART_ALLE;
  kontrolldaten.pruefzeitpunkt = currentLocalTime();
  return kontrolldaten;
}

bool isUngeprueft(const IFormatDefinition* format) {
  if (format == nullptr || format->getFormatTyp() != formatTyp::STRING) return false;
  const auto* text = dynamic_cast<const FormatDefinitionString*>(format);
  return text != nullptr && text->isUngeprueft();
}

bool isEnumeration(const IFormatDefinition* format) {
  if (format == nullptr) return false;
  const auto* feldtyp = boost::any_cast<std::string>(&format->getWert(std::string(MetaFeldKeys::KEY_Feldtyp)));
  return feldtyp != nullptr && *feldtyp == feldtyp::ENUMERATION;
}

// Whether the value is longer than the check allows; a text that is not
// valid UTF-8 counts in bytes. Only long texts are decoded.
bool isTooLong(const std::string& value) {
  return static_cast<std::int64_t>(value.size()) > formalFindings::MAX_VALUE_CODE_POINTS &&
         utf8::length(value) > formalFindings::MAX_VALUE_CODE_POINTS;
}

}  // namespace

// One walk of the formal check: the values it accepts, collected by
// identifier until the walk ends, and the sink it reports to.
class CheckCommand::FormalCheck {
 public:
  FormalCheck(CheckCommand& command, IErgebnis* result)
      : command_(command), meta_(*command.meta_), speicher_(command.speicher_), result_(result) {}

  void checkEntry(const IIdentifier& entry);
  // Stores what the walk collected and reports the unrecognised entries.
  void finish();

 private:
  struct Collected {
    std::string delivered;
    std::string internal;
    // The field's path; empty for a container, whose name is its path.
    std::string path;
  };

  void checkField(const IIdentifier& entry);
  void checkContainer(const IIdentifier& entry);
  bool indexCountPasses(const IIdentifier& entry, std::size_t expected);
  bool lowerIndicesPass(const IIdentifier& entry);
  bool upperIndicesPass(const IIdentifier& entry, const std::vector<long>& maxima);
  bool usbPasses(const IIdentifier& entry, int maxUsb);
  std::int32_t checkValue(const IIdentifier& entry, const std::string& value, const IFormatDefinition* format);
  void collect(RtInternalIdentifier&& identifier, Collected&& texts, int maxUsb);
  void addAncestors();
  void reportUnrecognised();

  // Reports the finding with its catalogue text, each placeholder of fills
  // replaced; nothing, not even the lookup, when the run reports no findings.
  void report(const IIdentifier& entry, const FormalFinding& finding,
              std::initializer_list<std::pair<const std::string&, std::string>> fills = {});

  CheckCommand& command_;
  const IMetaDataValidierung& meta_;
  RuntimeDataStore& speicher_;
  IErgebnis* result_;
  std::map<RtInternalIdentifier, Collected> values_;
};

void CheckCommand::FormalCheck::checkEntry(const IIdentifier& entry) {
  const std::string& path = entry.getName();
  if (meta_.isFeld(path)) {
    checkField(entry);
  } else if (meta_.isContainer(path) && !meta_.isNotQ77DV()) {
    checkContainer(entry);
  } else {
    speicher_.addNonFieldEntry(entry);
  }
}

void CheckCommand::FormalCheck::checkField(const IIdentifier& entry) {
  std::string uniqueName = meta_.getUniqueName(entry.getName());
  const std::vector<long>& maxima = meta_.getMaxIndicesByUniqueName(uniqueName);
  const int maxUsb = meta_.getMaxUSBByName(uniqueName);
  if (!indexCountPasses(entry, maxima.size()) || !lowerIndicesPass(entry) || !upperIndicesPass(entry, maxima) ||
      !usbPasses(entry, maxUsb)) {
    return;
  }
  const ValidationLogger& logger = command_.logger_;
  const IDaten& daten = *speicher_.getDaten();
  if (logger.isTraceEnabled()) logger.trace("Field == " + daten.getIdentifierText(&entry));

  const IFormatDefinition* format = meta_.getFormatDefinition(uniqueName);
  std::string path = startsWith(entry.getName(), "/") ? entry.getName() : meta_.getPfadName(uniqueName);
  RtInternalIdentifier identifier(std::move(uniqueName), std::vector<int>(entry.getIndices()), entry.getUsb());
  if (isUngeprueft(format)) {
    collect(std::move(identifier), Collected{PRESENT, PRESENT, std::move(path)}, maxUsb);
    return;
  }
  std::string value = daten.getWert(&entry);
  if (isTooLong(value)) {
    report(entry, formalFindings::WERT_ZU_LANG);
    speicher_.addInvalidEntry(entry);
    return;
  }
  if (value.find('\r') != std::string::npos) value = replaceAll(std::move(value), "\r\n", "\n");
  switch (checkValue(entry, value, format)) {
    case formatCheckResult::FORMAL_ERROR:
      speicher_.addInvalidEntry(entry);
      return;
    case formatCheckResult::TEST_ID_NUMBER:
      ++command_.toleriert_;
      break;
    default:
      break;
  }
  std::string internal = format == nullptr ? value
                                           : format->convert(value, &command_.darstellung_, false,
                                                             command_.kontrolldaten_.defdatenSteuernummer);
  collect(std::move(identifier), Collected{std::move(value), std::move(internal), std::move(path)}, maxUsb);
}

void CheckCommand::FormalCheck::checkContainer(const IIdentifier& entry) {
  const std::string& path = entry.getName();
  const std::vector<long>& maxima = meta_.getContainerMaxIndices(path);
  if (!indexCountPasses(entry, maxima.size()) || !lowerIndicesPass(entry) || !upperIndicesPass(entry, maxima)) {
    return;
  }
  std::string value = speicher_.getDaten()->getWert(&entry);
  if (value.empty()) return;
  RtInternalIdentifier identifier(std::string(path), std::vector<int>(entry.getIndices()), entry.getUsb());
  values_.try_emplace(std::move(identifier), Collected{value, value, {}});
}

bool CheckCommand::FormalCheck::indexCountPasses(const IIdentifier& entry, std::size_t expected) {
  const std::size_t given = entry.getIndices().size();
  if (given == expected) return true;
  report(entry, formalFindings::FALSCHE_ANZAHL_INDICES,
         {{placeholder::FIELD_PATH_NAME, entry.getName()},
          {placeholder::NUMBER_OF_INDICES_SPECIFIED, std::to_string(given)},
          {placeholder::NUMBER_OF_INDICES_EXPECTED, std::to_string(expected)}});
  return false;
}

bool CheckCommand::FormalCheck::lowerIndicesPass(const IIdentifier& entry) {
  const std::vector<int>& indices = entry.getIndices();
  if (indices.empty()) return true;
  if (indices[0] < FIRST_REPETITION) {
    report(entry, formalFindings::ZU_KLEINE_LFD_NUMMER);
    return false;
  }
  for (std::size_t k = 1; k < indices.size(); ++k) {
    if (indices[k] >= FIRST_REPETITION) continue;
    if (k + 1 == indices.size()) {
      report(entry, formalFindings::ZU_KLEINE_ZEILE);
    } else {
      report(entry, formalFindings::ZU_KLEINE_KONTEXTNUMMER,
             {{placeholder::GROUP_NAME, pathPrefix(entry.getName(), k)},
              {placeholder::GROUP_INDEX_SPECIFIED, std::to_string(indices[k])}});
    }
    return false;
  }
  return true;
}

bool CheckCommand::FormalCheck::upperIndicesPass(const IIdentifier& entry, const std::vector<long>& maxima) {
  const std::vector<int>& indices = entry.getIndices();
  if (indices.empty()) return true;
  if (indices[0] > maxima[0]) {
    report(entry, formalFindings::ZU_GROSSE_LFD_NUMMER);
    return false;
  }
  for (std::size_t k = 1; k < indices.size(); ++k) {
    if (indices[k] <= maxima[k]) continue;
    if (k + 1 == indices.size()) {
      report(entry, formalFindings::ZU_GROSSE_ZEILE);
    } else {
      report(entry, formalFindings::ZU_GROSSE_KONTEXTNUMMER,
             {{placeholder::GROUP_NAME, pathPrefix(entry.getName(), k)},
              {placeholder::GROUP_INDEX_SPECIFIED, std::to_string(indices[k])},
              {placeholder::MAX_GROUP_INDEX, std::to_string(maxima[k])}});
    }
    return false;
  }
  return true;
}

bool CheckCommand::FormalCheck::usbPasses(const IIdentifier& entry, int maxUsb) {
  const int usb = entry.getUsb();
  if (maxUsb == INDEX_NONE) {
    if (usb == INDEX_NONE) return true;
    report(entry, formalFindings::USB_ANGEGEBEN_BEI_MAX_USB_NULL);
  } else if (usb == INDEX_NONE) {
    report(entry, formalFindings::KEIN_USB_ANGEGEBEN);
  } else if (usb < FIRST_REPETITION) {
    report(entry, formalFindings::ZU_KLEINER_USB);
  } else if (usb > maxUsb) {
    report(entry, formalFindings::ZU_GROSSER_USB);
  } else {
    return true;
  }
  return false;
}

std::int32_t CheckCommand::FormalCheck::checkValue(const IIdentifier& entry, const std::string& value,
                                                   const IFormatDefinition* format) {
  if (value.empty()) {
    report(entry, formalFindings::FELD_LEER);
    return formatCheckResult::FORMAL_ERROR;
  }
  const bool characterTestSkipped = command_.darstellung_.konvertiereEnumerationen() && isEnumeration(format);
  if (!characterTestSkipped && !command_.zeichenTester_.test(value)) {
    report(entry, formalFindings::ZEICHEN_NICHT_IM_ZEICHENSATZ);
    return formatCheckResult::FORMAL_ERROR;
  }
  if (startsWithBlank(value)) {
    report(entry, formalFindings::FUEHRENDES_BLANK);
    return formatCheckResult::FORMAL_ERROR;
  }
  if (endsWithBlank(value)) {
    report(entry, formalFindings::NACHFOLGENDES_BLANK);
    return formatCheckResult::FORMAL_ERROR;
  }
  // A field without format definition has passed every check it has.
  if (format == nullptr) return formatCheckResult::VALID;
  FormatCheckContext context(value, &entry, result_, !command_.meldeFormaleFehler_, &command_.darstellung_,
                             command_.kontrolldaten_.defdatenSteuernummer, &command_.logger_, speicher_.getDaten());
  return format->check(context, meta_);
}

void CheckCommand::FormalCheck::collect(RtInternalIdentifier&& identifier, Collected&& texts, int maxUsb) {
  const auto [at, added] = values_.try_emplace(std::move(identifier), std::move(texts));
  if (!added) return;
  if (maxUsb != INDEX_NONE) speicher_.getIndexNumbering().recordUsbIndexValue(at->first, at->second.internal);
}

void CheckCommand::FormalCheck::finish() {
  if (!meta_.isNotQ77DV()) addAncestors();
  IndexNumberingTable& numbering = speicher_.getIndexNumbering();
  while (!values_.empty()) {
    auto node = values_.extract(values_.begin());
    RtInternalIdentifier& identifier = node.key();
    identifier.setUsb(numbering.toInternalUsb(identifier));
    speicher_.addValue(identifier, std::move(node.mapped().delivered), std::move(node.mapped().internal));
  }
  speicher_.addIndexFieldDefaults();
  speicher_.registerInvalidEntries();
  reportUnrecognised();
}

void CheckCommand::FormalCheck::addAncestors() {
  // Ancestors added on the way are met again later in the walk of the map;
  // their own parent is present by then, so their walk stops at once.
  for (const auto& [identifier, texts] : values_) {
    const std::string& path = texts.path.empty() ? identifier.getName() : texts.path;
    for (std::optional<RtInternalIdentifier> parent = parentIdentifier(identifier, path); parent;) {
      const auto [at, added] = values_.try_emplace(std::move(*parent), Collected{PRESENT, PRESENT, {}});
      if (!added) break;
      parent = parentIdentifier(at->first, at->first.getName());
    }
  }
}

void CheckCommand::FormalCheck::reportUnrecognised() {
  for (const auto& [path, recorded] : speicher_.getNonFieldEntries()) {
    const RtExternalIdentifier unknown(std::string(path), std::vector<int>(recorded.getIndices().size(), INDEX_ANY),
                                       recorded.getUsb() == INDEX_NONE ? INDEX_NONE : INDEX_ANY);
    report(unknown, formalFindings::FELD_UNBEKANNT);
  }
}

void CheckCommand::FormalCheck::report(const IIdentifier& entry, const FormalFinding& finding,
                                       std::initializer_list<std::pair<const std::string&, std::string>> fills) {
  if (!command_.meldeFormaleFehler_) return;
  std::string text = getRuntimeFormalErrorText(finding.runtimeErrorId);
  for (const auto& [name, value] : fills) text = replaceAll(std::move(text), name, value);
  if (finding.traced) {
    command_.addFormalError(result_, &entry, finding.key, text);
  } else {
    command_.addFormalErrorUntraced(result_, &entry, finding.key, text);
  }
}

CheckCommand::CheckCommand(IValidatorIntern* regelwerk, const Kontrolldaten& kontrolldaten, IMetaDataValidierung* meta,
                           ILogger* logger)
    : logger_(logger),
      kontrolldaten_(kontrolldaten),
      darstellung_(meta->getDezimalTrenner(), kontrolldaten_.darstellungsInformation, meta->getPeriodYear()),
      regelwerk_(regelwerk),
      meta_(meta),
      speicher_(*meta, kontrolldaten_, darstellung_),
      zeichenTester_(AllowedCharRanges{meta->getLegalCharRanges().first, meta->getLegalCharRanges().second},
                     meta->getLegalSequences(), meta->isLegalCharCheckDeactivated()),
      meldeFormaleFehler_(kontrolldaten_.regelart == REGELART_FEHLER || kontrolldaten_.regelart == REGELART_ALLE) {}

CheckCommand::CheckCommand(IValidatorIntern* regelwerk, IMetaDataValidierung* meta, ILogger* logger, IDaten* daten)
    : CheckCommand(regelwerk, defaultKontrolldaten(), meta, logger) {
  speicher_.setDaten(daten);
}

CheckCommand::~CheckCommand() = default;

void CheckCommand::checkFormal(IErgebnis* result) {
  if (logger_.isInfoEnabled()) logger_.info("Starte die formale Pruefung");
  const ValidationLogger::TimeValue start = logger_.startTime();
  FormalCheck check(*this, result);
  {
    FeldWerteIteratorWrapper entries(logger_.getLogger(),
                                     std::unique_ptr<IDatenIterator>(speicher_.getDaten()->createIterator()));
    while (entries.hasNext()) {
      check.checkEntry(*entries.current());
      entries.next();
    }
  }
  check.finish();
  if (logger_.isTraceEnabled()) logger_.logElapsed("Die formale Pruefung benoetigt ", start);
}

void CheckCommand::addFormalError(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                                  const std::string& text) {
  if (!meldeFormaleFehler_) return;
  const IDaten* daten = speicher_.getDaten();
  if (logger_.isDebugEnabled()) {
    logger_.debug("Feld <" + daten->getIdentifierText(occurrence) + "> hat formalen Fehler " + key + ": " + text);
  }
  reportFormalErrorText(result, key, occurrence, fillFieldName(text, daten, occurrence), false);
}

void CheckCommand::addFormalErrorUntraced(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                                          const std::string& text) {
  if (!meldeFormaleFehler_) return;
  const IDaten* daten = speicher_.getDaten();
  reportFormalErrorText(result, key, occurrence, fillFieldName(text, daten, occurrence), false);
}

}  // namespace kelbonrules_54_0
