// The keys of the three host settings the library reads.
#pragma once

#include <string>

namespace vimo::zym2 {

// The library holds each key only in a scrambled form and passes it to the
// host in that form; a host that offers the setting keeps it under this text.
//
// The yes/no switch of the rules runtime's rule trace.
const std::string& ruleTraceSettingKey();
// The test date that replaces today's date in the plausibility check.
const std::string& testDateSettingKey();
// The external print template: template text or path of a template file.
const std::string& printTemplateSettingKey();

}  // namespace vimo::zym2
