/*
 * Asks the validator for a few properties and turns the usable answers into labels. An answer of
 * another type or an empty text leaves its label out and does not stop the rest.
 */
#include "comp/vimozym2/base/PluginLabels.hpp"

#include "rules-runtime/core/ITQValidator.hpp"

namespace vimo::zym2 {

void addLabelIfText(LabelMap& labels, const boost::any& answer, std::string_view key) {
  // The pointer form of any_cast answers null for another type where the value form would throw.
  const auto* text = boost::any_cast<std::string>(&answer);
  if (text != nullptr && !text->empty()) {
    labels.emplace(key, *text);
  }
}

LabelMap buildPluginLabels(const kelbonrules_54_0::ITQValidator& validator) {
  LabelMap labels;
  addLabelIfText(labels, validator.getProperty("Version"), kLabelInformation);
  addLabelIfText(labels, validator.getProperty("Datenart"), kLabelDatenart);
  const boost::any periodBased = validator.getProperty("VZbasiert");
  // A pointer keeps "no bool" apart from false, which selects the version label.
  if (const auto* yes = boost::any_cast<bool>(&periodBased)) {
    if (*yes) {
      addLabelIfText(labels, validator.getProperty("VZ"), kLabelVeranlagungszeitraum);
    } else {
      addLabelIfText(labels, validator.getProperty("AppVersion"), kLabelVersion);
    }
  }
  labels.emplace(kLabelRuntimeVersion, kRuntimeVersion);
  return labels;
}

}  // namespace vimo::zym2
