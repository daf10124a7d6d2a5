"""The emitter of the rules writes every rule of the data once, in its
family's unit, with the engine calls in the order its chain gives, and the
rule lists in their order."""

import dataclasses
import re
import unittest
from unittest import mock

from ruleset.rules import FAMILIES, FAMILY_DOCS, RULES, lists
from ruleset.rules.chain import All, CompareNumbers, Const, Field, LengthOf, NumberOf, Op
from ruleset.rules import emit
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
class _RepeatedReadRule(Rule):
    """Kz83's number read in two comparisons, Kz09_2's length once."""

    @property
    def chain(self):
        kz83 = Field("Kz83", 4)
        return All(CompareNumbers(Op.NOT_EQUAL, NumberOf(kz83), Const("5")),
                   CompareNumbers(Op.NOT_EQUAL, LengthOf(self.report_field), NumberOf(kz83)))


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
            # A value read again in the state is read through its keeper: the
            # order of the first reads is what counts.
            body = re.sub(r"= \w+\.get\(\[&\] \{ return (ctrl\.\w+\(.*?\)); \}\)", r"= \1",
                          rule_function(_probe(_LengthRule, right_first=right_first)))
            self.assertLess(body.index(first), body.index(second), right_first)
            self.assertIn("compareNumbers(vergleichsoperator::UNGLEICH, " + ("v2, v1" if right_first else "v1, v2"), body)

    def test_a_number_constant_is_built_once_for_its_rule(self):
        body = rule_function(_probe(_LengthRule))
        self.assertEqual(body.count('ZYMRationalNumber n_5(std::string("5"));'), 1)
        self.assertIn("compareNumbers(vergleichsoperator::UNGLEICH, v1, n_5)", body)

    def test_a_value_read_twice_in_a_state_is_read_once_and_kept(self):
        body = rule_function(_probe(_RepeatedReadRule))
        self.assertEqual(body.count("ReadOnce<ZYMRationalNumber> number_Kz83;"), 1)
        read = "number_Kz83.get([&] { return ctrl.getNumber(state, f_Kz83); });"
        self.assertIn("const ZYMRationalNumber& v1 = " + read, body)
        self.assertIn("const ZYMRationalNumber& v2 = " + read, body)
        # The keeper lives in the chain's lambda: one per state.
        self.assertLess(body.index("[&](const IterationState& state) {"), body.index("ReadOnce<"))
        # A value read once is read in place.
        self.assertIn("const ZYMRationalNumber v1 = ctrl.getLength(state, f_Kz09_2);", body)
        self.assertNotIn("length_Kz09_2", body)

    def test_a_chain_with_a_call_not_known_to_only_read_reads_at_every_place(self):
        with mock.patch.object(emit, "READ_ONLY_CALLS", emit.READ_ONLY_CALLS - {"getLength"}):
            body = rule_function(_probe(_RepeatedReadRule))
        self.assertNotIn("ReadOnce", body)
        self.assertEqual(body.count("= ctrl.getNumber(state, f_Kz83);"), 2)

    def test_a_chain_node_without_cpp_is_refused(self):
        with self.assertRaises(EmitError):
            rule_function(_probe(_UnknownNodeRule))

    def test_emission_is_deterministic(self):
        self.assertEqual(emitted(), emitted())


if __name__ == "__main__":
    unittest.main()
