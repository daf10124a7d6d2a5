"""Ratio hints: a declared tax outside the band of its base amount times
the lower and the upper rate, widened by 10.00."""

from .common import KAMSOBOGEN, path_in, section_field
from .shapes import RatioBand, RuleList, Severity

_F = section_field

_OPENING = "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu "

# base, tax (the report field), hint-list position, number, upper rate, lower rate, text
_ROWS = (
    ("Kz35", "Kz36", 38, "11085142", "0.19", "0.05", "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu steuerpflichtigen Umsätzen zu anderen Steuersätzen!"),
    ("Kz46", "Kz47", 39, "11085143", "0.19", "0.05", "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 UStG)."),
    ("Kz73", "Kz74", 40, "11085144", "0.19", "0.05", "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu Umsätzen, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG)."),
    ("Kz76", "Kz80", 41, "11085145", "0.112", "0.053", "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu Umsätzen, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel Wein)."),
    ("Kz84", "Kz85", 42, "11085146", "0.19", "0", "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu anderen Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG)."),
    ("Kz94", "Kz96", 43, "11085147", "0.19", "0.16", "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu steuerpflichtigen innergemeinschaftlichen Erwerben neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum allgemeinen Steuersatz."),
    ("Kz95", "Kz98", 44, "11085148", "0.19", "0.05", "Der angegebene Steuerbetrag ist im Verhältnis zur Bemessungsgrundlage unwahrscheinlich. Bitte überprüfen Sie Ihre Eingabe zu steuerpflichtigen innergemeinschaftlichen Erwerben zu anderen Steuersätzen."),
)


def _ratio(base, tax, position, number, upper, lower, text):
    if not text.startswith(_OPENING):
        raise ValueError(f"{base}/{tax}: the text does not open with the ratio hint's two sentences")
    name = f"Kamso_{base}_und_{tax[2:]}_Verhaeltnis_Hinweis"
    return RatioBand(
        name,
        path_in(KAMSOBOGEN, name),
        RuleList.HINT,
        position,
        Severity.HINWEIS,
        _F(tax),
        number,
        text,
        base=_F(base),
        upper=upper,
        lower=lower,
    )


RULES = tuple(_ratio(*row) for row in _ROWS)
