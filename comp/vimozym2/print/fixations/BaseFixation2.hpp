// The reusable fixation base: one export operation per group of print
// variables, for the fixations of the forms.
#pragma once

#include <map>
#include <string>

#include "comp/vimozym2/print/fixations/AbsenderFelder.hpp"
#include "host/IDefdatenService.hpp"
#include "host/IPrintDaten.hpp"
#include "host/IProcessingParameters.hpp"
#include "host/print/BaseObject.hpp"
#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatFixationExternalClass.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatStateVariables.hpp"
#include "host/print/SimplyTypedMap.hpp"

namespace vimo::print2::businesslogic {

// A fixation copies data of the tax case into print variables before a block
// is rendered. fixate exports what does not depend on the form (signature
// and test flags, operating mode, versions, hash code, transmission time,
// configured field lists, debug variables, print mode); a form's fixation
// makes one on the stack, calls fixate and then the sender and tax-case
// exports with its own field ids. Every export goes to the export variables,
// except the operating mode and the signature flag, which go to the global
// store. Failures of the data the fixation needs are PrintException; every
// other gap is logged through the host and skipped. Exceptions of the host's
// operations pass through.
//
// Arguments named `globals` are the global store and must not be null;
// `configuration` and `exports` must not be null. A print data, processing
// parameters or master data that is null counts as having no facts, where
// an operation does not say otherwise.
class BaseFixation2 : public FormatFixationExternalClass, public BaseObject {
 public:
  using GlobalsPtr = BaseIntrusivePtr<FormatStateVariables>;
  using ServicePtr = BaseIntrusivePtr<DataSetServiceViMoDataImpl>;
  using IPrintDaten = vimo::plugin2::iface::IPrintDaten;
  using IProcessingParameters = vimo::plugin2::iface::IProcessingParameters;
  using IDefdatenService = vimo::plugin2::iface::IDefdatenService;

  BaseFixation2();
  ~BaseFixation2() override;

  // The form-independent exports, in a fixed order and through the virtual
  // operations. Throws PrintException when the state has no data-set
  // service, the service no print data or the state no global store.
  void fixate(FormatState* state, BaseIntrusivePtr<BaseObject> element, SimplyTypedMap* configuration,
              SimplyTypedMap* exports) override;
  void fixationHook() override {}

  // --- Tax-case exports, called by a form's fixation ---------------------------

  // Sets `name` to the configured prefix and the tax number in the display
  // form of its federal state; false (logged, nothing set) when the master
  // data cannot convert it or there are none.
  virtual bool exportSteuernummer(const IDefdatenService* defdaten, const std::string& steuernummer,
                                  SimplyTypedMap* configuration, SimplyTypedMap* exports, const std::string& name);
  // The sender block from grouped field ids, each `prefix` + member. False
  // when the state has no data-set service (logged) or the name is empty;
  // the heading is set in every case but the first.
  virtual bool exportAbsenderFromFieldGroups(FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports,
                                             int block, std::string heading, int namensart, std::string prefix,
                                             AbsenderNamensgruppe namen, AbsenderAdressgruppe adresse1,
                                             AbsenderAdressgruppe adresse2, AbsenderAdressgruppe adresse3);
  // Sender block `block` from the sixteen field ids in AbsenderFeld order (an
  // empty id names no field). False, nothing written, when the state has no
  // data-set service (logged) or neither Bezeichnung nor Name exists.
  virtual bool exportAbsender(FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports, int block,
                              const std::string& heading, const std::string& bezeichnung, const std::string& vorname,
                              const std::string& name, const std::string& str, const std::string& hausnummer,
                              const std::string& hnrZusatz, const std::string& plz, const std::string& ort,
                              const std::string& land, const std::string& auslandsPlz, const std::string& postfach,
                              const std::string& postfachPlz, const std::string& postfachOrt, const std::string& gkPlz,
                              const std::string& telefon, const std::string& email);
  // Sets `name` to the period text, a blank and the year; an unknown period
  // code is logged and gives an empty period text. Always true; a period
  // that is no whole number throws boost::bad_lexical_cast.
  virtual bool exportZeitraum(SimplyTypedMap* exports, const std::string& name, const std::string& jahr,
                              const std::string& zeitraum);
  // Whether the header of the print data counts the transmission as signed.
  // Throws PrintException for a null print data.
  virtual bool isSigned(const IPrintDaten* printDaten);
  // Description and signature line of the document type read from the
  // export variables. With `mitBeschreibung` the description is the
  // configuration variable named `beschreibungA` (`auswahlA`) or
  // `beschreibungB`, cut into sentences for the types FZD, FZDoMStB and KEeU;
  // without, the line and signature line are copied.
  virtual void exportDokumentTyp(bool mitBeschreibung, bool auswahlA, const std::string& beschreibungA,
                                 const std::string& beschreibungB, const std::string& zeileA, const std::string& zeileB,
                                 const std::string& unterschriftlinie, SimplyTypedMap* configuration,
                                 SimplyTypedMap* exports);
  // The taxpayers' names from the configured field ids; missing names are
  // logged unless the configuration makes them optional.
  virtual void exportSteuernamen(ServicePtr service, SimplyTypedMap* configuration, SimplyTypedMap* exports);

  // --- Operations of fixate -----------------------------------------------------

  virtual void exportOperatingMode(FormatState* state, GlobalsPtr& globals);
  virtual void exportVersion(const IPrintDaten* printDaten, GlobalsPtr& globals, SimplyTypedMap* configuration,
                             SimplyTypedMap* exports);
  // Called after the operating mode was set to client or server.
  virtual void clientModeHook(GlobalsPtr& globals) { static_cast<void>(globals); }
  virtual void serverModeHook(GlobalsPtr& globals) { static_cast<void>(globals); }
  // "43, 4, 4, 0" gives "43.4.4": the text before its last comma, commas as
  // points, without blanks.
  virtual std::string formatVersion(const std::string& version);
  // The plug-in name without a leading "check".
  virtual std::string stripCheckPrefix(const std::string& pluginName);
  virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
  virtual void exportDatenuebermittlung(const IPrintDaten* printDaten, SimplyTypedMap* exports);
  virtual void exportDebugVariables(FormatState* state, SimplyTypedMap* exports, const std::string& debugName);
  // Leaves a signature flag that the global store holds already.
  virtual void exportIstSigniert(GlobalsPtr& globals, const IPrintDaten* printDaten);
  virtual void exportTestmerker(ServicePtr service, SimplyTypedMap* exports);
  virtual void exportDruckmodus(int druckmodus, SimplyTypedMap* exports);
  // Exports the fields listed (comma-separated) in the configuration
  // variable `listName`, each under the configured prefix + its id.
  virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports,
                                   const std::string& listName, bool optional);

  // --- Further tax-case exports ---------------------------------------------------

  // The data supplier's block: the six values written as they are.
  void exportDatenlieferant(FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports, int block,
                            const std::string& heading, const std::string& name, const std::string& strasse,
                            const std::string& plz, const std::string& ort, const std::string& telefon,
                            const std::string& email);
  // "vimoprint.output.filename": year, the header's file-name text, tax
  // number, "_Preview" for a preview print, ".pdf".
  void exportOutputFilename(const IProcessingParameters* parameters, const std::string& jahr,
                            const std::string& steuernummer, SimplyTypedMap* exports);
  // The name of the tax office that receives the block, or its number.
  void exportFinanzamtname(const IPrintDaten* printDaten, SimplyTypedMap* exports);
  void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports);

 protected:
  // 1 "Januar" to 12 "Dezember", for derived fixations.
  const std::map<int, std::string>& monatsnamen() const { return monatsnamen_; }

 private:
  std::map<int, std::string> monatsnamen_;
};

}  // namespace vimo::print2::businesslogic
