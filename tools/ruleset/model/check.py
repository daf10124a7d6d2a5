"""The invariants of the model data. check_model judges a Model and raises
ModelError listing every broken invariant; the generator writes nothing then.
"""

import dataclasses
import re

from .records import (DATUM, ENUMERATION, JA, STRING, VORDEFINIERT, ZAHL, DatumFormat, EnumerationFormat, JaFormat,
                      StringFormat, VordefiniertFormat, ZahlFormat)

FIELDS_BY_TYPE = {ZAHL: 45, STRING: 55, DATUM: 5, JA: 7, VORDEFINIERT: 6, ENUMERATION: 4}
FORMAT_COUNT = 30
SBKZ_COUNT = 59
CONTAINER_COUNT = 10
RANGE_COUNT = 16
MARKER_COUNTS = {"E": 12, "S": 2, "J": 1, "P": 0}
MARKERS = ("",) + tuple(MARKER_COUNTS)
SBKZ_INDEX_COUNT = 5

RECORD_CLASSES = (ZahlFormat, StringFormat, DatumFormat, JaFormat, VordefiniertFormat, EnumerationFormat)

# The sections of the return; their Kennzahl fields carry Sachbereich "11" and
# their number without a leading zero, the Kz500 fields "86" and "500".
SECTIONS = ("Kamsobogen", "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung")
KENNZAHL_LEAF = re.compile(r"Kz(\d+)")
KZ500 = ("86", "500")
KENNZAHL_SACHBEREICH = "11"


class ModelError(Exception):
    """The model data break one or more invariants; the message lists them."""


class _Findings:
    def __init__(self):
        self.messages = []

    def require(self, condition, message):
        if not condition:
            self.messages.append(message)
        return condition


def check_model(model):
    findings = _Findings()
    _check_texts(findings, model)
    _check_data_kind(findings, model.data_kind)
    _check_containers(findings, model.containers)
    _check_ranges(findings, model.legal_char_ranges)
    _check_formats(findings, model.formats)
    _check_fields(findings, model)
    if findings.messages:
        raise ModelError("\n".join(findings.messages))


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, (tuple, list)):
        for item in value:
            yield from _strings(item)
    elif dataclasses.is_dataclass(value):
        for item in dataclasses.fields(value):
            yield from _strings(getattr(value, item.name))


def _check_texts(findings, model):
    """Texts become zero-terminated C strings."""
    for text in _strings(model):
        findings.require("\0" not in text, f"text {text!r} holds a zero character")


def _check_data_kind(findings, kind):
    findings.require(len(kind.decimal_separator) == 1, "the decimal separator is not one character")
    # The date library refuses other years for the period start.
    findings.require(1400 <= kind.period_start_year <= 9999, "the period start year lies outside 1400 to 9999")
    findings.require(kind.vz == 0 or 1400 <= kind.vz <= 9999, "VZ is neither 0 nor a year")
    for name in ("dvl_namespace", "anhaenge_namespace"):
        findings.require(re.fullmatch(r"[a-z]+://[^/]+/\S+", getattr(kind, name)) is not None,
                         f"{name} is no absolute URI")
    findings.require(kind.dvl_namespace != kind.anhaenge_namespace, "the two namespaces are the same")


def _check_containers(findings, containers):
    findings.require(len(containers) == CONTAINER_COUNT,
                     f"{len(containers)} containers instead of {CONTAINER_COUNT}")
    seen = set()
    for container in containers:
        path = container.path
        findings.require(path not in seen, f"container {path} twice")
        findings.require(re.fullmatch(r"(/[^/]+)+", path) is not None, f"container path {path!r} is malformed")
        findings.require(container.parent == "" or container.parent in seen,
                         f"container {path} comes before its parent")
        findings.require(container.max_index >= 0 and container.max_usb >= -1,
                         f"container {path} has a negative limit")
        seen.add(path)


def _check_ranges(findings, ranges):
    findings.require(len(ranges) == RANGE_COUNT, f"{len(ranges)} allowed ranges instead of {RANGE_COUNT}")
    previous_high = -1
    for low, high in ranges:
        findings.require(previous_high < low <= high <= 0x10FFFF,
                         f"range {low:04X}-{high:04X} is empty, out of order or overlaps the one before")
        findings.require(high < 0xD800 or low > 0xDFFF, f"range {low:04X}-{high:04X} holds surrogates")
        previous_high = high


def _check_formats(findings, formats):
    findings.require(len(formats) == FORMAT_COUNT, f"{len(formats)} format records instead of {FORMAT_COUNT}")
    for number, record in enumerate(formats, start=1):
        if not findings.require(isinstance(record, RECORD_CLASSES), f"format {number} is no known record"):
            continue
        findings.require(record.fields, f"format {number} names no field")
        if isinstance(record, StringFormat):
            findings.require(record.min_length == -1 or record.min_length > 0,
                             f"format {number}: minimum length is neither -1 nor positive")
            findings.require(record.max_length == -1 or record.max_length >= max(record.min_length, 1),
                             f"format {number}: maximum length below the minimum")
            findings.require(1 <= record.field_min_laenge <= record.field_max_laenge,
                             f"format {number}: field lengths out of order")
        elif isinstance(record, EnumerationFormat):
            values = record.enumeration.values
            findings.require(values and len(set(values)) == len(values),
                             f"format {number}: enumeration values empty or repeated")
            if record.categories is not None:
                findings.require(len(record.category_values or ()) >= len(values) * len(record.categories),
                                 f"format {number}: fewer category values than values times categories")


def _check_fields(findings, model):
    fields, formats = model.fields, model.formats
    containers = [c.path for c in model.containers]

    by_type = {}
    for f in fields:
        by_type[f.type_code] = by_type.get(f.type_code, 0) + 1
    findings.require(by_type == FIELDS_BY_TYPE, f"fields by type code {by_type} instead of {FIELDS_BY_TYPE}")
    findings.require([f.number for f in fields] == list(range(len(fields))),
                     "the field numbers are not the row numbers 0, 1, 2 ...")
    _require_unique(findings, [f.unique_name for f in fields], "unique name")
    _require_unique(findings, [f.path for f in fields], "field path")

    positions = []
    for f in fields:
        if findings.require(f.container in containers, f"{f.unique_name}: no container {f.container}"):
            positions.append(containers.index(f.container))
        findings.require(f.leaf and "/" not in f.leaf, f"{f.unique_name}: malformed leaf {f.leaf!r}")
        findings.require(f.max_zeile >= 1, f"{f.unique_name}: MaxZeile below 1")
        findings.require(f.eingefuegt in MARKERS, f"{f.unique_name}: unknown inserted marker {f.eingefuegt!r}")
        if findings.require(1 <= f.format_no <= len(formats), f"{f.unique_name}: no format {f.format_no}"):
            findings.require(getattr(formats[f.format_no - 1], "type_code", None) == f.type_code,
                             f"{f.unique_name}: format {f.format_no} is no record of type code {f.type_code}")
    findings.require(positions == sorted(positions), "the fields do not follow the order of their containers")

    for number, record in enumerate(formats, start=1):
        users = tuple(f.unique_name for f in fields if f.format_no == number)
        findings.require(users == getattr(record, "fields", ()),
                         f"format {number} lists {getattr(record, 'fields', ())}, the field table {users}")

    for marker, count in MARKER_COUNTS.items():
        actual = sum(f.eingefuegt == marker for f in fields)
        findings.require(actual == count, f"{actual} fields marked {marker!r} instead of {count}")

    _check_namesakes(findings, fields, model.namesake_order)
    _check_sbkz(findings, fields)
    _check_reason_lines(findings, fields)


def _require_unique(findings, names, what):
    seen = set()
    for name in names:
        findings.require(name not in seen, f"{what} {name} twice")
        seen.add(name)


def _container_name(path):
    return path.rsplit("/", 1)[1]


def _check_namesakes(findings, fields, order):
    """A leaf of one field is its unique name; the fields of a shared leaf take
    "_0", "_1", ... in the namesake order of their containers."""
    by_leaf = {}
    for f in fields:
        by_leaf.setdefault(f.leaf, []).append(f)
    for leaf, sharing in by_leaf.items():
        if len(sharing) == 1:
            findings.require(sharing[0].unique_name == leaf, f"{sharing[0].unique_name}: the only {leaf} has a suffix")
            continue
        names = [_container_name(f.container) for f in sharing]
        if not findings.require(all(n in order for n in names) and len(set(names)) == len(names),
                                f"namesakes {leaf} lie in containers outside the namesake order, or twice in one"):
            continue
        ranked = sorted(sharing, key=lambda f: order.index(_container_name(f.container)))
        for suffix, f in enumerate(ranked):
            findings.require(f.unique_name == f"{leaf}_{suffix}",
                             f"{f.unique_name}: namesake {suffix} of {leaf} in {_container_name(f.container)}")


def _expected_sbkz(field):
    if _container_name(field.container) not in SECTIONS:
        return None
    match = KENNZAHL_LEAF.fullmatch(field.leaf)
    if not match:
        return None
    if field.leaf == "Kz500":
        return KZ500
    return (KENNZAHL_SACHBEREICH, str(int(match.group(1))))


def _check_sbkz(findings, fields):
    findings.require(sum(len(f.sbkz) for f in fields) == SBKZ_COUNT,
                     f"{sum(len(f.sbkz) for f in fields)} SbKz records instead of {SBKZ_COUNT}")
    for f in fields:
        findings.require(len(f.sbkz) <= 1, f"{f.unique_name}: more than one SbKz record")
        for record in f.sbkz:
            findings.require(record.indices == (-1,) * SBKZ_INDEX_COUNT,
                             f"{f.unique_name}: SbKz indices other than -1")
        actual = (f.sbkz[0].sachbereich, f.sbkz[0].kennzahl) if f.sbkz else None
        findings.require(actual == _expected_sbkz(f), f"{f.unique_name}: SbKz {actual}, expected {_expected_sbkz(f)}")


def _check_reason_lines(findings, fields):
    """A reason prints on the line of the Kz500 field of its section."""
    lines = {(f.container, f.leaf): f.line for f in fields}
    for f in fields:
        if f.leaf == "Kz500_Begruendung":
            findings.require(lines.get((f.container, "Kz500")) == f.line,
                             f"{f.unique_name}: not on the line of the Kz500 field of its section")
