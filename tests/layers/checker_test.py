#!/usr/bin/env python3
"""The layer checker on small trees: what it must report and what it must let through.

Usage: checker_test.py PATH_TO_CHECK_LAYERS
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = None

TABLE = """\
# low layers first
base:
base/qt:     base
core:        base
core/qt:     core base/qt base
"""


def run_checker(files):
    """Writes files ({path: text}) and the table into a new tree and runs the checker over it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {"layers.txt": TABLE, **files}.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECKER, root, os.path.join(root, "layers.txt")],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout.splitlines()


class CheckerTest(unittest.TestCase):
    def test_includes_of_own_and_lower_layers_pass(self):
        code, report = run_checker({
            "base/a.h": "#pragma once\n",
            "base/qt/b.h": '#include "base/a.h"\n',
            "core/c.h": '#include "base/a.h"\n#include <vector>\n#include "generated.h"\n',
            "core/qt/d.cpp": '#include "core/qt/d.h"\n#include "base/qt/b.h"\n#include "c.h"\n',
            "core/qt/d.h": '#include "core/c.h"\n',
        })
        self.assertEqual(report, [])
        self.assertEqual(code, 0)

    def test_each_include_against_the_direction_is_reported_with_its_line(self):
        cases = [
            # (file, its text, the report's start)
            ("base/a.h", '#pragma once\n#include "core/c.h"\n', "base/a.h:2: base includes"),
            # a nested layer is not part of the folder that holds it
            ("base/a.h", '#include "base/qt/b.h"\n', "base/a.h:1: base includes"),
            # beside, not below: core may not use base/qt
            ("core/c.h", '  #  include "base/qt/b.h"\n', "core/c.h:1: core includes"),
            # a relative path out of the folder is resolved as the compiler does
            ("core/c.cpp", '#include "../core/qt/d.h"\n', "core/c.cpp:1: core includes"),
        ]
        tree = {"base/a.h": "", "base/qt/b.h": "", "core/c.h": "", "core/qt/d.h": ""}
        for path, text, start in cases:
            with self.subTest(path=path, text=text):
                code, report = run_checker({**tree, path: text})
                self.assertEqual(code, 1)
                self.assertEqual(len(report), 1, report)
                self.assertTrue(report[0].startswith(start), report)

    def test_a_folder_without_a_line_in_the_table_is_reported(self):
        code, report = run_checker({"base/a.h": "", "extra/e.cpp": '#include "base/a.h"\n'})
        self.assertEqual(code, 1)
        self.assertEqual(report, ["extra/e.cpp: its folder has no line in the layer table"])


if __name__ == "__main__":
    CHECKER = sys.argv.pop(1)
    unittest.main()
