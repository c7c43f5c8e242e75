"""The program before its window: the command line and the display check.

Starts the built tumblepick with a clean environment and no display, so that
everything here must answer without one: --help and --version print and end
with 0, a wrong command line ends with 2, and a missing, absent or silent X
server gives one line on standard error and status 1, not Qt's abort. On
Qt's offscreen platform the signals that ask a program to end (SIGTERM,
SIGHUP, SIGINT) end it as Exit does, with status 0.
Run as `python3 test_startup.py PROGRAM VERSION [unittest arguments]`.
"""

import os
import signal
import socket
import subprocess
import sys
import time
import unittest
from pathlib import Path

PROGRAM = None
VERSION = None
# The display check waits ten seconds for a silent server; this bounds the
# whole run of one case on a loaded machine.
RUN_TIMEOUT = 60


def run(args=(), env=None):
    clean = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "LANG": "C.UTF-8",
             "HOME": os.environ.get("HOME", "/tmp")}
    clean.update(env or {})
    return subprocess.run([str(PROGRAM)] + list(args), env=clean, capture_output=True,
                          timeout=RUN_TIMEOUT, stdin=subprocess.DEVNULL)


def free_display_number():
    """A display number no X server listens on, on any of the sockets xcb tries."""
    with open("/proc/net/unix") as f:
        unix = f.read()
    for n in range(700, 800):
        if "/tmp/.X11-unix/X%d" % n in unix or os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            probe.bind(("127.0.0.1", 6000 + n))
        except OSError:
            continue
        finally:
            probe.close()
        return n
    raise RuntimeError("no free display number between 700 and 799")


class CommandLine(unittest.TestCase):
    def test_help_and_version_need_no_display(self):
        for option in ("--help", "-h", "--version", "-v"):
            with self.subTest(option=option):
                done = run([option])
                self.assertEqual(done.returncode, 0, done.stderr.decode())
                self.assertEqual(done.stderr, b"")
                out = done.stdout.decode()
                if "h" in option:
                    self.assertIn("Usage:", out)
                    for listed in ("--help", "--version"):
                        self.assertIn(listed, out)
                else:
                    self.assertEqual(out, "tumblepick %s\n" % VERSION)

    def test_a_wrong_command_line_is_a_usage_error(self):
        for args, said in ((["--bogus"], "bogus"), (["-x"], "x"), (["sheet.txt"], "sheet.txt"),
                           (["--version=2"], "version")):
            with self.subTest(args=args):
                done = run(args)
                self.assertEqual(done.returncode, 2, done.stderr.decode())
                self.assertEqual(done.stdout, b"")
                err = done.stderr.decode()
                self.assertIn(said, err)
                self.assertIn("--help", err)

    def test_toolkit_options_are_left_for_qt(self):
        # -platform is Qt's; it must not be taken for a wrong option.
        done = run(["-platform", "minimal", "--version"])
        self.assertEqual((done.returncode, done.stdout.decode()), (0, "tumblepick %s\n" % VERSION))


class NoDisplay(unittest.TestCase):
    def assertNoDisplay(self, done, display):
        self.assertEqual(done.returncode, 1, "status %d, standard error:\n%s"
                         % (done.returncode, done.stderr.decode(errors="replace")))
        lines = done.stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("no X11 or Wayland display could be opened", lines[0])
        self.assertIn('DISPLAY="%s"' % display if display else "DISPLAY unset", lines[0])
        self.assertIn("WAYLAND_DISPLAY unset", lines[0])

    def test_without_display(self):
        self.assertNoDisplay(run(), None)

    def test_with_a_display_that_does_not_exist(self):
        display = ":%d" % free_display_number()
        self.assertNoDisplay(run(env={"DISPLAY": display}), display)

    def test_with_a_display_that_never_answers(self):
        # A listener that takes the connection and never sends the X set-up
        # reply, as a hung or stopped server does.
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        n = free_display_number()
        listener.bind(("127.0.0.1", 6000 + n))
        listener.listen(4)
        display = "127.0.0.1:%d" % n
        try:
            started = time.monotonic()
            done = run(env={"DISPLAY": display})
            waited = time.monotonic() - started
        finally:
            listener.close()
        self.assertNoDisplay(done, display)
        self.assertGreaterEqual(waited, 5, "gave up on the server before it had time to answer")

    def test_wayland_only_desktop_is_named(self):
        done = run(env={"WAYLAND_DISPLAY": "wayland-7"})
        self.assertEqual(done.returncode, 1)
        self.assertIn('WAYLAND_DISPLAY="wayland-7"', done.stderr.decode())

    def test_offscreen_platform_needs_no_display(self):
        clean = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen",
                 "HOME": os.environ.get("HOME", "/tmp")}
        proc = subprocess.Popen([str(PROGRAM)], env=clean, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            # It runs its event loop until ended; any early end is a failure.
            with self.assertRaises(subprocess.TimeoutExpired):
                proc.wait(timeout=3)
        finally:
            proc.terminate()
            _, err = proc.communicate(timeout=30)
        self.assertNotIn(b"display could be opened", err)

    def test_ending_signals_end_it_as_exit_does(self):
        clean = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen",
                 "HOME": os.environ.get("HOME", "/tmp")}
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(sig.name):
                proc = subprocess.Popen([str(PROGRAM)], env=clean, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                try:
                    # Sent once the window is up, not while Qt starts.
                    with self.assertRaises(subprocess.TimeoutExpired):
                        proc.wait(timeout=2)
                    proc.send_signal(sig)
                    status = proc.wait(timeout=20)
                finally:
                    if proc.poll() is None:
                        proc.kill()
                    _, err = proc.communicate(timeout=30)
                self.assertEqual(status, 0, err.decode(errors="replace"))


def main():
    global PROGRAM, VERSION
    PROGRAM = Path(sys.argv[1]).resolve()
    VERSION = sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)


if __name__ == "__main__":
    main()
