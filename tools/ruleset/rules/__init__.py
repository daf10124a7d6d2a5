"""The rules of the form as data: one module per rule family, each with its
rows in `RULES`, the rule lists in `lists`, and the checker in `check`.

    from ruleset.model import MODEL
    from ruleset.rules import RULES, check
    check.assert_valid(RULES, MODEL)
"""

from . import (
    addresses,
    amount_entries,
    cross_field,
    header,
    lists,
    markers,
    periods,
    ratios,
    section_fields,
    years_and_kz09,
    zero_values,
)

# Family name: its module, in the order in which the families are emitted.
_MODULES = {
    "header": header,
    "section_fields": section_fields,
    "years_and_kz09": years_and_kz09,
    "markers": markers,
    "periods": periods,
    "addresses": addresses,
    "amount_entries": amount_entries,
    "cross_field": cross_field,
    "zero_values": zero_values,
    "ratios": ratios,
}

# Family name: its rules, in the order of the family's member tables.
FAMILIES = {name: module.RULES for name, module in _MODULES.items()}

# Family name: the docstring of its module, which says what the family checks.
FAMILY_DOCS = {name: module.__doc__ for name, module in _MODULES.items()}

RULES = tuple(rule for rules in FAMILIES.values() for rule in rules)
