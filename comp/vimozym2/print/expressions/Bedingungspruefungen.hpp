// Condition tests over the data field being printed, kept for templates that
// ask for them; no registered condition uses them. Each reports its verdict
// at level 1 through the host logger and never throws but what the host's
// operations throw.
#pragma once

#include "comp/vimozym2/print/expressions/Basic_Bedingung.hpp"
#include "host/print/DataField.hpp"

namespace vimo::print2 {

// The field has a Kennzahl (code number). False for a null field.
bool hatKennzahl(BaseIntrusivePtr<DataField> field);

// The field's repetition number (MZI) is 1. False for a null field or one
// without MZI.
bool istMziEins(BaseIntrusivePtr<DataField> field);

// The field has a sub-area (Usb). False for a null field, without data-set
// service or global store (after the lookup's level-4 line), and for the
// document types FZD, FZDoMStB and KEeU.
bool hatUntersachbereich(const Basic_Bedingung& bedingung, BaseIntrusivePtr<DataField> field, FormatState* state);

// The Sachbereich (subject area) of the field being printed differs from
// the one printed last, or none was printed yet. False without data-set
// service or global store, without current field or when it has no
// Sachbereich.
bool sachbereichGewechselt(const Basic_Bedingung& bedingung, FormatState* state);

}  // namespace vimo::print2
