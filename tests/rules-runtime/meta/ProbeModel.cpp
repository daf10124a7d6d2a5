/*
 * Describes a small form in constant tables and builds one shared model from them. Value lists
 * feed the format definitions; these and the Sachbereich/Kennzahl records feed the field rows,
 * which go with the container rows, annotations and table cache into the model's constructor. The
 * tables refer to one another by pointer, path text and row number, so a renamed path or moved row
 * must be followed wherever it is used. Cache and model are created on first use and last until
 * the program ends; the legal character ranges are set before probeModel hands the model out.
 */
#include "tests/rules-runtime/meta/ProbeModel.hpp"

#include <iterator>

#include "rules-runtime/formats/PackedTableDescriptor.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "tests/support/FieldRecords.hpp"

namespace kelbonrules_54_0::testing {

namespace {

// A null key ends the list, while a null value does not: the second pair is a real entry without
// text, and the pair after it is the end mark. Every annotation list here needs that last pair,
// because no count is passed along with the pointer.
constexpr AnnotationDaten MODEL_ANNOTATIONEN[] = {
    {"Quelle", "modell"},
    {"_brixo.q77.kernel.deactivateLegalCharCheck", nullptr},
    {nullptr, nullptr},
};
// The key "Quelle" occurs on the model, the sheet container and the field Notiz with the values
// "modell", "blatt" and "feld", so the text that comes back tells which level answered.
constexpr AnnotationDaten BLATT_ANNOTATIONEN[] = {{"Quelle", "blatt"}, {nullptr, nullptr}};
// A later pair of the same key replaces the earlier one; a null value is "".
constexpr AnnotationDaten NOTIZ_ANNOTATIONEN[] = {
    {"Quelle", "alt"},
    {"Hinweis", nullptr},
    {"Quelle", "feld"},
    {nullptr, nullptr},
};

// The values, their display texts and their category values are parallel lists joined by position:
// index 1 gives "BB", "Bravo" and "g1". A value added here needs an entry at the same index in
// ART_ANZEIGE and ART_KATEGORIE_WERTE, ahead of the closing null.
constexpr const char* ART_WERTE[] = {"A", "BB", "CCC", nullptr};
constexpr const char* ART_ANZEIGE[] = {"Alpha", "Bravo", "Charlie", nullptr};
constexpr const char* ART_KATEGORIEN[] = {"Gruppe", nullptr};
// One entry per value and not per category: "A" and "BB" share "g1", and "CCC" has "g2".
// ART_KATEGORIEN has a single entry because it names the category itself.
constexpr const char* ART_KATEGORIE_WERTE[] = {"g1", "g1", "g2", nullptr};
constexpr const char* NR_VORSCHLAEGE[] = {"1", "2", nullptr};

// Shared by Betrag_0, Betrag_1 and Betrag_2, so a change here reaches all three namesake fields.
// The greatest length 13 is 10 digits before the separator, the separator, and 2 digits after it.
constexpr FormatDefinitionDaten BETRAG_FORMAT{.zahl = {.vorzeichenErlaubt = true,
                                                       .nullErlaubt = true,
                                                       .fuehrendeNullenErlaubt = false,
                                                       .reserviert = false,
                                                       .vorkommastellen = 10,
                                                       .nachkommastellen = 2,
                                                       .nachkommastellenBis = -1,
                                                       .minLaengePruefung = -1,
                                                       .minLaenge = 1,
                                                       .maxLaengePruefung = -1,
                                                       .maxLaenge = 13,
                                                       .geldBetrag = true,
                                                       .minWert = "",
                                                       .maxWert = ""}};
// The upper bound "4" agrees with the 4 in the "/Blatt" row of PROBE_CONTAINER, whose sheet-number
// field uses this format. Raise both together, or the permitted sheet numbers and the sheet count
// drift apart.
constexpr FormatDefinitionDaten BLATT_NR_FORMAT{.zahl = {.vorzeichenErlaubt = false,
                                                         .nullErlaubt = false,
                                                         .fuehrendeNullenErlaubt = false,
                                                         .reserviert = false,
                                                         .vorkommastellen = 2,
                                                         .nachkommastellen = -1,
                                                         .nachkommastellenBis = -1,
                                                         .minLaengePruefung = -1,
                                                         .minLaenge = 1,
                                                         .maxLaengePruefung = -1,
                                                         .maxLaenge = 2,
                                                         .geldBetrag = false,
                                                         .minWert = "1",
                                                         .maxWert = "4"}};
// The lengths for checking (2 to 20) and the meta lengths (3 to 25) differ at both ends, so code
// that reads one pair in place of the other yields a visibly different number. In FREITEXT_FORMAT
// the pairs are equal and cannot show this.
constexpr FormatDefinitionDaten NAME_FORMAT{.string = {.minLaengePruefung = 2,
                                                       .maxLaengePruefung = 20,
                                                       .metaMinLaenge = 3,
                                                       .metaMaxLaenge = 25,
                                                       .muster = "[A-Za-z ]+",
                                                       .fehlertext = "Das Feld '$Feld$' darf nur Buchstaben enthalten.",
                                                       .mehrzeilig = false,
                                                       .ungeprueft = false}};
constexpr FormatDefinitionDaten FREITEXT_FORMAT{.string = {.minLaengePruefung = -1,
                                                           .maxLaengePruefung = 5,
                                                           .metaMinLaenge = -1,
                                                           .metaMaxLaenge = 5,
                                                           .muster = "",
                                                           .fehlertext = "",
                                                           .mehrzeilig = true,
                                                           .ungeprueft = true}};
constexpr FormatDefinitionDaten DATUM_FORMAT{
    .datum = {.pattern = "yyyyMMdd", .zusatzPruefung = false, .teilbekanntheit = 0}};
constexpr FormatDefinitionDaten ZEITRAUM_FORMAT{.datumBereich = {
                                                    .pattern = "yyyyMMdd",
                                                    .zusatzPruefung = false,
                                                    .teilbekanntheit = 0,
                                                    .trenner = "-",
                                                    .jahreswechsel = 0,
                                                }};
constexpr FormatDefinitionDaten BESTAETIGT_FORMAT{.ja = {.wertWahr = "X"}};
constexpr FormatDefinitionDaten ZUSTIMMUNG_FORMAT{.jaNein = {.wertWahr = "J", .wertFalsch = "Nein"}};
constexpr FormatDefinitionDaten STNR_FORMAT{
    .vordefiniert = {.minLaenge = 0, .maxLaenge = 13, .typName = "Steuernummer"}};
// Used by two fields, Art and Code, so both offer the same three values. The sValue "BB" is one of
// the entries of ART_WERTE and has to follow if that list changes.
constexpr FormatDefinitionDaten ART_FORMAT{.enumeration = {.fehlertext = "",
                                                           .werte = ART_WERTE,
                                                           .oberflaechenwerte = ART_ANZEIGE,
                                                           .kategorien = ART_KATEGORIEN,
                                                           .kategorieWerte = ART_KATEGORIE_WERTE,
                                                           .sValue = "BB"}};
constexpr FormatDefinitionDaten NR_FORMAT{.offeneEnumeration = {.maxLaenge = 6, .werte = NR_VORSCHLAEGE}};
// The table name has to equal the name of the row in PACKED_TABLES, and "Code" has to be a column
// title in the first line of that table, since text is all that links the format to its data.
constexpr FormatDefinitionDaten LAND_FORMAT{
    .tabellenEnumeration = {
        .fehlertext = "Unbekanntes Land", .tabellenName = "Laender", .spalte = "Code", .kategorieSpalten = nullptr}};

// Sachbereich/Kennzahl records. Betrag_0 has one for its only combination;
// Betrag_1 one per value of its reference field Art; Betrag_2 one for the
// first sheet, which every sheet uses (SbKzRepetition1 {0}).
constexpr SbKzZuordnung BETRAG_0_SBKZ[] = {{{-1, -1, -1, -1, -1}, "11", "9"}};
// The first index runs from 1 to 3, matching the three entries of ART_WERTE; a fourth value of Art
// would need a fourth record. The last record also changes the first text from "11" to "12", so
// the records differ in more than their second text.
constexpr SbKzZuordnung BETRAG_1_SBKZ[] = {
    {{1, -1, -1, -1, -1}, "11", "21"},
    {{2, -1, -1, -1, -1}, "11", "22"},
    {{3, -1, -1, -1, -1}, "12", "23"},
};
constexpr SbKzZuordnung BETRAG_2_SBKZ[] = {{{1, 1, 3, -1, -1}, "86", "500"}};
constexpr std::int32_t BLATT_STUFE[] = {0};

// Takes the row by value and returns the changed copy, which lets calls be nested inside the
// constant table. N is deduced from the array, so the stored count cannot disagree with the
// records. The row keeps just the pointer, so the records must outlive it, as the constants at
// namespace scope do.
template <std::size_t N>
constexpr MetaFeldDaten withSbKz(MetaFeldDaten daten, const SbKzZuordnung (&records)[N], const char* reference) {
  daten.sbKzZuordnungAnzahl = N;
  daten.sbKzZuordnung = records;
  // May be null, as for Betrag_2. Betrag_0 passes the bare name "Code" and Betrag_1 a full path,
  // so both spellings of a reference occur in the model.
  daten.indexFieldRequired4SbKzQuery = reference;
  return daten;
}

constexpr MetaFeldDaten betrag0() {
  MetaFeldDaten daten =
      withSbKz(feld(probe::BETRAG_0, "Betrag_0", "/Wurzel/Kopf/Betrag", formatTypCode::ZAHL, &BETRAG_FORMAT),
               BETRAG_0_SBKZ, "Code");
  daten.formatKennzeichen = "B";
  daten.sonderdruck = "S1";
  daten.eingefuegtKennzeichen = "E";
  daten.vordruckZeilennummer = "12";
  return daten;
}

// The row that is bound to sheets: it adds the repetition level to the records that withSbKz
// attaches.
constexpr MetaFeldDaten betrag2() {
  MetaFeldDaten daten =
      withSbKz(feld(probe::BETRAG_2, "Betrag_2", "/Blatt/Zeile/Betrag", formatTypCode::ZAHL, &BETRAG_FORMAT),
               BETRAG_2_SBKZ, nullptr);
  daten.maxZeile = 4;
  // Written by hand, unlike the count in withSbKz, so it must be changed along with the length of
  // BLATT_STUFE.
  daten.sbKzRepetition1Anzahl = 1;
  daten.sbKzRepetition1 = BLATT_STUFE;
  daten.hierarchyLevel4UsbMapping = 0;
  return daten;
}

// Sets the flag and the message together. Name passes an empty message and Nr a text of its own,
// so both forms occur among the rows.
constexpr MetaFeldDaten mandatory(MetaFeldDaten daten, const char* message) {
  daten.explicitlyMandatory = true;
  daten.customErrorMessageForRequired = message;
  return daten;
}

// Applied to Art and Nr, the two fields that the "/Wurzel/Posten" row of PROBE_CONTAINER lists as
// its index fields. The flag and that list are separate data and have to be kept in agreement.
constexpr MetaFeldDaten indexField(MetaFeldDaten daten) {
  daten.indexField = true;
  return daten;
}

// The row with a type code that has no format, hence the null definition beside it. It is also the
// one field row given annotations here.
constexpr MetaFeldDaten notiz() {
  MetaFeldDaten daten = feld(probe::NOTIZ, "Notiz", "/Wurzel/Kopf/Notiz", probe::OHNE_FORMAT, nullptr);
  daten.transientField = true;
  daten.annotationen = NOTIZ_ANNOTATIONEN;
  return daten;
}

// Code;Code_Display;Code.Kontinent / DE;Deutschland;Europa / FR;Frankreich;Europa,
// each line ended by a line feed, packed with zlib.
constexpr unsigned char LAENDER_GEPACKT[] = {
    0x78, 0xda, 0x73, 0xce, 0x4f, 0x49, 0xb5, 0x76, 0x06, 0x12, 0xf1, 0x2e, 0x99, 0xc5, 0x05, 0x39, 0x89, 0x95, 0x60,
    0x8e, 0x9e, 0x77, 0x7e, 0x5e, 0x49, 0x66, 0x5e, 0x6a, 0x5e, 0x09, 0x97, 0x8b, 0xab, 0xb5, 0x4b, 0x6a, 0x69, 0x49,
    0x71, 0x72, 0x46, 0x4e, 0x62, 0x5e, 0x8a, 0xb5, 0x6b, 0x69, 0x51, 0x7e, 0x41, 0x22, 0x97, 0x5b, 0x90, 0xb5, 0x5b,
    0x51, 0x62, 0x5e, 0x76, 0x51, 0x6a, 0x66, 0x72, 0x06, 0x4c, 0x10, 0x00, 0x25, 0xfe, 0x1b, 0x74};
// The size 76 is that of the unpacked text with its line feeds: 33 for the title line, 22 for the
// DE line and 21 for the FR line. It must be recomputed when the text changes, whereas sizeof
// follows the packed bytes by itself. The row with the null name ends the list.
constexpr PackedTableDescriptor PACKED_TABLES[] = {
    {"Laender", 76, sizeof(LAENDER_GEPACKT), LAENDER_GEPACKT},
    {nullptr, 0, 0, nullptr},
};

}  // namespace

// constinit makes the compiler reject this table unless it is initialized at compile time, so
// static objects in other source files can use it whatever the start-up order. The extern
// declaration in the header gives the const object external linkage, which it would not have by
// itself.
constinit const MetaDatenartVZAppDaten PROBE_DATENART = {
    .runtimeVersion = "54.0.1",
    .dezimalTrenner = ',',
    .datenart = "Probe",
    .vz = 2025,
    .periodStartJahr = 2025,
    .appVersion = "25.1",
    .anwendung = "testapp",
    .version = "1.0",
    .branchUrsprung = "zweig",
    .vzBasiert = true,
    .qXMLRootGroupLevelAsRoot = true,
    .qXMLRootElementName = "Wurzel",
    .qXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "urn:probe:daten",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "urn:probe:anhang",
    .q77dv = true,
    .annotationen = MODEL_ANNOTATIONEN,
};

// Parents stand before their children. "/Wurzel/Kopf" has a null in the third column where other
// rows have a string, so code reading that column must cope with both. The row with the null path
// ends the table.
constinit const MetaContainerDaten PROBE_CONTAINER[] = {
    {"/Wurzel", 1, "", -1, "", nullptr},
    {"/Wurzel/Kopf", 1, nullptr, -1, "", nullptr},
    {"/Wurzel/Posten", 5, "Art,/Wurzel/Posten/Nr", -1, "", nullptr},
    {"/Wurzel/Posten/Unter", 1, "", -1, "", nullptr},
    {"/Wurzel/Posten/Unter/Grund", 1, "", -1, "", nullptr},
    {"/Blatt", 3, "", 4, "/Blatt/BlattNr", BLATT_ANNOTATIONEN},
    {"/Blatt/Zeile", 2, "", -1, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};

// The position of a row must equal its probe constant: Betrag_0 is row 0 and Notiz row 15, which
// puts the end row at 16, the value of FELD_ANZAHL. A field inserted in the middle shifts all
// later numbers, so the constants in the header must change with it.
constinit const MetaFeldDaten PROBE_FELDER[] = {
    betrag0(),
    withSbKz(feld(probe::BETRAG_1, "Betrag_1", "/Wurzel/Posten/Betrag", formatTypCode::ZAHL, &BETRAG_FORMAT),
             BETRAG_1_SBKZ, "/Wurzel/Posten/Art"),
    betrag2(),
    mandatory(feld(probe::NAME, "Name", "/Wurzel/Kopf/Name", formatTypCode::STRING, &NAME_FORMAT), ""),
    feld(probe::FREITEXT, "Freitext", "/Wurzel/Kopf/Freitext", formatTypCode::STRING, &FREITEXT_FORMAT),
    feld(probe::DATUM, "Datum", "/Wurzel/Kopf/Datum", formatTypCode::DATUM, &DATUM_FORMAT),
    feld(probe::ZEITRAUM, "Zeitraum", "/Wurzel/Kopf/Zeitraum", formatTypCode::DATUM_BEREICH, &ZEITRAUM_FORMAT),
    feld(probe::BESTAETIGT, "Bestaetigt", "/Wurzel/Kopf/Bestaetigt", formatTypCode::JA, &BESTAETIGT_FORMAT),
    feld(probe::ZUSTIMMUNG, "Zustimmung", "/Wurzel/Kopf/Zustimmung", formatTypCode::JA_NEIN, &ZUSTIMMUNG_FORMAT),
    feld(probe::STNR, "StNr", "/Wurzel/Kopf/StNr", formatTypCode::VORDEFINIERT, &STNR_FORMAT),
    indexField(feld(probe::ART, "Art", "/Wurzel/Posten/Art", formatTypCode::ENUMERATION, &ART_FORMAT)),
    mandatory(indexField(feld(probe::NR, "Nr", "/Wurzel/Posten/Nr", formatTypCode::OFFENE_ENUMERATION, &NR_FORMAT)),
              "Die Nummer fehlt."),
    feld(probe::LAND, "Land", "/Wurzel/Posten/Land", formatTypCode::TABELLEN_ENUMERATION, &LAND_FORMAT),
    feld(probe::CODE, "Code", "/Wurzel/Posten/Unter/Grund/Code", formatTypCode::ENUMERATION, &ART_FORMAT),
    feld(probe::BLATT_NR, "BlattNr", "/Blatt/BlattNr", formatTypCode::ZAHL, &BLATT_NR_FORMAT),
    notiz(),
    feld(-1, nullptr, nullptr, 0, nullptr),
};

// A list of field tables closed by null. The probe form needs one table, but the model's
// constructor takes a list.
constinit const MetaFeldDaten* const PROBE_FELD_TABELLEN[] = {PROBE_FELDER, nullptr};

// Read as pairs of first and last code point, both included. The single character 0x20AC therefore
// appears twice, as a range of length one.
constinit const std::uint32_t PROBE_RANGES[4] = {0x20, 0x7E, 0x20AC, 0x20AC};

// The function-local static is built once, on the first call, even when several threads arrive
// together. Later calls return the same object, so the pointer given to the model stays valid.
const ITableCache& probeTableCache() {
  static const ITableCache cache(PACKED_TABLES);
  return cache;
}

namespace {

// Needs a model that can still be changed, because the ranges are set after construction; that is
// why this helper stays in the unnamed namespace and probeModel returns a const reference. The
// cache is complete before the model's constructor starts, so at program end it is destroyed after
// the model that points to it.
MetaDatenartVZApp& buildProbeModel() {
  static MetaDatenartVZApp model(PROBE_DATENART, PROBE_FELD_TABELLEN, PROBE_CONTAINER, &probeTableCache());
  model.getValidierung().setLegalCharRanges(std::begin(PROBE_RANGES), std::end(PROBE_RANGES));
  return model;
}

}  // namespace

const MetaDatenartVZApp& probeModel() {
  // The static reference makes buildProbeModel run once. The model inside is static anyway, but
  // without this reference every call would set the ranges again, possibly while another thread
  // reads the model.
  static const MetaDatenartVZApp& model = buildProbeModel();
  return model;
}

}  // namespace kelbonrules_54_0::testing
