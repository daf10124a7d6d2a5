// Constant texts and patterns that the layers of the rules runtime share, so
// that every unit naming one of them uses the same text. All are built when
// the library is loaded and never written afterwards.
#pragma once

#include <string>

#include "rules-runtime/values/Pattern.hpp"

namespace kelbonrules_54_0 {

// Inline constants are initialised before any static of a unit that
// includes this header, so static tables elsewhere may copy them.

// Evaluation engine: the special repetition indices -2, -4 and -6 as the
// engine's parser of semantic index expressions recognises them.
inline const std::string SPECIAL_INDEX_MINUS_2 = "-2";
inline const std::string SPECIAL_INDEX_MINUS_4 = "-4";
inline const std::string SPECIAL_INDEX_MINUS_6 = "-6";

// Message expansion: person texts of index 1 and 2 for "#LfdNr.AnlageNBez".
inline const std::string PERSON_TEXT_INDEX_1 = "steuerpflichtige Person/Ehemann/Person A";
inline const std::string PERSON_TEXT_INDEX_2 = "Ehefrau/Person B";
// Message expansion: relative index placeholders such as "#2+1".
inline const std::string RELATIVE_INDEX_PLACEHOLDER_PATTERN = "#\\d+[+-]\\d+";
// RELATIVE_INDEX_PLACEHOLDER_PATTERN compiled once, on first use; lives until
// unload and may be matched from any thread.
const Pattern& relativeIndexPlaceholderPattern();
// Message expansion markers.
inline const std::string MESSAGE_MARKER_ARROW = "->";
inline const std::string MESSAGE_MARKER_WERT = ".Wert";
inline const std::string MESSAGE_MARKER_INDEX = "index(";
inline const std::string MESSAGE_MARKER_FIELD_VALUE = "$<fieldName>.Value$";

// Texts of the payload XML reader's handler.
inline const std::string XML_READER_ONE = "1";
inline const std::string XML_READER_ANHAENGE = "Anhaenge";
inline const std::string XML_READER_SLASH = "/";

// The value the formal check stores for a string field marked unchecked.
inline const std::string UNCHECKED_STRING_VALUE = "X";
// The text of a field without entry in the runtime data store.
inline const std::string TEXT_OF_FIELD_WITHOUT_ENTRY = "";
// A further empty text of the engine.
inline const std::string ENGINE_EMPTY_TEXT = "";

// Replacements of ':' and '.' when names are encoded for XML and back.
inline const std::string XML_NAME_COLON_REPLACEMENT = "__co";
inline const std::string XML_NAME_DOT_REPLACEMENT = "__pt";

// Markup of the debug output that the engine writes around a run.
inline const std::string DEBUG_DATEN_BEGIN = "<Daten>";
inline const std::string DEBUG_DATEN_END = "</Daten>";
inline const std::string DEBUG_ERGEBNIS_BEGIN = "<Ergebnis>";
inline const std::string DEBUG_ERGEBNIS_END = "</Ergebnis>";
inline const std::string DEBUG_FELD_BEGIN = "<Feld name=\"";
inline const std::string DEBUG_EMPTY_ELEMENT_END = "\"/>";
inline const std::string DEBUG_TESTFALL_BEGIN =
    "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut qXML-Reader: ";
inline const std::string DEBUG_METHOD_CHECK_ALL = "methodName=\"checkAll\">";
inline const std::string DEBUG_TESTFALL_END = "</Testfall>";
inline const std::string DEBUG_READER_RESULT_BEGIN = "Ergebnis des qXML-Readers (";
// Logged, followed by the exception's message, when the debug output fails.
inline const std::string DEBUG_OUTPUT_FAILED = "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";

// Formats: what the enumeration-table lookup of the string format returns
// when no entry matches.
inline const std::string NO_ENUMERATION_ENTRY = "";

// Number format patterns by decimal separator: a number with a leading plus
// sign (reported with the key zahlMitPlus), and a number.
inline const std::string ZAHL_MIT_PLUS_PATTERN_KOMMA = "[+][0-9]+(,[0-9]+)?";
inline const std::string ZAHL_PATTERN_KOMMA = "[-]?[0-9]+(,[0-9]+)?";
inline const std::string ZAHL_MIT_PLUS_PATTERN_PUNKT = "[+][0-9]+(\\.[0-9]+)?";
inline const std::string ZAHL_PATTERN_PUNKT = "[-]?[0-9]+(\\.[0-9]+)?";

}  // namespace kelbonrules_54_0
