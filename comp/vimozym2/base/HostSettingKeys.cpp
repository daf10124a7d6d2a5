#include "comp/vimozym2/base/HostSettingKeys.hpp"

namespace vimo::zym2 {

// Scrambled so that the readable names do not show in the library; the
// host's configuration uses these texts as they are.

const std::string& ruleTraceSettingKey() {
  static const std::string key = "rpnegyrtre.6202bfznx";
  return key;
}

const std::string& testDateSettingKey() {
  static const std::string key = "zhgnqgfrg.6202bfznx";
  return key;
}

const std::string& printTemplateSettingKey() {
  static const std::string key = "rtnyebixpheq.6202bfznx";
  return key;
}

}  // namespace vimo::zym2
