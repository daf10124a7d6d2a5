// The base of a fixation: the class that the print template names to copy
// data of the tax case into print variables before a block is rendered.
#pragma once

#include <string>

#include "host/print/BaseObject.hpp"
#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatStateVariables.hpp"
#include "host/print/SimplyTypedMap.hpp"

namespace vimo::print2 {

// A fixation class derives from this and from BaseObject; the renderer makes
// it through the object factory and cross-casts. Holds no data.
class FormatFixationExternalClass {
 public:
  virtual ~FormatFixationExternalClass();

  // Called once per block before rendering. `element` is the renderer's
  // description of the fixation element (may be null); `configuration` holds
  // the element's variables (read-only for the fixation); `exports` receives
  // the exported variables. Neither map is null. May throw PrintException,
  // which ends the block's rendering.
  virtual void fixate(FormatState* state, BaseIntrusivePtr<BaseObject> element, SimplyTypedMap* configuration,
                      SimplyTypedMap* exports) = 0;
  virtual void fixationHook() {}
  // Looks the field up through the state's data-set service and sets the
  // export variable `name` to `prefix` + the field's value. True when set.
  // A missing field answers `optional`; a missing service answers false.
  virtual bool exportDataField(FormatState* state, const std::string& fieldId, SimplyTypedMap* exports,
                               const std::string& name, bool optional, const std::string& prefix);

  // The store of the scope (FormatState::findVariables); false when the
  // state is null or has none.
  bool getVariables(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& variables) const;
  // The state's data-set service; false when the state is null or has none.
  bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceViMoDataImpl>& service) const;
};

}  // namespace vimo::print2
