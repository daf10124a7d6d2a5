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

# Family name: its rules, in the order of the family's member tables.
FAMILIES = {
    "header": header.RULES,
    "section_fields": section_fields.RULES,
    "years_and_kz09": years_and_kz09.RULES,
    "markers": markers.RULES,
    "periods": periods.RULES,
    "addresses": addresses.RULES,
    "amount_entries": amount_entries.RULES,
    "cross_field": cross_field.RULES,
    "zero_values": zero_values.RULES,
    "ratios": ratios.RULES,
}

RULES = tuple(rule for rules in FAMILIES.values() for rule in rules)
