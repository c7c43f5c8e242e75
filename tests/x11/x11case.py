"""The base of every real-window test case.

Owns one private desktop per test class (started in setUpClass, always torn
down in tearDownClass, also when a case fails), starting the program for a
case (ended again at the end of the case) or for a whole class, reading the
sheets the private scheduler received, and the command line of a test file:
run it as `python3 test_x.py BUILD_DIR [--docs] [unittest arguments]`. What
the tests read and wait for on the window is window.py's.
"""

import subprocess
import sys
import unittest
from pathlib import Path

from harness import Session, give_time, tool, wait_for
from program import Program
from texts import SHEET_HEADER, TITLE, numbers_in
from window import Window

BUILD_DIR = None
# The status of a test file whose every case was skipped.
SKIPPED = 77
# Set by --docs: the screenshot case also writes the pictures the README shows.
DOCS = False


def shots_dir():
    folder = Path(BUILD_DIR) / "tests" / "x11" / "screenshots"
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def sheet_lines(job):
    """The lines of text of a printed sheet (a job file the private queue
    kept), stripped, without the empty ones."""
    done = subprocess.run([tool("pdftotext"), "-layout", str(job), "-"], capture_output=True,
                          timeout=60)
    if done.returncode != 0:
        raise AssertionError("pdftotext cannot read the job %s: %s" % (job, done.stderr))
    return [line.strip() for line in done.stdout.decode().splitlines() if line.strip()]


class DesktopCase(unittest.TestCase):
    screen = (1280, 1024)
    # The font openbox draws titles in, (family, points, weight); None for
    # its own.
    title_font = None

    @classmethod
    def setUpClass(cls):
        # Class cleanups run also when setUpClass fails, and last in first
        # out, so the desktop goes after every program started on it.
        cls.session = Session(cls.screen, cls.title_font)
        cls.addClassCleanup(cls.session.stop)
        cls.session.start()

    def start_program(self, scale=None, cups_server=None, args=()):
        """A program for this case alone, ended when the case ends; it prints
        through the session's private scheduler unless given another."""
        program = Program(self.session, BUILD_DIR, scale, cups_server, args)
        self.addCleanup(program.stop)
        return Window(program)

    @classmethod
    def start_class_program(cls, scale=None):
        """A program shared by the cases of this class, ended after them."""
        program = Program(cls.session, BUILD_DIR, scale)
        cls.addClassCleanup(program.stop)
        return Window(program)

    def new_sheet(self, jobs_before):
        """Waits for the one sheet printed since the private queue held
        jobs_before, and returns its lines."""
        jobs = wait_for("the sheet at the private queue",
                        lambda: self.session.jobs()[len(jobs_before):], timeout=30)
        give_time("a second sheet", 1.0)
        self.assertEqual(len(self.session.jobs()), len(jobs_before) + 1,
                         self.session.queued_jobs())
        return sheet_lines(jobs[0])

    def assert_sheet_of(self, lines, shown):
        """The sheet holds the title, one header and the sets on the window,
        in order, each once (a second run's lines would be printed over the
        first's)."""
        text = "\n".join(lines)
        self.assertEqual(lines[:2], [TITLE, SHEET_HEADER], text)
        self.assertEqual(lines.count(SHEET_HEADER), 1, text)
        printed = []
        for line in lines[2:]:
            self.assertRegex(line, r"^\[Game\s*\d+\s*\]", text)
            head, rest = line.split("]", 1)
            printed.append((numbers_in(head), numbers_in(rest)))
        self.assertEqual(printed, [([i + 1], numbers) for i, numbers in enumerate(shown)], text)


def main():
    global BUILD_DIR, DOCS
    args = sys.argv[1:]
    if "--docs" in args:
        args.remove("--docs")
        DOCS = True
    if not args:
        sys.exit("usage: %s BUILD_DIR [--docs] [unittest arguments]" % sys.argv[0])
    BUILD_DIR = str(Path(args[0]).resolve())
    result = unittest.main(argv=[sys.argv[0]] + args[1:], verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    # Every case skipped (a class skipped whole counts no case as run): ctest
    # reports the file as skipped (SKIP_RETURN_CODE).
    if result.skipped and len(result.skipped) >= result.testsRun:
        sys.exit(SKIPPED)
    sys.exit(0)
