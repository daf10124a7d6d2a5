"""Three single cross-field rules of the advance return: the set-off marker
with a non-negative balance, the date of Kz70 outside the period year, and
Kz61 without its companion amounts."""

from .common import section_field
from .shapes import DateOutsidePeriodYear, NonZeroWithoutCompanions, RuleList, SetOffWithoutRefund, Severity

_F = section_field

RULES = (
    SetOffWithoutRefund(
        "Kamso_KZ29_bei_positiver_Kz83",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_KZ29_bei_positiver_Kz83",
        RuleList.ERROR,
        38,
        Severity.FEHLER,
        _F("Kz29_1"),
        "11085149",
        "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist beziehungsweise dass der Erstattungsbetrag abgetreten ist. Es ergibt sich aber in Kennzahl 83 kein verbleibender Überschuss und somit kein Erstattungsbetrag und es handelt sich auch nicht um eine berichtigte Anmeldung. Bitte die Angabe zu Kennzahl 29 entfernen.",
        balance=_F("Kz83"),
        correction=_F("Kz10_1"),
    ),
    DateOutsidePeriodYear(
        "Kamso_Kz70_falsches_Jahr",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz70_falsches_Jahr",
        RuleList.ERROR,
        39,
        Severity.FEHLER,
        _F("Kz70"),
        "11085153",
        "Das Jahr des Wechsels von der Kleinunternehmer-Regelung zur Regelbesteuerung muss dem Jahr des Voranmeldungszeitraumes entsprechen.",
    ),
    NonZeroWithoutCompanions(
        "Kamso_Kz61_ohne_Kz89_Kz93_Kz95",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Kz61_ohne_Kz89_Kz93_Kz95",
        RuleList.HINT,
        45,
        Severity.HINWEIS,
        _F("Kz61"),
        "11085152",
        "Es wurde Vorsteuer aus dem innergemeinschaftlichen Erwerb von Gegenständen in Feld '$Kz61@-2@1@1@1@1$' eingetragen, ohne dass ein Eintrag zu innergemeinschaftlichen Erwerben (Felder '$Kz89@-2@1@1@1@1$', '$Kz93@-2@1@1@1@1$', '$Kz95@-2@1@1@1@1$') erfolgt ist.",
        companions=(_F("Kz89"), _F("Kz93"), _F("Kz95")),
    ),
)
