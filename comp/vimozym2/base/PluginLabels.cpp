#include "comp/vimozym2/base/PluginLabels.hpp"

#include "rules-runtime/core/ITQValidator.hpp"
#include "rules-runtime/core/MetaKeys.hpp"

namespace vimo::zym2 {

namespace {

using ModelKeys = kelbonrules_54_0::MetaDatenartVZAppKeys;

}  // namespace

void addLabelIfText(LabelMap& labels, const boost::any& answer, std::string_view key) {
  const auto* text = boost::any_cast<std::string>(&answer);
  if (text != nullptr && !text->empty()) {
    labels.emplace(key, *text);
  }
}

LabelMap buildPluginLabels(const kelbonrules_54_0::ITQValidator& validator) {
  LabelMap labels;
  addLabelIfText(labels, validator.getProperty(std::string(ModelKeys::KEY_Version)), kLabelInformation);
  addLabelIfText(labels, validator.getProperty(std::string(ModelKeys::KEY_Datenart)), kLabelDatenart);
  const boost::any periodBased = validator.getProperty(std::string(ModelKeys::KEY_VZbasiert));
  if (const auto* yes = boost::any_cast<bool>(&periodBased)) {
    if (*yes) {
      addLabelIfText(labels, validator.getProperty(std::string(ModelKeys::KEY_VZ)), kLabelVeranlagungszeitraum);
    } else {
      addLabelIfText(labels, validator.getProperty(std::string(ModelKeys::KEY_AppVersion)), kLabelVersion);
    }
  }
  labels.emplace(kLabelRuntimeVersion, kRuntimeVersion);
  return labels;
}

}  // namespace vimo::zym2
