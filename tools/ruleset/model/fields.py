"""The field table of the form: 122 rows, grouped by container in table order.

Columns of a row: number (Validierung), unique name, leaf, type code, number of
the format record, EingefuegtKennzeichen, VordruckZeilennummer, and the
(Sachbereich, Kennzahl) of the field's one SbKz record or None. The rest of a
field record is the same in every row (see records.Field).
"""

from .records import DATUM, ENUMERATION, JA, KEIN_FORMAT, STRING, VORDEFINIERT, ZAHL, Field, SbKz

# The containers in the order in which namesakes take the suffixes "_0", "_1", ...
NAMESAKE_ORDER = ("DatenLieferant", "Berater", "Mandant", "Unternehmer", "Dauerfristverlaengerung",
                  "Umsatzsteuersondervorauszahlung", "Kamsobogen")

# The record after the rows, whose null path ends the table: its members are
# zero, false or null except these.
TERMINATOR = {"type_code": KEIN_FORMAT, "hierarchy_level_4_usb_mapping": -1, "custom_error_message_for_required": ""}

_ROOT = "/Anmeldungssteuern"
_STEUERFALL = _ROOT + "/Steuerfall"

_TABLE = (
    (_ROOT, (
        (0, "Erstellungsdatum", "Erstellungsdatum", DATUM, 1, "E", "", None),
    )),
    (_ROOT + "/DatenLieferant", (
        (1, "Name_0", "Name", STRING, 2, "E", "", None),
        (2, "Strasse", "Strasse", STRING, 3, "E", "", None),
        (3, "PLZ_0", "PLZ", STRING, 4, "E", "", None),
        (4, "Ort_0", "Ort", STRING, 3, "E", "", None),
        (5, "Telefon_0", "Telefon", STRING, 5, "E", "", None),
        (6, "Email_0", "Email", STRING, 6, "E", "", None),
    )),
    (_STEUERFALL + "/Berater", (
        (7, "Bezeichnung_0", "Bezeichnung", STRING, 7, "", "", None),
        (8, "Name_1", "Name", STRING, 8, "", "", None),
        (9, "Vorname_0", "Vorname", STRING, 3, "", "", None),
        (10, "Namensvorsatz_0", "Namensvorsatz", STRING, 5, "", "", None),
        (11, "Namenszusatz_0", "Namenszusatz", STRING, 5, "", "", None),
        (12, "Str_0", "Str", STRING, 9, "", "", None),
        (13, "Hausnummer_0", "Hausnummer", STRING, 10, "", "", None),
        (14, "HNrZusatz_0", "HNrZusatz", STRING, 11, "", "", None),
        (15, "AnschriftenZusatz_0", "AnschriftenZusatz", STRING, 12, "", "", None),
        (16, "Ort_1", "Ort", STRING, 13, "", "", None),
        (17, "PLZ_1", "PLZ", STRING, 14, "", "", None),
        (18, "AuslandsPLZ_0", "AuslandsPLZ", STRING, 15, "", "", None),
        (19, "Land_0", "Land", STRING, 5, "", "", None),
        (20, "PostfachOrt_0", "PostfachOrt", STRING, 13, "", "", None),
        (21, "Postfach_0", "Postfach", STRING, 16, "", "", None),
        (22, "PostfachPLZ_0", "PostfachPLZ", STRING, 14, "", "", None),
        (23, "GKPLZ_0", "GKPLZ", STRING, 14, "", "", None),
        (24, "Telefon_1", "Telefon", STRING, 5, "", "", None),
        (25, "Email_1", "Email", STRING, 6, "", "", None),
    )),
    (_STEUERFALL + "/Mandant", (
        (26, "Name_2", "Name", STRING, 8, "E", "", None),
        (27, "Vorname_1", "Vorname", STRING, 3, "E", "", None),
        (28, "MandantenNr", "MandantenNr", STRING, 8, "E", "", None),
        (29, "Bearbeiterkennzeichen", "Bearbeiterkennzeichen", STRING, 5, "E", "", None),
    )),
    (_STEUERFALL + "/Unternehmer", (
        (30, "Bezeichnung_1", "Bezeichnung", STRING, 7, "", "", None),
        (31, "Name_3", "Name", STRING, 8, "", "", None),
        (32, "Vorname_2", "Vorname", STRING, 3, "", "", None),
        (33, "Namensvorsatz_1", "Namensvorsatz", STRING, 5, "", "", None),
        (34, "Namenszusatz_1", "Namenszusatz", STRING, 5, "", "", None),
        (35, "Str_1", "Str", STRING, 9, "", "", None),
        (36, "Hausnummer_1", "Hausnummer", STRING, 10, "", "", None),
        (37, "HNrZusatz_1", "HNrZusatz", STRING, 11, "", "", None),
        (38, "AnschriftenZusatz_1", "AnschriftenZusatz", STRING, 12, "", "", None),
        (39, "Ort_2", "Ort", STRING, 13, "", "", None),
        (40, "PLZ_2", "PLZ", STRING, 14, "", "", None),
        (41, "AuslandsPLZ_1", "AuslandsPLZ", STRING, 15, "", "", None),
        (42, "Land_1", "Land", STRING, 5, "", "", None),
        (43, "PostfachOrt_1", "PostfachOrt", STRING, 13, "", "", None),
        (44, "Postfach_1", "Postfach", STRING, 16, "", "", None),
        (45, "PostfachPLZ_1", "PostfachPLZ", STRING, 14, "", "", None),
        (46, "GKPLZ_1", "GKPLZ", STRING, 14, "", "", None),
        (47, "Telefon_2", "Telefon", STRING, 5, "", "", None),
        (48, "Email_2", "Email", STRING, 6, "", "", None),
    )),
    (_STEUERFALL + "/Kamsobogen", (
        (49, "Jahr_2", "Jahr", DATUM, 17, "", "", None),
        (50, "Zeitraum", "Zeitraum", ENUMERATION, 18, "", "", None),
        (51, "Steuernummer_2", "Steuernummer", VORDEFINIERT, 19, "", "", None),
        (52, "WIdNr_2", "WIdNr", VORDEFINIERT, 20, "", "1", None),
        (53, "Kz09_2", "Kz09", STRING, 21, "E", "", ("11", "9")),
        (54, "Kz10_1", "Kz10", JA, 22, "S", "10", ("11", "10")),
        (55, "Kz21", "Kz21", ZAHL, 23, "", "35", ("11", "21")),
        (56, "Kz22", "Kz22", JA, 22, "S", "11", ("11", "22")),
        (57, "Kz26_1", "Kz26", JA, 22, "", "54", ("11", "26")),
        (58, "Kz29_1", "Kz29", JA, 22, "", "53", ("11", "29")),
        (59, "Kz35", "Kz35", ZAHL, 23, "", "16", ("11", "35")),
        (60, "Kz36", "Kz36", ZAHL, 24, "", "16", ("11", "36")),
        (61, "Kz37", "Kz37", ZAHL, 25, "", "52", ("11", "37")),
        (62, "Kz39", "Kz39", ZAHL, 25, "", "49", ("11", "39")),
        (63, "Kz41", "Kz41", ZAHL, 23, "", "19", ("11", "41")),
        (64, "Kz42", "Kz42", ZAHL, 23, "", "33", ("11", "42")),
        (65, "Kz43", "Kz43", ZAHL, 23, "", "22", ("11", "43")),
        (66, "Kz44", "Kz44", ZAHL, 23, "", "20", ("11", "44")),
        (67, "Kz45", "Kz45", ZAHL, 23, "", "36", ("11", "45")),
        (68, "Kz46", "Kz46", ZAHL, 23, "", "30", ("11", "46")),
        (69, "Kz47", "Kz47", ZAHL, 24, "", "30", ("11", "47")),
        (70, "Kz48", "Kz48", ZAHL, 23, "", "23", ("11", "48")),
        (71, "Kz49", "Kz49", ZAHL, 23, "", "21", ("11", "49")),
        (72, "Kz50", "Kz50", ZAHL, 26, "", "51", ("11", "50")),
        (73, "Kz59", "Kz59", ZAHL, 24, "", "43", ("11", "59")),
        (74, "Kz60", "Kz60", ZAHL, 23, "", "34", ("11", "60")),
        (75, "Kz61", "Kz61", ZAHL, 24, "", "39", ("11", "61")),
        (76, "Kz62", "Kz62", ZAHL, 24, "", "40", ("11", "62")),
        (77, "Kz63", "Kz63", ZAHL, 24, "", "42", ("11", "63")),
        (78, "Kz64", "Kz64", ZAHL, 24, "", "44", ("11", "64")),
        (79, "Kz65", "Kz65", ZAHL, 24, "", "46", ("11", "65")),
        (80, "Kz66", "Kz66", ZAHL, 24, "", "38", ("11", "66")),
        (81, "Kz67", "Kz67", ZAHL, 24, "", "41", ("11", "67")),
        (82, "Kz69", "Kz69", ZAHL, 24, "", "47", ("11", "69")),
        (83, "Kz70", "Kz70", DATUM, 27, "", "12", ("11", "70")),
        (84, "Kz73", "Kz73", ZAHL, 23, "", "31", ("11", "73")),
        (85, "Kz74", "Kz74", ZAHL, 24, "", "31", ("11", "74")),
        (86, "Kz76", "Kz76", ZAHL, 23, "", "18", ("11", "76")),
        (87, "Kz77", "Kz77", ZAHL, 23, "", "17", ("11", "77")),
        (88, "Kz80", "Kz80", ZAHL, 24, "", "18", ("11", "80")),
        (89, "Kz81", "Kz81", ZAHL, 23, "", "13", ("11", "81")),
        (90, "Kz83", "Kz83", ZAHL, 24, "", "50", ("11", "83")),
        (91, "Kz84", "Kz84", ZAHL, 23, "", "32", ("11", "84")),
        (92, "Kz85", "Kz85", ZAHL, 24, "", "32", ("11", "85")),
        (93, "Kz86", "Kz86", ZAHL, 23, "", "14", ("11", "86")),
        (94, "Kz87", "Kz87", ZAHL, 23, "", "15", ("11", "87")),
        (95, "Kz89", "Kz89", ZAHL, 23, "", "25", ("11", "89")),
        (96, "Kz91", "Kz91", ZAHL, 23, "", "24", ("11", "91")),
        (97, "Kz93", "Kz93", ZAHL, 23, "", "26", ("11", "93")),
        (98, "Kz90", "Kz90", ZAHL, 23, "", "27", ("11", "90")),
        (99, "Kz94", "Kz94", ZAHL, 23, "", "29", ("11", "94")),
        (100, "Kz95", "Kz95", ZAHL, 23, "", "28", ("11", "95")),
        (101, "Kz96", "Kz96", ZAHL, 24, "", "29", ("11", "96")),
        (102, "Kz98", "Kz98", ZAHL, 24, "", "28", ("11", "98")),
        (103, "Kz500_2", "Kz500", ENUMERATION, 28, "", "55", ("86", "500")),
        (104, "Kz500_Begruendung_2", "Kz500_Begruendung", STRING, 29, "", "55", None),
    )),
    (_STEUERFALL + "/Dauerfristverlaengerung", (
        (105, "Jahr_0", "Jahr", DATUM, 17, "", "", None),
        (106, "Steuernummer_0", "Steuernummer", VORDEFINIERT, 19, "", "", None),
        (107, "WIdNr_0", "WIdNr", VORDEFINIERT, 20, "", "2", None),
        (108, "Kz09_0", "Kz09", STRING, 21, "", "6", ("11", "9")),
        (109, "Kz500_0", "Kz500", ENUMERATION, 28, "", "12", ("86", "500")),
        (110, "Kz500_Begruendung_0", "Kz500_Begruendung", STRING, 29, "", "12", None),
    )),
    (_STEUERFALL + "/Umsatzsteuersondervorauszahlung", (
        (111, "Jahr_1", "Jahr", DATUM, 17, "", "", None),
        (112, "Steuernummer_1", "Steuernummer", VORDEFINIERT, 19, "", "", None),
        (113, "WIdNr_1", "WIdNr", VORDEFINIERT, 20, "", "2", None),
        (114, "Kz09_1", "Kz09", STRING, 21, "", "6", ("11", "9")),
        (115, "Kz10_0", "Kz10", JA, 22, "", "7", ("11", "10")),
        (116, "Kz26_0", "Kz26", JA, 22, "", "11", ("11", "26")),
        (117, "Kz29_0", "Kz29", JA, 22, "", "10", ("11", "29")),
        (118, "Kz38", "Kz38", ZAHL, 26, "", "9", ("11", "38")),
        (119, "Kz500_1", "Kz500", ENUMERATION, 28, "", "12", ("86", "500")),
        (120, "Kz500_Begruendung_1", "Kz500_Begruendung", STRING, 29, "", "12", None),
    )),
    (_ROOT + "/EOP", (
        (121, "Transferaufgabe", "Transferaufgabe", STRING, 30, "J", "", None),
    )),
)


def _field(container, row):
    number, unique_name, leaf, type_code, format_no, eingefuegt, line, sbkz = row
    records = (SbKz(*sbkz),) if sbkz else ()
    return Field(number=number, unique_name=unique_name, container=container, leaf=leaf, type_code=type_code,
                 format_no=format_no, eingefuegt=eingefuegt, line=line, sbkz=records)


FIELDS = tuple(_field(container, row) for container, rows in _TABLE for row in rows)
