// The form's fixation: fills all export variables of a payload block before
// the print template renders it.
#pragma once

#include <string>
#include <string_view>

#include "host/print/BaseObject.hpp"
#include "host/print/FormatFixationExternalClass.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/SimplyTypedMap.hpp"

namespace vimo::kamso {

// The plug-in as the printed program-version line names it.
inline constexpr std::string_view kFixationPluginName = "checkKamso_2026";
inline constexpr std::string_view kFixationPluginVersion = "43, 4, 4, 0";
// Section kinds ("Unterfallart"): the return proper, and the permanent
// extension or the special advance payment.
inline constexpr std::string_view kUnterfallartAnmeldung = "58";
inline constexpr std::string_view kUnterfallartBegleitbogen = "57";

// The print template names this class as its fixation; the print engine
// makes one through the object factory and calls fixate once per block. It
// sets the plug-in variables, runs the fixation base and then exports the
// form's own data: taxpayer names, tax office, the sender blocks (data
// supplier 1, entrepreneur 2, adviser 3, or 2 without entrepreneur), the
// section kind of the first section with a year, its period and tax number,
// and the output file name. Holds no data.
class KamsoVorbereitung : public vimo::print2::FormatFixationExternalClass, public vimo::print2::BaseObject {
 public:
  // Without data-set service nothing happens; without print data a level-4
  // line is logged and nothing is exported. Exceptions of the fixation base
  // (print exceptions when the state lacks the global store) and of an
  // unreadable period (boost::bad_lexical_cast) pass through.
  void fixate(vimo::print2::FormatState* state, vimo::print2::BaseIntrusivePtr<vimo::print2::BaseObject> element,
              vimo::print2::SimplyTypedMap* configuration, vimo::print2::SimplyTypedMap* exports) override;
  void fixationHook() override {}
};

}  // namespace vimo::kamso
