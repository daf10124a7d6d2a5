#!/usr/bin/env python3
"""Generates util/generated/CharacterTableData.cpp: the library's character table
and the byte-level automaton of allowed character sequences.

Which characters the table covers, which of them are allowed, the ISO-8859-15
extras, the case-mapping exceptions and the permitted base-plus-mark sequences
are the library's own choices and are listed below. Categories, simple case
mappings and canonical decompositions come from the Unicode character database
(Debian's unicode-data package), the ISO-8859-15 bytes from Python's codec.

    tools/gen_character_table.py          write the generated file
    tools/gen_character_table.py --check  exit 1 when the committed file differs
"""

import argparse
import codecs
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "util" / "generated" / "CharacterTableData.cpp"
UNICODE_DATA = pathlib.Path("/usr/share/unicode/UnicodeData.txt")

COVERED = """
0009-000A 000D 0020-007E 00A0-00AC 00AE-017E 0187-0188 018F 0192 0197 01A0-01A1
01AF-01B0 01B7 01CD-01DC 01DE-01DF 01E2-01F0 01F4-01F5 01F8-01FF 0212-0213 0218-021B
021E-021F 0227-0233 0259 0268 0292 02B0 02B3 02B9-02BA 02BE-02BF 02C6 02C8 02CC 02DC
02E2 0300-0302 0304 0306-0308 030B-030D 0310 0315 031B 0323 0325-0328 0331 035F 0386
0388-038A 038C 038E-03A1 03A3-03CE 040D 0410-042A 042C 042E-044A 044C 044E-044F 045D
1D48 1D57 1E02-1E03 1E06-1E07 1E0A-1E11 1E17 1E1C-1E2B 1E2F-1E37 1E3A-1E3B 1E40-1E49
1E52-1E5B 1E5E-1E63 1E6A-1E6F 1E80-1E87 1E8C-1E97 1E9E 1EA0-1EF9 2018-201A 201C-201E
2020-2021 2026 2030 2032-2033 2039-203A 2070 2074-2079 207F-2089 20AC 2122 221E
2264-2265
"""

COMBINING_MARKS = """
0300 0301 0302 0304 0306 0307 0308 030B 030C 030D 0310 0315 031B 0323 0325 0326 0327
0328 0331 035F
"""

# The printable characters of ISO-8859-15 except U+00A0, 00A9, 00AD, 00B6, 00B7.
ALLOWED = """
0020-007E 00A1-00A3 00A5 00A7 00AA-00AC 00AE-00B3 00B5 00B9-00BB 00BF-00FF 0152-0153
0160-0161 0178 017D-017E 20AC
"""

# Characters besides the allowed ones whose ISO-8859-15 byte is kept.
ISO_BYTE_EXTRA = "0009 000A 000D 00A9 00B6 00B7"

# Letters whose simple case mapping the table leaves out.
NO_CASE_PARTNER = """
0386-03CE 040D-045D 00B5 0108 0109 011C 011D 0124 0125 0130 0131 0132 0133 015C 015D
016C 016D 0187 0188 0192 0197 01D5-01DC 01E2 01E3 01F8 01F9 1EAC
"""

# Base letter: the mark sequences that may follow it ("+" joins what follows in turn).
MARK_SEQUENCES = """
0041: 030B
0043: 0300, 0304, 0306, 0308, 0315, 0323, 0326, 0328+0306
0044: 0302
0046: 0300, 0304
0047: 0300
0048: 0304, 0326, 0331
004A: 0301, 030C
004B: 0300, 0302, 0304, 0307, 0315, 031B, 0326, 035F+0048, 035F+0068
004C: 0302, 0325, 0325+0304, 0326
004D: 0300, 0302, 0306, 0310
004E: 0302, 0304, 0306, 0326
0050: 0300, 0304, 0315, 0323
0052: 0306, 0325, 0325+0304
0053: 0300, 0304, 031B+0304, 0331
0054: 0300, 0304, 0308, 0315, 031B
0055: 0307
005A: 0300, 0304, 0306, 0308, 0327
0061: 030B
0063: 0300, 0304, 0306, 0308, 0315, 0323, 0326, 0328+0306
0064: 0302
0066: 0300, 0304
0067: 0300
0068: 0304, 0326
006A: 0301
006B: 0300, 0302, 0304, 0307, 0315, 031B, 0326, 035F+0068
006C: 0302, 0325, 0325+0304, 0326
006D: 0300, 0302, 0306, 0310
006E: 0302, 0304, 0306, 0326
0070: 0300, 0304, 0315, 0323
0072: 0306, 0325, 0325+0304
0073: 0300, 0304, 031B+0304, 0331
0074: 0300, 0304, 0315, 031B
0075: 0307
007A: 0300, 0304, 0306, 0308, 0327
00C7: 0306
00DB: 0304
00E7: 0306
00FB: 0304
00FF: 0301
010C: 0315, 0323
010D: 0315, 0323
0113: 030D
012A: 0301
012B: 0301
014D: 030D
017D: 0326, 0327
017E: 0326, 0327
1E32: 0304
1E33: 0304
1E62: 0304
1E63: 0304
1E6C: 0304
1E6D: 0304
1EA0: 0308
1EA1: 0308
1ECC: 0308
1ECD: 0308
1EE4: 0304, 0308
1EE5: 0304, 0308
"""

# Unicode general category -> (category, subcategory) of a row.
CATEGORY_CODES = {
    "Cc": (0, 1), "Nd": (2, 3), "No": (2, 0),
    "Po": (4, 0), "Pi": (4, 11), "Pf": (4, 12), "Ps": (4, 16), "Pe": (4, 17), "Pd": (4, 18), "Pc": (4, 19),
    "Lo": (5, 0), "Lu": (5, 6), "Ll": (5, 7), "Lm": (5, 9),
    "So": (8, 0), "Sk": (8, 9), "Sm": (8, 10), "Sc": (8, 13),
    "Zs": (14, 15), "Mn": (20, 21),
}
NOT_IN_TABLE = 22
DIRECT_ROWS = 512
TABLE_ROWS = 921
NO_CHARACTER = 0xFFFF
DEAD = 255
SAME_AS_START = 254  # run-length value: take the start state's cell of the same byte


def code_points(text):
    result = []
    for item in text.split():
        first, _, last = item.partition("-")
        result.extend(range(int(first, 16), int(last or first, 16) + 1))
    return result


def utf8(*cps):
    return "".join(chr(cp) for cp in cps).encode("utf-8")


def read_unicode_data():
    records = {}
    with UNICODE_DATA.open(encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            records[int(fields[0], 16)] = fields
    return records


def case_partner(fields, no_partner):
    cp = int(fields[0], 16)
    mapping = {"Lu": fields[13], "Ll": fields[12]}.get(fields[2], "")
    if cp in no_partner or not mapping:
        return 0
    return int(mapping, 16)


def decomposition(fields):
    mapping = fields[5]
    if not mapping or mapping.startswith("<"):  # compatibility mappings are not canonical
        return b""
    data = utf8(*(int(part, 16) for part in mapping.split()))
    assert len(data) <= 5, fields[0]
    return data


def build_rows(records):
    covered = code_points(COVERED)
    allowed = set(code_points(ALLOWED))
    iso_kept = allowed | set(code_points(ISO_BYTE_EXTRA))
    no_partner = set(code_points(NO_CASE_PARTNER))
    assert len(covered) == 781 and len(allowed) == 186 and allowed <= set(covered)

    def row(cp):
        fields = records[cp]
        category, subcategory = CATEGORY_CODES[fields[2]]
        iso = codecs.encode(chr(cp), "iso8859_15")[0] if cp in iso_kept else 0
        return (cp, category, subcategory, iso, int(cp in allowed), case_partner(fields, no_partner),
                decomposition(fields))

    empty = (NO_CHARACTER, NOT_IN_TABLE, NOT_IN_TABLE, 0, 0, 0, b"")
    direct = {cp: row(cp) for cp in covered if cp < DIRECT_ROWS}
    rows = [direct.get(cp, empty) for cp in range(DIRECT_ROWS)]
    rows += [row(cp) for cp in covered if cp >= DIRECT_ROWS]
    rows.append(empty)
    assert len(rows) == TABLE_ROWS
    return rows


def elements():
    """The byte strings of which an accepted text is a series."""
    marks = set(code_points(COMBINING_MARKS))
    assert len(marks) == 20
    singles = [utf8(cp) for cp in code_points(COVERED) if cp not in marks]
    sequences = []
    for line in MARK_SEQUENCES.strip().splitlines():
        base, _, listed = line.partition(":")
        for sequence in listed.split(","):
            sequences.append(utf8(int(base, 16), *(int(part, 16) for part in sequence.split("+"))))
    assert len(singles) == 761 and len(sequences) == 149
    return singles + sequences


def build_automaton(words):
    """Minimal byte automaton of the series of words; state 0 is the start, DEAD the dead state."""
    trie = [{}]
    ends = set()
    for word in words:
        node = 0
        for byte in word:
            if byte not in trie[node]:
                trie.append({})
                trie[node][byte] = len(trie) - 1
            node = trie[node][byte]
        ends.add(node)

    # Subset construction; a finished word returns to the root, so sets holding it accept.
    start = frozenset([0])
    states, transitions, pending = {start: 0}, [], [start]
    while pending:
        current = pending.pop(0)
        row = []
        for byte in range(256):
            targets = {trie[n][byte] for n in current if byte in trie[n]}
            if targets & ends:
                targets.add(0)
            target = frozenset(targets)
            if not target:
                row.append(None)
                continue
            if target not in states:
                states[target] = len(states)
                pending.append(target)
            row.append(states[target])
        transitions.append(row)
    accepting = [0 in s for s in sorted(states, key=states.get)]

    # Moore refinement until the partition is stable.
    block = [int(a) for a in accepting]
    while True:
        signature = [(block[s], tuple(None if t is None else block[t] for t in transitions[s]))
                     for s in range(len(transitions))]
        numbering = {}
        refined = [numbering.setdefault(sig, len(numbering)) for sig in signature]
        if len(numbering) == len(set(block)):
            break
        block = refined

    # Number the blocks breadth-first from the start so that the start is state 0.
    order = {block[0]: 0}
    representative = {}
    for s in range(len(transitions)):
        representative.setdefault(block[s], s)
    queue = [block[0]]
    while queue:
        b = queue.pop(0)
        for t in transitions[representative[b]]:
            if t is not None and block[t] not in order:
                order[block[t]] = len(order)
                queue.append(block[t])
    table = [None] * len(order)
    for b, number in order.items():
        table[number] = [DEAD if t is None else order[block[t]] for t in transitions[representative[b]]]
        # A state accepts exactly when a blank leads back to the start.
        assert accepting[representative[b]] == (number == 0 or table[number][0x20] == 0)
    assert len(table) < SAME_AS_START
    return table


def run_length(table):
    """Pairs (value, count) over all cells; cells of later states equal to the start
    state's cell may be written as SAME_AS_START where that makes fewer runs."""
    cells = []
    for state, row in enumerate(table):
        for byte, value in enumerate(row):
            options = [value]
            if state > 0 and value == table[0][byte]:
                options.append(SAME_AS_START)
            cells.append(options)
    # Fewest value changes: cost[v] is the best count of runs ending in value v.
    cost = {v: 1 for v in cells[0]}
    choices = []
    for options in cells[1:]:
        best = min(cost, key=cost.get)
        step, back = {}, {}
        for v in options:
            stay = cost.get(v)
            if stay is not None and stay <= cost[best] + 1:
                step[v], back[v] = stay, v
            else:
                step[v], back[v] = cost[best] + 1, best
        choices.append(back)
        cost = step
    value = min(cost, key=cost.get)
    chosen = [value]
    for back in reversed(choices):
        value = back[value]
        chosen.append(value)
    chosen.reverse()

    runs = []
    for value in chosen:
        if runs and runs[-1][0] == value and runs[-1][1] < 255:
            runs[-1][1] += 1
        else:
            runs.append([value, 1])
    return runs


def render(rows, table, runs):
    out = [
        "// Generated by tools/gen_character_table.py from the Unicode character database.",
        "// Not edited by hand: change the generator and run it again.",
        '#include "util/detail/CharacterTableData.hpp"',
        "",
        "namespace vimo::util::detail {",
        "",
        "// Rows 0 to 511 by code point, then the covered code points from U+0212 in",
        "// ascending order, then the closing row.",
        f"const CharacterInfo kCharacterTable[kCharacterTableRows] = {{",
    ]
    for cp, category, subcategory, iso, allowed, partner, decomposed in rows:
        bytes_ = ", ".join(f"0x{b:02X}" for b in decomposed.ljust(6, b"\0"))
        out.append(f"    {{0x{cp:04X}, {category}, {subcategory}, 0x{iso:02X}, {allowed}, 0x{partner:04X}, "
                   f"{{{bytes_}}}}},")
    out += [
        "};",
        "",
        f"inline constexpr std::size_t kAllowedSequenceStates = {len(table)};",
        "",
        "// (value, count) over the cells of all states in order; see expandAllowedSequences.",
        "constexpr std::uint8_t kAllowedSequenceRuns[][2] = {",
    ]
    for i in range(0, len(runs), 8):
        out.append("    " + " ".join(f"{{{v}, {c}}}," for v, c in runs[i:i + 8]))
    out += [
        "};",
        "",
        "constexpr auto kAllowedSequenceTable =",
        "    expandAllowedSequences<kAllowedSequenceStates>(kAllowedSequenceRuns);",
        "",
        "std::span<const TransitionRow> allowedSequenceRows() { return kAllowedSequenceTable; }",
        "",
        "}  // namespace vimo::util::detail",
        "",
    ]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed file instead of writing")
    args = parser.parse_args()

    table = build_automaton(elements())
    text = render(build_rows(read_unicode_data()), table, run_length(table))
    if args.check:
        if not OUTPUT.exists() or OUTPUT.read_text(encoding="utf-8") != text:
            print(f"{OUTPUT.relative_to(ROOT)} differs from what {pathlib.Path(__file__).name} makes", file=sys.stderr)
            return 1
        return 0
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
