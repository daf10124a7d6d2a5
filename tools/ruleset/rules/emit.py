"""Writes the C++ of the rules: one unit per rule family in
generated-rules/rules/, the header declaring every rule function, and the
rule lists of the dispatcher in generated-rules/generated/.

Every rule becomes one function over the common form (generated-rules/
RuleForm.hpp): the form sets the rule and builds its space, the rule builds
its selectors in the order the chain first names them and one vector per
test in chain order, and the condition chain becomes one expression of the
chain lambda, evaluated left to right with && and ||. A comparison is an
immediately invoked lambda that computes its operands into locals in the
order the chain gives (the right one first where the data say so), so every
engine call happens where the chain places it.

One exception: a field value that the chain reads more than once in the
same state is read once, at its first place, and reused at the later ones,
where every engine call of the chain is one of READ_ONLY_CALLS. Those calls
neither change the run's store nor log nor report, and answer the same for
the same state and store; a call that throws ends the chain, so a later
place is reached only after the first read succeeded. The reuse therefore
changes no result, finding or log line.

emit_rules answers {path: text}, paths relative to the repository root.
"""

import re

from .. import cpp
from . import chain as c
from .shapes import Severity

RULES_FOLDER = "generated-rules/rules"
LISTS_FOLDER = "generated-rules/generated"
DECLARATIONS = "Regeln.hpp"
LIST_UNIT = "RegelListen"
NAMESPACE = "vimo_kamso_2026"
RT = "kelbonrules_54_0"

# Family (key of rules.FAMILIES): the name of its unit in RULES_FOLDER.
UNITS = {
    "header": "HeaderRules",
    "section_fields": "SectionFieldRules",
    "years_and_kz09": "YearAndKz09Rules",
    "markers": "MarkerRules",
    "periods": "PeriodRules",
    "addresses": "AddressRules",
    "amount_entries": "AmountEntryRules",
    "cross_field": "CrossFieldRules",
    "zero_values": "ZeroValueRules",
    "ratios": "RatioRules",
}

SEVERITY_NAMES = {Severity.FEHLER: f"{RT}::SEVERITY_FEHLER", Severity.HINWEIS: f"{RT}::SEVERITY_HINWEIS"}

OPERATOR_NAMES = {
    c.Op.GREATER: "GROESSER",
    c.Op.NOT_EQUAL: "UNGLEICH",
    c.Op.LESS: "KLEINER",
    c.Op.EQUAL: "GLEICH",
    c.Op.GREATER_OR_EQUAL: "GROESSER_GLEICH",
    c.Op.LESS_OR_EQUAL: "KLEINER_GLEICH",
    c.Op.DIFFERENCE_ABOVE_10: "TOLERANZ_10",
    c.Op.DIFFERENCE_ABOVE_5: "TOLERANZ_5",
    c.Op.DIFFERENCE_ABOVE_2: "TOLERANZ_2",
    c.Op.DIFFERENCE_ABOVE_1: "TOLERANZ_1",
}

NUMBER, DATE, TEXT = "ZYMRationalNumber", "ZYMDate", "ZYMString"

# The value of a field as a getter of the controller reads it, by node type.
FIELD_VALUE_TYPES = {c.NumberOf: NUMBER, c.LengthOf: NUMBER, c.DateOf: DATE, c.TextOf: TEXT}

# The engine calls (chain.call_of) that only read: no store write, no log
# line, no report, the same answer for the same state and store. A chain made
# of these alone reads each repeated field value once.
READ_ONLY_CALLS = frozenset({
    "allFilled", "allEmpty", "anyFilled", "anyEmpty", "partlyFilled", "countFilled",
    "getNumber", "getDate", "getLength", "getString",
    "today", "periodStart", "yearOf", "monthOf", "quarterOf", "getVZ",
    "compareNumbers", "compareDates", "compareString",
    "ZYMRationalNumber", "operator*", "operator+", "operator-",
})

# The local that holds a field value read once, by getter.
READ_ONCE_PREFIXES = {"getNumber": "number", "getDate": "date", "getLength": "length", "getString": "text"}

# The parameters of a rule function; a definition names only those its rule
# reads.
DISPATCHER, CONTROLLER, ROOT = "regelwerk", "ctrl", "wurzel"


class EmitError(Exception):
    """A rule whose chain holds a node the emitter has no C++ for."""


def _camel_to_constant(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).upper()


def list_table(list_function):
    """The name of the table of a list function: fehlerRegelListe ->
    FEHLER_REGEL_LISTE."""
    return _camel_to_constant(list_function)


def selector_variable(selector):
    if isinstance(selector, c.Field):
        return "f_" + selector.name
    return "g_" + selector.path.rsplit("/", 1)[1]


def constant_variable(text):
    """The name of a number constant: "0.19" -> n_0_19, "-10.00" ->
    n_minus_10_00."""
    return "n_" + text.replace("-", "minus_").replace(".", "_")


def reads_dispatcher(rule):
    return any(isinstance(node, c.ModelPeriod) for node in c.walk(rule.chain))


def signature(rule, definition=True):
    """The function head of a rule; a definition (in a unit that imports the
    runtime's names) leaves the parameters its rule does not read unnamed."""

    def name(parameter, read):
        return parameter if read or not definition else f"/*{parameter}*/"

    controller = "MainValidatorController" if definition else f"{RT}::MainValidatorController"
    return (
        f"void {rule.function}(const R_vimo_kamso_2026& {name(DISPATCHER, reads_dispatcher(rule))}, "
        f"{controller}& {CONTROLLER}, const std::vector<int>& {name(ROOT, False)})"
    )


class _RuleWriter:
    """The body of one rule function."""

    # Width up to which a condition stays on one line.
    WIDTH = 100

    def __init__(self, rule):
        self.rule = rule
        self.tests = {}  # id of a Presence or CountFilled node: its vector's name
        self.comparisons = []  # the comparison lambdas, in chain order
        self.read_once = self._repeated_reads()  # (getter, field name): its local

    def _repeated_reads(self):
        """The field values the chain reads more than once, each with the
        name of the local that keeps its first read; none when the chain
        makes a call that is not known to only read."""
        nodes = list(c.walk(self.rule.chain))
        calls = {c.call_of(node) for node in nodes} - {None}
        if not calls <= READ_ONLY_CALLS:
            return {}
        counts = {}
        for node in nodes:
            if type(node) in FIELD_VALUE_TYPES:
                key = (node.call, node.field.name)
                counts[key] = counts.get(key, 0) + 1
        return {key: f"{READ_ONCE_PREFIXES[key[0]]}_{key[1]}" for key, count in counts.items() if count > 1}

    def body(self):
        """The rule's constants, built on its first call and only read
        afterwards (by any number of runs at once), then the call of the
        form with the chain."""
        rule = self.rule
        chain = rule.chain
        levels = len(rule.index_pattern()) - 1
        out = [
            f"  static const RuleForm form({cpp.string_literal(rule.path)}, {SEVERITY_NAMES[rule.severity]}, {levels},",
            f"                             {cpp.string_literal(rule.report_field.name)}, "
            f"{cpp.string_literal(rule.number)},",
            f"                             {cpp.string_literal(rule.text)});",
        ]
        for selector in rule.selectors:
            make = "field" if isinstance(selector, c.Field) else "group"
            out.append(
                f"  static const FieldSelector {selector_variable(selector)} = "
                f"RuleForm::{make}({cpp.string_literal(selector.name)}, {selector.levels});"
            )
        for node in c.walk(chain):
            if isinstance(node, (c.Presence, c.CountFilled)):
                name = f"test{len(self.tests) + 1}"
                self.tests[id(node)] = name
                members = ", ".join(selector_variable(s) for s in node.selectors)
                out.append(f"  static const std::vector<FieldSelector> {name}{{{members}}};")
        for text in dict.fromkeys(n.text for n in c.walk(chain) if isinstance(n, c.Const)):
            out.append(f"  static const ZYMRationalNumber {constant_variable(text)}(std::string({cpp.string_literal(text)}));")
        expression = self.condition(chain, 4)
        out.append(f"  form.run({CONTROLLER}, [&](const IterationState& state) {{")
        for (call, _), local in self.read_once.items():
            kind = next(k for t, k in FIELD_VALUE_TYPES.items() if t.call == call)
            out.append(f"    ReadOnce<{kind}> {local};")
        for number, statements in enumerate(self.comparisons, start=1):
            out.append(f"    const auto compare{number} = [&] {{")
            out += [f"      {line}" for line in statements]
            out.append("    };")
        out += [f"    return {expression};", "  });"]
        return out

    # ---- conditions: C++ boolean expressions ----------------------------

    def condition(self, node, indent):
        """The expression of node; it breaks its parts onto lines of their
        own, indented past indent, when it does not fit on one."""
        if isinstance(node, (c.All, c.Any)):
            parts = node.links if isinstance(node, c.All) else node.alternatives
            joiner = " && " if isinstance(node, c.All) else " || "
            if len(parts) == 1:
                return self.condition(parts[0], indent)
            inner = [self.condition(part, indent + 4) for part in parts]
            line = "(" + joiner.join(inner) + ")"
            if "\n" not in line and indent + len(line) <= self.WIDTH:
                return line
            pad = "\n" + " " * (indent + 4)
            return "(" + (joiner.rstrip() + pad).join(inner) + ")"
        if isinstance(node, c.Presence):
            return f"holds({CONTROLLER}.{node.call}(state, {self.tests[id(node)]}))"
        if isinstance(node, (c.CompareNumbers, c.CompareDates, c.CompareString)):
            return f"holds({self.comparison(node)}())"
        raise EmitError(f"{self.rule.function}: no condition for {node!r}")

    def comparison(self, node):
        """A new comparison lambda that computes the operands into locals, in
        the order the chain gives, and compares them; answers its name."""
        statements = []
        if isinstance(node, c.CompareString):
            left, right = self.value(node.value, statements), cpp.string_literal(node.literal)
        else:
            order = (node.right, node.left) if node.right_first else (node.left, node.right)
            names = {id(operand): self.value(operand, statements) for operand in order}
            left, right = names[id(node.left)], names[id(node.right)]
        operator = OPERATOR_NAMES[node.op]
        statements.append(f"return RuntimeController::{node.call}(vergleichsoperator::{operator}, {left}, {right});")
        self.comparisons.append(statements)
        return f"compare{len(self.comparisons)}"

    # ---- values: each into a local, in evaluation order ------------------

    def value(self, node, statements):
        """Appends the statement that computes node (after those of its
        operands) and answers the name of its local."""
        if isinstance(node, c.Const):
            return constant_variable(node.text)
        kind, initialiser, direct = self.value_parts(node, statements)
        name = f"v{sum(1 for s in statements if s.startswith('const ')) + 1}"
        local = self.read_once.get((node.call, node.field.name)) if type(node) in FIELD_VALUE_TYPES else None
        if local is not None:
            statements.append(f"const {kind}& {name} = {local}.get([&] {{ return {initialiser}; }});")
        elif direct:
            statements.append(f"const {kind} {name}({initialiser});")
        else:
            statements.append(f"const {kind} {name} = {initialiser};")
        return name

    def value_parts(self, node, statements):
        """(C++ type, initialiser, whether it is a constructor argument)."""
        if type(node) in FIELD_VALUE_TYPES:
            return FIELD_VALUE_TYPES[type(node)], f"{CONTROLLER}.{node.call}(state, {selector_variable(node.field)})", False
        if isinstance(node, (c.Today, c.PeriodStart)):
            return DATE, f"{CONTROLLER}.{node.call}()", False
        if isinstance(node, c.ModelPeriod):
            return NUMBER, f"{DISPATCHER}.getMeta().getModel().getValidierung().getVZ()", True
        if isinstance(node, c.CountFilled):
            return NUMBER, f"{CONTROLLER}.countFilled(state, {self.tests[id(node)]})", False
        if isinstance(node, (c.YearOf, c.MonthOf, c.QuarterOf)):
            return NUMBER, f"RuntimeController::{node.call}({self.value(node.date, statements)})", False
        if isinstance(node, (c.Product, c.Sum, c.Difference)):
            left = self.value(node.left, statements)
            right = self.value(node.right, statements)
            operator = {c.Product: "*", c.Sum: "+", c.Difference: "-"}[type(node)]
            return NUMBER, f"{left} {operator} {right}", False
        raise EmitError(f"{self.rule.function}: no value for {node!r}")


def _placement(rule):
    return f"// {rule.rule_list.value}, position {rule.position}"


def rule_function(rule):
    """The C++ definition of one rule."""
    return "\n".join([_placement(rule), signature(rule) + " {"] + _RuleWriter(rule).body() + ["}"])


def _docstring_summary(module_doc):
    paragraph = (module_doc or "").strip().split("\n\n", 1)[0]
    return " ".join(paragraph.split())


def _comment(text, width=100):
    words, lines, line = text.split(), [], "//"
    for word in words:
        if len(line) + 1 + len(word) > width:
            lines.append(line)
            line = "//"
        line += " " + word
    if line != "//":
        lines.append(line)
    return lines


def _source_of(family):
    return f"the rule data in tools/ruleset/rules/{family}.py"


def _family_unit(family, summary, rules):
    project = [
        "generated-rules/RuleForm.hpp",
        "rules-runtime/api/MainValidatorController.hpp",
        "rules-runtime/api/RuntimeController.hpp",
        "rules-runtime/core/Severity.hpp",
        "rules-runtime/engine/FieldSelector.hpp",
        "rules-runtime/engine/IterationState.hpp",
        "rules-runtime/values/Comparisons.hpp",
        "rules-runtime/values/ZYMDate.hpp",
        "rules-runtime/values/ZYMRationalNumber.hpp",
        "rules-runtime/values/ZYMString.hpp",
    ]
    if any(reads_dispatcher(rule) for rule in rules):
        project += ["generated-rules/Meta_vimo_kamso_2026.hpp", "rules-runtime/meta/MetaDataValidierungIntern.hpp"]
    lines = cpp.banner(_source_of(family)) + _comment(summary)
    lines += [f'#include "{RULES_FOLDER}/{DECLARATIONS}"', "", "#include <string>", "#include <vector>", ""]
    lines += [f'#include "{include}"' for include in sorted(project)]
    lines += [
        "",
        f"namespace {NAMESPACE} {{",
        "",
        f"using {RT}::FieldSelector;",
        f"using {RT}::IterationState;",
        f"using {RT}::MainValidatorController;",
        f"using {RT}::RuntimeController;",
        f"using {RT}::ZYMDate;",
        f"using {RT}::ZYMRationalNumber;",
        f"using {RT}::ZYMString;",
        f"namespace vergleichsoperator = {RT}::vergleichsoperator;",
        "",
    ]
    for rule in rules:
        lines += [rule_function(rule), ""]
    lines += [f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def _declarations(families):
    lines = cpp.banner("the rule data in tools/ruleset/rules/") + [
        "// The generated rules of the form, one function each, by family. Each",
        "// reports through the controller and catches what its form catches; the",
        "// rule lists call them.",
        "#pragma once",
        "",
        "#include <vector>",
        "",
        '#include "generated-rules/R_vimo_kamso_2026.hpp"',
        "",
        f"namespace {RT} {{",
        "class MainValidatorController;",
        f"}}  // namespace {RT}",
        "",
        f"namespace {NAMESPACE} {{",
        "",
    ]
    for family, (summary, rules) in families.items():
        lines += [f"// {UNITS[family]}.cpp: " + summary.rstrip(".") + "."]
        lines += [f"{signature(rule, definition=False)};" for rule in rules]
        lines.append("")
    lines += [f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


LIST_COMMENTS = {
    "fehlerRegelListe": "The error rules, run for the root occurrence.",
    "dokumentFehlerRegelListe": "The document-level rules, run once before the error rules.",
    "hinweisRegelListe": "The hint rules, run for the root occurrence.",
    "alleRegelListe": "All rules of the root occurrence: the error rules, then the hint rules.",
    "dokumentAlleRegelListe": "The document-level rules, run once before all rules.",
}


def _lists_header(named_lists):
    lines = cpp.banner("the rule lists in tools/ruleset/rules/lists.py") + [
        "// The rule lists that the dispatcher runs by rule kind, in run order.",
        "#pragma once",
        "",
        "#include <cstddef>",
        "",
        '#include "generated-rules/R_vimo_kamso_2026.hpp"',
        "",
        f"namespace {NAMESPACE} {{",
        "",
    ]
    for name, entries in named_lists.items():
        lines += [f"// {LIST_COMMENTS[name]}", f"extern const RegelEintrag {list_table(name)}[{len(entries)}];", ""]
    lines += [f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def _lists_source(named_lists):
    lines = cpp.banner("the rule lists in tools/ruleset/rules/lists.py") + [
        f'#include "{LISTS_FOLDER}/{LIST_UNIT}.hpp"',
        "",
        f'#include "{RULES_FOLDER}/{DECLARATIONS}"',
        "",
        f"namespace {NAMESPACE} {{",
        "",
    ]
    for name, entries in named_lists.items():
        lines.append(f"constinit const RegelEintrag {list_table(name)}[{len(entries)}] = {{")
        lines += [f"    {{{cpp.string_literal(f)}, &{f}}},  // {i}" for i, f in enumerate(entries, start=1)]
        lines += ["};", ""]
    lines += [f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def emit_rules(families, named_lists, module_docs):
    """The files of the rules: families {family: rules}, named_lists {list
    function: rule functions}, module_docs {family: docstring}."""
    grouped = {family: (_docstring_summary(module_docs.get(family)), rules) for family, rules in families.items()}
    files = {
        f"{RULES_FOLDER}/.clang-format": "\n".join(cpp.banner("the rule data in tools/ruleset/rules/", "#") +
                                                   ["DisableFormat: true", ""]),
        f"{RULES_FOLDER}/{DECLARATIONS}": _declarations(grouped),
        f"{LISTS_FOLDER}/.clang-format": "\n".join(cpp.banner("the rule lists in tools/ruleset/rules/lists.py", "#") +
                                                   ["DisableFormat: true", ""]),
        f"{LISTS_FOLDER}/{LIST_UNIT}.hpp": _lists_header(named_lists),
        f"{LISTS_FOLDER}/{LIST_UNIT}.cpp": _lists_source(named_lists),
    }
    for family, (summary, rules) in grouped.items():
        if family not in UNITS:
            raise EmitError(f"family {family} has no unit")
        files[f"{RULES_FOLDER}/{UNITS[family]}.cpp"] = _family_unit(family, summary, rules)
    return files
