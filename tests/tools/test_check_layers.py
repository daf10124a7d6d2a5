"""The layer check finds every way a folder's links, its includes and the
README's layout table can part, and every include of a test folder's helper
from where it does not belong: a small tree of three layers, sound, and
broken in one way per case."""

import pathlib
import tempfile
import unittest

import check_layers

README = """# Tree

## Layout

| folder | what it holds |
|---|---|
| `low/` | the bottom layer, with the schemas it serves in `low/schemas/` |
| `mid/` | the middle layer |
| `top/` | the top layer |
| `tests/` | not a layer |
| `bench/` | not a layer either |

## Next
"""

SOUND = {
    "README.md": README,
    "CMakeLists.txt": "add_subdirectory(low)\nadd_subdirectory(mid)\nadd_subdirectory(top)\n",
    "low/CMakeLists.txt": "# The bottom.\nkamso_folder_library(kamso_low)\n",
    "low/Low.hpp": "#pragma once\n",
    "low/detail/Hidden.hpp": "#pragma once\n",
    "mid/CMakeLists.txt": "kamso_folder_library(kamso_mid PUBLIC kamso_low)\n",
    "mid/Mid.hpp": '#pragma once\n#include "low/Low.hpp"\n#include <vector>\n',
    "top/CMakeLists.txt": "kamso_folder_library(kamso_top\n  PUBLIC kamso_mid  # types in its header\n  PRIVATE kamso_low ZLIB::ZLIB)\n",
    "top/Top.hpp": '#pragma once\n#include "mid/Mid.hpp"\n',
    "top/Top.cpp": '#include "top/Top.hpp"\n#include "low/detail/Hidden.hpp"\n',
    "low/schemas/v1/Low.xsd": "<schema/>\n",
    "tests/support/Shared.hpp": '#pragma once\n#include "low/Low.hpp"\n',
    "tests/top/TopTesting.hpp": '#pragma once\n#include "tests/support/Shared.hpp"\n',
    "tests/top/TopTest.cpp": '#include "top/Top.hpp"\n#include "mid/Mid.hpp"\n#include "tests/top/TopTesting.hpp"\n',
    "bench/TopBench.cpp": '#include "top/Top.hpp"\n#include "tests/support/Shared.hpp"\n',
}

BROKEN = {
    "a missing link": (
        {"top/CMakeLists.txt": "kamso_folder_library(kamso_top PUBLIC kamso_mid)\n"},
        ["top: includes low but does not link it (PRIVATE)"]),
    "an extra link": (
        {"mid/CMakeLists.txt": "kamso_folder_library(kamso_mid PUBLIC kamso_low PRIVATE kamso_top)\n"},
        ["mid: links top but includes nothing of it"]),
    "a link PUBLIC where only sources include": (
        {"top/CMakeLists.txt": "kamso_folder_library(kamso_top PUBLIC kamso_mid kamso_low)\n"},
        ["top: links low PUBLIC, its includes need PRIVATE"]),
    "a link PRIVATE where a header includes": (
        {"mid/CMakeLists.txt": "kamso_folder_library(kamso_mid PRIVATE kamso_low)\n"},
        ["mid: links low PRIVATE, its includes need PUBLIC"]),
    "an include of a later folder": (
        {"low/Low.cpp": '#include "mid/Mid.hpp"\n'},
        ["low: includes mid, which comes later in the layout table",
         "low: includes mid but does not link it (PRIVATE)"]),
    "a link of an unknown target": (
        {"low/CMakeLists.txt": "kamso_folder_library(kamso_low PRIVATE kamso_nowhere)\n"},
        ["low: links kamso_nowhere, which no layer folder defines"]),
    "a layer missing from the table": (
        {"README.md": README.replace("| `mid/` | the middle layer |\n", "")},
        ["mid: a library folder missing from the README's layout table",
         "mid: a folder with sources that the README's layout table does not name"]),
    "a sub-folder of a layer with sources that the table leaves out": (
        {"top/generated/TopData.cpp": "int topData = 1;\n"},
        ["top/generated: a folder with sources that the README's layout table does not name"]),
    "a folder of build helpers that the table leaves out": (
        {"cmake/Targets.cmake": "function(targets)\nendfunction()\n"},
        ["cmake: a folder with sources that the README's layout table does not name"]),
    "a test folder including the helper of another": (
        {"tests/mid/MidTest.cpp": '#include "mid/Mid.hpp"\n#include "tests/top/TopTesting.hpp"\n'},
        ["tests/mid/MidTest.cpp: includes tests/top/TopTesting.hpp of another test folder; "
         "what test folders share lives in tests/support/"]),
    "a shared helper including a test folder": (
        {"tests/support/Shared.hpp": '#pragma once\n#include "tests/top/TopTesting.hpp"\n'},
        ["tests/support/Shared.hpp: includes tests/top/TopTesting.hpp of another test folder; "
         "what test folders share lives in tests/support/"]),
    "a benchmark including a test folder": (
        {"bench/TopBench.cpp": '#include "tests/top/TopTesting.hpp"\n'},
        ["bench/TopBench.cpp: includes tests/top/TopTesting.hpp of another test folder; "
         "what test folders share lives in tests/support/"]),
    "a fuzz target including a test folder": (
        {"tests/fuzz/TopFuzzer.cpp": '#include "tests/top/TopTesting.hpp"\n'},
        ["tests/fuzz/TopFuzzer.cpp: includes tests/top/TopTesting.hpp of another test folder; "
         "what test folders share lives in tests/support/"]),
    "a library including a test helper": (
        {"top/Top.cpp": '#include "top/Top.hpp"\n#include "low/detail/Hidden.hpp"\n#include "tests/support/Shared.hpp"\n'},
        ["top/Top.cpp: includes tests/support/Shared.hpp, a test folder's header, into a library"]),
    "a table row without its folder": (
        {"README.md": README.replace("| `tests/`", "| `gone/` | moved away |\n| `tests/`")},
        ["gone: in the README's layout table but not in the tree"]),
    "the build adding the layers out of order": (
        {"CMakeLists.txt": "add_subdirectory(mid)\nadd_subdirectory(low)\nadd_subdirectory(top)\n"},
        ["CMakeLists.txt adds the layer folders out of the README's order: mid low top"]),
}


def problems_of(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        layers = check_layers.find_layers(root)
        return check_layers.check(root, layers, check_layers.include_graph(root, layers))


class CheckLayersTest(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(problems_of(SOUND), [])

    def test_each_break_is_named(self):
        for case, (changes, expected) in BROKEN.items():
            with self.subTest(case):
                self.assertEqual(sorted(problems_of({**SOUND, **changes})), sorted(expected))


if __name__ == "__main__":
    unittest.main()
