"""The program's main window as a person meets it, read and driven from outside.

Owns where the window's controls stand (places given in twips from the
corner of the client area, turned into screen pixels), finding the controls
by the names a screen reader hears, and the waits the tests make on the
window: input reaches the program through the X server and its answers come
over the accessibility bus, so every change is awaited, never assumed after
a guessed time. It does not start the program (see program.py) nor hold the
program's texts (see texts.py).
"""

import re
import time

from harness import SOURCE, wait_for, wait_steady
from picture import GREY
from texts import GAMES, number_text

# The program's own picture and icon, as the build installs them.
FLAG = SOURCE / "resources" / "flag.bmp"
ICON = SOURCE / "resources" / "tumblepick.ico"

TWIPS_PER_PIXEL = 15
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
# The controls the platform draws in its own colours (the buttons' face, the
# scroll bar, the dimmed caption of a disabled button); their greys are theirs,
# not the window's background.
PLATFORM_DRAWN = ["cmdDoQuickPick", "cmdPrint", "cmdClear", "cmdExit", "hsbHowMany"]
PRINTING_ON = ("Tumblepick", "Printing Options", "Printing On")
# The roles a menu's item has: the printing switch's items are check boxes,
# so that the one without the mark sounds like a choice too.
MENU_ITEM_ROLES = ("menu item", "check box")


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

    def middle(self, control):
        """The middle of a control's place (for option buttons, the middle of
        the left part, where the button and its caption are)."""
        x, y, w, h = self.place(control)
        if control.startswith("opt"):
            w = min(w, h * 3)
        return (x + w // 2, y + h // 2)

    def click_control(self, control):
        self.program.click(*self.middle(control))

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

    def settled(self):
        """The tree once the window has stopped changing: the program has
        taken the input sent so far, and two readings in a row agree, so an
        effect it would deliver late has come by then."""
        self.program.handled()
        return wait_steady("the window to stop changing", self.program.tree,
                           key=lambda tree: [(n.role, n.name, n.extents, sorted(n.states),
                                              n.text, n.value) for n in tree.walk()])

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

    def focused(self, tree=None):
        """The names of the controls that have the keyboard focus."""
        return [n.name for n in self.main_frame(tree).walk() if "focused" in n.states]

    def menu_item(self, name, tree=None):
        return self.main_frame(tree).find(name=name, where=lambda n: n.role in MENU_ITEM_ROLES)

    def choose_menu(self, *path):
        """Opens the menus and chooses the item with the mouse, item by item."""
        for name in path:
            node = wait_for("menu item %r on screen" % name,
                            lambda: [n for n in self.main_frame().find_all(
                                name=name, where=lambda n: n.role in MENU_ITEM_ROLES)
                                     if n.showing], timeout=10)[0]
            self.click_node(node)

    def printing_on(self):
        """Turns printing on from the menu; returns the tree once it is on."""
        self.choose_menu(*PRINTING_ON)
        return self.until("Printing On checked",
                          lambda t: self.menu_item(PRINTING_ON[-1], t).checked)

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
        return wait_steady("the count to settle after %d clicks" % times, self.program.tree,
                           key=lambda tree: self.count_box(tree).text)

    def wait_results(self, count, timeout=15):
        """Waits until count result labels show, and returns them."""
        def shown():
            found = self.result_labels()
            return found if len(found) == count else None

        return wait_for("%d result labels" % count, shown, timeout=timeout)

    def dialogs(self):
        """The program's other windows on screen (the About box)."""
        return [wid for wid in self.program.windows() if wid != self.program.wid]

    def grey_in_client_area(self, shot, client):
        """The points of the client area, outside the platform-drawn controls,
        where the window's grey background shows."""
        drawn = [self.place(c, client) for c in PLATFORM_DRAWN]
        return [p for p in shot.exact(client, GREY)
                if not any(r[0] <= p[0] < r[0] + r[2] and r[1] <= p[1] < r[1] + r[3]
                           for r in drawn)]

    def crop_to_frame(self, shot, wid=None):
        x, y, w, h = self.program.geometry(wid)
        left, right, top, bottom = self.program.frame_extents(wid)
        return shot.crop(x - left, y - top, w + left + right, h + top + bottom)
