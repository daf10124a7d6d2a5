// The parameters of a rule's message text: where they stand and what each
// one asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelbonrules_54_0::detail {

// One piece of a message text: literal text, or a parameter (the text
// between two '$', or after a last unpaired one).
struct MessagePiece {
  std::string text;
  bool parameter;
};

// The text cut at every '$': n signs give n + 1 pieces, every second one a
// parameter. A text without '$' is one literal piece.
std::vector<MessagePiece> splitMessage(const std::string& text);

// What a parameter asks for, in the order in which the forms are tried.
enum class ParameterKind {
  DOLLAR,           // "$$": a '$' sign
  PERSON_TEXT,      // "#LfdNr.AnlageNBez": the person of the state's first index
  USB_TEXT,         // "#Usb": the sheet number of the state's Usb
  RELATIVE_INDEX,   // "#3+1", "#3-7": the state's last index plus or minus the offset
  INDEX_VALUE,      // "index(f)...": the value of the index field f
  FIELD_VALUE,      // "<selector>.Wert": the delivered text of the field
  FIELD_COLUMN,     // "<selector>->column": the field's value in an enumeration column
  FIELD_REFERENCE,  // "<selector>": the field's identifier text between '$'
  STATE_INDEX,      // "#N": the state's full index at position N + 1
  RESOLVED_INDEX,   // "#<selector>": the last index of the selected occurrence
};

// How an "index(" parameter shows the value.
enum class IndexValueForm {
  DISPLAY,  // ends with ".Wert": converted for display
  COLUMN,   // "->column": an enumeration column of the value
  PLAIN,    // neither: the value as stored
};

struct MessageParameter {
  ParameterKind kind;
  // The selector text (FIELD_*, RESOLVED_INDEX) or the field name
  // (INDEX_VALUE).
  std::string field;
  // The enumeration column of INDEX_VALUE in COLUMN form.
  std::string column;
  IndexValueForm indexForm = IndexValueForm::PLAIN;
  // The position of STATE_INDEX, the offset of RELATIVE_INDEX.
  std::uint64_t number = 0;
  bool negative = false;
};

// Classifies a parameter, blanks trimmed from both ends first (an empty one
// before trimming is DOLLAR). Throws std::out_of_range when the offset of a
// relative index does not fit 32 unsigned bits.
MessageParameter classifyParameter(const std::string& parameter);

}  // namespace kelbonrules_54_0::detail
