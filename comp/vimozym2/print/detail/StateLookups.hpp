// Lookups in the renderer's format state shared by the print classes: the
// variable stores, their texts and the data-set service.
#pragma once

#include <string>

#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatState.hpp"

namespace vimo::print2::detail {

// The string variable of the scope; "" when the scope or the variable is
// missing. Never logs.
std::string variableText(const FormatState& state, int scope, const std::string& name);

// True and `store` set to the local store; false after a level-4 log line
// ("... wird ignoriert!") when the state has none.
bool findLocalStore(const FormatState& state, BaseIntrusivePtr<FormatStateVariables>& store);

// As findLocalStore, with the level-4 line of an event that stops
// ("... - Abbruch").
bool findLocalStoreOrAbort(const FormatState& state, BaseIntrusivePtr<FormatStateVariables>& store);

// True and `service` set to the state's data-set service; false after a
// level-4 log line when the state has none.
bool findDataSetService(const FormatState& state, BaseIntrusivePtr<DataSetServiceViMoDataImpl>& service);

}  // namespace vimo::print2::detail
