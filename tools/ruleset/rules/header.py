"""Document-level header rules: the creation date, the data supplier's
address and exactly one section."""

from .chain import Field
from .common import DAUERFRIST, DOCUMENT, KAMSOBOGEN, SONDERVORAUSZAHLUNG, all_empty, presence_rule, section_field
from .shapes import ExactlyOneOf, RuleList, Severity


def _required(name, path, position, field, number, text):
    return presence_rule(name, path, DOCUMENT, position, field, number, text, all_empty(field))


def _supplier(name):
    return Field(name, 3)


RULES = (
    _required(
        "Erstellungsdatum_Pflichtfeld",
        "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld",
        1,
        Field("Erstellungsdatum", 2),
        "110085074",
        "Das Erstellungsdatum ist ein Pflichtfeld.",
    ),
    _required(
        "Name_Pflichtfeld",
        "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld",
        2,
        _supplier("Name_0"),
        "110085075",
        "Bitte machen Sie Angaben im Feld '$Name_0@-2@1@1@1$'.",
    ),
    _required(
        "Strasse_Pflichtfeld",
        "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld",
        3,
        _supplier("Strasse"),
        "110085076",
        "Bitte machen Sie Angaben im Feld '$Strasse@-2@1@1@1$'.",
    ),
    _required(
        "PLZ_Pflichtfeld",
        "/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld",
        4,
        _supplier("PLZ_0"),
        "110085077",
        "Bitte machen Sie Angaben im Feld '$PLZ_0@-2@1@1@1$'.",
    ),
    _required(
        "Ort_Pflichtfeld",
        "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld",
        5,
        _supplier("Ort_0"),
        "110085078",
        "Bitte machen Sie Angaben im Feld '$Ort_0@-2@1@1@1$'.",
    ),
    ExactlyOneOf(
        "Kamso_Df_oder_Svz",
        "/Anmeldungssteuern/Steuerfall/Kamso_Df_oder_Svz",
        RuleList.DOCUMENT,
        6,
        Severity.FEHLER,
        section_field("Steuernummer_0"),
        "110085099",
        "Es darf nur entweder Kamsobogen, Dauerfristverlängerung oder Umsatzsteuersondervorauszahlung angegeben sein.",
        groups=(KAMSOBOGEN, DAUERFRIST, SONDERVORAUSZAHLUNG),
    ),
)
