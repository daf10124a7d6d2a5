/*
 * Looks the variable up once, then lets the class name choose the test applied to its value. An
 * absent variable makes each known class false, while an unknown class gives no verdict at all, so
 * the caller can tell the two apart.
 */
#include "host/print/detail/HostConditions.hpp"

#include <array>

namespace vimo::print2::detail {

namespace {

// A missing parameter reads as empty text: without "wert", a present but empty variable satisfies
// Bedingung_variablenWert.
std::string parameter(const std::map<std::string, std::string>& parameters, const char* name) {
  const auto found = parameters.find(name);
  return found == parameters.end() ? std::string() : found->second;
}

// The match is exact; "JA", "True" or " ja" do not count.
bool readsAsYes(const std::string& value) {
  static const std::array<const char*, 6> kYes = {"1", "true", "ja", "j", "J", "Ja"};
  for (const char* yes : kYes) {
    if (value == yes) return true;
  }
  return false;
}

}  // namespace

std::optional<bool> evaluateHostCondition(const std::string& klasse,
                                          const std::map<std::string, std::string>& parameters,
                                          const VariableLookup& lookup) {
  std::string value;
  const bool present = lookup(parameter(parameters, "variable"), value);
  if (klasse == "Bedingung_variablenWert") return present && value == parameter(parameters, "wert");
  if (klasse == "Bedingung_istWahr") return present && readsAsYes(value);
  if (klasse == "Bedingung_istGesetzt") return present && value.find_first_not_of(' ') != std::string::npos;
  return std::nullopt;
}

}  // namespace vimo::print2::detail
