"""Selectors and helpers that several rule families share."""

from .chain import Field, Group, Presence, PresenceKind
from .shapes import PresenceChain, RuleList, Severity

ROOT = "/Anmeldungssteuern"
TAX_CASE = ROOT + "/Steuerfall"

KAMSOBOGEN = Group(TAX_CASE + "/Kamsobogen", 3)
DAUERFRIST = Group(TAX_CASE + "/Dauerfristverlaengerung", 3)
SONDERVORAUSZAHLUNG = Group(TAX_CASE + "/Umsatzsteuersondervorauszahlung", 3)
BERATER = Group(TAX_CASE + "/Berater", 3)
MANDANT = Group(TAX_CASE + "/Mandant", 3)
UNTERNEHMER = Group(TAX_CASE + "/Unternehmer", 3)

# A rule's list and the severity that goes with it.
ERROR = (RuleList.ERROR, Severity.FEHLER)
DOCUMENT = (RuleList.DOCUMENT, Severity.FEHLER)
HINT = (RuleList.HINT, Severity.HINWEIS)


def section_field(name):
    """A field of a container under the tax case (four path levels)."""
    return Field(name, 4)


def all_filled(*selectors):
    return Presence(PresenceKind.ALL_FILLED, selectors)


def all_empty(*selectors):
    return Presence(PresenceKind.ALL_EMPTY, selectors)


def any_filled(*selectors):
    return Presence(PresenceKind.ANY_FILLED, selectors)


def any_empty(*selectors):
    return Presence(PresenceKind.ANY_EMPTY, selectors)


def partly_filled(*selectors):
    return Presence(PresenceKind.PARTLY_FILLED, selectors)


def path_in(container, name):
    """The rule path of a rule placed in `container` (a Group)."""
    return container.path + "/" + name


def presence_rule(name, path, placing, position, field, number, text, *tests):
    """A rule of presence tests only; `placing` is ERROR, DOCUMENT or HINT."""
    rule_list, severity = placing
    return PresenceChain(name, path, rule_list, position, severity, field, number, text, tests=tests)
