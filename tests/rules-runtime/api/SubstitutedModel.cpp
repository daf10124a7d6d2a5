/*
 * Builds two models over the same container and field tables, one with the substitution annotation
 * and one without, so a difference in how they behave comes from the annotation. The table paths
 * are the constants of the substituted namespace, which keeps tables and tests on the same
 * strings. Each model is constructed on the first call of its function and returned by const
 * reference from then on.
 */
#include "tests/rules-runtime/api/SubstitutedModel.hpp"

#include "rules-runtime/meta/MetaDatenartVZAppDaten.hpp"
#include "rules-runtime/meta/MetaFeldDaten.hpp"
#include "tests/support/FieldRecords.hpp"

namespace kelbonrules_54_0::testing {

namespace {

// The annotation counts by its name alone and has no value; the row of null pointers ends the
// list.
constexpr AnnotationDaten SUBSTITUTE[] = {{"_Cpp_point_colon_instead_substitute", nullptr}, {nullptr, nullptr}};

// One format serves all four fields, since the tests turn on names and not on amounts. The unnamed
// namespace keeps it apart from the format of the same name in RunModel.cpp.
constexpr FormatDefinitionDaten BETRAG_FORMAT{.zahl = {.vorzeichenErlaubt = true,
                                                       .nullErlaubt = true,
                                                       .fuehrendeNullenErlaubt = false,
                                                       .reserviert = false,
                                                       .vorkommastellen = 10,
                                                       .nachkommastellen = -1,
                                                       .nachkommastellenBis = -1,
                                                       .minLaengePruefung = -1,
                                                       .minLaenge = -1,
                                                       .maxLaengePruefung = -1,
                                                       .maxLaenge = -1,
                                                       .geldBetrag = false,
                                                       .minWert = "",
                                                       .maxWert = ""}};

// The root element name is in the runtime form, equal to substituted::KOPF without its slash,
// where "__pt" stands for the point of "Bil.Kopf".
constexpr MetaDatenartVZAppDaten datenart(const AnnotationDaten* annotationen) {
  return MetaDatenartVZAppDaten{.runtimeVersion = "54.0.1",
                                .dezimalTrenner = '.',
                                .datenart = "Bilanzprobe",
                                .vz = 2026,
                                .periodStartJahr = 2026,
                                .appVersion = "2026",
                                .anwendung = "probe",
                                .version = "1.0",
                                .branchUrsprung = "",
                                .vzBasiert = true,
                                .qXMLRootGroupLevelAsRoot = false,
                                .qXMLRootElementName = "Bil__ptKopf",
                                .qXMLSchemaSpecificationVersion = "2.0",
                                .dvlNamespace = "urn:probe:bilanz",
                                .anhaengeVersion = "1",
                                .anhaengeNamespace = "urn:probe:anhang",
                                .q77dv = true,
                                .annotationen = annotationen};
}

// An amount field of the shared field-record builder.
constexpr MetaFeldDaten feld(int nr, const char* uniqueName, const char* path, bool indexField = false) {
  // The qualification is needed: an unqualified call would find this function's own name first,
  // which does not take these arguments.
  MetaFeldDaten daten = testing::feld(nr, uniqueName, path, formatTypCode::ZAHL, &BETRAG_FORMAT);
  // The flag is set on the copy afterwards because the call above does not pass it.
  daten.indexField = indexField;
  return daten;
}

constexpr MetaDatenartVZAppDaten SUBSTITUTED_DATENART = datenart(SUBSTITUTE);
constexpr MetaDatenartVZAppDaten PLAIN_DATENART = datenart(nullptr);

// The third value names the index field of a container. "Nr" for the list must match the unique
// name of the field row that is marked as index field.
constexpr MetaContainerDaten CONTAINER[] = {
    {substituted::KOPF, 1, "", -1, "", nullptr},
    {substituted::POS, 3, "", -1, "", nullptr},
    {substituted::LISTE, 4, "Nr", -1, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};

// Wert__ptX and Anteil__coB carry a substitution in their own names, one for the point and one for
// the colon; Betrag has it only in its path, and Nr has none at all.
constexpr MetaFeldDaten FELDER[] = {
    feld(0, "Wert__ptX", substituted::WERT),
    feld(1, "Betrag", substituted::BETRAG),
    feld(2, "Anteil__coB", substituted::ANTEIL),
    feld(3, "Nr", substituted::NR, true),
    feld(-1, nullptr, nullptr),
};

constexpr const MetaFeldDaten* const FELD_TABELLEN[] = {FELDER, nullptr};

}  // namespace

const MetaDatenartVZApp& substitutedModel() {
  static const MetaDatenartVZApp model(SUBSTITUTED_DATENART, FELD_TABELLEN, CONTAINER, nullptr);
  return model;
}

// A separate object from substitutedModel, with a null annotation list as its only difference.
const MetaDatenartVZApp& plainModel() {
  static const MetaDatenartVZApp model(PLAIN_DATENART, FELD_TABELLEN, CONTAINER, nullptr);
  return model;
}

}  // namespace kelbonrules_54_0::testing
