// Layouts of the generated format records from which format definitions are
// built; the records live in the read-only data of the generated model.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelbonrules_54_0 {

// The type code of a field record: which format record its format pointer
// points to and which format definition the factory builds from it. Any other
// code gives the field no format definition.
namespace formatTypCode {
inline constexpr std::int32_t ZAHL = 0;                  // number or money amount
inline constexpr std::int32_t STRING = 1;                // free text
inline constexpr std::int32_t DATUM = 2;                 // date
inline constexpr std::int32_t DATUM_BEREICH = 3;         // date range
inline constexpr std::int32_t JA = 4;                    // yes (check box)
inline constexpr std::int32_t JA_NEIN = 5;               // yes or no
inline constexpr std::int32_t VORDEFINIERT = 6;          // predefined type such as a tax number
inline constexpr std::int32_t ENUMERATION = 7;           // closed enumeration
inline constexpr std::int32_t OFFENE_ENUMERATION = 8;    // open enumeration ("NichtAbgeschlossene")
inline constexpr std::int32_t TABELLEN_ENUMERATION = 9;  // enumeration from the table cache
}  // namespace formatTypCode

// A text list of the records: an array of text pointers ended by a null
// pointer.
using TextListe = const char* const*;

// Format record of a number or money field (type code 0). Counts of -1 mean
// "none"; texts are zero-terminated UTF-8 and never null.
struct FormatDefinitionDatenZahl {
  bool vorzeichenErlaubt;       // negative values allowed
  bool nullErlaubt;             // the value 0 allowed
  bool fuehrendeNullenErlaubt;  // leading zeros allowed
  bool reserviert;
  std::int32_t vorkommastellen;      // maximum digits before the separator
  std::int32_t nachkommastellen;     // number of decimal places
  std::int32_t nachkommastellenBis;  // maximum number of decimal places
  std::int32_t minLaengePruefung;    // minimum text length for the check
  std::int32_t minLaenge;            // "MinLaenge" answered by the format
  std::int32_t maxLaengePruefung;    // maximum text length for the check
  std::int32_t maxLaenge;            // "MaxLaenge" answered by the format
  bool geldBetrag;                   // money amount rather than plain number
  const char* minWert;               // decimal with '.', "" for no minimum
  const char* maxWert;               // decimal with '.', "" for no maximum
};

// Format record of a free-text field (type code 1). Lengths count code
// points; -1 means "none".
struct FormatDefinitionDatenString {
  std::int32_t minLaengePruefung;  // minimum length for the check
  std::int32_t maxLaengePruefung;  // maximum length for the check
  std::int32_t metaMinLaenge;      // "MinLaenge" the field description answers
  std::int32_t metaMaxLaenge;      // "MaxLaenge" the field description answers
  const char* muster;              // regular expression over the whole value, "" for none
  const char* fehlertext;          // text of a failed pattern; may hold "$Feld$" and "$Feld.Wert$"
  bool mehrzeilig;                 // line breaks allowed
  bool ungeprueft;                 // the formal check takes the value unchecked
};

// Format record of a date field (type code 2).
struct FormatDefinitionDatenDatum {
  const char* pattern;           // date pattern such as "yyyyMMdd"
  bool zusatzPruefung;           // years before 1900 are refused; the slot is 4 bytes wide
  std::int32_t teilbekanntheit;  // kind of partial knowledge (namespace teilbekanntheit)
};

// Format record of a date-range field (type code 3): two dates of one pattern
// joined by a separator.
struct FormatDefinitionDatenDatumBereich {
  const char* pattern;           // date pattern of both dates
  bool zusatzPruefung;           // as in the date record
  std::int32_t teilbekanntheit;  // not read: a range is always fully known
  const char* trenner;           // separator text between the dates
  std::int32_t jahreswechsel;    // year-change rule (namespace jahreswechsel)
};

// Format record of a yes field (type code 4).
struct FormatDefinitionDatenJa {
  const char* wertWahr;  // the text of true, the only value the field holds
};

// Format record of a yes/no field (type code 5).
struct FormatDefinitionDatenJaNein {
  const char* wertWahr;
  const char* wertFalsch;
};

// Format record of a field of a predefined type (type code 6).
struct FormatDefinitionDatenVordefiniert {
  std::int32_t minLaenge;  // tested only for e-mail addresses
  std::int32_t maxLaenge;
  const char* typName;  // name of the predefined type, such as "Steuernummer"
};

// Format record of a closed enumeration (type code 7).
struct FormatDefinitionDatenEnumeration {
  const char* fehlertext;       // text of a value outside the list, "" for the catalogue's
  TextListe werte;              // the allowed values
  TextListe oberflaechenwerte;  // one display text per value, or null
  TextListe kategorien;         // category names, or null
  TextListe kategorieWerte;     // per value one text per category (value-major); read only with names
  const char* sValue;           // "SValue", may be ""
};

// Format record of an open enumeration (type code 8): proposals that do not
// restrict the value.
struct FormatDefinitionDatenOffeneEnumeration {
  std::int32_t maxLaenge;
  TextListe werte;  // proposed values, or null
};

// Format record of an enumeration read from the table cache (type code 9).
struct FormatDefinitionDatenTabellenEnumeration {
  const char* fehlertext;
  const char* tabellenName;
  const char* spalte;          // name of the value column
  TextListe kategorieSpalten;  // names of the category columns, or null
};

// What a field record's format pointer points to: one record, whose member
// the field's type code names. Records of different codes differ in size;
// several fields may share one record.
union FormatDefinitionDaten {
  FormatDefinitionDatenZahl zahl;
  FormatDefinitionDatenString string;
  FormatDefinitionDatenDatum datum;
  FormatDefinitionDatenDatumBereich datumBereich;
  FormatDefinitionDatenJa ja;
  FormatDefinitionDatenJaNein jaNein;
  FormatDefinitionDatenVordefiniert vordefiniert;
  FormatDefinitionDatenEnumeration enumeration;
  FormatDefinitionDatenOffeneEnumeration offeneEnumeration;
  FormatDefinitionDatenTabellenEnumeration tabellenEnumeration;
};

static_assert(sizeof(FormatDefinitionDatenZahl) == 56);
static_assert(offsetof(FormatDefinitionDatenZahl, vorzeichenErlaubt) == 0);
static_assert(offsetof(FormatDefinitionDatenZahl, nullErlaubt) == 1);
static_assert(offsetof(FormatDefinitionDatenZahl, fuehrendeNullenErlaubt) == 2);
static_assert(offsetof(FormatDefinitionDatenZahl, reserviert) == 3);
static_assert(offsetof(FormatDefinitionDatenZahl, vorkommastellen) == 4);
static_assert(offsetof(FormatDefinitionDatenZahl, nachkommastellen) == 8);
static_assert(offsetof(FormatDefinitionDatenZahl, nachkommastellenBis) == 12);
static_assert(offsetof(FormatDefinitionDatenZahl, minLaengePruefung) == 16);
static_assert(offsetof(FormatDefinitionDatenZahl, minLaenge) == 20);
static_assert(offsetof(FormatDefinitionDatenZahl, maxLaengePruefung) == 24);
static_assert(offsetof(FormatDefinitionDatenZahl, maxLaenge) == 28);
static_assert(offsetof(FormatDefinitionDatenZahl, geldBetrag) == 32);
static_assert(offsetof(FormatDefinitionDatenZahl, minWert) == 40);
static_assert(offsetof(FormatDefinitionDatenZahl, maxWert) == 48);

static_assert(sizeof(FormatDefinitionDatenString) == 40);
static_assert(offsetof(FormatDefinitionDatenString, minLaengePruefung) == 0);
static_assert(offsetof(FormatDefinitionDatenString, maxLaengePruefung) == 4);
static_assert(offsetof(FormatDefinitionDatenString, metaMinLaenge) == 8);
static_assert(offsetof(FormatDefinitionDatenString, metaMaxLaenge) == 12);
static_assert(offsetof(FormatDefinitionDatenString, muster) == 16);
static_assert(offsetof(FormatDefinitionDatenString, fehlertext) == 24);
static_assert(offsetof(FormatDefinitionDatenString, mehrzeilig) == 32);
static_assert(offsetof(FormatDefinitionDatenString, ungeprueft) == 33);

static_assert(sizeof(FormatDefinitionDatenDatum) == 16);
static_assert(offsetof(FormatDefinitionDatenDatum, pattern) == 0);
static_assert(offsetof(FormatDefinitionDatenDatum, zusatzPruefung) == 8);
static_assert(offsetof(FormatDefinitionDatenDatum, teilbekanntheit) == 12);

static_assert(sizeof(FormatDefinitionDatenDatumBereich) == 32);
static_assert(offsetof(FormatDefinitionDatenDatumBereich, pattern) == 0);
static_assert(offsetof(FormatDefinitionDatenDatumBereich, zusatzPruefung) == 8);
static_assert(offsetof(FormatDefinitionDatenDatumBereich, teilbekanntheit) == 12);
static_assert(offsetof(FormatDefinitionDatenDatumBereich, trenner) == 16);
static_assert(offsetof(FormatDefinitionDatenDatumBereich, jahreswechsel) == 24);

static_assert(sizeof(FormatDefinitionDatenJa) == 8);
static_assert(offsetof(FormatDefinitionDatenJa, wertWahr) == 0);

static_assert(sizeof(FormatDefinitionDatenJaNein) == 16);
static_assert(offsetof(FormatDefinitionDatenJaNein, wertWahr) == 0);
static_assert(offsetof(FormatDefinitionDatenJaNein, wertFalsch) == 8);

static_assert(sizeof(FormatDefinitionDatenVordefiniert) == 16);
static_assert(offsetof(FormatDefinitionDatenVordefiniert, minLaenge) == 0);
static_assert(offsetof(FormatDefinitionDatenVordefiniert, maxLaenge) == 4);
static_assert(offsetof(FormatDefinitionDatenVordefiniert, typName) == 8);

static_assert(sizeof(FormatDefinitionDatenEnumeration) == 48);
static_assert(offsetof(FormatDefinitionDatenEnumeration, fehlertext) == 0);
static_assert(offsetof(FormatDefinitionDatenEnumeration, werte) == 8);
static_assert(offsetof(FormatDefinitionDatenEnumeration, oberflaechenwerte) == 16);
static_assert(offsetof(FormatDefinitionDatenEnumeration, kategorien) == 24);
static_assert(offsetof(FormatDefinitionDatenEnumeration, kategorieWerte) == 32);
static_assert(offsetof(FormatDefinitionDatenEnumeration, sValue) == 40);

static_assert(sizeof(FormatDefinitionDatenOffeneEnumeration) == 16);
static_assert(offsetof(FormatDefinitionDatenOffeneEnumeration, maxLaenge) == 0);
static_assert(offsetof(FormatDefinitionDatenOffeneEnumeration, werte) == 8);

static_assert(sizeof(FormatDefinitionDatenTabellenEnumeration) == 32);
static_assert(offsetof(FormatDefinitionDatenTabellenEnumeration, fehlertext) == 0);
static_assert(offsetof(FormatDefinitionDatenTabellenEnumeration, tabellenName) == 8);
static_assert(offsetof(FormatDefinitionDatenTabellenEnumeration, spalte) == 16);
static_assert(offsetof(FormatDefinitionDatenTabellenEnumeration, kategorieSpalten) == 24);

// The number record is the largest; a shared record costs its size.
static_assert(sizeof(FormatDefinitionDaten) == sizeof(FormatDefinitionDatenZahl));

}  // namespace kelbonrules_54_0
