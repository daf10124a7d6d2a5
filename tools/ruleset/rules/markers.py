"""Single marker fields of the sections: Kz500 with its explanation, the
direct-debit notice Kz26, the missing business identification number and
the set-off marker of the special advance payment."""

from .common import (
    DAUERFRIST,
    ERROR,
    HINT,
    KAMSOBOGEN,
    SONDERVORAUSZAHLUNG,
    all_empty,
    all_filled,
    partly_filled,
    presence_rule,
    section_field,
)
from .shapes import FlagEquals, RuleList, Severity

_F = section_field


def _explained(suffix, path, position, text):
    marker, reason = _F("Kz500_" + suffix), _F("Kz500_Begruendung_" + suffix)
    test = partly_filled(marker, reason)
    return presence_rule("Kz500_Begr_Gemeinsam_" + suffix, path, ERROR, position, marker, "11085137", text, test)


_KZ500_HINT_TEXT = "Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt werden sollen. Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, Stundung, Verrechnung und Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese Angaben dem Finanzamt gesondert mit."


def _hinted(suffix, path, position):
    marker, reason = _F("Kz500_" + suffix), _F("Kz500_Begruendung_" + suffix)
    test = all_filled(marker, reason)
    return presence_rule("Kz500_Hinweis_" + suffix, path, HINT, position, marker, "110085049", _KZ500_HINT_TEXT, test)


_KZ26_TEXT = "Sie haben das SEPA-Lastschriftmandat für diesen Zeitraum nicht verwendet. Bitte denken Sie daran, einen verbleibenden Restbetrag rechtzeitig an die Finanzkasse zu überweisen."


def _debit(suffix, path, position):
    return FlagEquals(
        "Kz26_Hinweis_" + suffix,
        path,
        RuleList.HINT,
        position,
        Severity.HINWEIS,
        _F("Kz26_" + suffix),
        "11085155",
        _KZ26_TEXT,
        value="1",
    )


_WIDNR_TEXT = "Bitte geben Sie Ihre Wirtschafts-Identifikationsnummer (W-IdNr.) an."


def _identified(suffix, path, position, section):
    number = _F("WIdNr_" + suffix)
    tests = (all_filled(section), all_empty(number))
    return presence_rule("WIdNr_Hinweis_" + suffix, path, HINT, position, number, "11085154", _WIDNR_TEXT, *tests)


_KZ29_TEXT = "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist beziehungsweise dass der Erstattungsbetrag abgetreten ist. Die Erklärung der Kennzahl 29 macht bei der Sondervorauszahlung nur Sinn, sofern es sich um eine berichtigte Anmeldung handelt. Bitte die Angabe zu Kennzahl 29 entfernen beziehungsweise, sofern es sich um eine berichtigte Anmeldung handelt, die Eintragung bei Kennzahl 10 ergänzen."

RULES = (
    _explained(
        "0",
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500_Begr_Gemeinsam",
        44,
        "Es wurde im Feld $Kz500_0@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im Feld $Kz500_Begruendung_0@-2@1@1@1@1$ wurden jedoch keine Angaben gemacht oder umgekehrt.",
    ),
    _explained(
        "1",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500_Begr_Gemeinsam",
        51,
        "Es wurde im Feld $Kz500_1@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im Feld $Kz500_Begruendung_1@-2@1@1@1@1$ wurden jedoch keine Angaben gemacht oder umgekehrt.",
    ),
    _explained(
        "2",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500_Begr_Gemeinsam",
        37,
        "Es wurde im Feld $Kz500_2@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu berücksichtigen sind. Im Feld $Kz500_Begruendung_2@-2@1@1@1@1$ wurden jedoch keine Angaben gemacht oder umgekehrt.",
    ),
    _hinted("0", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz500_Hinweis", 49),
    _hinted("1", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz500_Hinweis", 52),
    _hinted("2", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz500_Hinweis", 5),
    _debit("0", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz26_Hinweis", 51),
    _debit("1", "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz26_Hinweis", 47),
    _identified("0", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/WIdNr_Hinweis", 48, DAUERFRIST),
    _identified("1", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/WIdNr_Hinweis", 50, SONDERVORAUSZAHLUNG),
    _identified("2", "/Anmeldungssteuern/Steuerfall/Kamsobogen/WIdNr_Hinweis", 46, KAMSOBOGEN),
    presence_rule(
        "Svz_Kz29_ohne_Kz10",
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz29_ohne_Kz10",
        ERROR,
        50,
        _F("Kz29_0"),
        "11085150",
        _KZ29_TEXT,
        all_filled(_F("Kz29_0")),
        all_empty(_F("Kz10_0")),
    ),
)
