// The base of the system's print conditions: the two lookups in the format
// state they share.
#pragma once

#include "host/print/BaseObject.hpp"
#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatConditionalAssignmentPredicate.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatStateVariables.hpp"

namespace vimo::print2 {

// The source line that a condition's abandonment reports with its source
// file; the host's traces have always shown this line for it.
inline constexpr int kBedingungAbbruchZeile = 33;

// A condition ("Bedingung") of the print template: the host makes it by the
// name the template gives and asks evaluate. Derived conditions implement
// evaluate; this base adds no data and reads no parameter.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
 public:
  // True and `variables` set to the store of the scope; false after a
  // level-4 line when the state (which may be null) has none.
  bool findVariables(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& variables) const;
  // True and `service` set to the state's data-set service; false after a
  // level-4 line when the state (which may be null) has none.
  bool findDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceViMoDataImpl>& service) const;
};

}  // namespace vimo::print2
