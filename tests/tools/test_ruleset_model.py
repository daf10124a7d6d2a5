"""The checks of the model data reject broken tables; the C++ literals keep
every text byte for byte."""

import dataclasses
import unittest

from ruleset import cpp
from ruleset.model import MODEL
from ruleset.model.check import ModelError, check_model
from ruleset.model.records import JA, Container, SbKz


def with_field(model, name, /, **changes):
    fields = tuple(dataclasses.replace(f, **changes) if f.unique_name == name else f for f in model.fields)
    return dataclasses.replace(model, fields=fields)


def renumbered(model, fields):
    return dataclasses.replace(model, fields=tuple(dataclasses.replace(f, number=i) for i, f in enumerate(fields)))


def field(unique_name):
    return next(f for f in MODEL.fields if f.unique_name == unique_name)


BROKEN = {
    "a unique name twice": (with_field(MODEL, "Name_1", unique_name="Name_0"), "unique name Name_0 twice"),
    "namesake suffixes against the container order": (
        with_field(with_field(MODEL, "Kz09_0", unique_name="Kz09_x"), "Kz09_1", unique_name="Kz09_0"),
        "Kz09_0: namesake 1 of Kz09 in Umsatzsteuersondervorauszahlung"),
    "a suffix on a leaf of one field": (with_field(MODEL, "Zeitraum", unique_name="Zeitraum_0"),
                                        "the only Zeitraum has a suffix"),
    "a field outside every container": (with_field(MODEL, "Kz21", container="/Anmeldungssteuern/Nirgendwo"),
                                        "Kz21: no container /Anmeldungssteuern/Nirgendwo"),
    "a format number beyond the table": (with_field(MODEL, "Kz21", format_no=31), "Kz21: no format 31"),
    "a format of another type code": (with_field(MODEL, "Kz21", type_code=JA),
                                      "Kz21: format 23 is no record of type code 4"),
    "a format list that disagrees with the field table": (with_field(MODEL, "Kz21", format_no=24),
                                                          "format 23 lists"),
    "a second SbKz record": (with_field(MODEL, "Kz21", sbkz=field("Kz21").sbkz * 2),
                             "Kz21: more than one SbKz record"),
    "an SbKz record off the field's number": (with_field(MODEL, "Kz21", sbkz=(SbKz("11", "22"),)),
                                              "Kz21: SbKz ('11', '22'), expected ('11', '21')"),
    "a repeated SbKz level": (with_field(MODEL, "Kz21", sbkz=(SbKz("11", "21", (1, -1, -1, -1, -1)),)),
                              "Kz21: SbKz indices other than -1"),
    "a reason off the line of its Kz500": (with_field(MODEL, "Kz500_Begruendung_2", line="56"),
                                           "Kz500_Begruendung_2: not on the line"),
    "a field missing": (renumbered(MODEL, MODEL.fields[:-1]), "fields by type code"),
    "fields out of row order": (renumbered(MODEL, (MODEL.fields[1], MODEL.fields[0]) + MODEL.fields[2:]),
                                "the fields do not follow the order of their containers"),
    "a field numbered off its row": (with_field(MODEL, "Kz21", number=7), "not the row numbers"),
    "a container before its parent": (
        dataclasses.replace(MODEL, containers=(MODEL.containers[3],) + MODEL.containers[:3] + MODEL.containers[4:]),
        "container /Anmeldungssteuern/Steuerfall/Berater comes before its parent"),
    "a container twice": (dataclasses.replace(MODEL, containers=MODEL.containers[:-1] + (Container("/Anmeldungssteuern"),)),
                          "container /Anmeldungssteuern twice"),
    "overlapping ranges": (
        dataclasses.replace(MODEL, legal_char_ranges=((0x20, 0x7E), (0x7E, 0x80)) + MODEL.legal_char_ranges[2:]),
        "range 007E-0080 is empty, out of order or overlaps"),
    "a range of surrogates": (
        dataclasses.replace(MODEL, legal_char_ranges=MODEL.legal_char_ranges[:-1] + ((0xD800, 0xD8FF),)),
        "range D800-D8FF holds surrogates"),
    "a zero character in a text": (with_field(MODEL, "Kz21", line="3\0"), "holds a zero character"),
    "an unknown inserted marker": (with_field(MODEL, "Kz21", eingefuegt="X"), "Kz21: unknown inserted marker"),
}


class CheckModelTest(unittest.TestCase):
    def test_the_form_s_model_passes(self):
        check_model(MODEL)

    def test_broken_tables_are_refused_with_the_broken_invariant(self):
        for case, (model, message) in BROKEN.items():
            with self.subTest(case):
                with self.assertRaises(ModelError) as caught:
                    check_model(model)
                self.assertIn(message, str(caught.exception))


class StringLiteralTest(unittest.TestCase):
    CASES = {
        "backslash of a pattern": (r"\d+", r'"\\d+"'),
        "quote": ('a"b', r'"a\"b"'),
        "line feed": ("a\nb", r'"a\nb"'),
        # Three octal digits: a following digit is not read into the escape.
        "control character before a digit": ("\x011", r'"\0011"'),
        "UTF-8 kept as it is": ("März €", '"März €"'),
    }

    def test_texts_become_literals_of_the_same_bytes(self):
        for case, (text, literal) in self.CASES.items():
            with self.subTest(case):
                self.assertEqual(cpp.string_literal(text), literal)


if __name__ == "__main__":
    unittest.main()
