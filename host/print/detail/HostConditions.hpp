// The host's own print conditions, which the renderer evaluates itself when
// the object factory does not know the class a condition names.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vimo::print2::detail {

// True and `value` set when the variable is present.
using VariableLookup = std::function<bool(const std::string& name, std::string& value)>;

// The verdict of the condition class over the variables, each condition
// reading the variable its parameter "variable" names:
//   "Bedingung_variablenWert"  its value is the parameter "wert"
//   "Bedingung_istWahr"        its value reads as yes ("1", "true", "ja", "j",
//                              "J", "Ja")
//   "Bedingung_istGesetzt"     it is present and not only blanks
// std::nullopt for any other class.
std::optional<bool> evaluateHostCondition(const std::string& klasse,
                                          const std::map<std::string, std::string>& parameters,
                                          const VariableLookup& lookup);

}  // namespace vimo::print2::detail
