"""The orders of rule names written out in the C++ tests follow the rule
lists: two or more rule names in a row in a test source are findings expected
in the order of a run, which runs the document-level list before the
others."""

import pathlib
import re
import unittest

from ruleset.rules import lists

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
TESTS = ROOT / "tests"
RUN_ORDER = lists.DOCUMENT_ALL_LIST + lists.ALL_LIST

RULE_NAME = re.compile(r'"(mvk_\w+)"')
# What may stand between two names of one order: commas, white space and
# line comments.
BETWEEN = re.compile(r"(?:[\s,]|//[^\n]*\n)*")


def written_orders(text):
    """Each run of two or more rule names in a row: (line of its first, names)."""
    orders = []
    names, line, end = [], 0, 0
    for match in RULE_NAME.finditer(text):
        if names and not BETWEEN.fullmatch(text, end, match.start()):
            if len(names) > 1:
                orders.append((line, names))
            names = []
        if not names:
            line = text.count("\n", 0, match.start()) + 1
        names.append(match.group(1))
        end = match.end()
    if len(names) > 1:
        orders.append((line, names))
    return orders


def order_problems(names, run_order=RUN_ORDER):
    """What keeps names from being a part of run_order in its order."""
    position = {name: index for index, name in enumerate(run_order)}
    problems = [f"{name} is in no rule list" for name in names if name not in position]
    known = [name for name in names if name in position]
    for before, after in zip(known, known[1:]):
        if position[before] >= position[after]:
            problems.append(f"{after} stands after {before}, but the rule lists run it before")
    return problems


class WrittenOrdersTest(unittest.TestCase):
    def test_a_run_is_names_with_only_commas_blanks_and_comments_between(self):
        text = (
            'firing({"mvk_A", "mvk_B",\n'
            '        // a comment\n'
            '        "mvk_C"});\n'
            'Pair{"mvk_D", "Kz35", "Kz36"}, Pair{"mvk_E", "Kz46", "Kz47"};\n'
            'single("mvk_F");\n'
            'x = {"mvk_G", "mvk_H"};\n'
        )
        self.assertEqual(written_orders(text), [(1, ["mvk_A", "mvk_B", "mvk_C"]), (6, ["mvk_G", "mvk_H"])])

    def test_an_order_against_the_lists_finds_each_fault(self):
        run_order = ("mvk_A", "mvk_B", "mvk_C")
        self.assertEqual(order_problems(["mvk_A", "mvk_C"], run_order), [])
        self.assertEqual(order_problems(["mvk_C", "mvk_A"], run_order),
                         ["mvk_A stands after mvk_C, but the rule lists run it before"])
        self.assertEqual(order_problems(["mvk_A", "mvk_A"], run_order),
                         ["mvk_A stands after mvk_A, but the rule lists run it before"])
        self.assertEqual(order_problems(["mvk_A", "mvk_X"], run_order), ["mvk_X is in no rule list"])

    def test_the_tests_write_their_orders_as_the_lists_run_them(self):
        found = 0
        for source in sorted(TESTS.rglob("*.[ch]pp")):
            for line, names in written_orders(source.read_text(encoding="utf-8")):
                found += 1
                with self.subTest(source=f"{source.relative_to(ROOT)}:{line}"):
                    self.assertEqual(order_problems(names), [])
        # The whole-run tests write several orders; none found means the scan
        # no longer reads them.
        self.assertGreater(found, 3)


if __name__ == "__main__":
    unittest.main()
