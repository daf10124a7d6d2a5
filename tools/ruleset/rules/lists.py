"""The rule lists: which rules run, in which order, for each rule kind.

The error and hint lists run once per root occurrence, the document-level
list once per run before them. The all-rules list is the error list followed
by the hint list; the document-level list of all rules is the document-level
error list.

A list function calls its entries in order, each as
  t = ctrl.startTimer(slot); mvk_<name>(rs, ctrl, index);
  ctrl.logRuleTime("mvk_<name>", index[0], t);
with index {0} in the two document-level lists and {i} of the root occurrence
in the others.
"""

from .shapes import RuleList

ERROR_LIST = (
    "mvk_Kamso_Laenge_Kz09",
    "mvk_Df_Kz09_Laenge",
    "mvk_Svz_Kz09_Laenge",
    "mvk_Berater_Name",
    "mvk_Berater_Adresse",
    "mvk_Berater_Anschrift",
    "mvk_Berater_Ort",
    "mvk_Berater_PostfachOrt",
    "mvk_Berater_PLZ",
    "mvk_Berater_Land",
    "mvk_Berater_Land_Ausland",
    "mvk_Berater_Postfachanschrift",
    "mvk_Berater_Hausnummerzusatz",
    "mvk_Unternehmer_Name",
    "mvk_Unternehmer_Adresse",
    "mvk_Unternehmer_Anschrift",
    "mvk_Unternehmer_Ort",
    "mvk_Unternehmer_PostfachOrt",
    "mvk_Unternehmer_PLZ",
    "mvk_Unternehmer_Land",
    "mvk_Unternehmer_Land_Ausland",
    "mvk_Unternehmer_Postfachanschrift",
    "mvk_Unternehmer_Hausnummerzusatz",
    "mvk_Kamso_Zeitraum_Pflichtfeld",
    "mvk_Kamso_Jahr_Pflichtfeld",
    "mvk_Kamso_Jahr_gleich_VZ",
    "mvk_Kamso_Steuernummer_Pflichtfeld",
    "mvk_Kamso_Kz09_Pflichtfeld",
    "mvk_Kamso_Kz35_36_Gemeinsam",
    "mvk_Kamso_Kz46_47_Gemeinsam",
    "mvk_Kamso_Kz73_74_Gemeinsam",
    "mvk_Kamso_Kz76_80_Gemeinsam",
    "mvk_Kamso_Kz83_Gesamtsaldo_Pflichtfeld",
    "mvk_Kamso_Kz84_85_Gemeinsam",
    "mvk_Kamso_Kz95_98_Gemeinsam",
    "mvk_Kamso_Kz94_96_Gemeinsam",
    "mvk_Kz500_Begr_Gemeinsam_2",
    "mvk_Kamso_KZ29_bei_positiver_Kz83",
    "mvk_Kamso_Kz70_falsches_Jahr",
    "mvk_Steuernummer_Pflichtfeld_0",
    "mvk_Df_Kz09_Pflichtfeld",
    "mvk_Df_Jahr_gleich_VZ",
    "mvk_Df_Jahr_Pflichtfeld",
    "mvk_Kz500_Begr_Gemeinsam_0",
    "mvk_Steuernummer_Pflichtfeld_1",
    "mvk_Svz_Kz09_Pflichtfeld",
    "mvk_Svz_Kz38_Pflichtfeld",
    "mvk_Svz_Jahr_gleich_VZ",
    "mvk_Svz_Jahr_Pflichtfeld",
    "mvk_Svz_Kz29_ohne_Kz10",
    "mvk_Kz500_Begr_Gemeinsam_1",
)

DOCUMENT_LIST = (
    "mvk_Erstellungsdatum_Pflichtfeld",
    "mvk_Name_Pflichtfeld",
    "mvk_Strasse_Pflichtfeld",
    "mvk_PLZ_Pflichtfeld",
    "mvk_Ort_Pflichtfeld",
    "mvk_Kamso_Df_oder_Svz",
)

HINT_LIST = (
    "mvk_Berater_Str_Hausnummer",
    "mvk_Unternehmer_Str_Hausnummer",
    "mvk_Kamso_Zeitraum_Zukunft",
    "mvk_Kamso_Zeitraum_nicht_beendet",
    "mvk_Kz500_Hinweis_2",
    "mvk_Kamso_Kz41_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz44_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz49_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz43_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz48_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz86_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz35_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz77_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz76_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz91_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz89_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz93_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz95_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz94_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz42_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz60_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz21_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz45_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz46_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz73_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz84_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz61_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz62_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz67_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz63_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz64_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz59_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz65_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz69_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz39_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz50_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz37_Nullwertangabe_Hinweis",
    "mvk_Kamso_Kz35_und_36_Verhaeltnis_Hinweis",
    "mvk_Kamso_Kz46_und_47_Verhaeltnis_Hinweis",
    "mvk_Kamso_Kz73_und_74_Verhaeltnis_Hinweis",
    "mvk_Kamso_Kz76_und_80_Verhaeltnis_Hinweis",
    "mvk_Kamso_Kz84_und_85_Verhaeltnis_Hinweis",
    "mvk_Kamso_Kz94_und_96_Verhaeltnis_Hinweis",
    "mvk_Kamso_Kz95_und_98_Verhaeltnis_Hinweis",
    "mvk_Kamso_Kz61_ohne_Kz89_Kz93_Kz95",
    "mvk_WIdNr_Hinweis_2",
    "mvk_Kz26_Hinweis_1",
    "mvk_WIdNr_Hinweis_0",
    "mvk_Kz500_Hinweis_0",
    "mvk_WIdNr_Hinweis_1",
    "mvk_Kz26_Hinweis_0",
    "mvk_Kz500_Hinweis_1",
)

ALL_LIST = ERROR_LIST + HINT_LIST
DOCUMENT_ALL_LIST = DOCUMENT_LIST

# Each list function with the rule functions it calls, in order.
LISTS = {
    "fehlerRegelListe": ERROR_LIST,
    "dokumentFehlerRegelListe": DOCUMENT_LIST,
    "hinweisRegelListe": HINT_LIST,
    "alleRegelListe": ALL_LIST,
    "dokumentAlleRegelListe": DOCUMENT_ALL_LIST,
}

# The list that holds a rule, by the rule's own list.
OWN_LIST = {RuleList.ERROR: ERROR_LIST, RuleList.DOCUMENT: DOCUMENT_LIST, RuleList.HINT: HINT_LIST}
