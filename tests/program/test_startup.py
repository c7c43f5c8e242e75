"""The program before its window: the command line and the display check.

Starts the built tumblepick with a clean environment and no display, so that
everything here must answer without one: --help, --help-all and --version
print and end with 0; any other argument is named as ignored and the window
opens all the same; a missing, absent or silent X server, and a platform
that will not load, give one line on standard error and status 1, not Qt's
abort. On Qt's offscreen platform the signals that ask a program to end
(SIGTERM, SIGHUP, SIGINT) end it as Exit does, with status 0.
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


def offscreen_env():
    return {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen",
            "HOME": os.environ.get("HOME", "/tmp")}


def runs_for_a_while(argv_lists, seconds=3):
    """Starts the program on the offscreen platform once for each argument
    list, all at once; returns for each whether it was still running after
    the given time, and its standard error."""
    procs = [subprocess.Popen([str(PROGRAM)] + list(args), env=offscreen_env(),
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE) for args in argv_lists]
    time.sleep(seconds)
    results = []
    for proc in procs:
        running = proc.poll() is None
        proc.terminate()
        _, err = proc.communicate(timeout=30)
        results.append((running, err.decode(errors="replace")))
    return results


class CommandLine(unittest.TestCase):
    def test_help_and_version_need_no_display(self):
        for option in ("--help", "-h", "-?", "--version", "-v"):
            with self.subTest(option=option):
                done = run([option])
                self.assertEqual(done.returncode, 0, done.stderr.decode())
                self.assertEqual(done.stderr, b"")
                out = done.stdout.decode()
                if option in ("--version", "-v"):
                    self.assertEqual(out, "tumblepick %s\n" % VERSION)
                    continue
                self.assertIn("Usage:", out)
                for listed in ("--help", "--help-all", "--version"):
                    self.assertIn(listed, out)
                # What the program does, the PDF it may write included.
                for said in ("quick picks", "printer", "PDF", "ignored"):
                    self.assertIn(said, out)
                self.assertNotIn("platform", out)

    def test_help_all_adds_the_qt_options_it_passes_on(self):
        done = run(["--help-all"])
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        out = done.stdout.decode()
        self.assertTrue(out.startswith(run(["--help"]).stdout.decode().split("Options:")[0]))
        for listed in ("--platform <name>", "--display <display>", "--style <name>", "--sync"):
            self.assertIn(listed, out)

    def test_any_other_argument_is_ignored_and_the_window_opens(self):
        cases = [(["sheet.txt"], "'sheet.txt'"), (["--bogus"], "'--bogus'"),
                 (["-x", "two words"], "'-x' 'two words'"), (["--version=2"], "'--version=2'"),
                 (["--", "--help"], "'--help'")]
        for (args, named), (running, err) in zip(cases, runs_for_a_while([a for a, _ in cases])):
            with self.subTest(args=args):
                self.assertTrue(running, "ended at once; standard error:\n" + err)
                said = [line for line in err.splitlines() if line.startswith("tumblepick:")]
                self.assertEqual(said, ["tumblepick: ignoring the argument%s %s"
                                        % ("s" if named.count("'") > 2 else "", named)], err)

    def test_toolkit_options_are_left_for_qt(self):
        # -platform is Qt's; it is neither ignored nor taken for anything else.
        done = run(["-platform", "minimal", "--version"])
        self.assertEqual((done.returncode, done.stdout.decode()), (0, "tumblepick %s\n" % VERSION))
        [(running, err)] = runs_for_a_while([["-style", "Fusion", "--reverse"]])
        self.assertTrue(running, err)
        self.assertNotIn("ignoring", err)


class NoDisplay(unittest.TestCase):
    def assertOneLine(self, done, *said):
        """Status 1 and one line on standard error, holding each of said."""
        self.assertEqual(done.returncode, 1, "status %d, standard error:\n%s"
                         % (done.returncode, done.stderr.decode(errors="replace")))
        lines = done.stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        for each in said:
            self.assertIn(each, lines[0])
        return lines[0]

    def assertNoDisplay(self, done, display):
        if display:
            self.assertOneLine(done, 'X11 display "%s" could not be opened' % display,
                               'DISPLAY="%s"' % display, "WAYLAND_DISPLAY unset")
        else:
            self.assertOneLine(done, "no X11 display", "DISPLAY unset")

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

    def test_wayland_only_desktop_is_told_what_is_needed(self):
        # No Wayland display is tried, so none is said to have failed.
        line = self.assertOneLine(run(env={"WAYLAND_DISPLAY": "wayland-7"}), "XWayland",
                                  "DISPLAY is unset", 'WAYLAND_DISPLAY="wayland-7"')
        self.assertNotIn("could be opened", line)
        self.assertNotIn("could not be opened", line)

    def test_a_platform_that_will_not_load(self):
        # Without Qt's Wayland plugin, or without a Wayland display for it,
        # the wayland platform does not start; nor does one that does not exist.
        for env, args, said in (({"QT_QPA_PLATFORM": "wayland"}, [], 'QT_QPA_PLATFORM="wayland"'),
                                ({"QT_QPA_PLATFORM": "nosuchplatform"}, [], "nosuchplatform"),
                                ({}, ["-platform", "nosuchplatform:x=1"],
                                 "-platform nosuchplatform:x=1")):
            with self.subTest(env=env, args=args):
                name = (env.get("QT_QPA_PLATFORM") or args[1]).split(":")[0]
                line = self.assertOneLine(run(args, env), 'Qt platform "%s"' % name, said)
                self.assertIn("X11", line)

    def test_offscreen_platform_needs_no_display(self):
        [(running, err)] = runs_for_a_while([[]])
        # It runs its event loop until ended; any early end is a failure.
        self.assertTrue(running, err)
        self.assertNotIn("display", err)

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
