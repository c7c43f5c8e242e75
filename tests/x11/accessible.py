"""The program's accessibility tree, read from outside over AT-SPI.

Owns one snapshot of the tree of an application as the assistive-technology
bus shows it (role, name, description, states, screen extents, text, value)
and the searches the tests make in it. Each snapshot is taken by a fresh
/usr/bin/python3 process running this file, so that no AT-SPI cache of an
earlier session or state is ever read. It does not act on the program.

Run as a script: `accessible.py APPNAME PID` prints the tree of the
application of that name and process id as JSON, or exits with status 3 when
there is none (a program that has just ended may still be listed for a moment
under its name, so the process id decides).
"""

import json
import subprocess
import sys


class Node:
    def __init__(self, data, parent=None):
        self.role = data["role"]
        self.name = data["name"]
        self.description = data["description"]
        self.states = set(data["states"])
        self.extents = tuple(data["extents"]) if data["extents"] else None
        self.text = data["text"]
        self.value = data["value"]
        self.parent = parent
        self.children = [Node(c, self) for c in data["children"]]

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, role=None, name=None, where=None):
        return [n for n in self.walk()
                if (role is None or n.role == role)
                and (name is None or n.name == name)
                and (where is None or where(n))]

    def find(self, role=None, name=None, where=None):
        found = self.find_all(role, name, where)
        if len(found) != 1:
            raise LookupError("expected one %s named %r, found %d:\n%s"
                              % (role or "node", name, len(found), self.outline()))
        return found[0]

    @property
    def showing(self):
        return "showing" in self.states and "visible" in self.states

    @property
    def enabled(self):
        return "enabled" in self.states or "sensitive" in self.states

    @property
    def checked(self):
        return "checked" in self.states

    def outline(self, depth=0):
        line = "%s%s %r %s %s" % ("  " * depth, self.role, self.name,
                                   self.extents, sorted(self.states))
        return "\n".join([line] + [c.outline(depth + 1) for c in self.children])


def snapshot(env, app_name, pid, timeout=30):
    """The tree of application app_name run by process pid, or None when it
    is not on the bus."""
    done = subprocess.run(["/usr/bin/python3", __file__, app_name, str(pid)], env=env,
                          capture_output=True, timeout=timeout)
    if done.returncode == 3:
        return None
    if done.returncode != 0:
        raise RuntimeError("reading the accessibility tree failed:\n"
                           + done.stderr.decode(errors="replace"))
    return Node(json.loads(done.stdout))


def _dump(acc, pyatspi, depth=0):
    try:
        c = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = [c.x, c.y, c.width, c.height]
    except NotImplementedError:
        extents = None
    text = value = None
    try:
        t = acc.queryText()
        text = t.getText(0, t.characterCount)
    except NotImplementedError:
        pass
    try:
        v = acc.queryValue()
        value = [v.currentValue, v.minimumValue, v.maximumValue]
    except NotImplementedError:
        pass
    states = [pyatspi.stateToString(s) for s in acc.getState().getStates()]
    children = []
    if depth < 30:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                children.append(_dump(child, pyatspi, depth + 1))
    return {"role": acc.getRoleName(), "name": acc.name or "",
            "description": acc.description or "", "states": states,
            "extents": extents, "text": text, "value": value, "children": children}


def _main(app_name, pid):
    import pyatspi  # Debian's python3-pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == app_name and app.get_process_id() == pid:
            json.dump(_dump(app, pyatspi), sys.stdout)
            return 0
    return 3


if __name__ == "__main__":
    sys.exit(_main(sys.argv[1], int(sys.argv[2])))
