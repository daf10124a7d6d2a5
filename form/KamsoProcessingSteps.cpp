/*
 * Builds the form's processing pipeline once, in the constructor, and runs it by handing execute
 * on to the held sequence. The steps sit on two levels: request steps are added directly, while
 * the steps for a single block are collected by blockSteps and wrapped in one LoopNutzdaten. Each
 * helper returns a new object that is moved into its parent, so the whole tree is destroyed with
 * the pipeline. What depends on the assessment year is decided during construction from the
 * validator's model, not while a request runs.
 */
#include "form/KamsoProcessingSteps.hpp"

#include <memory>
#include <vector>

#include <boost/any.hpp>

#include "comp/vimozym2/checks/CheckContent.hpp"
#include "comp/vimozym2/checks/CheckEingefuegtKennzeichen.hpp"
#include "comp/vimozym2/checks/CheckEmpfaenger.hpp"
#include "comp/vimozym2/checks/CheckMaxNumSammeldaten.hpp"
#include "comp/vimozym2/checks/CheckNdhZusatzInfo.hpp"
#include "comp/vimozym2/checks/CheckNutzdatenTickets.hpp"
#include "comp/vimozym2/checks/CheckPrintWriteAccess.hpp"
#include "comp/vimozym2/checks/CheckRabeDaten.hpp"
#include "comp/vimozym2/checks/CheckSammeldaten.hpp"
#include "comp/vimozym2/checks/CheckStNr.hpp"
#include "comp/vimozym2/checks/ZymValidator.hpp"
#include "comp/vimozym2/enrichments/AnreichernEmpfaenger.hpp"
#include "comp/vimozym2/enrichments/AnreichernKennzahl09.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/steps/LoopNutzdaten.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "util/ResultCodes.hpp"
#include "util/Utf8String.hpp"

namespace vimo::kamso {

namespace {

using namespace vimo::zym2;

// Gives one index per path level. The paths passed here have four levels, for example
// Anmeldungssteuern, Steuerfall, Kamsobogen, Steuernummer; a path of another depth would need
// another number of indexes.
ZYMIdentifier blockIdentifier(const char* path) { return ZYMIdentifier(path, std::vector<int>{1, 1, 1, 1}); }

// Each comparison carries its own result code, so differing federal states and differing header
// versions stay distinguishable in the result.
std::unique_ptr<NutzdatenComparisons> sammeldatenComparisons() {
  auto comparisons = std::make_unique<NutzdatenComparisons>(kSammeldatenVergleichName);
  comparisons->add(std::make_unique<CompareBundesland>(util::VIMO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH));
  comparisons->add(std::make_unique<CompareContent>("NutzdatenHeader/@version", &ZYMDaten::getNutzdatenHeaderVersion,
                                                    util::VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH));
  return comparisons;
}

std::unique_ptr<NutzdatenProcessingSteps> blockSteps(const kelbonrules_54_0::ITQValidator& validator,
                                                     const DataProcessingInfo& information) {
  const kelbonrules_54_0::IMetaDatenartVZApp& meta = *validator.getMeta();
  // Digits only, because the same text serves twice: stoi turns it into the year, and the version
  // check below compares against it.
  const std::string vz = util::utf8str::digitsOnly(boost::any_cast<std::string>(meta.getWert("VZ")));
  const std::string datenart = boost::any_cast<std::string>(meta.getWert("Datenart"));
  const int year = std::stoi(vz);

  auto steps = std::make_unique<NutzdatenProcessingSteps>("");
  steps->add(std::make_unique<CheckNdhZusatzInfo>());
  steps->add(std::make_unique<CheckRabeDaten>(meta, false, false, ""));
  // The year selects the expected version: "2026" gives the version "2026" and no art check, while
  // "2020" gives "202001" and also requires the art to equal the model's Datenart.
  if (year >= kFirstYearWithoutArt) {
    steps->add(std::make_unique<CheckContent>("nutzdatenVersion", &ZYMDaten::getNutzdatenVersion, vz,
                                              kNutzdatenVersionMessageNumber, kNutzdatenVersionMessage));
  } else {
    steps->add(std::make_unique<CheckContent>("nutzdatenVersion", &ZYMDaten::getNutzdatenVersion, vz + "01",
                                              kNutzdatenVersionMessageNumber, kNutzdatenVersionMessageBefore2021));
    steps->add(std::make_unique<CheckContent>("nutzdatenArt", &ZYMDaten::getNutzdatenArt, datenart,
                                              kNutzdatenArtMessageNumber, kNutzdatenArtMessage));
  }
  // The steps are made before a block is seen, so each section that can hold a tax number gets its
  // own check.
  for (const char* path : {"/Anmeldungssteuern/Steuerfall/Kamsobogen/Steuernummer",
                           "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer",
                           "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer"}) {
    steps->add(std::make_unique<CheckStNr>(blockIdentifier(path)));
  }
  steps->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
  steps->add(std::make_unique<ZymValidator>(validator, true));
  // Added after ZymValidator, so the rules come before these enrichments in the sequence.
  for (const char* path :
       {"/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz09"}) {
    steps->add(std::make_unique<AnreichernKennzahl09>(blockIdentifier(path)));
  }
  steps->add(std::make_unique<CheckEmpfaenger>(information));
  return steps;
}

}  // namespace

// The datenart parameter only names the pipeline, for example "X" becomes "X-Verarbeitung"; the
// art check in blockSteps uses the model's own Datenart instead.
KamsoProcessingSteps::KamsoProcessingSteps(const kelbonrules_54_0::ITQValidator& validator, const std::string& datenart,
                                           const DataProcessingInfo& information)
    : steps_(datenart + kVerarbeitungSuffix) {
  // The block steps are built first: a model without its properties fails
  // the construction before any step is held.
  auto loop = std::make_unique<LoopNutzdaten>(blockSteps(validator, information));
  steps_.add(std::make_unique<CheckMaxNumSammeldaten>(information, 0));
  steps_.add(std::make_unique<CheckNutzdatenTickets>());
  steps_.add(std::make_unique<CheckPrintWriteAccess>());
  steps_.add(std::make_unique<CheckSammeldaten>(sammeldatenComparisons()));
  // The order of the add calls is the order of the sequence, so the finished loop goes in here,
  // behind the request checks and ahead of the recipient enrichment.
  steps_.add(std::move(loop));
  steps_.add(std::make_unique<AnreichernEmpfaenger>());
}

int KamsoProcessingSteps::execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                                  vimo::plugin2::iface::IHostErgebnis& sink) {
  return steps_.execute(request, context, sink);
}

}  // namespace vimo::kamso
