/*
 * Splits the list of allowed values once, at construction, and compares each block's header value
 * with the pieces. The two constructors differ in what a refusal means: one fixes the code for
 * check errors and carries a message, the other takes its code from the caller. execute serves
 * both and decides by the code alone whether a message is sent.
 */
#include "comp/vimozym2/checks/CheckContent.hpp"

#include <algorithm>
#include <utility>

#include "comp/vimozym2/base/HostLog.hpp"
#include "util/ResultCodes.hpp"
#include "util/StringFunctions.hpp"
#include "util/Utf8String.hpp"

namespace vimo::zym2 {

namespace {

// Each of the three characters separates, also when mixed: "10,11;12" allows "10", "11" and "12".
constexpr const char* kAllowedSeparators = ",:;";

}  // namespace

CheckContent::CheckContent(std::string name, Getter getter, const std::string& allowed, int messageNumber,
                           std::string messageText)
    : name_(std::move(name)),
      getter_(getter),
      allowed_(vimo::util::utf8str::split(allowed, kAllowedSeparators)),
      messageNumber_(messageNumber),
      messageText_(std::move(messageText)),
      resultCode_(vimo::util::VIMO_GLOBAL_PRUEF_FEHLER) {}

CheckContent::CheckContent(std::string name, Getter getter, const std::string& allowed, int resultCode)
    : name_(std::move(name)),
      getter_(getter),
      allowed_(vimo::util::utf8str::split(allowed, kAllowedSeparators)),
      messageNumber_(0),
      resultCode_(resultCode) {}

int CheckContent::execute(vimo::plugin2::iface::IProcessingParameters&, ZYMDaten& block, const ProcessingContext&,
                          vimo::plugin2::iface::IHostErgebnis& sink) {
  // The getter is a member pointer that is bound to the block only here, so one step serves any
  // number of blocks.
  const std::string value = vimo::util::trim((block.*getter_)());
  if (std::find(allowed_.begin(), allowed_.end(), value) != allowed_.end()) {
    return 0;
  }
  hostLog(kLogError, classicText("\"", name_, "\" ist nicht ", vimo::util::joinAlternatives(allowed_)));
  if (resultCode_ == vimo::util::VIMO_GLOBAL_PRUEF_FEHLER) {
    sink.addCheckMessage(block.getTicket(), messageNumber_, messageText_);
  }
  return resultCode_;
}

}  // namespace vimo::zym2
