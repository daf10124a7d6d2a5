"""The emitter of the rules writes every rule of the data once, in its
family's unit, with the engine calls in the order its chain gives, and the
rule lists in their order."""

import dataclasses
import re
import unittest

from ruleset.rules import FAMILIES, FAMILY_DOCS, RULES, lists
from ruleset.rules.chain import All, CompareNumbers, Const, Field, LengthOf, NumberOf, Op
from ruleset.rules.emit import UNITS, EmitError, emit_rules, rule_function
from ruleset.rules.shapes import Rule, RuleList, Severity

DEFINITION = re.compile(r"^void (mvk_\w+)\(", re.M)
DECLARATION = re.compile(r"^void (mvk_\w+)\(.*\);$", re.M)


def emitted():
    return emit_rules(FAMILIES, lists.LISTS, FAMILY_DOCS)


@dataclasses.dataclass(frozen=True)
class _LengthRule(Rule):
    """A comparison whose right operand the data want computed first."""

    right_first: bool = True

    @property
    def chain(self):
        return All(CompareNumbers(Op.NOT_EQUAL, LengthOf(self.report_field), NumberOf(Field("Kz83", 4)), self.right_first),
                   CompareNumbers(Op.NOT_EQUAL, LengthOf(self.report_field), Const("5")))


@dataclasses.dataclass(frozen=True)
class _UnknownNodeRule(Rule):
    @property
    def chain(self):
        return All(object())


def _probe(shape, **fields):
    return shape("Probe", "/Anmeldungssteuern/Probe", RuleList.ERROR, 1, Severity.FEHLER, Field("Kz09_2", 4), "110085046",
                 "Text", **fields)


class EmitTest(unittest.TestCase):
    def test_every_rule_is_defined_once_in_its_familys_unit_and_declared(self):
        files = emitted()
        for family, rules in FAMILIES.items():
            unit = files[f"generated-rules/rules/{UNITS[family]}.cpp"]
            self.assertEqual(DEFINITION.findall(unit), [rule.function for rule in rules])
        declared = DECLARATION.findall(files["generated-rules/rules/Regeln.hpp"])
        self.assertEqual(sorted(declared), sorted(rule.function for rule in RULES))

    def test_a_rule_holds_its_constants(self):
        for rule in RULES:
            body = rule_function(rule)
            for constant in (rule.path, rule.number, rule.report_field.name):
                self.assertIn(f'"{constant}"', body, rule.function)
            self.assertIn(rule.text.replace('"', '\\"'), body, rule.function)

    def test_the_lists_keep_their_order(self):
        source = emitted()["generated-rules/generated/RegelListen.cpp"]
        tables = re.findall(r"RegelEintrag (\w+)\[(\d+)\] = \{(.*?)\};", source, re.S)
        self.assertEqual(len(tables), len(lists.LISTS))
        for (table, size, body), (name, entries) in zip(tables, lists.LISTS.items()):
            self.assertEqual(int(size), len(entries), name)
            self.assertEqual(re.findall(r'\{"(mvk_\w+)", &\1\}', body), list(entries), name)

    def test_operands_are_computed_in_the_order_of_the_chain(self):
        for right_first, first, second in ((True, "v1 = ctrl.getNumber", "v2 = ctrl.getLength"),
                                           (False, "v1 = ctrl.getLength", "v2 = ctrl.getNumber")):
            body = rule_function(_probe(_LengthRule, right_first=right_first))
            self.assertLess(body.index(first), body.index(second), right_first)
            self.assertIn("compareNumbers(vergleichsoperator::UNGLEICH, " + ("v2, v1" if right_first else "v1, v2"), body)

    def test_a_number_constant_is_built_once_for_its_rule(self):
        body = rule_function(_probe(_LengthRule))
        self.assertEqual(body.count('ZYMRationalNumber n_5(std::string("5"));'), 1)
        self.assertIn("compareNumbers(vergleichsoperator::UNGLEICH, v1, n_5)", body)

    def test_a_chain_node_without_cpp_is_refused(self):
        with self.assertRaises(EmitError):
            rule_function(_probe(_UnknownNodeRule))

    def test_emission_is_deterministic(self):
        self.assertEqual(emitted(), emitted())


if __name__ == "__main__":
    unittest.main()
