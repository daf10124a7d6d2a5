#!/usr/bin/env python3
"""Generates the form's payload schema resources/Kamso-2026.xsd and its wrapper
resources/Kamso-2026-Nutzdaten.xsd from the field model in tools/ruleset/model.

Elements, their order and nesting come from the containers and fields; the
simple types from the format records, named by field kind and limits. The
names of the complex types, the patterns of the predefined types and the
labels are this generator's own tables below.

    tools/gen_payload_schema.py          write the schemas
    tools/gen_payload_schema.py --check  exit 1 when a committed schema differs
"""

import argparse
import pathlib
import sys

from ruleset.model import CONTAINERS, DATA_KIND, FIELDS, FORMATS, LEGAL_CHAR_RANGES
from ruleset.model.records import (BEKANNT, DatumFormat, EnumerationFormat, JaFormat, StringFormat,
                                   VordefiniertFormat, ZahlFormat)

ROOT = pathlib.Path(__file__).resolve().parent.parent
PAYLOAD_SCHEMA = ROOT / "resources" / "Kamso-2026.xsd"
WRAPPER_SCHEMA = ROOT / "resources" / "Kamso-2026-Nutzdaten.xsd"
PAYLOAD_SCHEMA_URI = "vimo://Kamso-2026.xsd"

BANNER = "Erzeugt von tools/gen_payload_schema.py aus dem Feldmodell; nicht von Hand bearbeiten."

# The suffix of the complex types of a container's children, by the parent's path.
CHILD_TYPE_SUFFIX = {
    "/Anmeldungssteuern": "1280293165",
    "/Anmeldungssteuern/Steuerfall": "m472961002",
}

# Predefined field types: (base type, pattern); a base of "StringBaseSType"
# makes a length-limited text type named like the free texts.
PREDEFINED = {
    "Steuernummer": ("SteuernummerBaseSType", "xs:string", r"([0-9]{4})0[0-9]{8}"),
    "WirtschaftsIdentifikationsnummer": (None, "StringBaseSType", r"DE[0-9]{9}"),
}

# The containers whose field elements carry a label.
LABELLED = ("Berater", "Unternehmer", "Kamsobogen", "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung")

LABELS = {
    "Bezeichnung": "Bezeichnung (Firma)",
    "Name": "Name",
    "Vorname": "Vorname",
    "Namensvorsatz": "Namensvorsatz",
    "Namenszusatz": "Namenszusatz",
    "Str": "Straße",
    "Hausnummer": "Hausnummer",
    "HNrZusatz": "Zusatz zur Hausnummer",
    "AnschriftenZusatz": "Ergänzung der Anschrift",
    "Ort": "Ort",
    "PLZ": "Postleitzahl",
    "AuslandsPLZ": "Postleitzahl im Ausland",
    "Land": "Land",
    "PostfachOrt": "Ort des Postfachs",
    "Postfach": "Postfach",
    "PostfachPLZ": "Postleitzahl des Postfachs",
    "GKPLZ": "Postleitzahl des Großkunden",
    "Telefon": "Telefon",
    "Email": "E-Mail-Adresse",
    "Jahr": "Jahr",
    "Zeitraum": "Voranmeldungszeitraum",
    "Steuernummer": "Steuernummer",
    "WIdNr": "Wirtschafts-Identifikationsnummer",
    "Kz09": "Angaben zum Hersteller und zum Berater",
    "Kz500": "Grund für die Bearbeitung durch das Finanzamt",
    "Kz500_Begruendung": "Begründung zur Bearbeitung durch das Finanzamt",
}

YEAR = "([0-9][0-9][0-9][1-9]|[0-9][0-9][1-9][0-9]|[0-9][1-9][0-9][0-9]|[1-9][0-9][0-9][0-9])"
MONTH = "(10|11|12|01|02|03|04|05|06|07|08|09)"
DAY = "(0[1-9]|[1-2][0-9]|3[0-1])"
DATE_PARTS = {"yyyy": ("JJJJ", YEAR), "MM": ("MM", MONTH), "dd": ("TT", DAY), ".": ("p", r"\.")}


def java_hash(text):
    """The 32-bit string hash the type names carry, a minus written "m"."""
    value = 0
    for unit in text.encode("utf-16-be").decode("utf-16-be"):
        value = (value * 31 + ord(unit)) & 0xFFFFFFFF
    if value >= 1 << 31:
        value -= 1 << 32
    return str(value).replace("-", "m")


def xml_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .encode("ascii", "xmlcharrefreplace").decode("ascii"))


def char_class_item(code_point):
    if code_point == 0x0A:
        return r"\n"
    if code_point == 0x0D:
        return r"\r"
    if chr(code_point) in "\\[]-^":
        return "\\" + chr(code_point)
    # Written as a character reference where it is not ASCII (see xml_text).
    return chr(code_point)


def legal_char_class():
    items = []
    for low, high in LEGAL_CHAR_RANGES:
        items.append(char_class_item(low) if low == high else f"{char_class_item(low)}-{char_class_item(high)}")
    return "[" + "".join(items) + "]+"


class SimpleType:
    """One xs:simpleType: a restriction of base with facets [(name, value)],
    several patterns of one type being alternatives."""

    def __init__(self, name, base, facets):
        self.name, self.base, self.facets = name, base, tuple(facets)

    def lines(self):
        out = [f'\t<xs:simpleType name="{self.name}">', f'\t\t<xs:restriction base="{self.base}">']
        out += [f'\t\t\t<xs:{facet} value="{xml_text(value)}"/>'
                for facet, value in self.facets]
        out += ["\t\t</xs:restriction>", "\t</xs:simpleType>"]
        return out


class SimpleTypes:
    """The simple types in use, each defined once (a redefinition must agree)."""

    def __init__(self):
        self.types = {}
        self.add("StringZUBaseSType", "xs:string", [("pattern", legal_char_class())])
        self.add("StringBaseSType", "StringZUBaseSType", [("pattern", r"[^\n\r]+")])

    def add(self, name, base, facets):
        new = SimpleType(name, base, facets)
        old = self.types.setdefault(name, new)
        if (old.base, old.facets) != (new.base, new.facets):
            raise ValueError(f"two definitions of {name}")
        return name

    def text(self, min_length, max_length, pattern=""):
        name = f"String_MinL{min_length}_MaxL{max_length}" + (f"_Muster{java_hash(pattern)}" if pattern else "")
        facets = ([("pattern", pattern)] if pattern else []) + [("minLength", str(min_length)),
                                                                ("maxLength", str(max_length))]
        return self.add(name + "_SType", "StringBaseSType", facets)

    def date(self, record):
        parts = [record.pattern[:4]] if record.pattern.startswith("yyyy") else []
        rest = record.pattern[4:] if parts else record.pattern
        while rest:
            part = next(p for p in DATE_PARTS if rest.startswith(p))
            parts.append(part)
            rest = rest[len(part):]
        known = "Bekannt" if record.optional_parts == BEKANNT and len(parts) > 1 else ""
        name = "Datum" + "".join(DATE_PARTS[p][0] for p in parts) + known + "BaseSType"
        return self.add(name, "xs:string", [("pattern", "".join(DATE_PARTS[p][1] for p in parts))])

    def number(self, record):
        sign = "" if record.signed else "NichtNeg"
        minus = "-?" if record.signed else ""
        if record.decimal_places == 0:
            base = self.add(f"Ganzzahl{sign}OhneFuehrNullBaseSType",
                            "xs:integer" if record.signed else "xs:nonNegativeInteger",
                            [("pattern", f"{minus}[1-9].*|0")])
            length = f".{{0,{record.max_text_length}}}"
            return self.add(f"Ganzzahl{sign}OhneFuehrNull_MaxVK{record.digits_before_point}_Muster"
                            f"{java_hash(length)}_SType", base,
                            [("pattern", length), ("totalDigits", str(record.digits_before_point))])
        base = self.add(f"Dezimalzahl{sign}OhneFuehrNullBaseSType", "xs:decimal",
                        [("pattern", rf"{minus}[1-9][0-9]*(\.[0-9]+)?"),
                         ("pattern", rf"{minus}0\.[0-9]*[1-9][0-9]*"), ("pattern", r"0(\.0+)?")])
        limited = self.add(f"Dezimalzahl{sign}OhneFuehrNull_MaxL{record.max_text_length}_SType", base,
                           [("pattern", f".{{0,{record.max_text_length}}}")])
        return self.add(f"Dezimalzahl{sign}OhneFuehrNull_MaxL{record.max_text_length}_MaxVK"
                        f"{record.digits_before_point}_MinNK{record.decimal_places}_MaxNK"
                        f"{record.max_decimal_places}_SType", limited,
                        [("pattern", rf"{minus}\d{{1,{record.digits_before_point}}}(\.\d{{"
                                     rf"{record.decimal_places},{record.max_decimal_places}}})")])

    def for_field(self, field):
        record = FORMATS[field.format_no - 1]
        if isinstance(record, StringFormat):
            return self.text(record.field_min_laenge, record.field_max_laenge, record.pattern)
        if isinstance(record, VordefiniertFormat):
            name, base, pattern = PREDEFINED[record.type_name]
            if name is None:
                return self.text(record.min_laenge, record.max_laenge, pattern)
            return self.add(name, base, [("pattern", pattern)])
        if isinstance(record, DatumFormat):
            return self.date(record)
        if isinstance(record, JaFormat):
            return self.add(f"Ja{record.wert_wahr}BaseSType", "xs:string", [("enumeration", record.wert_wahr)])
        if isinstance(record, ZahlFormat):
            return self.number(record)
        if isinstance(record, EnumerationFormat):
            return self.add("Enum_" + field.path[1:].replace("/", "_") + "_SType", "xs:string",
                            [("enumeration", value) for value in record.enumeration.values])
        raise ValueError(f"no schema type for the format of {field.path}")


def complex_type_name(container):
    if container.parent == "":
        return container.name + "_CType"
    return f"{container.name}_{CHILD_TYPE_SUFFIX[container.parent]}_CType"


def element_lines(name, type_name, label):
    start = f'\t\t\t<xs:element name="{name}" type="{type_name}" minOccurs="0" maxOccurs="1"'
    if label is None:
        return [start + "/>"]
    return [start + ">", "\t\t\t\t<xs:annotation>",
            f"\t\t\t\t\t<xs:documentation>{xml_text(label)}</xs:documentation>", "\t\t\t\t</xs:annotation>",
            "\t\t\t</xs:element>"]


def label_of(field):
    if field.container.rsplit("/", 1)[1] not in LABELLED:
        return None
    if field.leaf.startswith("Kz") and field.leaf[2:].isdigit():
        return "Kennzahl " + field.leaf[2:]
    return LABELS[field.leaf]


def sequence_of(container):
    """The fields and then the child containers of a container: the elements
    of its complex type's sequence, in order."""
    return ([f for f in FIELDS if f.container == container.path],
            [c for c in CONTAINERS if c.parent == container.path])


def payload_schema():
    namespace = DATA_KIND.dvl_namespace
    types = SimpleTypes()
    complex_lines = []
    for container in CONTAINERS:
        complex_lines += [f'\t<xs:complexType name="{complex_type_name(container)}">', "\t\t<xs:sequence>"]
        fields, children = sequence_of(container)
        for field in fields:
            complex_lines += element_lines(field.leaf, types.for_field(field), label_of(field))
        for child in children:
            complex_lines += element_lines(child.name, complex_type_name(child), None)
        complex_lines.append("\t\t</xs:sequence>")
        if container.parent == "":
            complex_lines.append(f'\t\t<xs:attribute name="version" type="xs:string" use="required" '
                                 f'fixed="{DATA_KIND.vz}"/>')
        complex_lines.append("\t</xs:complexType>")
    root = CONTAINERS[0]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f"<!-- {BANNER} -->",
        f"<!-- Schema-Generator der Regel-Laufzeit {DATA_KIND.runtime_version} -->",
        f"<!-- qXML-Spezifikation {DATA_KIND.qxml_schema_specification_version} -->",
        f"<!-- Formular {DATA_KIND.datenart} {DATA_KIND.vz}, Formularversion {DATA_KIND.version} -->",
        f'<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="{namespace}" '
        f'targetNamespace="{namespace}" elementFormDefault="qualified" attributeFormDefault="unqualified">',
        f'\t<xs:element name="{root.name}" type="{complex_type_name(root)}"/>',
    ]
    lines += complex_lines
    for name in sorted(types.types):
        lines += types.types[name].lines()
    lines.append("</xs:schema>")
    return "\n".join(lines) + "\n"


def wrapper_schema():
    namespace = DATA_KIND.dvl_namespace
    root = CONTAINERS[0].name
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        f"<!-- {BANNER} -->",
        "<!-- Ohne Zielnamensraum: der Typ gehört dem Namensraum des einbindenden Schemas an. -->",
        f'<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:kamso="{namespace}" '
        'elementFormDefault="qualified" attributeFormDefault="unqualified">',
        f'\t<xs:import namespace="{namespace}" schemaLocation="{PAYLOAD_SCHEMA_URI}"/>',
        '\t<xs:complexType name="NutzdatenCType">',
        "\t\t<xs:sequence>",
        f'\t\t\t<xs:element ref="kamso:{root}"/>',
        "\t\t</xs:sequence>",
        "\t</xs:complexType>",
        "</xs:schema>",
    ]) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    outputs = {PAYLOAD_SCHEMA: payload_schema(), WRAPPER_SCHEMA: wrapper_schema()}
    stale = []
    for path, text in outputs.items():
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path)
        else:
            path.write_text(text, encoding="utf-8")
    for path in stale:
        print(f"{path.relative_to(ROOT)} differs from what {pathlib.Path(__file__).name} makes", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
