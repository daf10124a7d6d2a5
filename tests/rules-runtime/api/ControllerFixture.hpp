// A small form, a data store filled through the store's own API as the
// formal check fills it, and the controllers of the rules over them.
//
//   /Meldung                      top group, repetitions 1..2
//     /Fall                       1
//       /Bogen                    1: Umsatz (Umsatz_0, signed amount), Steuer (amount, no sign), Vermerk (text),
//                                    Art (code with the table column "Text"), Land (a code of the table
//                                    "Laender" with the category "Code.Kontinent"), Datum (yyyyMMdd),
//                                    Beginn (yyyyMMdd, parts may be unknown), Zeitraum (two yyyyMMdd
//                                    joined by '-')
//       /Anlage                   1: Umsatz (Umsatz_1, signed amount)
//       /Posten                   1: Menge (amount, no sign, rows 1..5)
//   /Blatt                        sheets (Usb) 1..3: Wert
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <zlib.h>

#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/IFormalErrorReporter.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/formats/FormatDefinitionDatum.hpp"
#include "rules-runtime/formats/FormatDefinitionDatumBereich.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"
#include "rules-runtime/formats/ITableCache.hpp"
#include "rules-runtime/formats/PackedTableDescriptor.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/TeilbekanntesDatum.hpp"
#include "tests/rules-runtime/api/ControllerTesting.hpp"
#include "tests/support/FakeFormatDefinition.hpp"
#include "tests/support/RecordingErgebnis.hpp"

namespace kelbonrules_54_0::testing {

// The unique names and paths of the form.
namespace form {
inline const std::string UMSATZ_0 = "Umsatz_0";
inline const std::string STEUER = "Steuer";
inline const std::string VERMERK = "Vermerk";
inline const std::string ART = "Art";
inline const std::string LAND = "Land";
inline const std::string DATUM = "Datum";
inline const std::string BEGINN = "Beginn";
inline const std::string ZEITRAUM = "Zeitraum";
inline const std::string UMSATZ_1 = "Umsatz_1";
inline const std::string MENGE = "Menge";
inline const std::string WERT = "Wert";
inline const std::string MELDUNG = "/Meldung";
inline const std::string FALL = "/Meldung/Fall";
inline const std::string BOGEN = "/Meldung/Fall/Bogen";
inline const std::string ANLAGE = "/Meldung/Fall/Anlage";
inline const std::string POSTEN = "/Meldung/Fall/Posten";
inline const std::string BLATT = "/Blatt";
}  // namespace form

// Identifier texts that show every part of an occurrence:
// "<path>[<usb>|<i0>,<i1>,...]".
class TextDaten : public IDaten {
 public:
  std::string getWert(const IIdentifier*) const override { return ""; }
  std::string getIdentifierText(const IIdentifier* identifier) const override {
    if (identifier == nullptr) return "";
    std::string text = identifier->getName() + "[" + std::to_string(identifier->getUsb()) + "|";
    for (std::size_t i = 0; i < identifier->getIndices().size(); ++i) {
      text += (i == 0 ? "" : ",") + std::to_string(identifier->getIndices()[i]);
    }
    return text + "]";
  }
  IDatenIterator* createIterator() const override { return nullptr; }
};

// A ';'-separated table packed as the generated code packs it, with the
// descriptor list that ends it.
class PackedTable {
 public:
  PackedTable(const char* name, const std::string& text) : packed_(compressBound(text.size())) {
    uLongf size = packed_.size();
    compress(packed_.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    packed_.resize(size);
    descriptors_[0] = {name, static_cast<std::int32_t>(text.size()), static_cast<std::uint32_t>(size), packed_.data()};
    descriptors_[1] = {nullptr, 0, 0, nullptr};
  }
  const PackedTableDescriptor* descriptors() const { return descriptors_; }

 private:
  std::vector<unsigned char> packed_;
  PackedTableDescriptor descriptors_[2];
};

inline constexpr const char* LAND_KATEGORIEN[] = {"Code.Kontinent", nullptr};

// One finding with a copy of its occurrence.
using CopiedFinding = RecordedFinding;

// The recording sink; when failWith is set, every add throws it after
// recording nothing.
class CopyingErgebnis : public RecordingErgebnis {
 public:
  CopyingErgebnis() {
    beforeAdd = [this](const RecordedFinding&) {
      if (!failWith.empty()) throw std::runtime_error(failWith);
    };
  }
  CopyingErgebnis(const CopyingErgebnis&) = delete;
  CopyingErgebnis& operator=(const CopyingErgebnis&) = delete;

  std::string failWith;
};

// Records the formal findings the rule runner hands on.
class RecordingFormalErrors : public IFormalErrorReporter {
 public:
  void addFormalError(IErgebnis*, const IIdentifier* occurrence, const std::string& key,
                      const std::string& text) override {
    findings.push_back({"Fehler", "formalePruefung", key, RtExternalIdentifier(*occurrence), text});
  }
  std::vector<CopiedFinding> findings;
};

// A filter that keeps every combination: its presence alone changes the
// answers of the tests.
class KeepAll : public RepetitionFilter {
 public:
  bool keep(const IterationState&) const override { return true; }
};

// The form, its store and the two controllers. The store is made on first
// use, so the view may be changed before; values go in with value, rejected
// occurrences with reject; the first use of a controller finishes the
// filling as the formal check does.
class ControllerFixture {
 public:
  explicit ControllerFixture(std::set<std::string> enabledLevels = {})
      : sink_(std::move(enabledLevels)), logger_(&sink_) {
    view.setPeriod(2026, boost::posix_time::ptime(boost::gregorian::date(2026, 1, 1)));
    view.addContainer(form::MELDUNG, {2});
    view.addContainer(form::FALL, {2, 1});
    view.addContainer(form::BOGEN, {2, 1, 1});
    view.addContainer(form::ANLAGE, {2, 1, 1});
    view.addContainer(form::POSTEN, {2, 1, 1});
    addField(form::BOGEN + "/Umsatz", form::UMSATZ_0, {2, 1, 1, 1}, &signedAmount);
    addField(form::BOGEN + "/Steuer", form::STEUER, {2, 1, 1, 1}, &unsignedAmount);
    addField(form::BOGEN + "/Vermerk", form::VERMERK, {2, 1, 1, 1}, &text);
    addField(form::BOGEN + "/Art", form::ART, {2, 1, 1, 1}, &code);
    addField(form::BOGEN + "/Land", form::LAND, {2, 1, 1, 1}, &land);
    addField(form::BOGEN + "/Datum", form::DATUM, {2, 1, 1, 1}, &date);
    addField(form::BOGEN + "/Beginn", form::BEGINN, {2, 1, 1, 1}, &partialDate);
    addField(form::BOGEN + "/Zeitraum", form::ZEITRAUM, {2, 1, 1, 1}, &range);
    addField(form::ANLAGE + "/Umsatz", form::UMSATZ_1, {2, 1, 1, 1}, &signedAmount);
    addField(form::POSTEN + "/Menge", form::MENGE, {2, 1, 1, 5}, &unsignedAmount);
    view.addContainer(form::BLATT, {1});
    addField(form::BLATT + "/Wert", form::WERT, {1, 1}, &signedAmount);
    view.setMaxUsb(form::BLATT, 3);
    view.setMaxUsb(form::WERT, 3);
    code.setTabellenText("A", "Text", "Ausfuhr").setTabellenText("B", "Text", "Binnen");
    text.setWert("Leerwert", "");
    kontrolldaten.pruefzeitpunkt = boost::posix_time::ptime(boost::gregorian::date(2026, 5, 15));
  }
  ControllerFixture(const ControllerFixture&) = delete;
  ControllerFixture& operator=(const ControllerFixture&) = delete;

  // An accepted value of the field (unique name) at indices, with an entry
  // for each container above it, as the formal check stores it.
  void value(const std::string& uniqueName, std::vector<int> indices, const std::string& internal, int usb = -2,
             const std::string& delivered = "") {
    const RtInternalIdentifier deliveredId(std::string(uniqueName), std::vector<int>(indices), usb);
    if (view.getMaxUSBByName(uniqueName) != -2) store().getIndexNumbering().recordUsbIndexValue(deliveredId, internal);
    const int internalUsb = store().getIndexNumbering().toInternalUsb(deliveredId);
    store().addValue(RtInternalIdentifier(std::string(uniqueName), std::vector<int>(indices), internalUsb),
                     delivered.empty() ? internal : delivered, internal);
    std::string path = view.getPfadName(uniqueName);
    for (std::size_t cut = path.rfind('/'); cut != 0 && cut != std::string::npos; cut = path.rfind('/')) {
      path.resize(cut);
      indices.pop_back();
      store().addValue(RtInternalIdentifier(std::string(path), std::vector<int>(indices), internalUsb), "X", "X");
    }
  }
  // An occurrence whose value the formal check rejected.
  void reject(const std::string& uniqueName, std::vector<int> indices, int usb = -2) {
    store().addInvalidEntry(RtExternalIdentifier(view.getPfadName(uniqueName), std::move(indices), usb));
  }

  RuntimeController& controller() {
    finish();
    return *runtime_;
  }
  MainValidatorController& main() {
    finish();
    return *main_;
  }
  RuntimeDataStore& store() {
    if (!store_) {
      store_ = std::make_unique<RuntimeDataStore>(view, kontrolldaten, konverter);
      store_->setDaten(&daten);
      runtime_ = std::make_unique<ReasonRecordingController>(&ergebnis, store_.get(), &logger_, kontrolldaten, &view);
      main_ = std::make_unique<MainValidatorController>(&ergebnis, store_.get(), &logger_, kontrolldaten, &view,
                                                        &formalErrors);
    }
    return *store_;
  }
  RecordingLogger& sink() { return sink_; }

  ControllerView view;
  FormatDefinitionZahl signedAmount{
      FormatDefinitionDatenZahl{true, true, true, false, -1, -1, -1, -1, -1, -1, -1, false, "", ""}};
  FormatDefinitionZahl unsignedAmount{
      FormatDefinitionDatenZahl{false, true, true, false, -1, -1, -1, -1, -1, -1, -1, false, "", ""}};
  FakeFormatDefinition text;
  FakeFormatDefinition code;
  FormatDefinitionDatum date{FormatDefinitionDatenDatum{"yyyyMMdd", false, 0}};
  FormatDefinitionDatum partialDate{FormatDefinitionDatenDatum{"yyyyMMdd", false, teilbekanntheit::JAHR_OPTIONAL}};
  FormatDefinitionDatumBereich range{FormatDefinitionDatenDatumBereich{"yyyyMMdd", false, 0, "-", 0}};
  PackedTable laender{"Laender", "Code;Code.Kontinent\nDE;Europa\nFR;Europa\nUS;Amerika\n"};
  ITableCache tables{laender.descriptors()};
  FormatDefinitionString land{FormatDefinitionDatenTabellenEnumeration{"", "Laender", "Code", LAND_KATEGORIEN}, tables};
  Kontrolldaten kontrolldaten;
  DarstellungsKonverter konverter{'.', DarstellungsInformation(), 2026};
  TextDaten daten;
  CopyingErgebnis ergebnis;
  RecordingFormalErrors formalErrors;

 private:
  void addField(const std::string& path, const std::string& uniqueName, std::vector<long> maxIndices,
                const IFormatDefinition* format) {
    view.addField(path, uniqueName, std::move(maxIndices));
    view.setFormat(uniqueName, format);
  }
  void finish() {
    if (finished_) return;
    finished_ = true;
    store().registerInvalidEntries();
  }

  RecordingLogger sink_;
  ValidationLogger logger_;
  std::unique_ptr<RuntimeDataStore> store_;
  std::unique_ptr<ReasonRecordingController> runtime_;
  std::unique_ptr<MainValidatorController> main_;
  bool finished_ = false;
};

// How a case holds the field it reads.
enum class Data { FILLED, ABSENT, REJECTED };

// The field at the rule's occurrence {1, 1, 1, 1}: stored as internal text,
// absent, or rejected.
inline void put(ControllerFixture& fixture, const std::string& uniqueName, Data data, const std::string& stored) {
  if (data == Data::FILLED) fixture.value(uniqueName, {1, 1, 1, 1}, stored);
  if (data == Data::REJECTED) fixture.reject(uniqueName, {1, 1, 1, 1});
}

// Selectors in the form the generated rules build them: Usb INDEX_NONE and
// index 1 at every level unless given.
inline FieldSelector builtSelector(const std::string& name, std::int32_t isField, const std::vector<int>& indices) {
  FieldSelectorBuilder builder;
  builder.setName(name).setIsField(isField).setUsb(-2);
  for (int index : indices) builder.addIndex(index);
  FieldSelector selector;
  builder.build(selector);
  return selector;
}

inline FieldSelector fieldSelector(const std::string& uniqueName, const std::vector<int>& indices = {1, 1, 1, 1}) {
  return builtSelector(uniqueName, FieldSelectorBuilder::IS_FIELD, indices);
}

inline FieldSelector groupSelector(const std::string& path, const std::vector<int>& indices) {
  return builtSelector(path, FieldSelectorBuilder::IS_GROUP, indices);
}

// The rows first to last of a table field, with a filter when given.
inline FieldSelector rowsSelector(const std::string& uniqueName, int first, int last,
                                  const RepetitionFilter* filter = nullptr) {
  FieldSelectorBuilder builder;
  builder.setName(uniqueName).setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(-2);
  builder.addIndex(1).addIndex(1).addIndex(1).addIndexRange(first, last).setFilter(filter);
  FieldSelector selector;
  builder.build(selector);
  return selector;
}

// The state of the single combination a generated rule walks.
inline IterationState ruleState(std::vector<int> indices = {-2, 1, 1, 1, 1}) {
  return IterationState(std::move(indices), "");
}

}  // namespace kelbonrules_54_0::testing
