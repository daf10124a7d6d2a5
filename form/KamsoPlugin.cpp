/*
 * Supplies what the host needs to load this form: its settings list, its validator and the
 * registration of its four services. initializePlugin gives the registry the versions first, then
 * derives the labels from the shared validator and registers each service under its export name.
 * The settings and the validator are function-local statics, so all callers in the process share
 * one object of each.
 */
#include "form/KamsoPlugin.hpp"

#include <limits>
#include <string>

#include "comp/vimozym2/base/PluginLabels.hpp"
#include "comp/vimozym2/print/PrintUtils.hpp"
#include "util/TextConversion.hpp"
#include "util/Version.hpp"

namespace vimo::kamso {

namespace iface = vimo::plugin2::iface;

namespace {

vimo::zym2::ProcessingInformation buildFormInformation() {
  using vimo::util::toString;
  // These seven pairs come back as eight, with isBetaVersion placed in front. The last one carries
  // the largest unsigned int, which is 4294967295 where that type has 32 bits.
  return vimo::zym2::buildProcessingInformation({
      {"verfahren", "KelbonAnmeldung"},
      {"datenArt", "Kamso"},
      {"allowNonAuthenticatedTransmission", toString<bool>(false)},
      {"allowAuthenticatedTransmission", toString<bool>(true)},
      {"allowPrinting", toString<bool>(true)},
      {"validateXmlFull", toString<bool>(true)},
      // No limit on the number of payload blocks.
      {"allowMultipleData", toString<unsigned int>(std::numeric_limits<unsigned int>::max())},
  });
}

void registerService(iface::IPluginRegistry& registry, int kind, std::string_view exportName,
                     const vimo::zym2::LabelMap& labels) {
  registry.registerService(kind, std::string(exportName), std::string(kPluginName), &labels);
}

}  // namespace

const vimo::zym2::ProcessingInformation& processingInformation() {
  // Built on the first call and kept afterwards; the language makes this initialisation run once
  // even when several threads arrive together. Callers may hold the returned reference while the
  // program runs.
  static const vimo::zym2::ProcessingInformation information = buildFormInformation();
  return information;
}

// Hands out the address of a static object, so callers borrow it and must not delete it.
const vimo_kamso_2026::TQValidator_vimo_kamso_2026* validatorInstance() {
  // Constant-initialised: the object needs no code to exist, and it sets
  // itself up on first use.
  static const vimo_kamso_2026::TQValidator_vimo_kamso_2026 instance;
  return &instance;
}

bool initializePlugin(iface::IPluginRegistry& registry) {
  registry.setVersions(vimo::util::productVersion()->toString(), vimo::util::fileVersion()->toString(),
                       vimo::util::registrationVersionText());
  vimo::zym2::LabelMap labels = vimo::zym2::buildPluginLabels(*validatorInstance());
  registerService(registry, iface::kServiceSelectList, kExportSelectListService, labels);
  registerService(registry, iface::kServiceProcessingInformation, kExportProcessingInformationService, labels);
  registerService(registry, iface::kServiceSchemaResolver, kExportSchemaResolverService, labels);
  // Set after the three registrations above, so those calls are made with the labels as
  // buildPluginLabels delivered them. Only the data-processing call follows these two changes;
  // insert_or_assign also replaces a value already present under the key.
  labels.insert_or_assign(std::string(vimo::zym2::kLabelPaketbezeichnung), "");
  labels.insert_or_assign(std::string(vimo::zym2::kLabelDruckvorlageInformation),
                          vimo::zym2::PrintUtils::druckvorlageInformation(std::string(kPrintTemplateFileName),
                                                                          std::string(kPrintTemplateVersion)));
  registerService(registry, iface::kServiceDataProcessing, kExportDataProcessingService, labels);
  return true;
}

}  // namespace vimo::kamso
