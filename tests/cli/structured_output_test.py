#!/usr/bin/env python3
"""zandrix-solve's JSON lines and CSV rows, read back with Python's own parsers and held
against the text transcript of the same input, in every language, separator and precision.

Usage: structured_output_test.py PATH-TO-zandrix-solve SOURCE-DIR COMPLETION-SCRIPT
       [unittest arguments]
"""
import csv
import io
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import unittest

SOLVER = ""
SOURCE_DIR = ""
COMPLETION = ""  # the bash completion the build made

# The classification sentences of the transcript, by language, and the machine names the
# structured formats must give them.
SENTENCES = {
    "en": {
        "Identity : holds for any x": "identity",
        "False equation : no solution": "false-equation",
        "One single root:": "one-root",
        "Two conjungate complex roots:": "two-complex",
        "Two identical real roots:": "two-identical",
        "Two separate real roots:": "two-separate",
        "Three identical real roots:": "three-identical",
        "Three separate real roots:": "three-separate",
        "One separate and two identical real roots:": "one-separate-two-identical",
        "One real and two conjungate complex roots:": "one-real-two-complex",
    },
    "nl": {
        "Identiteit : geldig voor elke x": "identity",
        "Valse vergelijking : geen oplossing": "false-equation",
        "Een losse wortel": "one-root",
        "Twee toegevoegd complexe wortels:": "two-complex",
        "Twee identieke reele wortels:": "two-identical",
        "Twee verschillende reele wortels": "two-separate",
        "Drie identieke reele wortels:": "three-identical",
        "Drie verschillende reele wortels": "three-separate",
        "Een aparte en twee identieke reele wortels:": "one-separate-two-identical",
        "Een reele en twee toegevoegd complexe wortels:": "one-real-two-complex",
    },
}
DEGREES = {
    "identity": 0, "false-equation": 0, "one-root": 1, "two-complex": 2, "two-identical": 2,
    "two-separate": 2, "three-identical": 3, "three-separate": 3,
    "one-separate-two-identical": 3, "one-real-two-complex": 3,
}
# The fault reports, by language, and the error names the structured formats give them.
FAULTS = {
    "en": {
        "Invalid floating point operation.": "invalid-operation",
        "Floating point division by zero.": "division-by-zero",
        "Floating point overflow.": "overflow",
    },
    "nl": {
        "Ongeldige bewerking met drijvende komma.": "invalid-operation",
        "Deling door nul met drijvende komma.": "division-by-zero",
        "Overloop met drijvende komma.": "overflow",
    },
}
LINE_WORD = {"en": "line", "nl": "regel"}
CSV_HEADER = ["file", "line", "degree", "kind", "exact", "equation",
              "root1_re", "root1_im", "root1_multiplicity",
              "root2_re", "root2_im", "root2_multiplicity",
              "root3_re", "root3_im", "root3_multiplicity", "error", "message"]

# Every classification of both degrees, the faults, lines that do not read, and what the
# reader skips. Written with the dot; the comma runs swap the separator.
FIXED_LINES = [
    "1 -3 2", "1 -2 1", "1 0 1", "-1 0 -1", "2 0 0", "0 2 -4", "0 0 5", "0 0 0",
    "1 -6 11 -6", "1 -3 3 -1", "1 -4 5 -2", "1 0 0 -8", "1 -2 1 0", "0 1 -3 2", "0 0 0 0",
    "0 0 0 7", "-2 0 0 16", "1.5 -2.25 0.125", "1E-30 1 1", "3 1E30 1", "1 1E4000 0",
    "1E4000 1E-2000 0", "1E-4000 1E4000 1E4000 0", "1 2", "1 x 3", "1 2 3 4 5", "  # comment",
    "", "1\t-3\t2", "1 -3 2\r", "-0 -0 -0", "1E-4940 1 0", "1 0 -1E-4940",
]


def random_lines(count, salt):
    rng = random.Random(salt)
    lines = []
    for i in range(count):
        fields = []
        for _ in range(3 if i % 2 == 0 else 4):
            mantissa = 0 if rng.randrange(8) == 0 else rng.randrange(-9999, 10000)
            fields.append("%dE%d" % (mantissa, rng.randrange(-6, 7)))
        lines.append(" ".join(fields))
    # Cubics with chosen double and triple roots, where the classification is delicate.
    for _ in range(count // 4):
        a, b = rng.randrange(-12, 13), rng.randrange(-12, 13)
        # (x - a)^2 (x - b)
        lines.append("1 %d %d %d" % (-(2 * a + b), a * a + 2 * a * b, -a * a * b))
    return lines


def run(args, stdin_text):
    result = subprocess.run([SOLVER] + args, input=stdin_text.encode(), capture_output=True,
                            check=False)
    return result.returncode, result.stdout.decode(), result.stderr.decode()


def negated(text):
    if text.startswith("-"):
        return text[1:]
    return text if text in ("0", "NAN") else "-" + text


class TranscriptReader:
    """Walks a transcript block by block."""

    def __init__(self, text, language):
        self.lines = text.split("\n")
        assert self.lines.pop() == ""
        self.at = 0
        self.sentences = SENTENCES[language]

    def take(self):
        line = self.lines[self.at]
        self.at += 1
        return line

    def peek(self):
        return self.lines[self.at] if self.at < len(self.lines) else None

    def block(self, faulted):
        """The equation line, the kind and the roots of the next block."""
        equation = self.take()
        kind = None
        roots = []
        if self.peek() in self.sentences:
            kind = self.sentences[self.take()]
            while self.peek() is not None and re.match(r"x[0-9,]* = ", self.peek()):
                line = self.take()
                names = line.split(" = ")
                value = names.pop()
                if " +/- i * " in value:
                    re_text, im_text = value.split(" +/- i * ")
                    roots.append({"re": re_text, "im": im_text, "multiplicity": 1})
                    roots.append({"re": re_text, "im": negated(im_text), "multiplicity": 1})
                else:
                    roots.append({"re": value, "im": "0", "multiplicity": len(names)})
        if not faulted:
            assert self.take() == "", "a block ends with an empty line"
        return equation, kind, roots


class StructuredOutputTest(unittest.TestCase):
    # Language, separator, precision, and whether the exact solver runs.
    MODES = [
        ("en", "dot", 4, False), ("nl", "comma", 4, False), ("en", "comma", 18, False),
        ("nl", "dot", 2, False), ("en", "dot", 18, False), ("nl", "comma", 7, False),
        ("en", "dot", 4, True), ("nl", "comma", 18, True), ("en", "comma", 2, True),
    ]

    @classmethod
    def setUpClass(cls):
        cls.lines = FIXED_LINES + random_lines(3000, 20261216)

    def input_for(self, decimal):
        text = "\n".join(self.lines) + "\n"
        return text.replace(".", ",") if decimal == "comma" else text

    def check_mode(self, language, decimal, precision, exact, jobs):
        options = ["--language", language, "--decimal", decimal, "-p", str(precision),
                   "-j", str(jobs)] + (["--exact"] if exact else [])
        text_input = self.input_for(decimal)
        status, transcript, reports = run(options, text_input)
        json_status, json_out, json_reports = run(options + ["--format", "jsonl"], text_input)
        csv_status, csv_out, csv_reports = run(options + ["--format", "csv"], text_input)
        self.assertEqual(status, 1)
        self.assertEqual((json_status, json_reports), (status, reports))
        self.assertEqual((csv_status, csv_reports), (status, reports))

        records = [json.loads(line) for line in json_out.splitlines()]
        self.assertTrue(json_out.endswith("\n"))
        report_of = {}
        for report in reports.splitlines():
            number, message = re.fullmatch(LINE_WORD[language] + r" (\d+): (.*)", report).groups()
            report_of[int(number)] = message

        # One record for each line that is not blank or a comment, in input order.
        wanted_lines = [n + 1 for n, line in enumerate(self.lines)
                        if line.strip() and not line.strip().startswith("#")]
        self.assertEqual([r["line"] for r in records], wanted_lines)

        reader = TranscriptReader(transcript, language)
        for record in records:
            with self.subTest(line=record["line"], input=self.lines[record["line"] - 1]):
                self.assertEqual(list(record),
                                 ["file", "line", "degree", "kind", "exact", "equation", "roots",
                                  "error", "message"])
                self.assertEqual(record["file"], "-")
                self.assertIs(record["exact"], exact)
                message = report_of.get(record["line"])
                self.assertEqual(record["message"], message)
                if record["error"] == "input":
                    self.assertIsNone(record["equation"])
                    self.assertEqual(record["roots"], [])
                    continue
                faulted = record["error"] is not None
                if exact:
                    self.assertFalse(faulted, "the exact solver never faults")
                if faulted:
                    self.assertEqual(record["error"], FAULTS[language][message])
                else:
                    self.assertIsNone(record["error"])
                equation, kind, roots = reader.block(faulted)
                self.assertEqual(record["equation"], equation)
                self.assertEqual(record["kind"], kind)
                self.assertEqual(record["degree"], DEGREES.get(kind))
                self.assertEqual(record["roots"], roots)
        self.assertIsNone(reader.peek(), "the transcript holds more blocks than records")

        delimiter = ";" if decimal == "comma" else ","
        rows = list(csv.reader(io.StringIO(csv_out, newline=""), delimiter=delimiter))
        self.assertEqual(rows[0], CSV_HEADER)
        self.assertEqual(len(rows) - 1, len(records))
        for row, record in zip(rows[1:], records):
            self.assertEqual(len(row), len(CSV_HEADER))
            fields = dict(zip(CSV_HEADER, row))
            self.assertEqual(fields["file"], record["file"])
            self.assertEqual(fields["line"], str(record["line"]))
            degree = record["degree"]
            self.assertEqual(fields["degree"], "" if degree is None else str(degree))
            self.assertEqual(fields["kind"], record["kind"] or "")
            self.assertEqual(fields["exact"], "true" if exact else "false")
            self.assertEqual(fields["equation"], record["equation"] or "")
            for k in range(3):
                slot = [fields["root%d_%s" % (k + 1, part)]
                        for part in ("re", "im", "multiplicity")]
                if k < len(record["roots"]):
                    root = record["roots"][k]
                    self.assertEqual(slot, [root["re"], root["im"], str(root["multiplicity"])])
                else:
                    self.assertEqual(slot, ["", "", ""])
            self.assertEqual(fields["error"], record["error"] or "")
            self.assertEqual(fields["message"], record["message"] or "")

    def test_every_mode_matches_the_transcript(self):
        for language, decimal, precision, exact in self.MODES:
            for jobs in (1, 2):
                with self.subTest(language=language, decimal=decimal, precision=precision,
                                  exact=exact, jobs=jobs):
                    self.check_mode(language, decimal, precision, exact, jobs)

    def test_command_line_equation(self):
        status, out, _ = run(["--format", "jsonl", "--", "1", "-3", "2"], "")
        self.assertEqual(status, 0)
        record = json.loads(out)
        self.assertIsNone(record["file"])
        self.assertIsNone(record["line"])
        self.assertEqual(record["kind"], "two-separate")
        self.assertEqual([r["re"] for r in record["roots"]], ["2", "1"])
        status, out, err = run(["--format", "csv", "1", "x", "2"], "")
        self.assertEqual((status, err), (1, "Incorrect: input must be numeric\n"))
        rows = list(csv.DictReader(io.StringIO(out, newline="")))
        self.assertEqual((rows[0]["file"], rows[0]["line"], rows[0]["error"]), ("", "", "input"))

    def test_awkward_file_names_survive_both_formats(self):
        with tempfile.TemporaryDirectory() as folder:
            names = ['we;i"rd, name.txt', "tab\there.txt", "latin-\xe9.txt"]
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "w") as f:
                    f.write("1 -3 2\n")
            # A name that is not UTF-8 at all.
            raw = os.path.join(os.fsencode(folder), b"bad-\xff.txt")
            with open(raw, "w") as f:
                f.write("1 -3 2\n")
            paths = [os.path.join(folder, name) for name in names]
            args = [a for path in paths for a in ("-f", path)]
            for decimal, delimiter in (("dot", ","), ("comma", ";")):
                status, out, _ = run(["--format", "csv", "--decimal", decimal] + args, "")
                self.assertEqual(status, 0)
                rows = list(csv.DictReader(io.StringIO(out, newline=""), delimiter=delimiter))
                self.assertEqual([row["file"] for row in rows], paths)
            result = subprocess.run([SOLVER, "--format", "jsonl", "-f", raw], capture_output=True)
            self.assertEqual(result.returncode, 0)
            record = json.loads(result.stdout)
            self.assertEqual(record["file"], os.path.join(folder, "bad-\ufffd.txt"))


class ManualAndCompletionTest(unittest.TestCase):
    def long_options(self):
        _, usage, _ = run(["--help"], "")
        return sorted(set(re.findall(r"(--[a-z][a-z-]*[a-z])", usage)))

    def test_manual_renders_without_warnings(self):
        page = os.path.join(SOURCE_DIR, "cli", "doc", "zandrix-solve.1")
        env = dict(os.environ, MANWIDTH="80", MAN_DISABLE_SECCOMP="1")
        result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, env=env)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr.decode(), "")
        rendered = result.stdout.decode()
        for option in self.long_options():
            self.assertIn(option.replace("-", "\u2010"), rendered.replace("-", "\u2010"),
                          "the manual does not describe " + option)

    def test_completion_offers_every_option_and_value(self):
        script = COMPLETION

        def complete(*words):
            line = "source %s; COMP_WORDS=(zandrix-solve %s); COMP_CWORD=%d; _zandrix_solve; " \
                   "printf '%%s\\n' \"${COMPREPLY[@]}\"" % (
                       script, " ".join("'%s'" % w for w in words), len(words))
            result = subprocess.run(["bash", "-c", line], capture_output=True, check=True)
            return result.stdout.decode().split()

        self.assertEqual(sorted(complete("--")), self.long_options())
        self.assertEqual(complete("--format", ""), ["text", "jsonl", "csv"])
        self.assertEqual(complete("--decimal", "c"), ["comma"])
        self.assertEqual(complete("--language", ""), ["en", "nl"])
        self.assertEqual(complete("-3"), [])  # a negative coefficient, not an option


if __name__ == "__main__":
    SOLVER, SOURCE_DIR, COMPLETION = sys.argv[1], sys.argv[2], sys.argv[3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
