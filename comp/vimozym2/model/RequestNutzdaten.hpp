// The payload list of a request as the steps need it: the plug-in's own list.
#pragma once

#include "comp/vimozym2/model/ZYMNutzdatenListe.hpp"
#include "host/IProcessingRequest.hpp"

namespace vimo::zym2 {

// The level-4 log text of a step that finds no list of the plug-in's own.
inline constexpr const char* kNutzdatenNichtImFormat =
    "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";

// The request's payload list when it is a ZYMNutzdatenListe; null when there
// is none or it is of another kind. Borrowed from the request.
inline ZYMNutzdatenListe* ownNutzdaten(vimo::plugin2::iface::IProcessingRequest& request) {
  return dynamic_cast<ZYMNutzdatenListe*>(request.getNutzdaten());
}

// As ownNutzdaten; when null, kNutzdatenNichtImFormat has been logged at level
// 4, and the step answers VIMO_GLOBAL_ILLEGAL_STATE.
ZYMNutzdatenListe* requireOwnNutzdaten(vimo::plugin2::iface::IProcessingRequest& request);

}  // namespace vimo::zym2
