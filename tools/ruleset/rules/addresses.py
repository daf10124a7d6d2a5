"""Name and address of the adviser and of the entrepreneur: eleven
templates, each generated once for either person."""

from dataclasses import dataclass

from .chain import Presence, PresenceKind
from .common import BERATER, UNTERNEHMER, section_field
from .shapes import PresenceAlternatives, PresenceChain, RuleList, Severity

# Element name: (the adviser's unique name, the entrepreneur's).
UNIQUE_NAMES = {
    "Bezeichnung": ("Bezeichnung_0", "Bezeichnung_1"),
    "Name": ("Name_1", "Name_3"),
    "Vorname": ("Vorname_0", "Vorname_2"),
    "Namensvorsatz": ("Namensvorsatz_0", "Namensvorsatz_1"),
    "Namenszusatz": ("Namenszusatz_0", "Namenszusatz_1"),
    "Str": ("Str_0", "Str_1"),
    "Hausnummer": ("Hausnummer_0", "Hausnummer_1"),
    "HNrZusatz": ("HNrZusatz_0", "HNrZusatz_1"),
    "AnschriftenZusatz": ("AnschriftenZusatz_0", "AnschriftenZusatz_1"),
    "Ort": ("Ort_1", "Ort_2"),
    "PLZ": ("PLZ_1", "PLZ_2"),
    "AuslandsPLZ": ("AuslandsPLZ_0", "AuslandsPLZ_1"),
    "Land": ("Land_0", "Land_1"),
    "PostfachOrt": ("PostfachOrt_0", "PostfachOrt_1"),
    "Postfach": ("Postfach_0", "Postfach_1"),
    "PostfachPLZ": ("PostfachPLZ_0", "PostfachPLZ_1"),
    "GKPLZ": ("GKPLZ_0", "GKPLZ_1"),
    "Telefon": ("Telefon_1", "Telefon_2"),
    "Email": ("Email_1", "Email_2"),
}

# Person: its container and its column of UNIQUE_NAMES.
PERSONS = {"Berater": (BERATER, 0), "Unternehmer": (UNTERNEHMER, 1)}

CONTAINER = "@container"  # stands for the person's own container in a test

ADDRESS_FIELDS = (
    "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ Ort AuslandsPLZ Land Postfach PostfachPLZ PostfachOrt GKPLZ"
)

_AF, _AE = PresenceKind.ALL_FILLED, PresenceKind.ALL_EMPTY
_YF, _YE, _PF = PresenceKind.ANY_FILLED, PresenceKind.ANY_EMPTY, PresenceKind.PARTLY_FILLED


@dataclass(frozen=True)
class Template:
    """One chain over element names (space-separated, in selector order);
    `alternatives` holds several such chains of which the first that holds
    reports, `tests` a single chain."""

    report: str
    texts: tuple  # (adviser, entrepreneur)
    tests: tuple = ()
    alternatives: tuple = ()


TEMPLATES = {
    "Name": Template(
        "Name",
        (
            "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des Beraters an.",
            "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des Unternehmers an.",
        ),
        tests=((_AF, CONTAINER), (_AE, "Bezeichnung Name")),
    ),
    "Adresse": Template(
        "Str",
        (
            "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Anschrift des Beraters an.",
            "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Anschrift des Unternehmers an.",
        ),
        tests=((_AF, CONTAINER), (_AE, ADDRESS_FIELDS)),
    ),
    "Anschrift": Template(
        "Str",
        (
            "Bitte geben Sie beim Berater nur eine Anschrift (Inlands-, Auslands-, Postfach- oder Großkundenanschrift) an.",
            "Bitte geben Sie beim Unternehmer nur eine Anschrift (Inlands-, Auslands-, Postfach- oder Großkundenanschrift) an.",
        ),
        alternatives=(
            ((_AF, "PLZ"), (_YF, "AuslandsPLZ Land Postfach PostfachPLZ PostfachOrt GKPLZ")),
            ((_YF, "AuslandsPLZ Land"), (_YF, "PLZ Postfach PostfachPLZ PostfachOrt GKPLZ")),
            ((_YF, "Postfach PostfachPLZ PostfachOrt"), (_YF, "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ Ort AuslandsPLZ Land GKPLZ")),
            ((_AF, "GKPLZ"), (_YF, "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ AuslandsPLZ Land Postfach PostfachPLZ PostfachOrt")),
        ),
    ),
    "Ort": Template(
        "Ort",
        (
            "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Beraters auch den Ort an.",
            "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Unternehmers auch den Ort an.",
        ),
        tests=(
            (_YF, "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ AuslandsPLZ Land GKPLZ"),
            (_AE, "Postfach PostfachPLZ PostfachOrt"),
            (_AE, "Ort"),
        ),
    ),
    "PostfachOrt": Template(
        "PostfachOrt",
        (
            "Bitte geben bei der Postfachanschrift des Beraters auch den Ort (Postfach) an.",
            "Bitte geben bei der Postfachanschrift des Unternehmers auch den Ort (Postfach) an.",
        ),
        tests=(
            (_YF, "Postfach PostfachPLZ"),
            (_AE, "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ AuslandsPLZ Land GKPLZ"),
            (_AE, "PostfachOrt"),
        ),
    ),
    "PLZ": Template(
        "PLZ",
        (
            "Bei der Anschrift des Beraters wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an.",
            "Bei der Anschrift des Unternehmers wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an.",
        ),
        tests=(
            (_AF, CONTAINER),
            (_YF, "Str Hausnummer HNrZusatz AnschriftenZusatz Ort Land Postfach PostfachOrt"),
            (_AE, "PLZ AuslandsPLZ PostfachPLZ GKPLZ"),
        ),
    ),
    "Land": Template(
        "Land",
        (
            "Beim Berater wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie auch das Land an.",
            "Beim Unternehmer wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie auch das Land an.",
        ),
        tests=((_AF, "AuslandsPLZ"), (_AE, "PLZ Postfach PostfachPLZ PostfachOrt GKPLZ"), (_AE, "Land")),
    ),
    "Land_Ausland": Template(
        "Land",
        (
            "Die Angabe des Landes bei der Anschrift des Beraters ist nur bei Auslandsanschriften erlaubt. Bei Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben.",
            "Die Angabe des Landes bei der Anschrift des Unternehmers ist nur bei Auslandsanschriften erlaubt. Bei Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben.",
        ),
        tests=(
            (_AE, "AuslandsPLZ"),
            (_YF, "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ Ort Postfach PostfachPLZ PostfachOrt GKPLZ"),
            (_AF, "Land"),
        ),
    ),
    "Postfachanschrift": Template(
        "Postfach",
        (
            "Die Angaben zur Postfachanschrift des Beraters sind unvollständig. Bei einer Postfachanschrift sind das Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben.",
            "Die Angaben zur Postfachanschrift des Unternehmers sind unvollständig. Bei einer Postfachanschrift sind das Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben.",
        ),
        tests=(
            (_YF, "Postfach PostfachPLZ PostfachOrt"),
            (_AE, "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ Ort AuslandsPLZ Land GKPLZ"),
            (_PF, "Postfach PostfachPLZ PostfachOrt"),
        ),
    ),
    "Hausnummerzusatz": Template(
        "HNrZusatz",
        (
            "Die Angabe eines Hausnummerzusatzes bei der Adresse des Beraters kann nur erfolgen, wenn auch eine Hausnummer angegeben wurde.",
            "Die Angabe eines Hausnummerzusatzes bei der Adresse des Unternehmers kann nur erfolgen, wenn auch eine Hausnummer angegeben wurde.",
        ),
        tests=((_AF, "HNrZusatz"), (_AE, "Postfach PostfachPLZ PostfachOrt GKPLZ"), (_AE, "Hausnummer")),
    ),
    "Str_Hausnummer": Template(
        "Str",
        (
            "Beim Berater wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße beziehungsweise Hausnummer.",
            "Beim Unternehmer wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße beziehungsweise Hausnummer.",
        ),
        tests=(
            (_YF, "Str Hausnummer HNrZusatz AnschriftenZusatz PLZ AuslandsPLZ Ort Land"),
            (_AE, "Postfach PostfachPLZ PostfachOrt GKPLZ"),
            (_YE, "Str Hausnummer"),
        ),
    ),
}


def _person_tests(tests, person):
    container, column = PERSONS[person]

    def selectors(elements):
        if elements == CONTAINER:
            return (container,)
        return tuple(section_field(UNIQUE_NAMES[element][column]) for element in elements.split())

    return tuple(Presence(kind, selectors(elements)) for kind, elements in tests)


def person_rule(person, template_name, path, rule_list, position, severity, number, report_field):
    """The member of a template for one person; `report_field` as the member
    table gives it, which must be the template's report element."""
    template = TEMPLATES[template_name]
    _, column = PERSONS[person]
    if UNIQUE_NAMES[template.report][column] != report_field:
        raise ValueError(f"{person}_{template_name}: report field {report_field} is not {template.report}")
    common = (
        f"{person}_{template_name}",
        path,
        rule_list,
        position,
        severity,
        section_field(report_field),
        number,
        template.texts[column],
    )
    if template.alternatives:
        alternatives = tuple(_person_tests(tests, person) for tests in template.alternatives)
        return PresenceAlternatives(*common, alternatives=alternatives)
    return PresenceChain(*common, tests=_person_tests(template.tests, person))


_E, _H = (RuleList.ERROR, Severity.FEHLER), (RuleList.HINT, Severity.HINWEIS)

# person, template, path, (list, severity), position, number, report field
_ROWS = (
    ("Berater", "Name", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Name", _E, 4, "110085144", "Name_1"),
    ("Berater", "Adresse", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Adresse", _E, 5, "110085145", "Str_0"),
    ("Berater", "Anschrift", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Anschrift", _E, 6, "110085147", "Str_0"),
    ("Berater", "Ort", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Ort", _E, 7, "110085149", "Ort_1"),
    ("Berater", "PostfachOrt", "/Anmeldungssteuern/Steuerfall/Berater/Berater_PostfachOrt", _E, 8, "110085151", "PostfachOrt_0"),
    ("Berater", "PLZ", "/Anmeldungssteuern/Steuerfall/Berater/Berater_PLZ", _E, 9, "110085153", "PLZ_1"),
    ("Berater", "Land", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Land", _E, 10, "110085155", "Land_0"),
    ("Berater", "Land_Ausland", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Land_Ausland", _E, 11, "110085157", "Land_0"),
    ("Berater", "Postfachanschrift", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Postfachanschrift", _E, 12, "110085159", "Postfach_0"),
    ("Berater", "Hausnummerzusatz", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Hausnummerzusatz", _E, 13, "110085161", "HNrZusatz_0"),
    ("Berater", "Str_Hausnummer", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Str_Hausnummer", _H, 1, "110085163", "Str_0"),
    ("Unternehmer", "Name", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Name", _E, 14, "110085165", "Name_3"),
    ("Unternehmer", "Adresse", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Adresse", _E, 15, "110085166", "Str_1"),
    ("Unternehmer", "Anschrift", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Anschrift", _E, 16, "110085168", "Str_1"),
    ("Unternehmer", "Ort", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Ort", _E, 17, "110085170", "Ort_2"),
    ("Unternehmer", "PostfachOrt", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_PostfachOrt", _E, 18, "110085172", "PostfachOrt_1"),
    ("Unternehmer", "PLZ", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_PLZ", _E, 19, "110085174", "PLZ_2"),
    ("Unternehmer", "Land", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Land", _E, 20, "110085176", "Land_1"),
    ("Unternehmer", "Land_Ausland", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Land_Ausland", _E, 21, "110085178", "Land_1"),
    ("Unternehmer", "Postfachanschrift", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Postfachanschrift", _E, 22, "110085180", "Postfach_1"),
    ("Unternehmer", "Hausnummerzusatz", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Hausnummerzusatz", _E, 23, "110085182", "HNrZusatz_1"),
    ("Unternehmer", "Str_Hausnummer", "/Anmeldungssteuern/Steuerfall/Unternehmer/Unternehmer_Str_Hausnummer", _H, 2, "110085184", "Str_1"),
)

RULES = tuple(
    person_rule(person, template, path, rule_list, position, severity, number, report)
    for person, template, path, (rule_list, severity), position, number, report in _ROWS
)
