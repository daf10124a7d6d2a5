// The index values with a fixed meaning in identifiers, selectors,
// iterations, the data store and the value API.
#pragma once

namespace kelbonrules_54_0 {

// Index positions and Usb numbers are 32-bit signed; real repetition numbers
// start at 1. Everything at or below 0 is one of these markers.

// No Usb: the Usb position of a field without sheet number.
inline constexpr int INDEX_NONE = -2;
// In a layer specification or selector: the index the current iteration
// state holds at this position.
inline constexpr int INDEX_FROM_STATE = -1;
// Wildcard when identifiers are matched or filled from one another.
inline constexpr int INDEX_ANY = 0;
// The repetition whose index field carries the value of the identifier's
// semantic index specification.
inline constexpr int INDEX_SEMANTIC = -4;
// A semantic index whose value no repetition carries.
inline constexpr int INDEX_UNRESOLVED = -5;
// A level iterated over index-field values instead of numbers; it becomes
// INDEX_SEMANTIC in an identifier.
inline constexpr int INDEX_ITERATED = -6;

// The first real repetition number.
inline constexpr int FIRST_REPETITION = 1;

}  // namespace kelbonrules_54_0
