#include "form/KamsoPrint.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/BasicIteratorAttendant.hpp"
#include "comp/vimozym2/print/PrintFacts.hpp"
#include "comp/vimozym2/print/PrintUtils.hpp"
#include "comp/vimozym2/print/PropertyPublisherAttendant.hpp"
#include "generated-rules/Meta_vimo_kamso_2026.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_istVorschau.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_nichtFuerFABestimmt.hpp"
#include "form/KamsoPlugin.hpp"
#include "form/KamsoVorbereitung.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::kamso {

namespace {

template <class Class>
void registerAs(vimo::print2::ObjectFactory& factory, const char* name) {
  factory.registerClass<Class>(name);
}

// Each print class with its name, in registration order: the one table both
// the registration and kPrintClassNames come from.
struct PrintClass {
  const char* name;
  void (*registerIn)(vimo::print2::ObjectFactory&, const char*);
};
constexpr PrintClass kPrintClasses[] = {
    {"KamsoVorbereitung", &registerAs<KamsoVorbereitung>},
    {"BasicIteratorAttendant", &registerAs<vimo::print2::BasicIteratorAttendant>},
    {"PropertyPublisherAttendant", &registerAs<vimo::print2::PropertyPublisherAttendant>},
    {"Bedingung_nichtFuerFABestimmt", &registerAs<vimo::print2::Bedingung_nichtFuerFABestimmt>},
    {"Bedingung_istVorschau", &registerAs<vimo::print2::Bedingung_istVorschau>},
};

constexpr std::array<const char*, std::size(kPrintClasses)> kNames = [] {
  std::array<const char*, std::size(kPrintClasses)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = kPrintClasses[i].name;
  }
  return names;
}();

// The print facts of the form's model, read on the first print of the
// process and shared by every later one.
const vimo::zym2::PrintFactsTable* printFactsOf(const kelbonrules_54_0::ITQValidator* validator) {
  if (validator != validatorInstance()) return nullptr;
  static const vimo::zym2::PrintFactsTable facts(
      *validatorInstance()->getMeta(), vimo_kamso_2026::Meta_vimo_kamso_2026::instance()->getModel().getLookupTexts());
  return &facts;
}

}  // namespace

const std::span<const char* const> kPrintClassNames{kNames};

void registerPrintClasses(vimo::print2::ObjectFactory& factory) {
  for (const PrintClass& printClass : kPrintClasses) {
    printClass.registerIn(factory, printClass.name);
  }
}

int printRequest(vimo::plugin2::iface::IPluginContext& context, const PackedTemplate& builtIn,
                 vimo::plugin2::iface::IProcessingRequest& request,
                 const vimo::plugin2::iface::IDefdatenService* defdaten, vimo::print2::IPdfRenderer& renderer,
                 const vimo::print2::ProcessingInfoList& processingInfo,
                 const kelbonrules_54_0::ITQValidator* validator) {
  std::string pageDescription;
  // A template that does not inflate would only make every block fail in the
  // renderer; one failure before the first block says why.
  if (!vimo::zym2::PrintUtils::getPageDescription(context, builtIn.data, builtIn.packedSize, builtIn.unpackedSize,
                                                  pageDescription)) {
    vimo::zym2::hostLog(vimo::zym2::kLogError, "Die eingebaute Druckvorlage konnte nicht entpackt werden");
    return vimo::util::VIMO_GLOBAL_UNKNOWN;
  }
  vimo::print2::ObjectFactory factory;
  registerPrintClasses(factory);
  return vimo::zym2::PrintUtils::createPdfs(context, request, renderer, factory, defdaten, processingInfo,
                                            pageDescription, validator, printFactsOf(validator));
}

}  // namespace vimo::kamso
