// The label map a plug-in registers its services with: what the host shows
// about the rule set behind them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <boost/any.hpp>

namespace kelbonrules_54_0 {
class ITQValidator;
}

namespace vimo::zym2 {

// Label key to label text, ordered by key.
using LabelMap = std::map<std::string, std::string>;

inline constexpr std::string_view kLabelInformation = "Label-Information";
inline constexpr std::string_view kLabelDatenart = "Datenart";
inline constexpr std::string_view kLabelVeranlagungszeitraum = "Veranlagungszeitraum";
inline constexpr std::string_view kLabelVersion = "Version";
inline constexpr std::string_view kLabelRuntimeVersion = "ZYM Runtime-Version";
inline constexpr std::string_view kLabelPaketbezeichnung = "ZYM Paketbezeichnung";
inline constexpr std::string_view kLabelDruckvorlageInformation = "Druckvorlage-Information";

// The version of the rules runtime the labels name.
inline constexpr std::string_view kRuntimeVersion = "54_0";

// Inserts (key, text) when the answer holds a std::string that is not empty;
// never replaces an entry. Throws only for lack of memory.
void addLabelIfText(LabelMap& labels, const boost::any& answer, std::string_view key);

// The labels of the validator's rule set: "Label-Information" from its
// property "Version", "Datenart" from "Datenart", then by its answer to
// "VZbasiert": true gives "Veranlagungszeitraum" from "VZ", false gives
// "Version" from "AppVersion", an answer that is no bool gives neither; and
// "ZYM Runtime-Version" = kRuntimeVersion. What the validator's getProperty
// throws passes.
LabelMap buildPluginLabels(const kelbonrules_54_0::ITQValidator& validator);

}  // namespace vimo::zym2
