/*
 * Fills a map from country code to validator, keeps one further German validator beside it, and
 * answers lookups by code. The constructor does all the filling, and later calls only read.
 * Callers borrow raw pointers, which stay valid until the registry is destroyed at program end.
 */
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

#include "rules-runtime/verifiers/MultiFormUstIdNrValidators.hpp"
#include "rules-runtime/verifiers/SingleFormUstIdNrValidators.hpp"

namespace kelbonrules_54_0 {

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
  static const UstIdNrValidatorRegistry registry;
  return registry;
}

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
  const auto add = [this](std::unique_ptr<IUstIdNrValidator> validator) {
    std::string code = validator->getCountryCode();
    // The key is the code the validator itself reports; emplace keeps the first entry for a code,
    // so a second validator with the same code would be dropped without an error.
    validators_.emplace(std::move(code), std::move(validator));
  };
  add(std::make_unique<AustriaValidator>());
  add(std::make_unique<BelgienValidator>());
  add(std::make_unique<BritannienValidator>("GB"));
  add(std::make_unique<BulgarienValidator>());
  add(std::make_unique<DaenemarkValidator>());
  add(std::make_unique<DeutschlandValidator>(false));
  add(std::make_unique<EstlandValidator>());
  add(std::make_unique<FinnlandValidator>());
  add(std::make_unique<FrankreichValidator>());
  add(std::make_unique<GriechenlandValidator>());
  add(std::make_unique<IrlandValidator>());
  add(std::make_unique<ItalienValidator>());
  add(std::make_unique<KroatienValidator>());
  add(std::make_unique<LettlandValidator>());
  add(std::make_unique<LitauenValidator>());
  add(std::make_unique<LuxemburgValidator>());
  add(std::make_unique<MaltaValidator>());
  add(std::make_unique<NiederlandeValidator>());
  // Same class as for "GB", added again so that numbers starting with "XI" find a validator under
  // their own key.
  add(std::make_unique<BritannienValidator>("XI"));
  add(std::make_unique<PolenValidator>());
  add(std::make_unique<PortugalValidator>());
  add(std::make_unique<RumaenienValidator>());
  add(std::make_unique<SchwedenValidator>());
  add(std::make_unique<SlowakeiValidator>());
  add(std::make_unique<SlowenienValidator>());
  add(std::make_unique<SpanienValidator>());
  add(std::make_unique<TschechienValidator>());
  add(std::make_unique<UngarnValidator>());
  add(std::make_unique<ZypernValidator>());
  // Kept outside the map, so no lookup by code returns it; the WIdNr verifiers fetch it through
  // getWIdNrValidator.
  wIdNrValidator_ = std::make_unique<DeutschlandValidator>(true);
}

UstIdNrValidatorRegistry::~UstIdNrValidatorRegistry() {
  // Validators go in the order of their codes, then the extra one.
  for (auto& entry : validators_) {
    entry.second.reset();
  }
  wIdNrValidator_.reset();
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(const std::string& countryCode) const {
  // An unknown code ends as null and adds no entry; UStIdNrVerifier turns that null into
  // USTIDNR_UNGUELTIG.
  const auto found = validators_.find(countryCode);
  return found == validators_.end() ? nullptr : found->second.get();
}

}  // namespace kelbonrules_54_0
