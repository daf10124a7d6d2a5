"""Each section's year equals the assessment period, and its Kennzahl 09
holds only the five-character manufacturer id when adviser, client or
entrepreneur data are given."""

from .common import BERATER, DAUERFRIST, KAMSOBOGEN, MANDANT, SONDERVORAUSZAHLUNG, UNTERNEHMER, section_field
from .shapes import ManufacturerIdOnly, RuleList, Severity, YearIsPeriod

_F = section_field

_YEAR_TEXT = "Das Jahr muss dem Veranlagungszeitraum entsprechen."

# name, path, error-list position, report field, section, number
_YEARS = (
    ("Kamso_Jahr_gleich_VZ", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Jahr_gleich_VZ", 26, _F("Jahr_2"), KAMSOBOGEN, "110085047"),
    ("Df_Jahr_gleich_VZ", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Jahr_gleich_VZ", 42, _F("Jahr_0"), DAUERFRIST, "110085130"),
    ("Svz_Jahr_gleich_VZ", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Jahr_gleich_VZ", 48, _F("Jahr_1"), SONDERVORAUSZAHLUNG, "110085131"),
)

_PERSONS = (BERATER, MANDANT, UNTERNEHMER)
_KZ09_NUMBER = "110085046"

# name, path, error-list position, report field, section, text
_KZ09 = (
    ("Kamso_Laenge_Kz09", "/Anmeldungssteuern/Steuerfall/Kamso_Laenge_Kz09", 1, _F("Kz09_2"), KAMSOBOGEN, "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '$Kz09_2@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten."),
    ("Df_Kz09_Laenge", "/Anmeldungssteuern/Steuerfall/Df_Kz09_Laenge", 2, _F("Kz09_0"), DAUERFRIST, "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '$Kz09_0@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten."),
    ("Svz_Kz09_Laenge", "/Anmeldungssteuern/Steuerfall/Svz_Kz09_Laenge", 3, _F("Kz09_1"), SONDERVORAUSZAHLUNG, "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld '$Kz09_1@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten."),
)

RULES = tuple(
    YearIsPeriod(name, path, RuleList.ERROR, position, Severity.FEHLER, field, number, _YEAR_TEXT, section=section)
    for name, path, position, field, section, number in _YEARS
) + tuple(
    ManufacturerIdOnly(
        name, path, RuleList.ERROR, position, Severity.FEHLER, field, _KZ09_NUMBER, text, _PERSONS, section
    )
    for name, path, position, field, section, text in _KZ09
)
