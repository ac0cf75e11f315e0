#!/usr/bin/env python3
"""The README's GNU parallel recipe ("More than one machine"), run as it stands on this machine
on 200,000 lines with failing ones among them: standard output and standard error must be
those of one process, byte for byte, in every format.

Usage: parallel_recipe_test.py ZANDRIX_SOLVE SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SOLVER = SOURCE_DIR = None

LINES = 200_000
LINES_A_JOB = 40009  # a prime: a short last piece, and pieces that start at every kind of line
BOM = "\ufeff"


def readme_blocks():
    """The code blocks of the README's section, as lists of lines."""
    with open(os.path.join(SOURCE_DIR, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    section = text.split("\n## More than one machine\n", 1)[1].split("\n## ", 1)[0]
    blocks, current = [], []
    for line in section.split("\n"):
        if line.startswith("    "):
            current.append(line[4:])
        elif current:
            blocks.append(current)
            current = []
    return blocks


def make_input():
    """Equations with every line a report or a record numbers: no number, a wrong count, a
    fault, comments, blank lines, CR LF ends; a piece that starts with a byte-order mark (no
    number inside an input), and a last line without its newline."""
    lines = []
    for i in range(1, LINES + 1):
        kind = i % 89
        if kind == 3:
            line = "1 x 3"
        elif kind == 10:
            line = "1 1E4000 0"
        elif kind == 17:
            line = "# comment"
        elif kind == 25:
            line = ""
        elif kind == 40:
            line = "1 2"
        elif kind == 51:
            line = "1 -3 2\r"
        else:
            # About 40 bytes, as equations typed or exported are: 40009 of them fill more
            # than parallel's default block of 1 MiB.
            line = "%d.%06d %d.%04dE%d %d.%05d" % (i % 13 - 6, i * 7919 % 999983, i % 7 + 1,
                                                   i % 9973, i % 3, i % 5 - 2, i % 99991)
            if i % 2:
                line += " %d.125" % (i % 11 - 5)
        if i == 3 * LINES_A_JOB + 1:
            line = BOM + line
        lines.append(line)
    return ("\n".join(lines)).encode()


def first_difference(got, want):
    at = next((k for k, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
    return "sizes %d and %d, first difference at byte %d:\n%r\ninstead of\n%r" % (
        len(got), len(want), at, got[max(0, at - 80):at + 80], want[max(0, at - 80):at + 80])


class ParallelRecipeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        blocks = readme_blocks()
        settings = [b for b in blocks if any(re.match(r"hosts=", line) for line in b)]
        recipes = [b for b in blocks if any("parallel " in line for line in b)]
        assert len(settings) == 1 and len(recipes) == 1, "the README's blocks moved"
        cls.variables = sorted(re.match(r"(\w+)=", line).group(1) for line in settings[0])
        cls.recipe = "\n".join(recipes[0]) + "\n"
        cls.folder = tempfile.TemporaryDirectory()
        cls.input = os.path.join(cls.folder.name, "equations.txt")
        with open(cls.input, "wb") as out:
            out.write(make_input())

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def single(self, folder, format):
        with open(os.path.join(folder, "equations.txt"), "rb") as stdin:
            return subprocess.run([SOLVER, "--format", format], stdin=stdin, capture_output=True)

    def recipe_run(self, folder, format, hosts, lines, extra_env):
        env = dict(os.environ)
        env.pop("PARALLEL", None)  # options of the user's own
        env.update(PATH=os.path.dirname(os.path.abspath(SOLVER)) + os.pathsep + env["PATH"],
                   HOME=self.folder.name, hosts=hosts, format=format, lines=str(lines))
        env.update(extra_env)
        result = subprocess.run(["bash", "-c", self.recipe], cwd=folder, env=env,
                                capture_output=True)
        with open(os.path.join(folder, "roots." + format), "rb") as out:
            return result, out.read()

    def check(self, format, hosts, folder=None, lines=LINES_A_JOB, extra_env={}):
        folder = folder or self.folder.name
        single = self.single(folder, format)
        self.assertEqual(single.returncode, 1)  # the failing lines
        self.assertGreater(len(single.stderr), 1000)
        recipe, out = self.recipe_run(folder, format, hosts, lines, extra_env)
        if out != single.stdout:
            self.fail("standard output: " + first_difference(out, single.stdout))
        if recipe.stderr != single.stderr:
            self.fail("standard error: " + first_difference(recipe.stderr, single.stderr))
        self.assertNotEqual(recipe.returncode, 0)
        return single

    def test_the_recipe_sets_and_uses_its_three_variables(self):
        self.assertEqual(self.variables, ["format", "hosts", "lines"])
        self.assertEqual(sorted(set(re.findall(r"(?<!\\)\$(\w+)", self.recipe))), self.variables)

    def test_every_format_joins_to_one_process_output(self):
        for format in ["text", "jsonl", "csv"]:
            with self.subTest(format=format):
                single = self.check(format, ":")
                # The piece after the mark starts with a report for it, as one process has.
                self.assertIn(b"line %d: Incorrect" % (3 * LINES_A_JOB + 1), single.stderr)

    def test_jobs_through_ssh_run_the_same(self):
        # parallel's own ssh wrapping (a Perl worker started by the login shell), with a stand-in
        # for ssh that runs on this machine what it would run on the host.
        # A part of the input is enough for this, in pieces as many as the jobs.
        folder = os.path.join(self.folder.name, "ssh")
        os.mkdir(folder)
        with open(self.input, "rb") as whole, open(os.path.join(folder, "equations.txt"),
                                                   "wb") as part:
            part.write(b"".join(whole.readlines()[:40_000]))
        ssh = os.path.join(folder, "ssh-here")
        with open(ssh, "w") as script:
            script.write('#!/bin/bash\nshift\n[[ $1 == -- ]] && shift\nexec bash -c "$*"\n')
        os.chmod(ssh, 0o755)
        self.check("csv", "2/alpha,2/beta", folder, 10007,
                   {"PARALLEL_SSH": ssh, "SHELL": "/bin/bash"})


if __name__ == "__main__":
    SOLVER, SOURCE_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
