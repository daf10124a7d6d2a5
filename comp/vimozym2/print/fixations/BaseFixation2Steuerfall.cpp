// The sender and tax-case exports of BaseFixation2.
#include <optional>
#include <string>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/print/FixationVariables.hpp"
#include "comp/vimozym2/print/fixations/BaseFixation2.hpp"
#include "comp/vimozym2/print/fixations/detail/FixationTexts.hpp"
#include "host/IHeaderVersionInfo.hpp"
#include "host/print/DataField.hpp"

namespace vimo::print2::businesslogic {

namespace {

using vimo::zym2::hostLog;
using vimo::zym2::kLogError;

// Logged in senderContext alone, so the three sender exports report a missing service with the
// same text.
const std::string kKeinDatenfeldservice =
    "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!";
// The receiver id of a tax office.
constexpr std::string_view kEmpfaengerFinanzamt = "F";

// Wraps the service as the lookup function that the compose helpers take. A field that is not
// found gives nullopt, while a found but empty field gives an empty string, so callers can tell
// the two apart. The lambda holds only a reference: the service must outlive the returned
// function, which the callers ensure by keeping their pointer to it.
detail::FieldLookup fieldsOf(const DataSetServiceViMoDataImpl& service) {
  return [&service](const std::string& id) -> std::optional<std::string> {
    std::string value;
    if (!service.findDataFieldValue(id, value)) {
      return std::nullopt;
    }
    return value;
  };
}

// The result of the lookup is ignored. The value starts empty, so a variable that the call does
// not fill reads as empty text and callers cannot tell it from one configured as empty.
std::string stringOr(const SimplyTypedMap& variables, const std::string& name) {
  std::string value;
  variables.getStringVariable(name, value);
  return value;
}

// What every sender export needs: the data-set service and the configured
// prefixes of telephone and e-mail.
struct SenderContext {
  // Kept in the context because the lookup from fieldsOf refers to the service without holding it.
  BaseFixation2::ServicePtr service;
  std::string prefixTelefon;
  std::string prefixEmail;
};

// Nothing, and logged, when the state has no data-set service.
std::optional<SenderContext> senderContext(const BaseFixation2& fixation, FormatState* state,
                                           const SimplyTypedMap& configuration) {
  SenderContext context;
  // The service comes back through the out parameter; after a false result the context is dropped,
  // so a context that callers receive has passed this check.
  if (!fixation.getDataSetService(state, context.service)) {
    hostLog(kLogError, kKeinDatenfeldservice);
    return std::nullopt;
  }
  context.prefixTelefon = stringOr(configuration, kCfgPrefixTelefon);
  context.prefixEmail = stringOr(configuration, kCfgPrefixEmail);
  return context;
}

// Telephone and e-mail go through the host's field export, which writes the
// prefix only with a value; an empty e-mail id is not asked for.
void exportKontakt(BaseFixation2& fixation, FormatState* state, SimplyTypedMap* exports, int block,
                   const SenderContext& context, const std::string& telefonId, const std::string& emailId,
                   bool mitEmail) {
  fixation.exportDataField(state, telefonId, exports, detail::absenderVariable(block, kAbsenderTelefon),
                           /*optional=*/true, context.prefixTelefon);
  // The caller decides this with a flag because the id itself can mislead: with field groups it
  // already carries the prefix and is not empty even when the group names no e-mail field.
  if (mitEmail) {
    fixation.exportDataField(state, emailId, exports, detail::absenderVariable(block, kAbsenderEmail),
                             /*optional=*/true, context.prefixEmail);
  }
}

// Name and the line of postcode and town are written even when empty. An empty street is skipped,
// so a street already set for this block stays as it is.
void setAbsenderText(SimplyTypedMap& exports, int block, const detail::AbsenderText& text) {
  exports.setStringVariable(detail::absenderVariable(block, kAbsenderName), text.name);
  if (!text.strasse.empty()) {
    exports.setStringVariable(detail::absenderVariable(block, kAbsenderStrasse), text.strasse);
  }
  exports.setStringVariable(detail::absenderVariable(block, kAbsenderPlzOrt), text.plzOrt);
}

}  // namespace

bool BaseFixation2::exportSteuernummer(const IDefdatenService* defdaten, const std::string& steuernummer,
                                       SimplyTypedMap* configuration, SimplyTypedMap* exports,
                                       const std::string& name) {
  std::string landesform;
  // The null test comes first, so missing master data takes the same path as a failed conversion.
  // A result of 0 means success; only then is landesform used.
  if (defdaten == nullptr || defdaten->toLandesform(steuernummer, landesform) != 0) {
    hostLog(kLogError, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
    return false;
  }
  // Prefix and number are joined without a blank, so any separator has to be part of the
  // configured prefix.
  exports->setStringVariable(name, stringOr(*configuration, kCfgPrefixSteuernummer) + landesform);
  return true;
}

bool BaseFixation2::exportAbsenderFromFieldGroups(FormatState* state, SimplyTypedMap* configuration,
                                                  SimplyTypedMap* exports, int block, std::string heading,
                                                  int namensart, std::string prefix, AbsenderNamensgruppe namen,
                                                  AbsenderAdressgruppe adresse1, AbsenderAdressgruppe adresse2,
                                                  AbsenderAdressgruppe adresse3) {
  const auto context = senderContext(*this, state, *configuration);
  if (!context) {
    return false;
  }
  // Set before the text is composed, so the heading remains in the exports even when no name is
  // found and the result is false. exportAbsender does it the other way round.
  exports->setStringVariable(detail::absenderVariable(block, kAbsenderUeberschrift), heading);
  const auto text =
      detail::composeAbsender(namensart, prefix, namen, {adresse1, adresse2, adresse3}, fieldsOf(*context->service));
  if (!text) {
    return false;
  }
  setAbsenderText(*exports, block, *text);
  // The flag tests the bare id8, not the joined id: with the prefix "X" and an empty id8 the
  // joined id would be "X" and would look like a real field.
  exportKontakt(*this, state, exports, block, *context, prefix + namen.id7, prefix + namen.id8, !namen.id8.empty());
  return true;
}

bool BaseFixation2::exportAbsender(FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports,
                                   int block, const std::string& heading, const std::string& bezeichnung,
                                   const std::string& vorname, const std::string& name, const std::string& str,
                                   const std::string& hausnummer, const std::string& hnrZusatz, const std::string& plz,
                                   const std::string& ort, const std::string& land, const std::string& auslandsPlz,
                                   const std::string& postfach, const std::string& postfachPlz,
                                   const std::string& postfachOrt, const std::string& gkPlz, const std::string& telefon,
                                   const std::string& email) {
  const auto context = senderContext(*this, state, *configuration);
  if (!context) {
    return false;
  }
  // Filled by position in AbsenderFeld order. All sixteen values are strings, so two swapped
  // entries would still compile and would print under the wrong part of the address.
  const AbsenderIds ids{bezeichnung, vorname,     name,     str,         hausnummer,  hnrZusatz, plz,     ort,
                        land,        auslandsPlz, postfach, postfachPlz, postfachOrt, gkPlz,     telefon, email};
  const auto text = detail::composeAbsender(ids, fieldsOf(*context->service));
  // Nothing has been written up to here, which keeps the promise that a false result leaves the
  // exports untouched.
  if (!text) {
    return false;
  }
  exports->setStringVariable(detail::absenderVariable(block, kAbsenderUeberschrift), heading);
  setAbsenderText(*exports, block, *text);
  exportKontakt(*this, state, exports, block, *context, telefon, email, !email.empty());
  return true;
}

// Looks up each field directly instead of using the compose helpers, so a missing name does not
// stop the block: heading, name, street and town line are set in any case, with empty text for
// what is missing.
void BaseFixation2::exportDatenlieferant(FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports,
                                         int block, const std::string& heading, const std::string& name,
                                         const std::string& strasse, const std::string& plz, const std::string& ort,
                                         const std::string& telefon, const std::string& email) {
  const auto context = senderContext(*this, state, *configuration);
  if (!context) {
    return;
  }
  const auto fields = fieldsOf(*context->service);
  // An empty id is answered without asking the service, and a field that is not found counts as
  // empty.
  auto value = [&fields](const std::string& id) { return id.empty() ? "" : fields(id).value_or(""); };

  exports->setStringVariable(detail::absenderVariable(block, kAbsenderUeberschrift), heading);
  exports->setStringVariable(detail::absenderVariable(block, kAbsenderName), value(name));
  exports->setStringVariable(detail::absenderVariable(block, kAbsenderStrasse), value(strasse));
  const std::string plzWert = value(plz);
  const std::string ortWert = value(ort);
  // The blank is added only after a postcode: "10115" and "Berlin" give "10115 Berlin", while a
  // missing postcode gives "Berlin" without a leading blank.
  exports->setStringVariable(detail::absenderVariable(block, kAbsenderPlzOrt),
                             plzWert.empty() ? ortWert : plzWert + " " + ortWert);
  // Telephone and e-mail are written only with a value, so that the configured prefix never stands
  // alone in the print.
  if (const auto wert = value(telefon); !wert.empty()) {
    exports->setStringVariable(detail::absenderVariable(block, kAbsenderTelefon), context->prefixTelefon + wert);
  }
  if (const auto wert = value(email); !wert.empty()) {
    exports->setStringVariable(detail::absenderVariable(block, kAbsenderEmail), context->prefixEmail + wert);
  }
}

bool BaseFixation2::exportZeitraum(SimplyTypedMap* exports, const std::string& name, const std::string& jahr,
                                   const std::string& zeitraum) {
  const auto text = detail::zeitraumText(zeitraum);
  if (!text) {
    hostLog(kLogError, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + zeitraum + " - wird ignoriert");
  }
  // Also runs after the log entry above: an unknown period with the year 2020 gives " 2020", so
  // the variable is set in both cases.
  exports->setStringVariable(name, text.value_or("") + " " + jahr);
  return true;
}

void BaseFixation2::exportDokumentTyp(bool mitBeschreibung, bool auswahlA, const std::string& beschreibungA,
                                      const std::string& beschreibungB, const std::string& zeileA,
                                      const std::string& zeileB, const std::string& unterschriftlinie,
                                      SimplyTypedMap* configuration, SimplyTypedMap* exports) {
  // In this mode the two description names and the document type play no part; zeileA, zeileB and
  // unterschriftlinie are names of configuration variables, not the texts themselves.
  if (!mitBeschreibung) {
    exports->setStringVariable(kVarBeschreibung, stringOr(*configuration, auswahlA ? zeileA : zeileB));
    exports->setStringVariable(kVarUnterschriftlinie, stringOr(*configuration, unterschriftlinie));
    return;
  }
  // Read from the exports, not from the configuration, so the document type must have been
  // exported before this call; it decides whether the text is cut.
  const std::string typ = stringOr(*exports, kVarDokumentTyp);
  const std::string beschreibung = stringOr(*configuration, auswahlA ? beschreibungA : beschreibungB);
  if (typ != kDokumentTypFZD && typ != kDokumentTypFZDoMStB && typ != kDokumentTypKEeU) {
    exports->setStringVariable(kVarBeschreibung, beschreibung);
    return;
  }
  const auto saetze = detail::splitSaetze(beschreibung);
  // The variables count from 1: three sentences fill the suffixes ".1", ".2" and ".3".
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    exports->setStringVariable(kVarBeschreibung + "." + std::to_string(i + 1), saetze[i]);
  }
  // The unnumbered variable gets a dash in place of the text, so for these types the description
  // is found only in the numbered variables.
  exports->setStringVariable(kVarBeschreibung, "-");
}

void BaseFixation2::exportSteuernamen(ServicePtr service, SimplyTypedMap* configuration, SimplyTypedMap* exports) {
  // The configuration holds field ids here, not names; the names are looked up through the service
  // below.
  const detail::SteuernamenIds ids{
      stringOr(*configuration, kCfgStpfl1Nachname), stringOr(*configuration, kCfgStpfl1Vorname),
      stringOr(*configuration, kCfgStpfl2Nachname), stringOr(*configuration, kCfgStpfl2Vorname)};
  // Only the first person's ids decide. If both are empty, nothing is written or logged, even when
  // ids for the second person are configured.
  if (ids.nachname1.empty() && ids.vorname1.empty()) {
    return;
  }
  // A null service gives the same empty result as fields without names, so both end in the
  // optional or the logged case below.
  const std::string namen = service ? detail::composeSteuernamen(ids, fieldsOf(*service)) : "";
  if (!namen.empty()) {
    exports->setStringVariable(kVarSteuernamen, namen);
  } else if (stringOr(*configuration, kCfgNameOptional) == kJa) {
    // Sets the variable explicitly to empty text, whereas the logged case leaves it unset.
    exports->setStringVariable(kVarSteuernamen, "");
  } else {
    hostLog(kLogError, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" + ids.nachname1 + "< oder >" +
                           ids.vorname1 + "< muss im Nutzdatensatz vorhanden sein.");
  }
}

// The parts are joined without separators. The year "2020", the header text "_X_" and the number
// "123" give "2020_X_123_Preview.pdf" for a preview. With null parameters the header text and the
// preview mark are left out, giving "2020123.pdf".
void BaseFixation2::exportOutputFilename(const IProcessingParameters* parameters, const std::string& jahr,
                                         const std::string& steuernummer, SimplyTypedMap* exports) {
  std::string name = jahr;
  if (parameters != nullptr) {
    name += parameters->getHeaderVersionInfo().getFileNameText();
  }
  name += steuernummer;
  if (parameters != nullptr && parameters->isPreview()) {
    name += "_Preview";
  }
  exports->setStringVariable(kVarOutputFilename, name + ".pdf");
}

void BaseFixation2::exportFinanzamtname(const IPrintDaten* printDaten, SimplyTypedMap* exports) {
  if (printDaten == nullptr) {
    hostLog(kLogError, "Steuerfall ist nicht gesetzt!");
    return;
  }
  // The cast also gives null when there is no data block, so a missing block and one of another
  // type are both logged and leave the variable unset.
  const auto* daten = dynamic_cast<const vimo::zym2::ZYMDaten*>(printDaten->getNutzdatenblock());
  if (daten == nullptr) {
    hostLog(kLogError, "Steuerfalldaten liegen nicht im erwarteten Format vor");
    return;
  }
  const std::string& nummer = daten->getEmpfaenger();
  const auto* defdaten = printDaten->getDefdatenService();
  // Only a tax office is looked up by name; other receivers go straight to the number below.
  if (daten->getEmpfaengerId() == kEmpfaengerFinanzamt && defdaten != nullptr) {
    std::string name, zusatz, strasse, plz, ort;
    // A result of 0 means found. Street, postcode and town are filled by the same call but not
    // used here.
    if (defdaten->getFinanzamt(nummer, name, zusatz, strasse, plz, ort, false) == 0) {
      exports->setStringVariable(kVarFinanzamtname, zusatz.empty() ? name : name + " " + zusatz);
      return;
    }
  }
  // Reached for another kind of receiver, without master data or after a failed lookup. The
  // variable is set in all three cases, so the print shows at least the number.
  hostLog(kLogError, "Kann Namen fuer Finanzamt mit Nr=" + nummer + " nicht ermitteln - vermerke Nummer");
  exports->setStringVariable(kVarFinanzamtname, nummer);
}

// Written unchanged, an empty value included.
void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports) {
  exports->setStringVariable(kVarUnterfallart, unterfallart);
}

}  // namespace vimo::print2::businesslogic
