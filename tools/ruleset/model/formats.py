"""The form's format records in table order (record n is FORMATS[n - 1]) and
its two enumerations. Each record lists the fields that use it, in field-table
order; the checks hold this list against the Format column of the field table.
"""

from .records import (BEKANNT, DatumFormat, Enumeration, EnumerationFormat, JaFormat, StringFormat,
                      VordefiniertFormat, ZahlFormat)

DIGITS_ONLY = "Das Feld '$Feld$' darf nur Ziffern enthalten."

# Five digits, or five digits followed by five groups, each a literal asterisk
# and up to 85 further characters.
KZ09_PATTERN = r"([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85})"

PERIODS = Enumeration("Zeitraum", (
    ("01", "Januar"),
    ("02", "Februar"),
    ("03", "März"),
    ("04", "April"),
    ("05", "Mai"),
    ("06", "Juni"),
    ("07", "Juli"),
    ("08", "August"),
    ("09", "September"),
    ("10", "Oktober"),
    ("11", "November"),
    ("12", "Dezember"),
    ("41", "I. Kalendervierteljahr"),
    ("42", "II. Kalendervierteljahr"),
    ("43", "III. Kalendervierteljahr"),
    ("44", "IV. Kalendervierteljahr"),
))

REASONS = Enumeration("Kz500", (
    ("1", "konnten steuererhebliche Sachverhalte nicht erklärt werden."),
    ("2", "wird bewusst eine von der Verwaltungsauffassung abweichende Rechtsauffassung vertreten."),
    ("3", "sollen Sachverhalte personell vertieft geprüft werden."),
    ("4", "liegen mehrere der vorgenannten Gründe vor (Mehrfachauswahl)."),
))


def up_to(length, *fields):
    """A text of at most length code points, without pattern."""
    return StringFormat(min_length=-1, max_length=length, field_min_laenge=1, field_max_laenge=length,
                        fields=fields)


def exactly(length, pattern, error_text, *fields):
    return StringFormat(min_length=length, max_length=length, field_min_laenge=length, field_max_laenge=length,
                        pattern=pattern, error_text=error_text, fields=fields)


def known_date(pattern, *fields):
    """A date with every part required and no year before 1900."""
    return DatumFormat(pattern=pattern, year_from_1900=True, optional_parts=BEKANNT, fields=fields)


def amount(signed, digits_before_point, decimal_places, max_text_length, min_laenge, *fields):
    """A money amount without leading zeros and without value limits."""
    return ZahlFormat(signed=signed, zero_allowed=True, leading_zeros_allowed=False,
                      digits_before_point=digits_before_point, decimal_places=decimal_places,
                      max_decimal_places=decimal_places, min_text_length=-1, min_laenge=min_laenge,
                      max_text_length=max_text_length, max_laenge=max_text_length, money=True,
                      min_value="", max_value="", fields=fields)


FORMATS = (
    # 1
    known_date("yyyyMMdd", "Erstellungsdatum"),
    # 2 to 9
    up_to(45, "Name_0"),
    up_to(30, "Strasse", "Ort_0", "Vorname_0", "Vorname_1", "Vorname_2"),
    up_to(12, "PLZ_0"),
    up_to(20, "Telefon_0", "Namensvorsatz_0", "Namenszusatz_0", "Land_0", "Telefon_1", "Bearbeiterkennzeichen",
          "Namensvorsatz_1", "Namenszusatz_1", "Land_1", "Telefon_2"),
    up_to(70, "Email_0", "Email_1", "Email_2"),
    up_to(50, "Bezeichnung_0", "Bezeichnung_1"),
    up_to(60, "Name_1", "Name_2", "MandantenNr", "Name_3"),
    up_to(33, "Str_0", "Str_1"),
    # 10
    StringFormat(min_length=-1, max_length=9, field_min_laenge=1, field_max_laenge=9, pattern=r"\d+",
                 error_text=DIGITS_ONLY, fields=("Hausnummer_0", "Hausnummer_1")),
    # 11 to 13
    up_to(15, "HNrZusatz_0", "HNrZusatz_1"),
    up_to(40, "AnschriftenZusatz_0", "AnschriftenZusatz_1"),
    up_to(34, "Ort_1", "PostfachOrt_0", "Ort_2", "PostfachOrt_1"),
    # 14
    exactly(5, "[0-9]+", DIGITS_ONLY, "PLZ_1", "PostfachPLZ_0", "GKPLZ_0", "PLZ_2", "PostfachPLZ_1", "GKPLZ_1"),
    # 15, 16
    up_to(13, "AuslandsPLZ_0", "AuslandsPLZ_1"),
    up_to(10, "Postfach_0", "Postfach_1"),
    # 17
    known_date("yyyy", "Jahr_2", "Jahr_0", "Jahr_1"),
    # 18
    EnumerationFormat(
        error_text="Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei "
        "monatlicher Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe.",
        enumeration=PERIODS, fields=("Zeitraum",)),
    # 19, 20
    VordefiniertFormat(min_laenge=13, max_laenge=13, type_name="Steuernummer",
                       fields=("Steuernummer_2", "Steuernummer_0", "Steuernummer_1")),
    VordefiniertFormat(min_laenge=11, max_laenge=11, type_name="WirtschaftsIdentifikationsnummer",
                       fields=("WIdNr_2", "WIdNr_0", "WIdNr_1")),
    # 21
    StringFormat(min_length=5, max_length=95, field_min_laenge=5, field_max_laenge=95, pattern=KZ09_PATTERN,
                 error_text="Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.",
                 fields=("Kz09_2", "Kz09_0", "Kz09_1")),
    # 22
    JaFormat(wert_wahr="1", fields=("Kz10_1", "Kz22", "Kz26_1", "Kz29_1", "Kz10_0", "Kz26_0", "Kz29_0")),
    # 23: whole euros with sign
    amount(True, 13, 0, 14, 1,
           "Kz21", "Kz35", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45", "Kz46", "Kz48", "Kz49", "Kz60", "Kz73", "Kz76",
           "Kz77", "Kz81", "Kz84", "Kz86", "Kz87", "Kz89", "Kz91", "Kz93", "Kz90", "Kz94", "Kz95"),
    # 24: euros and cents with sign
    amount(True, 11, 2, 15, 4,
           "Kz36", "Kz47", "Kz59", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz69", "Kz74", "Kz80",
           "Kz83", "Kz85", "Kz96", "Kz98"),
    # 25: euros and cents without sign
    amount(False, 11, 2, 14, 4, "Kz37", "Kz39"),
    # 26: whole euros without sign
    amount(False, 13, 0, 13, 1, "Kz50", "Kz38"),
    # 27
    known_date("dd.MM.yyyy", "Kz70"),
    # 28
    EnumerationFormat(error_text="", enumeration=REASONS, fields=("Kz500_2", "Kz500_0", "Kz500_1")),
    # 29, 30
    up_to(180, "Kz500_Begruendung_2", "Kz500_Begruendung_0", "Kz500_Begruendung_1"),
    up_to(89, "Transferaufgabe"),
)
