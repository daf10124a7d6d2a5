"""Checks the rule data against the invariants of the rule set and the field
table: counts, list membership and order, severity by list, rule paths,
unique names, selectors and placeholders that name existing fields with
their number of path levels, and the constants' notation.

`problems(rules, model)` returns one line per fault (empty when the data are
sound), judged against the meta model's field and container tables;
`assert_valid` raises `RuleDataError` with all of them.
"""

import re
from collections import Counter, namedtuple

from . import lists as rule_lists
from .chain import (
    DATE_OPS,
    STRING_OPS,
    USB_NONE,
    CompareDates,
    CompareString,
    Const,
    DateOf,
    Field,
    Group,
    NumberOf,
    Op,
    Presence,
    CountFilled,
    walk,
)
from .shapes import RuleList, Severity, ZeroValue, ZeroValuePair
from ..model.records import DATUM, ZAHL

RULE_COUNT = 109
LIST_SIZES = {
    "fehlerRegelListe": 51,
    "dokumentFehlerRegelListe": 6,
    "hinweisRegelListe": 52,
    "alleRegelListe": 103,
    "dokumentAlleRegelListe": 6,
}
# Rules whose report field lies in a container under the tax case.
FIVE_POSITION_PATTERNS = 104

ROOT = "/Anmeldungssteuern"
SEVERITY_OF_LIST = {
    RuleList.ERROR: Severity.FEHLER,
    RuleList.DOCUMENT: Severity.FEHLER,
    RuleList.HINT: Severity.HINWEIS,
}

# Message numbers are texts of two series; neither is ever read as a number.
NUMBER_SERIES = ((re.compile(r"110085(\d{3})"), 37, 217), (re.compile(r"11085(\d{3})"), 134, 155))
DECIMAL = re.compile(r"-?\d+(\.\d+)?")
PLACEHOLDER = re.compile(r"\$([^$]*)\$")
PLACEHOLDER_PARTS = re.compile(r"(\w+)@(-?\d+)((?:@-?\d+)+)")
NAMESAKE_SUFFIX = re.compile(r"(.+)_([0-2])")


class RuleDataError(Exception):
    pass


# What the checks read of a field: its path, type code and, for a number,
# its Nachkommastellen (None otherwise).
FieldFacts = namedtuple("FieldFacts", "path type_code decimals")


def tables_of(model):
    """The fields by unique name and the set of container paths of a model."""
    fields = {}
    for field in model.fields:
        record = model.formats[field.format_no - 1] if 0 < field.format_no <= len(model.formats) else None
        decimals = record.decimal_places if field.type_code == ZAHL and record is not None else None
        fields[field.unique_name] = FieldFacts(field.path, field.type_code, decimals)
    return fields, {container.path for container in model.containers}


def levels_of(path):
    return path.count("/")


def zero_text(decimals):
    """The notation of zero in a number format with that many decimals."""
    return "0" if not decimals else "0." + "0" * decimals


def _counts(rules, out):
    if len(rules) != RULE_COUNT:
        out.append(f"{len(rules)} rules, not {RULE_COUNT}")
    for what, key in (("name", lambda r: r.name), ("function", lambda r: r.function), ("path", lambda r: r.path)):
        for value, count in Counter(key(rule) for rule in rules).items():
            if count > 1:
                out.append(f"{what} {value} is used by {count} rules")
    five = sum(1 for rule in rules if len(rule.index_pattern()) == 5)
    if five != FIVE_POSITION_PATTERNS:
        out.append(f"{five} rules report in a container under the tax case, not {FIVE_POSITION_PATTERNS}")


def _lists(rules, named_lists, out):
    functions = {rule.function: rule for rule in rules}
    for name, size in LIST_SIZES.items():
        entries = named_lists.get(name, ())
        if len(entries) != size:
            out.append(f"{name} has {len(entries)} entries, not {size}")
        for function in entries:
            if function not in functions:
                out.append(f"{name} calls {function}, which is no rule")
    if tuple(named_lists.get("alleRegelListe", ())) != tuple(
        named_lists.get("fehlerRegelListe", ()) + named_lists.get("hinweisRegelListe", ())
    ):
        out.append("alleRegelListe is not the error list followed by the hint list")
    if tuple(named_lists.get("dokumentAlleRegelListe", ())) != tuple(named_lists.get("dokumentFehlerRegelListe", ())):
        out.append("dokumentAlleRegelListe is not the document-level error list")
    own_lists = [rule_list.value for rule_list in RuleList]
    membership = Counter(f for name in own_lists for f in named_lists.get(name, ()))
    for rule in rules:
        if membership[rule.function] != 1:
            count = membership[rule.function]
            out.append(f"{rule.function} stands {count} times in the error, hint and document lists")
        entries = tuple(named_lists.get(rule.rule_list.value, ()))
        if not 1 <= rule.position <= len(entries) or entries[rule.position - 1] != rule.function:
            out.append(f"{rule.function} is not at position {rule.position} of {rule.rule_list.value}")
        if rule.severity != SEVERITY_OF_LIST[rule.rule_list]:
            out.append(f"{rule.function} has severity {int(rule.severity)} in {rule.rule_list.value}")


def _expected_last_segment(rule, stems):
    match = NAMESAKE_SUFFIX.fullmatch(rule.name)
    if match and stems[match.group(1)] > 1:
        return match.group(1)
    return rule.name


def _paths(rules, fields, containers, out):
    stems = Counter(m.group(1) for m in (NAMESAKE_SUFFIX.fullmatch(rule.name) for rule in rules) if m)
    for rule in rules:
        container, _, last = rule.path.rpartition("/")
        expected = _expected_last_segment(rule, stems)
        if last != expected:
            out.append(f"{rule.function}: rule path ends in {last}, not {expected}")
        placed = container == ROOT or container in containers
        if not placed or not (container + "/").startswith(ROOT + "/") or levels_of(container) > 3:
            out.append(f"{rule.function}: rule path {rule.path} is not placed in a container of the form")
        if expected != rule.name:
            own_suffix, field = rule.name[-2:], fields.get(rule.report_field.name)
            if field is not None and not rule.report_field.name.endswith(own_suffix):
                out.append(f"{rule.function}: namesake suffix {own_suffix} differs from its report field's")


def _selector(rule, selector, fields, containers, out):
    if isinstance(selector, Field):
        field = fields.get(selector.name)
        if field is None:
            out.append(f"{rule.function}: selector {selector.name} names no field")
        elif selector.levels != levels_of(field.path):
            depth = levels_of(field.path)
            out.append(f"{rule.function}: selector {selector.name} has {selector.levels} levels, its field {depth}")
    elif isinstance(selector, Group):
        if selector.path not in containers:
            out.append(f"{rule.function}: group {selector.path} names no container")
        elif selector.levels != levels_of(selector.path):
            out.append(f"{rule.function}: group {selector.path} has {selector.levels} levels")
    else:
        out.append(f"{rule.function}: {selector!r} is no selector")


def _vector(rule, selectors, out):
    if not selectors:
        out.append(f"{rule.function}: a test over no selector")
    if len({type(s) for s in selectors}) > 1:
        out.append(f"{rule.function}: a test mixes fields and groups")
    if len(set(selectors)) != len(selectors):
        out.append(f"{rule.function}: a test names one selector twice")


def _value_kind(rule, node, fields, out):
    field = fields.get(node.field.name)
    wanted = ZAHL if isinstance(node, NumberOf) else DATUM
    if field is not None and field.type_code != wanted:
        out.append(f"{rule.function}: {type(node).__name__} of {node.field.name}, a field of type {field.type_code}")


def _chain(rule, fields, containers, out):
    try:
        chain = rule.chain
    except Exception as error:  # a broken row must not hide the other faults
        out.append(f"{rule.function}: no chain ({error})")
        return
    for node in walk(chain):
        if isinstance(node, (Field, Group)):
            _selector(rule, node, fields, containers, out)
        elif isinstance(node, (Presence, CountFilled)):
            _vector(rule, node.selectors, out)
        elif isinstance(node, (NumberOf, DateOf)):
            _value_kind(rule, node, fields, out)
        elif isinstance(node, Const) and not (isinstance(node.text, str) and DECIMAL.fullmatch(node.text)):
            out.append(f"{rule.function}: constant {node.text!r} is no decimal text")
        if hasattr(node, "op"):
            allowed = {CompareString: STRING_OPS, CompareDates: DATE_OPS}.get(type(node), Op)
            if node.op not in allowed:
                out.append(f"{rule.function}: operator {node.op!r} in {type(node).__name__}")
    _selector(rule, rule.report_field, fields, containers, out)


def _message(rule, fields, out):
    number = rule.number
    if not isinstance(number, str) or not any(
        (m := series.fullmatch(number)) and low <= int(m.group(1)) <= high for series, low, high in NUMBER_SERIES
    ):
        out.append(f"{rule.function}: message number {number!r} is no message number of the form")
    if not isinstance(rule.text, str) or not rule.text.strip():
        out.append(f"{rule.function}: no message text")
        return
    if rule.text.count("$") % 2:
        out.append(f"{rule.function}: unpaired '$' in the message text")
    for body in PLACEHOLDER.findall(rule.text):
        parts = PLACEHOLDER_PARTS.fullmatch(body)
        if parts is None:
            out.append(f"{rule.function}: placeholder ${body}$ is malformed")
            continue
        name, usb, indices = parts.group(1), int(parts.group(2)), parts.group(3)[1:].split("@")
        field = fields.get(name)
        if field is None:
            out.append(f"{rule.function}: placeholder ${body}$ names no field")
        elif len(indices) != levels_of(field.path):
            depth = levels_of(field.path)
            out.append(f"{rule.function}: placeholder ${body}$ has {len(indices)} indices, its field {depth}")
        if usb != USB_NONE or any(index != "1" for index in indices):
            out.append(f"{rule.function}: placeholder ${body}$ does not name the first occurrence without Usb")


def _zero_notation(rule, fields, out):
    if isinstance(rule, ZeroValue):
        pairs = ((rule.report_field, rule.zero),)
    elif isinstance(rule, ZeroValuePair):
        pairs = ((rule.report_field, rule.base_zero), (rule.tax, rule.tax_zero))
    else:
        return
    for selector, zero in pairs:
        field = fields.get(selector.name)
        wanted = zero_text(field.decimals) if field is not None else zero
        if zero != wanted:
            out.append(f"{rule.function}: zero {zero!r} of {selector.name} is not its format's {wanted!r}")
    if f"mit dem Wert {pairs[0][1]} erklärt" not in rule.text:
        out.append(f"{rule.function}: the text does not name the value {pairs[0][1]}")


def problems(rules, model, named_lists=None):
    """Every fault of the rule data, one line each, in a stable order."""
    named_lists = rule_lists.LISTS if named_lists is None else named_lists
    fields, containers = tables_of(model)
    out = []
    _counts(rules, out)
    _lists(rules, named_lists, out)
    _paths(rules, fields, containers, out)
    for rule in rules:
        _chain(rule, fields, containers, out)
        _message(rule, fields, out)
        _zero_notation(rule, fields, out)
    return out


def assert_valid(rules, model, named_lists=None):
    """Raises RuleDataError listing every fault; returns nothing when sound."""
    found = problems(rules, model, named_lists)
    if found:
        raise RuleDataError("rule data:\n  " + "\n  ".join(found))
