"""The installed program, started and driven as a person would.

Owns installing the build once per test process (`cmake --install` into a
temporary prefix), starting the installed `tumblepick` with a clean
environment on a session's desktop, finding its windows, and acting on it only
from outside: xdotool keys and clicks, the window manager's close request.
It reads the program only from outside too: xwininfo and xprop, screenshots of
the root window, the accessibility tree and the window manager's ping, which
also tells when the program has taken the input sent to it. It knows nothing
of the program's code, nor of where its controls stand (see window.py).
"""

import os
import re
import subprocess
import time
from pathlib import Path

import accessible
import xping
from harness import end_process, install_prefix, tool, wait_for, wait_steady
from picture import Picture
from texts import TITLE

_installed = {}


def install(build_dir):
    """Installs the build tree once into this test process's temporary
    prefix; returns the path of the installed program."""
    build_dir = str(Path(build_dir).resolve())
    if build_dir not in _installed:
        prefix = install_prefix()
        done = subprocess.run([tool("cmake"), "--install", build_dir, "--prefix", prefix],
                              capture_output=True, timeout=120)
        program = Path(prefix) / "bin" / "tumblepick"
        if done.returncode != 0 or not os.access(program, os.X_OK):
            raise RuntimeError("`cmake --install %s` did not install bin/tumblepick:\n%s%s"
                               % (build_dir, done.stdout.decode(), done.stderr.decode()))
        _installed[build_dir] = program
    return _installed[build_dir]


class Program:
    """One running tumblepick on a session's desktop."""

    _count = 0

    def __init__(self, session, build_dir, scale=None, cups_server=None, args=()):
        self.session = session
        env = {k: session.env[k] for k in ("PATH", "LANG", "HOME", "XDG_RUNTIME_DIR", "DISPLAY",
                                           "DBUS_SESSION_BUS_ADDRESS", "CUPS_SERVER")}
        # The installed icons come first in the icon theme, as on a desktop
        # where the program is installed.
        program = install(build_dir)
        env["XDG_DATA_DIRS"] = "%s:/usr/local/share:/usr/share" % (program.parent.parent / "share")
        if cups_server:
            env["CUPS_SERVER"] = cups_server
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "TUMBLEPICK_X11_SESSION": session.env["TUMBLEPICK_X11_SESSION"]})
        if scale:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.scale = scale or 1
        self.env = env
        Program._count += 1
        self.log_name = "tumblepick-%d" % Program._count
        self.proc = session.spawn([str(program)] + list(args), self.log_name, env=env)
        self.wid = wait_for("the main window to be mapped and framed", self._framed, timeout=30)
        wait_for("the program on the accessibility bus", self._frame_showing, timeout=30)
        self._settle()

    # ----- windows --------------------------------------------------------
    def windows(self):
        """Client windows the window manager manages for this process."""
        done = subprocess.run([tool("wmctrl"), "-l", "-p"], env=self.env, capture_output=True,
                              timeout=20)
        found = []
        for line in done.stdout.decode(errors="replace").splitlines():
            parts = line.split(None, 4)
            if len(parts) >= 3 and parts[2] == str(self.proc.pid):
                found.append(int(parts[0], 16))
        return found

    def _framed(self):
        if self.proc.poll() is not None:
            raise RuntimeError("tumblepick ended with status %d before its window showed:\n%s"
                               % (self.proc.returncode, self.output()))
        wins = self.windows()
        if wins and "=" in self.xprop(wins[0], "_NET_FRAME_EXTENTS"):
            return wins[0]
        return None

    def _frame_showing(self):
        tree = self.tree(required=False)
        return tree is not None and tree.find_all("frame", where=lambda n: n.showing)

    def _settle(self):
        # The window may be moved once more after it is framed (centring by
        # its outer size); wait until two readings a moment apart agree.
        wait_steady("the window to stay where it is",
                    lambda: (self.geometry(), self.frame_extents()), interval=0.15)

    def output(self):
        """What the program wrote to stdout and stderr so far."""
        return self.session.log(self.log_name)

    # ----- reading from outside ------------------------------------------
    def xprop(self, wid, *props):
        return self.session.xprop("-id", str(wid), *props)

    def geometry(self, wid=None):
        """(x, y, width, height) of a client window in screen pixels."""
        done = subprocess.run([tool("xwininfo"), "-id", str(wid or self.wid)], env=self.env,
                              capture_output=True, timeout=20)
        text = done.stdout.decode()

        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", text).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def frame_extents(self, wid=None):
        """(left, right, top, bottom) of the frame the window manager drew."""
        text = self.xprop(wid or self.wid, "_NET_FRAME_EXTENTS")
        if "=" not in text:
            return None
        return tuple(int(v) for v in text.split("=", 1)[1].split(","))

    def ping(self, timeout):
        """Pings the main window as the window manager does (_NET_WM_PING);
        returns the seconds the answer took, or None when none came."""
        return xping.ping(self.env["DISPLAY"], self.wid, timeout)

    def tree(self, required=True):
        tree = accessible.snapshot(self.env, "tumblepick", self.proc.pid)
        if tree is None and required:
            raise LookupError("tumblepick is not on the accessibility bus")
        return tree

    def main_frame(self, tree=None):
        tree = tree or self.tree()
        return tree.find("frame", TITLE) if tree.find_all("frame", TITLE) else tree.find("frame")

    def screenshot(self):
        """The whole screen once the program has drawn what its input asked
        for: taken again until two pictures in a row agree."""
        self.handled()
        return wait_steady("the screen to stop changing", self._grab, key=lambda p: p.rgb,
                           timeout=30, interval=0.05)

    def _grab(self):
        done = subprocess.run([tool("import"), "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, timeout=60)
        if done.returncode != 0:
            raise RuntimeError("import failed: " + done.stderr.decode())
        return Picture.from_ppm(done.stdout)

    # ----- acting from outside ---------------------------------------------
    def handled(self, timeout=20):
        """Waits until the program has taken the input sent so far. Keys and
        clicks reach it through its X connection, and so does the window
        manager's ping, in the order they were sent; the program answers the
        ping when its event loop comes to it, after the input before it. A
        program that ends on the input answers no more: its end ends the wait
        too."""
        end = time.monotonic() + timeout
        while self.running():
            if self.ping(1.0) is not None:
                return
            if time.monotonic() > end:
                raise AssertionError("the window answered no ping for %d s after input" % timeout)

    def key(self, *keys):
        """Keys as xdotool names them, typed one after another."""
        subprocess.run([tool("xdotool"), "key", "--clearmodifiers", "--delay", "60"] + list(keys),
                       env=self.env, check=True, timeout=20)
        self.handled()

    def burst(self, *steps, gap_ms=20):
        """Keys and left clicks sent back to back, gap_ms apart, by one
        xdotool command, as fast fingers send them: each step is a key as
        xdotool names it, or "click" (the left button where the pointer is).
        It does not wait for the program to take them."""
        argv = [tool("xdotool")]
        for i, step in enumerate(steps):
            if i:
                argv += ["sleep", "%.3f" % (gap_ms / 1000.0)]
            argv += ["click", "1"] if step == "click" else ["key", "--clearmodifiers", step]
        subprocess.run(argv, env=self.env, check=True, timeout=20)

    def move_pointer(self, x, y):
        xdo = tool("xdotool")
        where = subprocess.run([xdo, "getmouselocation", "--shell"], env=self.env,
                               capture_output=True, timeout=20).stdout.decode()
        # `mousemove --sync` waits for a motion that never comes when the
        # pointer is already there.
        if "X=%d\nY=%d\n" % (x, y) not in where:
            subprocess.run([xdo, "mousemove", "--sync", str(int(x)), str(int(y))], env=self.env,
                           check=True, timeout=20)
            self.handled()

    def click(self, x, y, button=1):
        """A click of a mouse button (1 left, 2 middle, 3 right) at a place."""
        self.move_pointer(int(x), int(y))
        subprocess.run([tool("xdotool"), "click", str(button)], env=self.env, check=True,
                       timeout=20)
        self.handled()

    def clicks(self, x, y, times, delay_ms=120):
        """The same spot clicked a number of times in a row."""
        self.move_pointer(int(x), int(y))
        subprocess.run([tool("xdotool"), "click", "--repeat", str(times), "--delay",
                        str(delay_ms), "1"], env=self.env, check=True, timeout=60)
        self.handled()

    def mouse(self, action, x=None, y=None):
        """Presses or releases the left button, or moves with it held:
        action is "down", "up" or "move"."""
        if x is not None:
            self.move_pointer(int(x), int(y))
        if action in ("down", "up"):
            subprocess.run([tool("xdotool"), "mouse" + action, "1"], env=self.env, check=True,
                           timeout=20)
        self.handled()

    def close_request(self, wid=None):
        """Asks the window manager to close the window, as its close box does."""
        subprocess.run([tool("wmctrl"), "-i", "-c", hex(wid or self.wid)], env=self.env,
                       check=True, timeout=20)

    def wait_end(self, timeout=15):
        """Waits for the program to end by itself; returns its exit status."""
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("tumblepick did not end within %d s" % timeout)

    def running(self):
        return self.proc.poll() is None

    def stop(self):
        """Ends the program, if it is still running, as the test's cleanup."""
        if self.running():
            end_process(self.proc)
