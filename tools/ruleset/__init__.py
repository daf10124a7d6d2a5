"""The form's rule set as declarative data, read by tools/gen_rule_set.py.

    model/   the meta model: data kind, containers, allowed characters, formats, fields
    rules/   the rules (a package of its own)

Each part offers a check of its invariants and the emitters of its C++ files.
"""
