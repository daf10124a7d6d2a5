"""The advance return's period against the run's reference date: a period
that has not begun, and the period that is running now."""

from .common import KAMSOBOGEN, section_field
from .shapes import Component, PeriodCode, PeriodInFuture, PeriodRunning, RuleList, Severity

_Q, _M = Component.QUARTER, Component.MONTH

# The order in which both rules try the codes; the first code of each kind
# never lies ahead within the reference year.
PERIOD_CODES = (
    PeriodCode("41", _Q, "1", False),
    PeriodCode("42", _Q, "2", True),
    PeriodCode("43", _Q, "3", True),
    PeriodCode("44", _Q, "4", True),
    PeriodCode("01", _M, "1", False),
    PeriodCode("02", _M, "2", True),
    PeriodCode("03", _M, "3", True),
    PeriodCode("04", _M, "4", True),
    PeriodCode("05", _M, "5", True),
    PeriodCode("06", _M, "6", True),
    PeriodCode("07", _M, "7", True),
    PeriodCode("08", _M, "8", True),
    PeriodCode("09", _M, "9", True),
    PeriodCode("10", _M, "10", True),
    PeriodCode("11", _M, "11", True),
    PeriodCode("12", _M, "12", True),
)

_YEAR = section_field("Jahr_2")
_PERIOD = section_field("Zeitraum")

RULES = (
    PeriodInFuture(
        "Kamso_Zeitraum_Zukunft",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Zeitraum_Zukunft",
        RuleList.HINT,
        3,
        Severity.HINWEIS,
        _PERIOD,
        "11085134",
        "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe.",
        section=KAMSOBOGEN,
        year=_YEAR,
        alternatives=tuple(code for code in PERIOD_CODES if code.in_future_rule),
    ),
    PeriodRunning(
        "Kamso_Zeitraum_nicht_beendet",
        "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kamso_Zeitraum_nicht_beendet",
        RuleList.HINT,
        4,
        Severity.HINWEIS,
        _PERIOD,
        "11085136",
        "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.",
        section=KAMSOBOGEN,
        year=_YEAR,
        alternatives=PERIOD_CODES,
    ),
)
