// The keys under which the host's settings hold what a plug-in reads from
// them. The plug-in holds each key only in this scrambled form; the host
// keeps the setting under the same text.
#pragma once

namespace kamso::host {

// Yes/no: the rules runtime traces every rule it runs.
inline constexpr const char* kRuleTraceSettingKey = "rpnegyrtre.6202bfznx";
// The test date ("YYYYMMDDhhmmss") that replaces today's date in a test case.
inline constexpr const char* kTestDateSettingKey = "zhgnqgfrg.6202bfznx";
// The external print template: the template text or the path of its file.
inline constexpr const char* kPrintTemplateSettingKey = "rtnyebixpheq.6202bfznx";

}  // namespace kamso::host
