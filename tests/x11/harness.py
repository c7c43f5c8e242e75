"""A private desktop for the real-window tests.

Owns the processes a person's desktop would have around the program: an X
server (Xvfb) of a given screen size at 96 dpi, the openbox window manager,
a D-Bus session bus with the accessibility bus, and a private CUPS scheduler
whose default queue keeps every job as a file. Every process is tracked and
stopped at teardown; a small reaper process stops them too when the test
process dies without tearing down. It does not start or drive the program
itself (see program.py). Its wait_for is how every x11 test awaits a
condition rather than sleeping for a guessed time.
"""

import atexit
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
PRIVATE_CUPS = SOURCE / "tests" / "support" / "private-cups"
MARKER = "TUMBLEPICK_X11_SESSION"
SYSTEM_PATH = "/usr/sbin:/usr/bin:/sbin:/bin"
_install_prefix = None


def install_prefix():
    """The temporary prefix this test process installs the program into; made
    before the first desktop starts, so that each desktop's reaper knows it."""
    global _install_prefix
    if _install_prefix is None:
        _install_prefix = tempfile.mkdtemp(prefix="tumblepick-install-")
        atexit.register(shutil.rmtree, _install_prefix, True)
    return _install_prefix


# The tools the tests run, by the Debian package that brings each.
TOOLS = {
    "Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool", "wmctrl": "wmctrl",
    "xprop": "x11-utils", "xwininfo": "x11-utils", "import": "imagemagick",
    "convert": "imagemagick", "dbus-daemon": "dbus", "dbus-send": "dbus",
    "pdftotext": "poppler-utils",
    "lpstat": "cups-client", "cupsreject": "cups-client", "cupsaccept": "cups-client",
    "cupsd": "cups", "cmake": "cmake",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "/usr/libexec/at-spi2-registryd": "at-spi2-core",
}


class MissingTool(RuntimeError):
    pass


def tool(name):
    """The path of a Debian tool, never a stand-in from /usr/local."""
    found = name if os.path.isabs(name) and os.access(name, os.X_OK) else shutil.which(name, path=SYSTEM_PATH)
    if not found:
        raise MissingTool("%s is missing: install the Debian package %s (and list it in "
                          "debian/control's Build-Depends)" % (name, TOOLS.get(name, "?")))
    return found


def check_tools():
    for name in TOOLS:
        tool(name)
    for module, package in (("pyatspi", "python3-pyatspi"), ("Xlib", "python3-xlib")):
        try:
            subprocess.run(["/usr/bin/python3", "-c", "import " + module], check=True,
                           capture_output=True, timeout=30)
        except subprocess.CalledProcessError:
            raise MissingTool("/usr/bin/python3 cannot import %s: install the Debian package %s "
                              "(and list it in debian/control's Build-Depends)" % (module, package))


def wait_for(what, probe, timeout=15.0, interval=0.1):
    """Polls probe until it returns something true and returns that."""
    end = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > end:
            raise TimeoutError("gave up after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def wait_steady(what, read, key=None, timeout=15.0, interval=0.1):
    """Reads until two readings in a row agree (compared by key(reading)
    when key is given) and returns the last: for a state that settles by
    itself, a window placed or a picture drawn."""
    last = [read()]

    def agree():
        now = read()
        same = (key(now) == key(last[0])) if key else now == last[0]
        last[0] = now
        return same

    wait_for(what, agree, timeout, interval)
    return last[0]


def give_time(what, seconds):
    """The one wait without a condition: gives something that must NOT
    happen (what: a second sheet, an end the input must not cause) a fixed
    time to show itself, as an absence cannot be awaited."""
    time.sleep(seconds)


def _read_line(fd, timeout, what):
    data = b""
    end = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise TimeoutError("no answer from %s" % what)
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError("%s ended before it answered" % what)
        data += chunk
    os.close(fd)
    return data.decode().strip()


OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>no</center></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout><keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify>%(fonts)s</theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <keyboard/>
  <mouse>
    <context name="Client"><mousebind button="Left" action="Press">
      <action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Close"><mousebind button="Left" action="Click">
      <action name="Close"/></mousebind></context>
  </mouse>
  <applications/>
</openbox_config>
"""


class Session:
    """One private desktop; start() brings it up, stop() takes it all down."""

    def __init__(self, screen=(1280, 1024), title_font=None):
        """title_font, (family, points, weight), is the one openbox draws
        window titles in; its own default without it."""
        self.screen = screen
        self.title_font = title_font
        self.procs = []
        self.tmp = None
        self.env = None
        self.cups_dir = None
        self._reaper = None

    # ----- bring-up -------------------------------------------------------
    def start(self):
        check_tools()
        self.tmp = Path(tempfile.mkdtemp(prefix="tumblepick-x11-"))
        for sub in ("home", "run", "logs"):
            (self.tmp / sub).mkdir(mode=0o700)
        self.env = {"PATH": SYSTEM_PATH, "LANG": "C.UTF-8", "HOME": str(self.tmp / "home"),
                    "XDG_RUNTIME_DIR": str(self.tmp / "run"), MARKER: uuid.uuid4().hex}
        self._start_reaper()
        self._start_xvfb()
        self._start_buses()
        self._start_openbox()
        self._start_cups()

    def spawn(self, argv, name, env=None, pass_fds=()):
        log = open(self.tmp / "logs" / (name + ".log"), "ab")
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=log, pass_fds=pass_fds, start_new_session=True,
                                cwd=self.env["HOME"])
        log.close()
        self.procs.append(proc)
        return proc

    def log(self, name):
        path = self.tmp / "logs" / (name + ".log")
        return path.read_text(errors="replace") if path.exists() else ""

    def _start_reaper(self):
        read_end, self._reaper_pipe = os.pipe()
        env = dict(self.env, TUMBLEPICK_X11_INSTALL=install_prefix())
        self._reaper = subprocess.Popen(["/usr/bin/python3", __file__, "--reaper", str(self.tmp),
                                         str(os.getpid())],
                                        env=env, stdin=read_end, start_new_session=True)
        os.close(read_end)

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        w, h = self.screen
        self.spawn([tool("Xvfb"), "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (w, h),
                    "-dpi", "96", "-nolisten", "tcp", "-noreset"], "xvfb", pass_fds=(write_end,))
        os.close(write_end)
        self.env["DISPLAY"] = ":" + _read_line(read_end, 30, "Xvfb")

    def _start_buses(self):
        read_end, write_end = os.pipe()
        self.spawn([tool("dbus-daemon"), "--session", "--nofork", "--nopidfile",
                    "--address=unix:path=%s" % (self.tmp / "run" / "bus"),
                    "--print-address=%d" % write_end], "dbus", pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, 30, "dbus-daemon")
        self.spawn([tool("/usr/libexec/at-spi-bus-launcher"), "--launch-immediately"], "at-spi")
        wait_for("the accessibility bus", lambda: b"true" in self.dbus(
            "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.NameHasOwner",
            "string:org.a11y.Bus"))
        self.dbus("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                  "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true")

    def dbus(self, *args):
        done = subprocess.run([tool("dbus-send"), "--session", "--print-reply"] + list(args),
                              env=self.env, capture_output=True, timeout=20)
        return done.stdout

    def _start_openbox(self):
        rc = self.tmp / "openbox-rc.xml"
        fonts = ""
        if self.title_font:
            family, points, weight = self.title_font
            fonts = "".join('<font place="%s"><name>%s</name><size>%d</size><weight>%s</weight>'
                            '</font>' % (place, family, points, weight)
                            for place in ("ActiveWindow", "InactiveWindow"))
        rc.write_text(OPENBOX_RC % {"fonts": fonts})
        self.spawn([tool("openbox"), "--sm-disable", "--config-file", str(rc)], "openbox")

        def wm_checked():
            root = self.xprop("-root", "_NET_SUPPORTING_WM_CHECK")
            if "window id" not in root:
                return False
            child = root.split()[-1]
            return child in self.xprop("-id", child, "_NET_SUPPORTING_WM_CHECK")

        wait_for("openbox to take _NET_SUPPORTING_WM_CHECK", wm_checked)

    def xprop(self, *args):
        done = subprocess.run([tool("xprop")] + list(args), env=self.env, capture_output=True,
                              timeout=20)
        return done.stdout.decode(errors="replace")

    def _start_cups(self):
        if not os.access(PRIVATE_CUPS, os.X_OK):
            raise MissingTool("%s is not in the tree (yet): the printing cases need it" % PRIVATE_CUPS)
        self.cups_dir = self.tmp / "cups"
        done = subprocess.run([str(PRIVATE_CUPS), "start", str(self.cups_dir)], env=self.env,
                              capture_output=True, timeout=60)
        out = done.stdout.decode()
        lines = [l for l in out.splitlines() if l.startswith("CUPS_SERVER=")]
        if done.returncode != 0 or not lines:
            raise RuntimeError("private-cups start failed (%d):\n%s%s"
                               % (done.returncode, out, done.stderr.decode()))
        self.env["CUPS_SERVER"] = lines[-1].split("=", 1)[1]

    # ----- what the scheduler received ----------------------------------
    def jobs(self):
        """The files of the jobs the private queue has printed, oldest first."""
        folder = self.cups_dir / "jobs"
        if not folder.is_dir():
            return []
        return sorted(folder.iterdir(), key=lambda p: (p.stat().st_mtime, p.name))

    def queued_jobs(self):
        """Every job the scheduler knows of, finished or not, as lpstat lists them."""
        done = subprocess.run([tool("lpstat"), "-W", "all", "-o"], env=self.env,
                              capture_output=True, timeout=20)
        return [l for l in done.stdout.decode().splitlines() if l.strip()]

    # ----- teardown -------------------------------------------------------
    def stop(self):
        for proc in reversed(self.procs):
            end_process(proc)
        self.procs = []
        if self.cups_dir is not None:
            subprocess.run([str(PRIVATE_CUPS), "stop", str(self.cups_dir)], env=self.env,
                           capture_output=True, timeout=60)
            self.cups_dir = None
        if self._reaper is not None:
            os.close(self._reaper_pipe)
            self._reaper.wait(timeout=30)
            self._reaper = None
        if self.tmp is not None and not os.environ.get("TUMBLEPICK_X11_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)


def end_process(proc, grace=3.0):
    """Ends a process started in its own session, and its process group:
    asked first (SIGTERM), then made to (SIGKILL) after grace seconds."""
    if proc.poll() is None:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass
    if proc.poll() is None:
        proc.wait(timeout=10)


def _marked(marker):
    """Process ids whose environment carries this session's marker."""
    mine = os.getpid()
    needle = ("%s=%s" % (MARKER, marker)).encode() + b"\0"
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == mine:
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if needle in f.read() + b"\0":
                    found.append(int(entry))
        except OSError:
            pass
    return found


def _reap(tmp, parent):
    """Run in its own process: waits until the test process closes the pipe
    (or dies), then ends whatever of its session is still running."""
    sys.stdin.buffer.read()
    # A test process that died without its exit handlers leaves its install
    # of the program behind; one that merely ended this session still uses it.
    leftover = os.environ.get("TUMBLEPICK_X11_INSTALL")
    if os.getppid() != parent and leftover and Path(leftover).name.startswith("tumblepick-install-"):
        shutil.rmtree(leftover, ignore_errors=True)
    marker = os.environ[MARKER]
    for sig, grace in ((signal.SIGTERM, 2.0), (signal.SIGKILL, 0.5)):
        for pid in _marked(marker):
            try:
                os.kill(pid, sig)
            except OSError:
                pass
        try:
            wait_for("the session's processes to end", lambda: not _marked(marker), grace)
        except TimeoutError:
            pass
    cups = Path(tmp) / "cups"
    if cups.exists() and os.access(PRIVATE_CUPS, os.X_OK):
        subprocess.run([str(PRIVATE_CUPS), "stop", str(cups)], capture_output=True, timeout=60)
    if not os.environ.get("TUMBLEPICK_X11_KEEP"):
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__" and sys.argv[1:2] == ["--reaper"]:
    _reap(sys.argv[2], int(sys.argv[3]))
