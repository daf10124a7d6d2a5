"""The rule data hold the rule set's invariants, and the checker finds each
kind of broken row."""

import dataclasses
import unittest

from ruleset.model import MODEL
from ruleset.rules import FAMILIES, RULES, check, lists
from ruleset.rules.chain import All, CompareString, Field, Group, Op, Presence, PresenceKind, TextOf, call_of, walk
from ruleset.rules.shapes import Rule, RuleList, Severity

BY_NAME = {rule.name: rule for rule in RULES}


def replaced(rule_name, **changes):
    """All rules, with the named one changed."""
    return tuple(dataclasses.replace(rule, **changes) if rule.name == rule_name else rule for rule in RULES)


def without(name):
    return tuple(rule for rule in RULES if rule.name != name)


def with_lists(**changes):
    named = dict(lists.LISTS)
    named.update(changes)
    return named


@dataclasses.dataclass(frozen=True)
class _StringRule(Rule):
    """A rule whose chain compares a text with a given operator."""

    op: Op = Op.EQUAL

    @property
    def chain(self):
        return All(CompareString(self.op, TextOf(self.report_field), "1"))


def _constants(rule):
    return {field.name: getattr(rule, field.name) for field in dataclasses.fields(Rule)}


_KZ83 = Field("Kz83", 4)
_SECTION = Group("/Anmeldungssteuern/Steuerfall/Kamsobogen", 3)
_JOINT = "Kamso_Kz35_36_Gemeinsam"

# Name of the case, the rules and lists to check, a text the finding holds.
BROKEN = (
    ("a rule less", without("Kamso_Kz37_Nullwertangabe_Hinweis"), None, "108 rules, not 109"),
    (
        "two rules of one name",
        replaced("Strasse_Pflichtfeld", name="Name_Pflichtfeld"),
        None,
        "name Name_Pflichtfeld is used by 2 rules",
    ),
    (
        "namesake suffix kept in the path",
        replaced(
            "Steuernummer_Pflichtfeld_0",
            path="/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer_Pflichtfeld_0",
        ),
        None,
        "ends in Steuernummer_Pflichtfeld_0, not Steuernummer_Pflichtfeld",
    ),
    (
        "path in no container of the form",
        replaced("Kamso_Kz70_falsches_Jahr", path="/Anmeldungssteuern/Steuerfall/Kamso/Kamso_Kz70_falsches_Jahr"),
        None,
        "is not placed in a container of the form",
    ),
    (
        "namesake suffix other than the report field's",
        replaced("Kz26_Hinweis_0", report_field=Field("Kz26_1", 4)),
        None,
        "mvk_Kz26_Hinweis_0: namesake suffix _0 differs",
    ),
    (
        "hint rule with the severity of an error",
        replaced("Kamso_Zeitraum_Zukunft", severity=Severity.FEHLER),
        None,
        "mvk_Kamso_Zeitraum_Zukunft has severity 0 in hinweisRegelListe",
    ),
    (
        "position other than the list's",
        replaced("Kamso_Kz83_Gesamtsaldo_Pflichtfeld", position=34),
        None,
        "mvk_Kamso_Kz83_Gesamtsaldo_Pflichtfeld is not at position 34 of fehlerRegelListe",
    ),
    (
        "rule in a list it does not name",
        replaced("Kamso_Kz70_falsches_Jahr", rule_list=RuleList.HINT, severity=Severity.HINWEIS),
        None,
        "mvk_Kamso_Kz70_falsches_Jahr is not at position 39 of hinweisRegelListe",
    ),
    (
        "list entry that is no rule",
        RULES,
        with_lists(hinweisRegelListe=lists.HINT_LIST[:-1] + ("mvk_Kz500_Hinweis_3",)),
        "hinweisRegelListe calls mvk_Kz500_Hinweis_3, which is no rule",
    ),
    (
        "rule in two lists",
        RULES,
        with_lists(dokumentFehlerRegelListe=lists.DOCUMENT_LIST[:-1] + ("mvk_Kamso_Laenge_Kz09",)),
        "mvk_Kamso_Laenge_Kz09 stands 2 times",
    ),
    (
        "all-rules list in another order",
        RULES,
        with_lists(alleRegelListe=lists.HINT_LIST + lists.ERROR_LIST),
        "alleRegelListe is not the error list followed by the hint list",
    ),
    (
        "message number as a number",
        replaced("Erstellungsdatum_Pflichtfeld", number=110085074),
        None,
        "message number 110085074 is no message number",
    ),
    (
        "message number padded",
        replaced("Kz26_Hinweis_1", number="011085155"),
        None,
        "message number '011085155' is no message number",
    ),
    (
        "placeholder of no field",
        replaced("Kamso_Kz35_36_Gemeinsam", text="Die Felder '$Kz35@-2@1@1@1@1$' und '$Kz37a@-2@1@1@1@1$'."),
        None,
        "placeholder $Kz37a@-2@1@1@1@1$ names no field",
    ),
    (
        "placeholder with an index too few",
        replaced("Name_Pflichtfeld", text="Bitte machen Sie Angaben im Feld '$Name_0@-2@1@1$'."),
        None,
        "placeholder $Name_0@-2@1@1$ has 2 indices, its field 3",
    ),
    (
        "placeholder with a Usb",
        replaced("Kamso_Kz83_Gesamtsaldo_Pflichtfeld", text="Feld '$Kz83@1@1@1@1@1$'."),
        None,
        "does not name the first occurrence without Usb",
    ),
    ("unpaired dollar sign", replaced("Svz_Kz38_Pflichtfeld", text="Feld '$Kz38@-2@1@1@1@1'."), None, "unpaired '$'"),
    (
        "selector with a level too few",
        replaced(_JOINT, tests=(Presence(PresenceKind.PARTLY_FILLED, (Field("Kz35", 3), Field("Kz36", 4))),)),
        None,
        "selector Kz35 has 3 levels, its field 4",
    ),
    (
        "selector of no field",
        replaced(_JOINT, tests=(Presence(PresenceKind.PARTLY_FILLED, (Field("Kz35", 4), Field("Kz360", 4))),)),
        None,
        "selector Kz360 names no field",
    ),
    (
        "group of no container",
        replaced(_JOINT, tests=(Presence(PresenceKind.ALL_FILLED, (Group("/Anmeldungssteuern/Kamsobogen", 2),)),)),
        None,
        "group /Anmeldungssteuern/Kamsobogen names no container",
    ),
    (
        "test over fields and groups at once",
        replaced(_JOINT, tests=(Presence(PresenceKind.ALL_FILLED, (_KZ83, _SECTION)),)),
        None,
        "a test mixes fields and groups",
    ),
    (
        "report field of another depth",
        replaced("Ort_Pflichtfeld", report_field=Field("Ort_0", 4)),
        None,
        "selector Ort_0 has 4 levels, its field 3",
    ),
    (
        "number read from a text field",
        replaced("Kamso_Kz21_Nullwertangabe_Hinweis", report_field=Field("Zeitraum", 4)),
        None,
        "NumberOf of Zeitraum, a field of type 7",
    ),
    (
        "date read from a number field",
        replaced("Kamso_Kz70_falsches_Jahr", report_field=_KZ83),
        None,
        "DateOf of Kz83, a field of type 0",
    ),
    (
        "rate with a decimal comma",
        replaced("Kamso_Kz76_und_80_Verhaeltnis_Hinweis", upper="0,112"),
        None,
        "constant '0,112' is no decimal text",
    ),
    (
        "zero of a cent amount written without cents",
        replaced("Kamso_Kz37_Nullwertangabe_Hinweis", zero="0"),
        None,
        "zero '0' of Kz37 is not its format's '0.00'",
    ),
    (
        "zero that the text does not name",
        replaced("Kamso_Kz94_Nullwertangabe_Hinweis", base_zero="0.00"),
        None,
        "the text does not name the value 0.00",
    ),
    (
        "text comparison by an order",
        RULES[:-1] + (_StringRule(**_constants(RULES[-1]), op=Op.LESS),),
        None,
        "operator <Op.LESS: 2> in CompareString",
    ),
)


class RuleDataTest(unittest.TestCase):
    def test_the_rules_hold_every_invariant(self):
        self.assertEqual(check.problems(RULES, MODEL), [])

    def test_each_family_has_the_members_of_its_table(self):
        expected = {
            "header": 6,
            "section_fields": 10,
            "years_and_kz09": 6,
            "markers": 12,
            "periods": 2,
            "addresses": 22,
            "amount_entries": 9,
            "cross_field": 3,
            "zero_values": 32,
            "ratios": 7,
        }
        self.assertEqual({family: len(rules) for family, rules in FAMILIES.items()}, expected)

    def test_message_numbers_stay_texts_of_both_series(self):
        # Nine- and eight-digit series share digit strings; both must survive.
        self.assertEqual(BY_NAME["Svz_Kz38_Pflichtfeld"].number, "110085143")
        self.assertEqual(BY_NAME["Kamso_Kz46_und_47_Verhaeltnis_Hinweis"].number, "11085143")
        self.assertEqual(BY_NAME["Berater_Land"].number, "110085155")
        self.assertEqual(BY_NAME["Kz26_Hinweis_1"].number, "11085155")

    def test_each_shape_documents_every_call_of_its_chains(self):
        for rule in RULES:
            doc = type(rule).__doc__
            calls = {call_of(node) for node in walk(rule.chain)} - {None}
            if "<kind>" in doc:
                calls -= {kind.call for kind in PresenceKind}
            if "<component>" in doc:
                calls -= {"monthOf", "quarterOf"}
            with self.subTest(rule=rule.function):
                self.assertEqual([call for call in sorted(calls) if call not in doc], [])

    def test_the_checker_finds_each_broken_row(self):
        for case, rules, named_lists, finding in BROKEN:
            with self.subTest(case):
                found = check.problems(rules, MODEL, named_lists)
                self.assertTrue(any(finding in line for line in found), found)

    def test_assert_valid_lists_every_fault(self):
        rules = replaced("Kz26_Hinweis_1", number="11085155 ", severity=Severity.FEHLER)
        with self.assertRaises(check.RuleDataError) as raised:
            check.assert_valid(rules, MODEL)
        self.assertIn("has severity 0", str(raised.exception))
        self.assertIn("'11085155 ' is no message number", str(raised.exception))
