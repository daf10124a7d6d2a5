// Throughput of the VAT identification number check on one core, over a mix
// of valid numbers of every member state (and Northern Ireland, several forms
// where a country has them) and a mix of invalid ones (wrong check digits and
// every fault of the outer form). The baseline is one whole-value pattern
// match per value, the cheapest step of any predefined-type check; the ratio
// of the rates says what the full check costs beyond it.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace {

using kelbonrules_54_0::UStIdNrVerifier;

const std::vector<std::string> validMix = {
    "ATU12345675",  "BE0123456749",  "BG123456786",   "BG7523169263",   "CY00123456H",    "CZ12345679",
    "CZ530131123",  "CZ7103192745",  "DE123456788",   "DK88146328",     "EE101234568",    "EL123456783",
    "ESA58818501",  "ESX1234567L",   "FI12345671",    "FR40303265045",  "FRBB303265045",  "GB123456782",
    "GBGD001",      "HR12345678903", "HU12345676",    "IE6433435F",     "IT00000010124",  "LT119511515",
    "LU10000053",   "LV40003521600", "LV16117512345", "MT12345634",     "NL123456782B01", "NL000099998B57",
    "PL1234567819", "PT123456789",   "RO18547290",    "SE123456789701", "SI12345679",     "SK2022749619",
    "XI123456782",
};

const std::vector<std::string> invalidMix = {
    "ATU12345676",   "BE0123456748",   "BG123456789",    "CY00123456G",     "CZ92345678",     "CZ540131123",
    "DE123456789",   "DK88146329",     "EE201234568",    "EL123456784",     "ESK12345674",    "FI12345672",
    "FR2I303265045", "GB123456782000", "HR12345678904",  "HU12345677",      "IE1234567U",     "IT12345670009",
    "LT119511519",   "LU10000054",     "LV31027512345",  "MT10000034",      "NL000099998B99", "PL1234567890",
    "PT123456788",   "RO01234567897",  "SE123456789702", "SI12345670",      "SK2000000002",   "XI123456782000",
    "de123456788",   "DE12345678",     "FR1234",         "FR1234567890123", "GR123456789",    "ATU1234567*",
};

// Runs the check over the mix; fails the benchmark when a value does not get
// the verdict its mix stands for, so the figures are of the intended work.
void checkMix(benchmark::State& state, const std::vector<std::string>& mix, bool valid) {
  const UStIdNrVerifier& verifier = UStIdNrVerifier::getInstance();
  for (const std::string& value : mix) {
    if ((verifier.check(value, nullptr) == 0) != valid) {
      state.SkipWithError(("unexpected verdict for " + value).c_str());
      return;
    }
  }
  for (auto _ : state) {
    for (const std::string& value : mix) {
      benchmark::DoNotOptimize(verifier.check(value, nullptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(mix.size()));
}

void BM_UStIdNrCheckValidMix(benchmark::State& state) { checkMix(state, validMix, true); }
BENCHMARK(BM_UStIdNrCheckValidMix);

void BM_UStIdNrCheckInvalidMix(benchmark::State& state) { checkMix(state, invalidMix, false); }
BENCHMARK(BM_UStIdNrCheckInvalidMix);

// The country checks alone, on the national parts of the valid mix.
void BM_CountryValidatorsValidMix(benchmark::State& state) {
  const auto& registry = kelbonrules_54_0::UstIdNrValidatorRegistry::getInstance();
  std::vector<std::pair<const kelbonrules_54_0::IUstIdNrValidator*, std::string>> parts;
  for (const std::string& value : validMix) {
    parts.emplace_back(registry.getValidator(value.substr(0, 2)), value.substr(2));
  }
  for (auto _ : state) {
    for (const auto& [validator, part] : parts) {
      benchmark::DoNotOptimize(validator->isValid(part));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(parts.size()));
}
BENCHMARK(BM_CountryValidatorsValidMix);

void BM_BaselineOneWholeValueMatch(benchmark::State& state) {
  static const kelbonrules_54_0::Pattern outerForm = kelbonrules_54_0::compilePattern("[A-Z]{2}[a-zA-Z0-9\\+\\*]*", 0);
  for (auto _ : state) {
    for (const std::string& value : validMix) {
      benchmark::DoNotOptimize(kelbonrules_54_0::PatternMatcher(outerForm, value).matches());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(validMix.size()));
}
BENCHMARK(BM_BaselineOneWholeValueMatch);

}  // namespace
