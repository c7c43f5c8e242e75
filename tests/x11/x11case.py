"""The base of every real-window test case, and what a person sees of the window.

Owns one private desktop per test class (started in setUpClass, always torn
down in tearDownClass, also when a case fails), starting the program for a
case (ended again at the end of the case), and reading the window as a person
meets it: the client area under the menu bar, places given in twips turned
into screen pixels, the controls found by the names a screen reader hears.
Run a test file as `python3 test_x.py BUILD_DIR [unittest arguments]`.
"""

import re
import sys
import time
import unittest
from pathlib import Path

import harness
from harness import Session, wait_for
from program import TITLE, TWIPS_PER_PIXEL, Program

BUILD_DIR = None
# Set by --docs: the screenshot case also writes the pictures the README shows.
DOCS = False
GAMES = ["The Big Game", "Lotto", "Cash 5", "Keno", "Pick 4", "Pick 3"]

# Where the window's controls stand: left, top, width, height in twips from
# the corner of the client area.
CONTROLS = {
    "lblWhatType": (240, 120, 2535, 375), "optBig": (240, 720, 2055, 375),
    "opt6": (240, 1320, 1935, 375), "opt5": (240, 1920, 1935, 375),
    "optKeno": (240, 2520, 2055, 375), "opt4": (240, 3120, 2055, 375),
    "opt3": (240, 3720, 1935, 375), "lblHowMany": (4920, 120, 2055, 375),
    "txtHowMany": (7200, 120, 495, 360), "hsbHowMany": (4920, 600, 2775, 255),
    "cmdDoQuickPick": (480, 4320, 1695, 495), "cmdPrint": (480, 4920, 1695, 495),
    "cmdClear": (120, 5520, 1095, 495), "cmdExit": (1440, 5520, 1095, 495),
}
OPTIONS = dict(zip(GAMES, ["optBig", "opt6", "opt5", "optKeno", "opt4", "opt3"]))


def number_text(n):
    return " %d" % n


def caption(game, numbers):
    """A set's caption as its result label shows it."""
    if game == "Keno":
        return ("  - ".join(map(number_text, numbers[:11])) + "\n\r "
                + "  - ".join(map(number_text, numbers[11:])))
    if game == "The Big Game":
        return "  - ".join(map(number_text, numbers[:5])) + "  B " + number_text(numbers[5])
    return "  - ".join(map(number_text, numbers))


def numbers_in(text):
    return [int(n) for n in re.findall(r"\d+", text)]


def shots_dir():
    folder = Path(BUILD_DIR) / "tests" / "x11" / "screenshots"
    folder.mkdir(parents=True, exist_ok=True)
    return folder


class DesktopCase(unittest.TestCase):
    screen = (1280, 1024)

    @classmethod
    def setUpClass(cls):
        # Class cleanups run also when setUpClass fails, and last in first
        # out, so the desktop goes after every program started on it.
        cls.session = Session(cls.screen)
        cls.addClassCleanup(cls.session.stop)
        cls.session.start()

    def start_program(self, scale=None, cups_server=None):
        """A program for this case alone, ended when the case ends; it prints
        through the session's private scheduler unless given another."""
        program = Program(self.session, BUILD_DIR, scale, cups_server)
        self.addCleanup(_end, program)
        return Window(program)

    @classmethod
    def start_class_program(cls, scale=None):
        """A program shared by the cases of this class, ended after them."""
        program = Program(cls.session, BUILD_DIR, scale)
        cls.addClassCleanup(_end, program)
        return Window(program)


def _end(program):
    if program.running():
        harness._end(program.proc)


class Window:
    """The main window of one running program, read and driven from outside."""

    def __init__(self, program):
        self.program = program
        self.scale = program.scale

    def __getattr__(self, name):
        return getattr(self.program, name)

    # ----- places ----------------------------------------------------------
    def device(self, extents):
        # Qt 6.4 reports accessible extents in device-independent pixels;
        # the screen counts device pixels, so scale them back.
        return tuple(int(round(v * self.scale)) for v in extents)

    def client_rect(self, tree=None):
        """(x, y, w, h) in screen pixels of the area under the menu bar."""
        x, y, w, h = self.program.geometry()
        bar = self.device(self.main_frame(tree).find("menu bar").extents)
        top = bar[1] + bar[3]
        return (x, top, w, y + h - top)

    def twips(self, left, top, width=0, height=0, client=None):
        """A place given in twips from the client area's corner, in screen pixels."""
        cx, cy = (client or self.client_rect())[:2]
        k = self.scale / TWIPS_PER_PIXEL
        return (cx + round(left * k), cy + round(top * k), round(width * k), round(height * k))

    def place(self, control, client=None):
        """The screen rectangle of a control, by its name on the window."""
        return self.twips(*CONTROLS[control], client=client)

    def click_control(self, control):
        """Clicks the middle of a control's place (for option buttons, the
        middle of the left part, where the button and its caption are)."""
        x, y, w, h = self.place(control)
        if control.startswith("opt"):
            w = min(w, h * 3)
        self.program.click(x + w // 2, y + h // 2)

    def click_node(self, node):
        x, y, w, h = self.device(node.extents)
        self.program.click(x + w / 2, y + h / 2)

    def until(self, what, probe, timeout=10):
        """Reads the tree until probe(tree) holds and returns that tree: input
        reaches the program through the X server, its answers come over
        another bus, so a change is awaited rather than assumed. Fails with
        the last tree read when it does not come."""
        end = time.monotonic() + timeout
        while True:
            tree = self.program.tree()
            try:
                if probe(tree):
                    return tree
            except LookupError:
                pass
            if time.monotonic() > end:
                raise AssertionError("%s did not happen within %d s; the window reads:\n%s"
                                     % (what, timeout, tree.outline()))
            time.sleep(0.1)

    # ----- controls --------------------------------------------------------
    def control(self, role, name, tree=None):
        return self.main_frame(tree).find(role, name)

    def option(self, game, tree=None):
        return self.control("radio button", game, tree)

    def button(self, caption, tree=None):
        return self.control("push button", caption, tree)

    def count_box(self, tree=None):
        return self.main_frame(tree).find("text", where=lambda n: n.showing)

    def scroll_bar(self, tree=None):
        return self.main_frame(tree).find("scroll bar", where=lambda n: n.showing)

    def result_labels(self, tree=None):
        """The result labels on show, in the order of their sets: down the
        first column, then down the second."""
        frame = self.main_frame(tree)
        found = frame.find_all("label", where=lambda n: n.showing and re.match(r"^ \d", n.name))
        return sorted(found, key=lambda n: (n.extents[0], n.extents[1]))

    def menu_item(self, name, tree=None):
        return self.main_frame(tree).find("menu item", name)

    def choose_menu(self, *path):
        """Opens the menus and chooses the item with the mouse, item by item."""
        for name in path:
            node = wait_for("menu item %r on screen" % name,
                            lambda: [n for n in self.main_frame().find_all("menu item", name)
                                     if n.showing], timeout=10)[0]
            self.click_node(node)
            time.sleep(0.2)

    def arrow_clicks_to(self, count, most=25):
        """Clicks the scroll bar's right arrow until the count box shows the
        count; returns how many clicks it took."""
        x, y, w, h = self.device(self.scroll_bar().extents)
        shown = self.count_box().text
        for clicks in range(most + 1):
            if shown == number_text(count):
                return clicks
            self.program.click(x + w - h // 2, y + h // 2)
            before = shown
            tree = self.until("the count box to change after a click on the right arrow",
                              lambda t: self.count_box(t).text != before, timeout=5)
            shown = self.count_box(tree).text
        raise AssertionError("the count box did not show %d after %d clicks on the right arrow "
                             "(it shows %r)" % (count, most, self.count_box().text))

    def arrow_clicks(self, times):
        """Clicks the scroll bar's right arrow a number of times in a row;
        returns the tree once the count has stopped changing."""
        x, y, w, h = self.device(self.scroll_bar().extents)
        self.program.clicks(x + w - h // 2, y + h // 2, times)
        last = [None]

        def settled(tree):
            now = self.count_box(tree).text
            done = now == last[0]
            last[0] = now
            return done
        return self.until("the count to settle after %d clicks" % times, settled)

    def wait_results(self, count, timeout=15):
        """Waits until count result labels show, and returns them."""
        return wait_for("%d result labels" % count,
                        lambda: (lambda found: found if len(found) == count else None)(
                            self.result_labels()), timeout=timeout)

    def dialogs(self):
        """The program's other windows on screen (the About box)."""
        return [wid for wid in self.program.windows() if wid != self.program.wid]

    def crop_to_frame(self, shot, wid=None):
        x, y, w, h = self.program.geometry(wid)
        left, right, top, bottom = self.program.frame_extents(wid)
        return shot.crop(x - left, y - top, w + left + right, h + top + bottom)


def main():
    global BUILD_DIR, DOCS
    args = sys.argv[1:]
    if "--docs" in args:
        args.remove("--docs")
        DOCS = True
    if not args:
        sys.exit("usage: %s BUILD_DIR [--docs] [unittest arguments]" % sys.argv[0])
    BUILD_DIR = str(Path(args[0]).resolve())
    unittest.main(argv=[sys.argv[0]] + args[1:], verbosity=2)


__all__ = ["DesktopCase", "Window", "GAMES", "CONTROLS", "OPTIONS", "caption", "numbers_in",
           "number_text", "TITLE", "main", "wait_for", "shots_dir"]
