// The expected findings of the form's rules, transcribed rule by rule: the
// oracle of the whole-run tests, kept apart from the rule data.
#include "tests/generated-rules/RuleFindings.hpp"

#include <algorithm>
#include <utility>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::testing::findingKind::FEHLER;
using kelbonrules_54_0::testing::findingKind::HINWEIS;

// Holds what each rule should report and turns it into matchers for the tests. ruleFindings() maps
// the name of a rule function to its kind, rule path, number, field and text, with ref filling in
// the placeholder of any field the text mentions. fires looks a rule up there and demands a
// finding equal in every part, and firing does so for a list of rules in the given order. refused
// works without the table: it describes a finding of the formal check and leaves its text open.
// Both kinds of matcher take the reported field from firstOccurrenceOf, so they fit only findings
// at the first occurrence. The one shared state is the table, built on first use and constant
// afterwards.
std::string ref(const std::string& fieldPath) { return RuleHarness::placeholderOf(fieldPath); }

}  // namespace

// The key is the function name because nothing else is unique: the number 110085046, for instance,
// belongs to three rules on Kz09. A rule that exists in several sections has one function per
// section, told apart by a suffix, while its rule path carries no suffix. The suffix is no fixed
// section number: for mvk_Kz500_Hinweis, 0 is Dauerfristverlaengerung, 1
// Umsatzsteuersondervorauszahlung and 2 Kamsobogen, but mvk_Kz26_Hinweis_0 is
// Umsatzsteuersondervorauszahlung and mvk_Kz26_Hinweis_1 Kamsobogen. Take the section from the
// paths, not from the suffix. The table holds 109 rules, 57 errors followed by 52 hints.
const std::map<std::string, RuleFinding>& ruleFindings() {
  // Each value is set by position: kind, rule path, number, field path, text. The last four are
  // all text, so exchanged ones compile. The field path cannot be derived from the rule path:
  // mvk_Kamso_Df_oder_Svz belongs to Steuerfall but reports on Steuernummer in
  // Dauerfristverlaengerung, and the ratio hints name the tax, not the base. A joint-entry rule
  // has one fixed field: mvk_Kamso_Kz35_36_Gemeinsam reports on Kz35 even where Kz35 is the
  // missing one. As a local static the map is built at the first call, so it does not depend on
  // the order in which source files are initialised.
  static const std::map<std::string, RuleFinding> findings = {
      {"mvk_Erstellungsdatum_Pflichtfeld",
       {FEHLER, "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", "110085074", "/Anmeldungssteuern/Erstellungsdatum",
        std::string("Das Erstellungsdatum ist ein Pflichtfeld.")}},
      {"mvk_Name_Pflichtfeld",
       {FEHLER, "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld", "110085075",
        "/Anmeldungssteuern/DatenLieferant/Name",
        std::string("Bitte machen Sie Angaben im Feld '") + ref("/Anmeldungssteuern/DatenLieferant/Name") + "'."}},
      {"mvk_Strasse_Pflichtfeld",
       {FEHLER, "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld", "110085076",
        "/Anmeldungssteuern/DatenLieferant/Strasse",
        std::string("Bitte machen Sie Angaben im Feld '") + ref("/Anmeldungssteuern/DatenLieferant/Strasse") + "'."}},
      {"mvk_PLZ_Pflichtfeld",
       {FEHLER, "/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld", "110085077",
        "/Anmeldungssteuern/DatenLieferant/PLZ",
        std::string("Bitte machen Sie Angaben im Feld '") + ref("/Anmeldungssteuern/DatenLieferant/PLZ") + "'."}},
      {"mvk_Ort_Pflichtfeld",
       {FEHLER, "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld", "110085078",
        "/Anmeldungssteuern/DatenLieferant/Ort",
        std::string("Bitte machen Sie Angaben im Feld '") + ref("/Anmeldungssteuern/DatenLieferant/Ort") + "'."}},
      {"mvk_Kamso_Df_oder_Svz",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Kamso_Df_oder_Svz", "110085099",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer",
        std::string("Es darf nur entweder Kamsobogen, Dauerfristverlängerung oder Umsatzsteuersondervorauszahlung "
                    "angegeben sein.")}},
      {"mvk_Kamso_Laenge_Kz09",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Kamso_Laenge_Kz09", "110085046",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09",
        std::string("Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09") +
            "' ausschließlich die 5-stellige HerstellerID beinhalten."}},
      {"mvk_Df_Kz09_Laenge",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Df_Kz09_Laenge", "110085046",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09",
        std::string("Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09") +
            "' ausschließlich die 5-stellige HerstellerID beinhalten."}},
      {"mvk_Svz_Kz09_Laenge",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Svz_Kz09_Laenge", "110085046",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz09",
        std::string("Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz09") +
            "' ausschließlich die 5-stellige HerstellerID beinhalten."}},
      {"mvk_Berater_Name",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_Name", "110085144",
        "/Anmeldungssteuern/Steuerfall/Berater/Name",
        std::string("Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen "
                    "des Beraters an.")}},
      {"mvk_Berater_Adresse",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_Adresse", "110085145",
        "/Anmeldungssteuern/Steuerfall/Berater/Str",
        std::string("Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Anschrift des Beraters an.")}},
      {"mvk_Berater_Anschrift",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_Anschrift", "110085147",
        "/Anmeldungssteuern/Steuerfall/Berater/Str",
        std::string("Bitte geben Sie beim Berater nur eine Anschrift (Inlands-, Auslands-, Postfach- oder "
                    "Großkundenanschrift) an.")}},
      {"mvk_Berater_Ort",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_Ort", "110085149",
        "/Anmeldungssteuern/Steuerfall/Berater/Ort",
        std::string("Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Beraters auch "
                    "den Ort an.")}},
      {"mvk_Berater_PostfachOrt",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_PostfachOrt", "110085151",
        "/Anmeldungssteuern/Steuerfall/Berater/PostfachOrt",
        std::string("Bitte geben bei der Postfachanschrift des Beraters auch den Ort (Postfach) an.")}},
      {"mvk_Berater_PLZ",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_PLZ", "110085153",
        "/Anmeldungssteuern/Steuerfall/Berater/PLZ",
        std::string("Bei der Anschrift des Beraters wurde keine Postleitzahl angegeben. Bitte geben Sie je nach "
                    "Anschrifttyp die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die "
                    "Großkundenpostleitzahl an.")}},
      {"mvk_Berater_Land",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_Land", "110085155",
        "/Anmeldungssteuern/Steuerfall/Berater/Land",
        std::string("Beim Berater wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte "
                    "geben Sie auch das Land an.")}},
      {"mvk_Berater_Land_Ausland",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Berater/Berater_Land_Ausland", "110085157",
        "/Anmeldungssteuern/Steuerfall/Berater/Land",
        std::string(
            "Die Angabe des Landes bei der Anschrift des Beraters ist nur bei Auslandsanschriften erlaubt. Bei "
            "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben.")}},
      {"mvk_Berater_Postfachanschrift",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Berater/Berater_Postfachanschrift", "110085159",
        "/Anmeldungssteuern/Steuerfall/Berater/Postfach",
        std::string("Die Angaben zur Postfachanschrift des Beraters sind unvollständig. Bei einer Postfachanschrift "
                    "sind das Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben.")}},
      {"mvk_Berater_Hausnummerzusatz",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Berater/Berater_Hausnummerzusatz", "110085161",
        "/Anmeldungssteuern/Steuerfall/Berater/HNrZusatz",
        std::string("Die Angabe eines Hausnummerzusatzes bei der Adresse des Beraters kann nur erfolgen, wenn auch "
                    "eine Hausnummer angegeben wurde.")}},
      {"mvk_Unternehmer_Name",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Name", "110085165",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Name",
        std::string("Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Bezeichnung und/oder den "
                    "Namen des Unternehmers an.")}},
      {"mvk_Unternehmer_Adresse",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Adresse", "110085166",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Str",
        std::string(
            "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Anschrift des Unternehmers an.")}},
      {"mvk_Unternehmer_Anschrift",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Anschrift", "110085168",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Str",
        std::string("Bitte geben Sie beim Unternehmer nur eine Anschrift (Inlands-, Auslands-, Postfach- oder "
                    "Großkundenanschrift) an.")}},
      {"mvk_Unternehmer_Ort",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Ort", "110085170",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Ort",
        std::string("Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Unternehmers "
                    "auch den Ort an.")}},
      {"mvk_Unternehmer_PostfachOrt",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_PostfachOrt", "110085172",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/PostfachOrt",
        std::string("Bitte geben bei der Postfachanschrift des Unternehmers auch den Ort (Postfach) an.")}},
      {"mvk_Unternehmer_PLZ",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_PLZ", "110085174",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/PLZ",
        std::string("Bei der Anschrift des Unternehmers wurde keine Postleitzahl angegeben. Bitte geben Sie je nach "
                    "Anschrifttyp die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die "
                    "Großkundenpostleitzahl an.")}},
      {"mvk_Unternehmer_Land",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Land", "110085176",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Land",
        std::string("Beim Unternehmer wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte "
                    "geben Sie auch das Land an.")}},
      {"mvk_Unternehmer_Land_Ausland",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Land_Ausland", "110085178",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Land",
        std::string(
            "Die Angabe des Landes bei der Anschrift des Unternehmers ist nur bei Auslandsanschriften erlaubt. Bei "
            "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben.")}},
      {"mvk_Unternehmer_Postfachanschrift",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Postfachanschrift", "110085180",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Postfach",
        std::string(
            "Die Angaben zur Postfachanschrift des Unternehmers sind unvollständig. Bei einer Postfachanschrift sind "
            "das Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben.")}},
      {"mvk_Unternehmer_Hausnummerzusatz",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Hausnummerzusatz", "110085182",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/HNrZusatz",
        std::string("Die Angabe eines Hausnummerzusatzes bei der Adresse des Unternehmers kann nur erfolgen, wenn auch "
                    "eine Hausnummer angegeben wurde.")}},
      {"mvk_Kamso_Zeitraum_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Zeitraum_Pflichtfeld", "110085037",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Zeitraum",
        std::string("Bitte machen Sie Angaben zum Anmeldungszeitraum.")}},
      {"mvk_Kamso_Jahr_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Jahr_Pflichtfeld", "110085048",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Jahr",
        std::string("Bitte machen Sie Angaben im Feld '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Jahr") +
            "'."}},
      {"mvk_Kamso_Jahr_gleich_VZ",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Jahr_gleich_VZ", "110085047",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Jahr",
        std::string("Das Jahr muss dem Veranlagungszeitraum entsprechen.")}},
      {"mvk_Kamso_Steuernummer_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Steuernummer_Pflichtfeld", "110085044",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Steuernummer",
        std::string("Bitte machen Sie Angaben im Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Steuernummer") + "'."}},
      {"mvk_Kamso_Kz09_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz09_Pflichtfeld", "110085045",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09", std::string("Die Kennziffer 09 ist ein Pflichtfeld.")}},
      {"mvk_Kamso_Kz35_36_Gemeinsam",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz35_36_Gemeinsam", "110085065",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz35",
        std::string("Die Felder '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz35") + "' und '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz36") + "' sind gemeinsam einzugeben."}},
      {"mvk_Kamso_Kz46_47_Gemeinsam",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz46_47_Gemeinsam", "110085066",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz46",
        std::string("Die Felder '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz46") + "' und '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz47") + "' sind gemeinsam einzugeben."}},
      {"mvk_Kamso_Kz73_74_Gemeinsam",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz73_74_Gemeinsam", "110085068",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz73",
        std::string("Die Felder '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz73") + "' und '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz74") + "' sind gemeinsam einzugeben."}},
      {"mvk_Kamso_Kz76_80_Gemeinsam",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz76_80_Gemeinsam", "110085069",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz76",
        std::string("Die Felder '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz76") + "' und '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz80") + "' sind gemeinsam einzugeben."}},
      {"mvk_Kamso_Kz83_Gesamtsaldo_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz83_Gesamtsaldo_Pflichtfeld", "110085064",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz83",
        std::string("Bitte machen Sie Angaben im Feld '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz83") +
            "'."}},
      {"mvk_Kamso_Kz84_85_Gemeinsam",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz84_85_Gemeinsam", "110085072",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz84",
        std::string("Die Felder '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz84") + "' und '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz85") + "' sind gemeinsam einzugeben."}},
      {"mvk_Kamso_Kz95_98_Gemeinsam",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz95_98_Gemeinsam", "110085070",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz95",
        std::string("Die Felder '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz95") + "' und '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz98") + "' sind gemeinsam einzugeben."}},
      {"mvk_Kamso_Kz94_96_Gemeinsam",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz94_96_Gemeinsam", "110085071",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz94",
        std::string("Die Felder '") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz94") + "' und '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz96") + "' sind gemeinsam einzugeben."}},
      {"mvk_Kz500_Begr_Gemeinsam_2",
       {FEHLER, "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500_Begr_Gemeinsam", "11085137",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500",
        std::string("Es wurde im Feld ") + ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500") +
            " angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im "
            "Feld " +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500_Begruendung") +
            " wurden jedoch keine Angaben gemacht oder umgekehrt."}},
      {"mvk_Kamso_KZ29_bei_positiver_Kz83",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_KZ29_bei_positiver_Kz83", "11085149",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz29",
        std::string("Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist "
                    "beziehungsweise dass der Erstattungsbetrag abgetreten ist. Es ergibt sich aber in Kennzahl 83 "
                    "kein verbleibender Überschuss und somit kein Erstattungsbetrag und es handelt sich auch nicht um "
                    "eine berichtigte Anmeldung. Bitte die Angabe zu Kennzahl 29 entfernen.")}},
      {"mvk_Kamso_Kz70_falsches_Jahr",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz70_falsches_Jahr", "11085153",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz70",
        std::string("Das Jahr des Wechsels von der Kleinunternehmer-Regelung zur Regelbesteuerung muss dem Jahr des "
                    "Voranmeldungszeitraumes entsprechen.")}},
      {"mvk_Steuernummer_Pflichtfeld_0",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer_Pflichtfeld", "110085044",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer",
        std::string("Bitte machen Sie Angaben im Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer") + "'."}},
      {"mvk_Df_Kz09_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Kz09_Pflichtfeld", "110085045",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09",
        std::string("Die Kennziffer 09 ist ein Pflichtfeld.")}},
      {"mvk_Df_Jahr_gleich_VZ",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Jahr_gleich_VZ", "110085130",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Jahr",
        std::string("Das Jahr muss dem Veranlagungszeitraum entsprechen.")}},
      {"mvk_Df_Jahr_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Jahr_Pflichtfeld", "110085048",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Jahr",
        std::string("Bitte machen Sie Angaben im Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Jahr") + "'."}},
      {"mvk_Kz500_Begr_Gemeinsam_0",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500_Begr_Gemeinsam", "11085137",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500",
        std::string("Es wurde im Feld ") + ref("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500") +
            " angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im "
            "Feld " +
            ref("/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500_Begruendung") +
            " wurden jedoch keine Angaben gemacht oder umgekehrt."}},
      {"mvk_Steuernummer_Pflichtfeld_1",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer_Pflichtfeld", "110085044",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer",
        std::string("Bitte machen Sie Angaben im Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer") + "'."}},
      {"mvk_Svz_Kz09_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz09_Pflichtfeld", "110085045",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz09",
        std::string("Die Kennziffer 09 ist ein Pflichtfeld.")}},
      {"mvk_Svz_Kz38_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz38_Pflichtfeld", "110085143",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38",
        std::string("Bitte machen Sie Angaben im Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38") + "' (gegebenenfalls 0,-)."}},
      {"mvk_Svz_Jahr_gleich_VZ",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Jahr_gleich_VZ", "110085131",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Jahr",
        std::string("Das Jahr muss dem Veranlagungszeitraum entsprechen.")}},
      {"mvk_Svz_Jahr_Pflichtfeld",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Jahr_Pflichtfeld", "110085048",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Jahr",
        std::string("Bitte machen Sie Angaben im Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Jahr") + "'."}},
      {"mvk_Svz_Kz29_ohne_Kz10",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz29_ohne_Kz10", "11085150",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz29",
        std::string("Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist "
                    "beziehungsweise dass der Erstattungsbetrag abgetreten ist. Die Erklärung der Kennzahl 29 macht "
                    "bei der Sondervorauszahlung nur Sinn, sofern es sich um eine berichtigte Anmeldung handelt. Bitte "
                    "die Angabe zu Kennzahl 29 entfernen beziehungsweise, sofern es sich um eine berichtigte Anmeldung "
                    "handelt, die Eintragung bei Kennzahl 10 ergänzen.")}},
      {"mvk_Kz500_Begr_Gemeinsam_1",
       {kelbonrules_54_0::testing::findingKind::FEHLER,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500_Begr_Gemeinsam", "11085137",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500",
        std::string("Es wurde im Feld ") + ref("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500") +
            " angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im "
            "Feld " +
            ref("/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500_Begruendung") +
            " wurden jedoch keine Angaben gemacht oder umgekehrt."}},
      {"mvk_Berater_Str_Hausnummer",
       {HINWEIS, "/Anmeldungssteuern/Steuerfall/Berater/Berater_Str_Hausnummer", "110085163",
        "/Anmeldungssteuern/Steuerfall/Berater/Str",
        std::string("Beim Berater wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur "
                    "Straße beziehungsweise Hausnummer.")}},
      {"mvk_Unternehmer_Str_Hausnummer",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Str_Hausnummer", "110085184",
        "/Anmeldungssteuern/Steuerfall/Unternehmer/Str",
        std::string("Beim Unternehmer wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur "
                    "Straße beziehungsweise Hausnummer.")}},
      {"mvk_Kamso_Zeitraum_Zukunft",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Zeitraum_Zukunft", "11085134",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Zeitraum",
        std::string("Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für "
                    "die Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe.")}},
      {"mvk_Kamso_Zeitraum_nicht_beendet",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Zeitraum_nicht_beendet", "11085136",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Zeitraum",
        std::string("Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.")}},
      {"mvk_Kz500_Hinweis_2",
       {HINWEIS, "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500_Hinweis", "110085049",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500",
        std::string("Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die "
                    "Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt "
                    "werden sollen. Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, "
                    "Stundung, Verrechnung und Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese "
                    "Angaben dem Finanzamt gesondert mit.")}},
      {"mvk_Kamso_Kz41_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz41_Nullwertangabe_Hinweis", "110085186",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz41",
        std::string(
            "Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe "
            "b UStG) an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt. Da es sich nicht "
            "um eine Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.")}},
      {"mvk_Kamso_Kz44_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz44_Nullwertangabe_Hinweis", "110085187",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz44",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 "
                    "Buchstabe b UStG) neuer Fahrzeuge an Abnehmer ohne Umsatzsteuer-Identifikationsnummer wurde mit "
                    "dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die "
                    "Erklärung eines Nullwertes nicht erforderlich.")}},
      {"mvk_Kamso_Kz49_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz49_Nullwertangabe_Hinweis", "110085188",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz49",
        std::string(
            "Die Bemessungsgrundlage zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer "
            "Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine "
            "Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.")}},
      {"mvk_Kamso_Kz43_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz43_Nullwertangabe_Hinweis", "110085189",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz43",
        std::string(
            "Die Bemessungsgrundlage zu weiteren steuerfreien Umsätzen mit Vorsteuerabzug (zum Beispiel "
            "Ausfuhrlieferungen, Umsätze nach § 4 Nummer 2 bis 7 UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht "
            "um eine Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.")}},
      {"mvk_Kamso_Kz48_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz48_Nullwertangabe_Hinweis", "110085190",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz48",
        std::string("Die Bemessungsgrundlage zu steuerfreien Umsätzen ohne Vorsteuerabzug (zum Beispiel Umsätze nach § "
                    "4 Nummer 8 bis 29 UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
                    "Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.")}},
      {"mvk_Kamso_Kz86_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz86_Nullwertangabe_Hinweis", "110085191",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz86",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze zum Steuersatz von 7 % "
                    "wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist "
                    "die Erklärung eines Nullwertes nicht erforderlich.")}},
      {"mvk_Kamso_Kz35_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz35_Nullwertangabe_Hinweis", "110085192",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz35",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für steuerpflichtige Umsätze zu "
                    "anderen Steuersätzen wurde jeweils mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung "
                    "der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz77_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz77_Nullwertangabe_Hinweis", "110085193",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz77",
        std::string(
            "Die Bemessungsgrundlage ohne Umsatzsteuer für Lieferungen land- und forstwirtschaftlicher Betriebe nach § "
            "24 UStG an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt. Da es sich nicht "
            "um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz76_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz76_Nullwertangabe_Hinweis", "110085194",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz76",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für Umsätze, für die eine Steuer nach "
                    "§ 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum "
                    "Beispiel Wein), wurde jeweils mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
                    "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz91_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz91_Nullwertangabe_Hinweis", "110085195",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz91",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer für Erwerbe nach §§ 4b und 25c UStG wurde mit dem Wert "
                    "0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von "
                    "Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz89_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz89_Nullwertangabe_Hinweis", "110085196",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz89",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zum "
                    "Steuersatz von 19 Prozent wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
                    "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz93_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz93_Nullwertangabe_Hinweis", "110085197",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz93",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zum "
                    "Steuersatz von 7 Prozent wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
                    "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz95_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz95_Nullwertangabe_Hinweis", "110085198",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz95",
        std::string(
            "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zu anderen "
            "Steuersätzen wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, "
            "ist die Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn die "
            "Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.")}},
      {"mvk_Kamso_Kz94_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz94_Nullwertangabe_Hinweis", "110085199",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz94",
        std::string(
            "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe neuer "
            "Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
            "allgemeinen Steuersatz wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung "
            "handelt, ist die Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn die "
            "Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.")}},
      {"mvk_Kamso_Kz42_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz42_Nullwertangabe_Hinweis", "110085200",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz42",
        std::string(
            "Die Bemessungsgrundlage ohne Umsatzsteuer zu Lieferungen des ersten Abnehmers bei innergemeinschaftlichen "
            "Dreiecksgeschäften (§ 25b UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
            "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz60_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz60_Nullwertangabe_Hinweis", "110085201",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz60",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze des leistenden "
                    "Unternehmers, für die der Leistungsempfänger die Steuer nach § 13b Absatz 5 UStG schuldet, wurde "
                    "mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die "
                    "Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz21_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz21_Nullwertangabe_Hinweis", "110085202",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz21",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer für nicht steuerbare sonstige Leistungen gemäß § 18b "
                    "Satz 1 Nummer 2 UStG wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
                    "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz45_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz45_Nullwertangabe_Hinweis", "110085203",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz45",
        std::string("Die Bemessungsgrundlage ohne Umsatzsteuer für übrige nicht steuerbare Umsätze (Leistungsort nicht "
                    "im Inland) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung "
                    "handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz46_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz46_Nullwertangabe_Hinweis", "110085204",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz46",
        std::string("Die Bemessungsgrundlage für sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen "
                    "Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG) wurde mit dem Wert 0 erklärt. "
                    "Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten "
                    "nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn die Bemessungsgrundlage mit Wert 0 "
                    "nicht angegeben wird, ebenfalls entfallen.")}},
      {"mvk_Kamso_Kz73_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz73_Nullwertangabe_Hinweis", "110085205",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz73",
        std::string("Die Bemessungsgrundlage für Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG) "
                    "wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist "
                    "die Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn die "
                    "Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.")}},
      {"mvk_Kamso_Kz84_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz84_Nullwertangabe_Hinweis", "110085206",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz84",
        std::string("Die Bemessungsgrundlage für andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) wurde "
                    "mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die "
                    "Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn die "
                    "Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.")}},
      {"mvk_Kamso_Kz61_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz61_Nullwertangabe_Hinweis", "110085207",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz61",
        std::string("Die Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Absatz 1 Satz "
                    "1 Nummer 3 UStG) wurden mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der "
                    "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz62_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz62_Nullwertangabe_Hinweis", "110085208",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz62",
        std::string("Die entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 Nummer 2 UStG) wurde mit dem Wert 0.00 "
                    "erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von "
                    "Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz67_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz67_Nullwertangabe_Hinweis", "110085209",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz67",
        std::string("Die Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 UStG) "
                    "wurden mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, "
                    "ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz63_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz63_Nullwertangabe_Hinweis", "110085210",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz63",
        std::string("Die Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§ 23a UStG), "
                    "wurden mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, "
                    "ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz64_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz64_Nullwertangabe_Hinweis", "110085211",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz64",
        std::string(
            "Die Berichtigung des Vorsteuerabzugs (§ 15a UStG) wurde mit dem Wert 0.00 erklärt. Da es sich nicht um "
            "eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz59_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz59_Nullwertangabe_Hinweis", "110085212",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz59",
        std::string("Der Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines "
                    "Unternehmens (§ 2a UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 Absatz "
                    "4a UStG) wurde mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung "
                    "handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz65_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz65_Nullwertangabe_Hinweis", "110085213",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz65",
        std::string("Die Steuer infolge des Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen "
                    "und ähnlichem wegen Steuersatzänderung wurde mit dem Wert 0.00 erklärt. Da es sich nicht um eine "
                    "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz69_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz69_Nullwertangabe_Hinweis", "110085214",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz69",
        std::string(
            "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, "
            "die nach § 6a Absatz 4 Satz 2, § 17 Absatz 1 Satz 7, § 25b Absatz 2 UStG oder von einem Auslagerer oder "
            "Lagerhalter nach § 27 Absatz 40a UStG geschuldet werden, wurden mit dem Wert 0.00 erklärt. Da es sich "
            "nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz39_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz39_Nullwertangabe_Hinweis", "110085215",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz39",
        std::string(
            "Der Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung (in der Regel nur in der "
            "letzten Voranmeldung des Besteuerungszeitraums auszufüllen) wurde mit dem Wert 0.00 erklärt. Da es sich "
            "nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz50_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz50_Nullwertangabe_Hinweis", "110085216",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz50",
        std::string(
            "Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit Absatz 2 "
            "Nummer 1 Satz 1 UStG wurde eine Minderung der Bemessungsgrundlage mit dem Wert 0 erklärt. Da es sich "
            "nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz37_Nullwertangabe_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz37_Nullwertangabe_Hinweis", "110085217",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz37",
        std::string("Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit "
                    "Absatz 2 Nummer 1 Satz 1 UStG wurde eine Minderung der abziehbaren Vorsteuerbeträge mit dem Wert "
                    "0.00 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von "
                    "Nullwerten nicht erforderlich.")}},
      {"mvk_Kamso_Kz35_und_36_Verhaeltnis_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz35_und_36_Verhaeltnis_Hinweis", "11085142",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz36",
        std::string("Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte "
                    "überprüfen Sie Ihre Eingabe zu steuerpflichtigen Umsätzen zu anderen Steuersätzen!")}},
      {"mvk_Kamso_Kz46_und_47_Verhaeltnis_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz46_und_47_Verhaeltnis_Hinweis", "11085143",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz47",
        std::string("Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte "
                    "überprüfen Sie Ihre Eingabe zu sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen "
                    "Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG).")}},
      {"mvk_Kamso_Kz73_und_74_Verhaeltnis_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz73_und_74_Verhaeltnis_Hinweis", "11085144",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz74",
        std::string(
            "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen "
            "Sie Ihre Eingabe zu Umsätzen, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG).")}},
      {"mvk_Kamso_Kz76_und_80_Verhaeltnis_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz76_und_80_Verhaeltnis_Hinweis", "11085145",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz80",
        std::string("Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte "
                    "überprüfen Sie Ihre Eingabe zu Umsätzen, für die eine Steuer nach § 24 UStG zu entrichten ist "
                    "(Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel Wein).")}},
      {"mvk_Kamso_Kz84_und_85_Verhaeltnis_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz84_und_85_Verhaeltnis_Hinweis", "11085146",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz85",
        std::string("Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte "
                    "überprüfen Sie Ihre Eingabe zu anderen Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG).")}},
      {"mvk_Kamso_Kz94_und_96_Verhaeltnis_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz94_und_96_Verhaeltnis_Hinweis", "11085147",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz96",
        std::string(
            "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen "
            "Sie Ihre Eingabe zu steuerpflichtigen innergemeinschaftlichen Erwerben neuer Fahrzeuge (§ 1b Absatz 2 und "
            "3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum allgemeinen Steuersatz.")}},
      {"mvk_Kamso_Kz95_und_98_Verhaeltnis_Hinweis",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz95_und_98_Verhaeltnis_Hinweis", "11085148",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz98",
        std::string(
            "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen "
            "Sie Ihre Eingabe zu steuerpflichtigen innergemeinschaftlichen Erwerben zu anderen Steuersätzen.")}},
      {"mvk_Kamso_Kz61_ohne_Kz89_Kz93_Kz95",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz61_ohne_Kz89_Kz93_Kz95", "11085152",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz61",
        std::string("Es wurde Vorsteuer aus dem innergemeinschaftlichen Erwerb von Gegenständen in Feld '") +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz61") +
            "' eingetragen, ohne dass ein Eintrag zu innergemeinschaftlichen Erwerben (Felder '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz89") + "', '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz93") + "', '" +
            ref("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz95") + "') erfolgt ist."}},
      {"mvk_WIdNr_Hinweis_2",
       {HINWEIS, "/Anmeldungssteuern/Steuerfall/Kamsobogen/WIdNr_Hinweis", "11085154",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/WIdNr",
        std::string("Bitte geben Sie Ihre Wirtschafts-Identifikationsnummer (W-IdNr.) an.")}},
      {"mvk_Kz26_Hinweis_1",
       {HINWEIS, "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz26_Hinweis", "11085155",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz26",
        std::string("Sie haben das SEPA-Lastschriftmandat für diesen Zeitraum nicht verwendet. Bitte denken Sie daran, "
                    "einen verbleibenden Restbetrag rechtzeitig an die Finanzkasse zu überweisen.")}},
      {"mvk_WIdNr_Hinweis_0",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/WIdNr_Hinweis", "11085154",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/WIdNr",
        std::string("Bitte geben Sie Ihre Wirtschafts-Identifikationsnummer (W-IdNr.) an.")}},
      {"mvk_Kz500_Hinweis_0",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500_Hinweis", "110085049",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500",
        std::string("Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die "
                    "Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt "
                    "werden sollen. Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, "
                    "Stundung, Verrechnung und Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese "
                    "Angaben dem Finanzamt gesondert mit.")}},
      {"mvk_WIdNr_Hinweis_1",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/WIdNr_Hinweis", "11085154",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/WIdNr",
        std::string("Bitte geben Sie Ihre Wirtschafts-Identifikationsnummer (W-IdNr.) an.")}},
      {"mvk_Kz26_Hinweis_0",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz26_Hinweis", "11085155",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz26",
        std::string("Sie haben das SEPA-Lastschriftmandat für diesen Zeitraum nicht verwendet. Bitte denken Sie daran, "
                    "einen verbleibenden Restbetrag rechtzeitig an die Finanzkasse zu überweisen.")}},
      {"mvk_Kz500_Hinweis_1",
       {kelbonrules_54_0::testing::findingKind::HINWEIS,
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500_Hinweis", "110085049",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500",
        std::string("Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die "
                    "Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt "
                    "werden sollen. Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, "
                    "Stundung, Verrechnung und Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese "
                    "Angaben dem Finanzamt gesondert mit.")}},
  };
  // The map lives until the program ends and cannot be changed, so callers may keep references to
  // its entries, as fires does while it builds a matcher. When adding an entry, mind that std::map
  // keeps the first of two equal keys and drops the second without a word. The texts are compared
  // in full, so near-twins must not be unified: the text of mvk_Svz_Kz09_Laenge says "Mandant"
  // where the two other length rules say "Mandanten". The same goes for the numbers, which are
  // text and not compared by value.
  return findings;
}

// Builds the identifier of a field with every level of its path at index 1. Rules and formal
// findings expected by fires and refused both get their place from here. A finding in a second row
// or under a second root cannot be described this way; a test that expects one has to check it by
// other means, as RuleDispatchTest does with the paths of the harness.
kelbonrules_54_0::RtExternalIdentifier firstOccurrenceOf(const std::string& fieldPath) {
  // One index per level, counted by the slashes, which works because the paths start with one.
  // "/Anmeldungssteuern/Erstellungsdatum" has two and gives {1, 1};
  // "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz36" has four and gives {1, 1, 1, 1}. A path
  // without the leading slash would come out one index short. The round brackets matter: they ask
  // for that many copies of 1, whereas braces would mean a list made of the count and a 1. The
  // cast is there because std::count returns a signed number and the vector takes an unsigned
  // size.
  std::vector<int> indices(static_cast<std::size_t>(std::count(fieldPath.begin(), fieldPath.end(), '/')), 1);
  // The path is copied, so the caller's string, often one inside the constant table, stays as it
  // is; the indices are moved, since they are not needed here again. The last argument is
  // INDEX_NONE and not a further 1, because only the levels of the path are numbered.
  return kelbonrules_54_0::RtExternalIdentifier(std::string(fieldPath), std::move(indices),
                                                kelbonrules_54_0::INDEX_NONE);
}

// Matches the finding of one rule in full: kind, rule path, number, place and text. For
// "mvk_Kamso_Kz35_und_36_Verhaeltnis_Hinweis" that is a hint with the number "11085142" on Kz36
// with the indices {1, 1, 1, 1}. A rule that fires with a wrong text or on the wrong field
// therefore fails the test just like one that stays silent. Use it for rules only; findings of the
// formal check are not in the table and need refused.
FindingMatcher fires(const std::string& function) {
  // at throws std::out_of_range for a name the table lacks, so a misspelt rule cannot turn into an
  // empty expectation. Inside the values of an INSTANTIATE_TEST_SUITE_P this happens while
  // GoogleTest builds the parameters, before the first test runs, and then it stops the whole test
  // program and not a single case. The reference needs no copy, since the table outlives the call.
  const RuleFinding& rule = ruleFindings().at(function);
  // The members are filled by position: the rule path becomes the name of the finding and the
  // number its key. A formal finding uses the same two members differently, with
  // RuleHarness::FORMAL as name and a word such as "feldLeer" as key, so the two sorts cannot be
  // taken for one another. Eq keeps its own copy of the finding built here, which is why the
  // matcher can be stored in a test parameter and used long after this call.
  return ::testing::Eq(
      CopiedFinding{rule.kind, rule.rulePath, rule.number, firstOccurrenceOf(rule.fieldPath), rule.text});
}

// Matches a finding of the formal check by the field it refuses and the key of the reason.
// refused(B + "/Kz35", "feldLeer"), for example, expects an error on the first Kz35 because its
// value is empty. The text is not compared, so a test using this matcher says nothing about the
// wording. Neither argument is looked up anywhere: a misspelt path or key throws nothing and shows
// only as a finding that does not match.
FindingMatcher refused(const std::string& fieldPath, const std::string& key) {
  using ::testing::Field;
  // Every condition has to hold at once; the kind is fixed to FEHLER, so a hint with the same key
  // would not match. Separate conditions are used instead of Eq because a whole finding could not
  // be compared without its text. Giving each one the name of its member makes GoogleTest say in a
  // failure which part differs. The expected values, the identifier built on the spot included,
  // are copied into the matchers and so outlast this call.
  return ::testing::AllOf(Field("kind", &CopiedFinding::kind, FEHLER),
                          Field("name", &CopiedFinding::name, RuleHarness::FORMAL),
                          Field("key", &CopiedFinding::key, key),
                          Field("occurrence", &CopiedFinding::occurrence, firstOccurrenceOf(fieldPath)));
}

// Turns rule names into the expected findings of a run, one matcher for each name and in the same
// order. Tests pass the result to ElementsAreArray, which compares position by position, so the
// names must stand in the order in which the run reports the findings. Formal findings cannot be
// named here: a case that expects one lists refused itself.
std::vector<FindingMatcher> firing(const std::vector<std::string>& functions) {
  // Stays empty for an empty list of names. Handed to ElementsAreArray, an empty result is a real
  // expectation, namely that the run reports nothing, and not a check that is skipped.
  std::vector<FindingMatcher> out;
  // A name given twice yields two matchers and so demands the finding twice; nothing is merged or
  // sorted. If one name is unknown, the exception from fires leaves the function at once, so no
  // caller receives a list that lacks that rule.
  for (const std::string& function : functions) out.push_back(fires(function));
  return out;
}

}  // namespace vimo_kamso_2026::testing
