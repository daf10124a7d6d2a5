// The block step that admits a header value of a payload block only when it
// is one of a list of allowed values.
#pragma once

#include <string>
#include <vector>

#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace vimo::zym2 {

// Tests one header text of the block (read through the getter, trimmed of
// " \t\r\n") against the allowed values, comparing exactly. Keeps no state
// between blocks.
class CheckContent : public INutzdatenProcessingStep {
 public:
  // The accessor of the header text to test, e.g. &ZYMDaten::getNutzdatenVersion.
  using Getter = const std::string& (ZYMDaten::*)() const;

  // A refused value answers VIMO_GLOBAL_PRUEF_FEHLER and sends the check
  // message (ticket, messageNumber, messageText). `allowed` holds the values
  // separated by any of ",:;"; empty pieces count, so "" allows only the
  // empty value.
  CheckContent(std::string name, Getter getter, const std::string& allowed, int messageNumber, std::string messageText);
  // A refused value answers `resultCode`; a check message is sent only when
  // that is VIMO_GLOBAL_PRUEF_FEHLER, with number 0 and an empty text.
  CheckContent(std::string name, Getter getter, const std::string& allowed, int resultCode);

  // 0 for an allowed value; otherwise a level-4 line naming the check and the
  // allowed values (never the refused value), the check message as above and
  // the result code.
  int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
              const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

 private:
  std::string name_;
  Getter getter_;
  std::vector<std::string> allowed_;
  int messageNumber_;
  std::string messageText_;
  int resultCode_;
};

}  // namespace vimo::zym2
