"""Mandatory fields of the sections: a present section must hold its tax
number, its year, its Kennzahl 09, Kz38 or its period."""

from .common import (
    DAUERFRIST,
    ERROR,
    KAMSOBOGEN,
    SONDERVORAUSZAHLUNG,
    all_empty,
    all_filled,
    presence_rule,
    section_field,
)


def required_in_section(name, path, position, field, section, number, text):
    """The field is empty and its section is present (an error rule)."""
    return presence_rule(name, path, ERROR, position, field, number, text, all_empty(field), all_filled(section))


_F = section_field

# name, path, error-list position, report field, section, number, text
_ROWS = (
    ("Kamso_Zeitraum_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Zeitraum_Pflichtfeld", 24, _F("Zeitraum"), KAMSOBOGEN, "110085037", "Bitte machen Sie Angaben zum Anmeldungszeitraum."),
    ("Kamso_Jahr_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Jahr_Pflichtfeld", 25, _F("Jahr_2"), KAMSOBOGEN, "110085048", "Bitte machen Sie Angaben im Feld '$Jahr_2@-2@1@1@1@1$'."),
    ("Kamso_Steuernummer_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Steuernummer_Pflichtfeld", 27, _F("Steuernummer_2"), KAMSOBOGEN, "110085044", "Bitte machen Sie Angaben im Feld '$Steuernummer_2@-2@1@1@1@1$'."),
    ("Steuernummer_Pflichtfeld_0", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer_Pflichtfeld", 40, _F("Steuernummer_0"), DAUERFRIST, "110085044", "Bitte machen Sie Angaben im Feld '$Steuernummer_0@-2@1@1@1@1$'."),
    ("Df_Kz09_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Kz09_Pflichtfeld", 41, _F("Kz09_0"), DAUERFRIST, "110085045", "Die Kennziffer 09 ist ein Pflichtfeld."),
    ("Df_Jahr_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Jahr_Pflichtfeld", 43, _F("Jahr_0"), DAUERFRIST, "110085048", "Bitte machen Sie Angaben im Feld '$Jahr_0@-2@1@1@1@1$'."),
    ("Steuernummer_Pflichtfeld_1", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer_Pflichtfeld", 45, _F("Steuernummer_1"), SONDERVORAUSZAHLUNG, "110085044", "Bitte machen Sie Angaben im Feld '$Steuernummer_1@-2@1@1@1@1$'."),
    ("Svz_Kz09_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz09_Pflichtfeld", 46, _F("Kz09_1"), SONDERVORAUSZAHLUNG, "110085045", "Die Kennziffer 09 ist ein Pflichtfeld."),
    ("Svz_Kz38_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz38_Pflichtfeld", 47, _F("Kz38"), SONDERVORAUSZAHLUNG, "110085143", "Bitte machen Sie Angaben im Feld '$Kz38@-2@1@1@1@1$' (gegebenenfalls 0,-)."),
    ("Svz_Jahr_Pflichtfeld", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Jahr_Pflichtfeld", 49, _F("Jahr_1"), SONDERVORAUSZAHLUNG, "110085048", "Bitte machen Sie Angaben im Feld '$Jahr_1@-2@1@1@1@1$'."),
)

RULES = tuple(required_in_section(*row) for row in _ROWS)
