"""The desktop's screen reader, Orca, listening to the program.

Owns one Orca process on a session's desktop with a private settings folder
whose speech is switched off, so that no speech server is needed: Orca then
writes every line it would say to its debug file as a "SPEECH OUTPUT" line,
which this reads. The debug file is a terminal of its own (a pseudo-terminal
this reads from), because Orca writes a plain file through a buffer and its
last lines would come only once more followed. It does not drive the program (see window.py). Where Orca
is not installed or does not come up on the session's buses, it raises
CannotRun with the reason, for the tests to skip on.
"""

import ast
import json
import os
import re
import shutil
import threading
import tty

from harness import SYSTEM_PATH, wait_for

# Speech off; the place of an item among its siblings said ("4 of 6").
SETTINGS = {
    "general": {"enableSpeech": False, "enablePositionSpeaking": True},
    "keybindings": {},
    "pronunciations": {},
    "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": False,
                             "enablePositionSpeaking": True}},
}
SPOKEN = re.compile(r" - SPEECH OUTPUT: ('(?:[^'\\]|\\.)*'|\"(?:[^\"\\]|\\.)*\")")
# Orca writes this once its settings are read and it starts listening.
LAUNCHED = "About to launch Orca."


class CannotRun(RuntimeError):
    pass


class ScreenReader:
    def __init__(self, session, keep_log):
        orca = shutil.which("orca", path=SYSTEM_PATH)
        if orca is None:
            raise CannotRun("Orca is not installed (Debian package orca)")
        self.session = session
        # Where Orca's debug file is copied when it did not say what it should.
        self.keep_log = keep_log
        prefs = session.tmp / "orca"
        prefs.mkdir()
        (prefs / "user-settings.conf").write_text(json.dumps(SETTINGS))
        self._text = []
        self._lock = threading.Lock()
        master, self._terminal = os.openpty()
        tty.setraw(self._terminal)
        threading.Thread(target=self._drain, args=(master,), daemon=True).start()
        self.proc = session.spawn([orca, "-u", str(prefs), "--debug-file",
                                   os.ttyname(self._terminal)], "orca")
        try:
            wait_for("Orca to start listening", lambda: self.proc.poll() is not None
                     or LAUNCHED in self._log(), timeout=60)
        except TimeoutError:
            raise CannotRun("Orca did not come up within a minute:\n" + session.log("orca")[-2000:])
        if self.proc.poll() is not None:
            raise CannotRun("Orca ended with status %d:\n%s"
                            % (self.proc.returncode, session.log("orca")[-2000:]))

    def _drain(self, master):
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self._lock:
                self._text.append(chunk.decode(errors="replace"))

    def _log(self):
        with self._lock:
            return "".join(self._text).replace("\r\n", "\n")

    def said(self):
        """Everything Orca has said so far, one entry a line, in order."""
        return [ast.literal_eval(m.group(1)).strip() for m in SPOKEN.finditer(self._log())]

    def hear(self, what, probe, since, timeout=20):
        """Waits until a line said after the first `since` lines satisfies
        probe, and returns it."""
        def found():
            return next((line for line in self.said()[since:] if probe(line)), None)

        try:
            return wait_for(what, found, timeout=timeout)
        except TimeoutError:
            self.keep_log.write_text(self._log())
            raise AssertionError("Orca did not say %s (its debug file is kept as %s); after the "
                                 "input it said:\n%s"
                                 % (what, self.keep_log, "\n".join(self.said()[since:])))
