#!/usr/bin/env python3
"""Holds the folder libraries, their includes and the README's layout table together.

Every folder whose CMakeLists.txt calls kamso_folder_library is one layer.
A source file belongs to the nearest layer folder above it (detail/,
generated/ and the generator's sub-folders belong to their folder). For
every layer the folders its files name in #include "..." lines must be
exactly the project targets its kamso_folder_library call links: PUBLIC
when a header of the folder names them, PRIVATE when only its .cpp files
do. A layer may include and link only layers listed before it in the
README's layout table, and the top-level CMakeLists.txt adds the layer
folders in that order. Tests, benchmarks and tools are not layers.

The table also names every folder that holds code: a folder with sources is
named in a row (as `path/` anywhere in it), is the detail/ folder of one
that is, or lies below a named folder that is not a layer (tests/ and what
it mirrors, host/schemas/). No library folder includes a test folder, and a
file of bench/ or tests/ includes from tests/ only its own folder and
tests/support/, where the helpers that several of them share live.

Exit status 0 when all of it holds, 1 with one line per difference.
--graph prints the include graph between the layers instead.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
NOT_LAYERS = ("tests", "bench", "tools", "build", "scripts", "cmake")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
LIBRARY_CALL = re.compile(r"kamso_folder_library\s*\(([^)]*)\)", re.DOTALL)
OTHER_TARGET = re.compile(r"add_library\s*\(\s*([A-Za-z0-9_]+)")
SUBDIRECTORY = re.compile(r"^\s*add_subdirectory\s*\(\s*([^\s)]+)", re.MULTILINE)
TABLE_FOLDER = re.compile(r"`([^`]+)/`")
KEYWORDS = {"PUBLIC", "PRIVATE", "EXTRA_SOURCES"}
SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".py", ".cmake", ".xsd", ".sh"}
TEST_TREES = ("tests", "bench")
SHARED_TEST_HELPERS = "tests/support"


def strip_cmake_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def find_layers(root):
    """Maps each layer folder (relative, '/'-separated) to its library call's arguments
    and the targets its CMakeLists.txt defines."""
    layers = {}
    for cmake in sorted(root.rglob("CMakeLists.txt")):
        folder = cmake.parent.relative_to(root).as_posix()
        if folder == "." or folder.split("/")[0] in NOT_LAYERS:
            continue
        text = strip_cmake_comments(cmake.read_text(encoding="utf-8"))
        call = LIBRARY_CALL.search(text)
        if not call:
            continue
        words = call.group(1).split()
        links = {"PUBLIC": set(), "PRIVATE": set()}
        section = None
        for word in words[1:]:
            if word in KEYWORDS:
                section = word
            elif section in links and word.startswith("kamso_"):
                links[section].add(word)
        targets = {words[0]} | set(OTHER_TARGET.findall(text))
        layers[folder] = {"links": links, "targets": targets}
    return layers


def owner(path, layers):
    """The layer folder a repository path belongs to, or None."""
    parts = path.split("/")
    for end in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:end])
        if folder in layers:
            return folder
    return None


def include_graph(root, layers):
    """For each layer: {included layer: True when a header includes it}."""
    graph = {folder: {} for folder in layers}
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".hpp", ".cpp", ".h"):
            continue
        relative = source.relative_to(root).as_posix()
        folder = owner(relative, layers)
        if folder is None:
            continue
        from_header = source.suffix != ".cpp"
        for included in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            target = owner(included, layers)
            if target is None or target == folder:
                continue
            graph[folder][target] = graph[folder].get(target, False) or from_header
    return graph


def table_rows(root):
    text = (root / "README.md").read_text(encoding="utf-8")
    layout = text.split("## Layout", 1)[1].split("\n## ", 1)[0]
    return [line for line in layout.splitlines() if line.startswith("|")]


def readme_order(root):
    order = []
    for line in table_rows(root):
        order.extend(TABLE_FOLDER.findall(line.split("|")[1]))
    return order


def source_folders(root):
    """Every folder (relative, '/'-separated) that directly holds a source file;
    the build tree and hidden folders are passed over."""
    folders = set()
    for path in root.rglob("*"):
        relative = path.relative_to(root)
        if relative.parts[0] == "build" or any(part.startswith(".") for part in relative.parts):
            continue
        if path.is_file() and (path.suffix in SOURCE_SUFFIXES or path.name == "CMakeLists.txt"):
            folder = relative.parent.as_posix()
            if folder != ".":
                folders.add(folder)
    return folders


def unnamed_folders(root, layers):
    """The source folders that the layout table does not name."""
    named = {folder for line in table_rows(root) for folder in TABLE_FOLDER.findall(line)}

    def covered(folder):
        if folder in named:
            return True
        parent, _, last = folder.rpartition("/")
        if last == "detail" and parent and covered(parent):
            return True
        parts = folder.split("/")
        return any("/".join(parts[:end]) in named and "/".join(parts[:end]) not in layers
                   for end in range(1, len(parts)))

    return sorted(folder for folder in source_folders(root) if not covered(folder))


def test_include_problems(root, layers):
    """Includes of test folders from library folders, and from bench/ and
    tests/ of another test folder than the file's own and tests/support/."""
    problems = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".hpp", ".cpp", ".h"):
            continue
        relative = source.relative_to(root).as_posix()
        if relative.split("/")[0] == "build":
            continue
        in_layer = owner(relative, layers) is not None
        in_tests = relative.split("/")[0] in TEST_TREES
        if not in_layer and not in_tests:
            continue
        own = relative.rpartition("/")[0]
        for included in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            if included.split("/")[0] != "tests":
                continue
            folder = included.rpartition("/")[0]
            if in_layer:
                problems.append(f"{relative}: includes {included}, a test folder's header, into a library")
            elif folder not in (own, SHARED_TEST_HELPERS):
                problems.append(f"{relative}: includes {included} of another test folder; "
                                f"what test folders share lives in {SHARED_TEST_HELPERS}/")
    return problems


def check(root, layers, graph):
    problems = []
    order = readme_order(root)
    position = {folder: index for index, folder in enumerate(order)}
    for folder in layers:
        if folder not in position:
            problems.append(f"{folder}: a library folder missing from the README's layout table")
    for folder in order:
        if folder not in layers and not (root / folder).is_dir():
            problems.append(f"{folder}: in the README's layout table but not in the tree")

    subdirectories = [d for d in SUBDIRECTORY.findall(
        strip_cmake_comments((root / "CMakeLists.txt").read_text(encoding="utf-8"))) if d in position]
    expected = sorted(subdirectories, key=lambda d: position[d])
    if subdirectories != expected:
        problems.append("CMakeLists.txt adds the layer folders out of the README's order: "
                        + " ".join(subdirectories))

    target_folder = {t: folder for folder, layer in layers.items() for t in layer["targets"]}
    for folder, layer in sorted(layers.items()):
        linked = {}
        for kind, targets in layer["links"].items():
            for target in targets:
                other = target_folder.get(target)
                if other is None:
                    problems.append(f"{folder}: links {target}, which no layer folder defines")
                elif other != folder:
                    linked[other] = kind
        for other, from_header in sorted(graph[folder].items()):
            want = "PUBLIC" if from_header else "PRIVATE"
            if folder in position and other in position and position[other] >= position[folder]:
                problems.append(f"{folder}: includes {other}, which comes later in the layout table")
            if other not in linked:
                problems.append(f"{folder}: includes {other} but does not link it ({want})")
            elif linked[other] != want:
                problems.append(f"{folder}: links {other} {linked[other]}, its includes need {want}")
        for other in sorted(set(linked) - set(graph[folder])):
            problems.append(f"{folder}: links {other} but includes nothing of it")
    for folder in unnamed_folders(root, layers):
        problems.append(f"{folder}: a folder with sources that the README's layout table does not name")
    problems.extend(test_include_problems(root, layers))
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=ROOT, help="the source tree (default: this one)")
    parser.add_argument("--graph", action="store_true", help="print the include graph of the layers")
    arguments = parser.parse_args(argv)
    root = arguments.root.resolve()
    layers = find_layers(root)
    graph = include_graph(root, layers)
    if arguments.graph:
        for folder in sorted(graph):
            names = " ".join(f"{o}{'' if h else '(cpp)'}" for o, h in sorted(graph[folder].items()))
            print(f"{folder}: {names}")
        return 0
    problems = check(root, layers, graph)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
