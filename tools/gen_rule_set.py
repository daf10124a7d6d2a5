#!/usr/bin/env python3
"""Generates the C++ of the form's rule set (generated-rules/) from the data in
tools/ruleset/.

The rule set is made of parts: the meta model and the rules. Each part
checks the invariants of its data and then emits its files; nothing is written
while any part's data break an invariant. A file that carries this generator's
banner but that no part emits any more is stale: --check reports it and a
normal run deletes it.

    tools/gen_rule_set.py          check the data, then write the generated files
    tools/gen_rule_set.py --check  exit 1 when the data break an invariant or a
                                   committed file differs from what the data make
"""

import argparse
import pathlib
import sys

from ruleset import cpp
from ruleset.model import MODEL
from ruleset.model.check import ModelError, check_model
from ruleset.model.emit import emit_model
from ruleset.rules import FAMILIES, FAMILY_DOCS, RULES
from ruleset.rules.check import RuleDataError, assert_valid
from ruleset.rules.emit import EmitError, emit_rules
from ruleset.rules.lists import LISTS

ROOT = pathlib.Path(__file__).resolve().parent.parent


class Part:
    """One part of the rule set: a check of its data and the emitter of its
    files ({path relative to the root: text})."""

    def __init__(self, name, check, emit):
        self.name, self.check, self.emit = name, check, emit


PARTS = (
    Part("model", lambda: check_model(MODEL), lambda: emit_model(MODEL)),
    Part("rules", lambda: assert_valid(RULES, MODEL), lambda: emit_rules(FAMILIES, LISTS, FAMILY_DOCS)),
)

# What the checks and emitters of the parts raise for broken data.
DATA_ERRORS = (ModelError, RuleDataError, EmitError)


class DataError(Exception):
    """The data of one or more parts break invariants; the message lists them."""


def generate(parts):
    """Every part's files, after every part's check. Raises DataError."""
    failures = []
    for part in parts:
        try:
            part.check()
        except DATA_ERRORS as error:
            failures.append(f"{part.name}: {error}")
    if failures:
        raise DataError("\n".join(failures))
    files = {}
    for part in parts:
        try:
            emitted = part.emit()
        except DATA_ERRORS as error:
            raise DataError(f"{part.name}: {error}") from error
        for path, text in emitted.items():
            assert path not in files, f"two parts emit {path}"
            files[path] = text
    return files


def stale_files(files):
    """Files in the folders written to that carry the banner but are not emitted."""
    folders = {(ROOT / path).parent for path in files}
    found = []
    for folder in sorted(f for f in folders if f.is_dir()):
        for candidate in sorted(folder.iterdir()):
            relative = candidate.relative_to(ROOT).as_posix()
            if candidate.is_file() and relative not in files and \
                    cpp.is_generated(candidate.read_text(encoding="utf-8", errors="replace")):
                found.append(relative)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = parser.parse_args()

    try:
        files = generate(PARTS)
    except DataError as error:
        print(f"the rule-set data break invariants:\n{error}", file=sys.stderr)
        return 1
    stale = stale_files(files)

    if args.check:
        differing = [p for p, text in files.items()
                     if not (ROOT / p).is_file() or (ROOT / p).read_text(encoding="utf-8") != text]
        for path in differing:
            print(f"{path} differs from what {pathlib.Path(__file__).name} makes", file=sys.stderr)
        for path in stale:
            print(f"{path} is stale: {pathlib.Path(__file__).name} no longer makes it", file=sys.stderr)
        return 1 if differing or stale else 0

    for path, text in files.items():
        target = ROOT / path
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.is_file() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")
    for path in stale:
        (ROOT / path).unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
