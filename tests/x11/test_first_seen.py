"""The window as a person first sees it, on screens of two sizes: its title,
its border that does not resize, its place in the middle of the screen, the
size of its client area and the state its controls start in."""

import configparser
import re
from pathlib import Path

from harness import install_prefix
from texts import GAMES, HEADINGS, TITLE
from x11case import DesktopCase, main


class FirstSeenChecks:
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.window = cls.start_class_program()

    def test_start_writes_nothing(self):
        # A start that goes well says nothing on the terminal it came from.
        self.assertEqual(self.window.output().strip(), "")

    def test_title_is_exact(self):
        w = self.window
        self.assertIn('WM_NAME(STRING) = "%s"' % TITLE, w.xprop(w.wid, "WM_NAME"))
        self.assertIn('_NET_WM_NAME(UTF8_STRING) = "%s"' % TITLE, w.xprop(w.wid, "_NET_WM_NAME"))

    def test_window_class_matches_the_desktop_entry(self):
        # Docks and task bars match the window with its desktop entry by this.
        entry = configparser.ConfigParser(interpolation=None)
        entries = list((Path(install_prefix()) / "share" / "applications").glob("*.desktop"))
        self.assertEqual(len(entries), 1, entries)
        entry.read(entries[0])
        wm_class = entry["Desktop Entry"]["StartupWMClass"]
        w = self.window
        found = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', w.xprop(w.wid, "WM_CLASS"))
        self.assertTrue(found, "the window has no WM_CLASS")
        self.assertEqual(found.group(2), wm_class)

    def test_border_does_not_resize(self):
        w = self.window
        hints = w.xprop(w.wid, "WM_NORMAL_HINTS")
        low = re.search(r"minimum size: (\d+) by (\d+)", hints)
        high = re.search(r"maximum size: (\d+) by (\d+)", hints)
        self.assertTrue(low and high, "no minimum and maximum size hints:\n" + hints)
        self.assertEqual(low.groups(), high.groups(), hints)
        self.assertEqual(tuple(int(v) for v in low.groups()), w.geometry()[2:], hints)

    def test_client_area_is_632_by_412(self):
        self.assertEqual(self.window.client_rect()[2:], (632, 412))

    def test_centred_by_its_frame(self):
        w = self.window
        x, y, width, height = w.geometry()
        left, right, top, bottom = w.frame_extents()
        outer = (x - left, y - top, width + left + right, height + top + bottom)
        sw, sh = self.screen
        margins = {"left": outer[0], "right": sw - outer[0] - outer[2],
                   "top": outer[1], "bottom": sh - outer[1] - outer[3]}
        self.assertLessEqual(abs(margins["left"] - margins["right"]), 1,
                             "frame %s on %dx%d: %s" % (outer, sw, sh, margins))
        self.assertLessEqual(abs(margins["top"] - margins["bottom"]), 1,
                             "frame %s on %dx%d: %s" % (outer, sw, sh, margins))

    def test_start_state(self):
        w = self.window
        tree = w.tree()
        checked = [g for g in GAMES if w.option(g, tree).checked]
        self.assertEqual(checked, ["Lotto"])
        for game in GAMES:
            self.assertTrue(w.option(game, tree).enabled, game)
        self.assertEqual(w.count_box(tree).text.rstrip("\r\n"), "1",
                         "the count box starts with the digit 1 and no leading space")
        self.assertFalse(w.count_box(tree).enabled, "the count box takes no input")
        self.assertEqual(w.scroll_bar(tree).value, [1.0, 1.0, 20.0])
        enabled = {b: w.button(b, tree).enabled for b in ("Do Quick Picks", "Print", "Clear", "Exit")}
        self.assertEqual(enabled, {"Do Quick Picks": True, "Print": False, "Clear": False,
                                   "Exit": True})
        self.assertTrue(w.menu_item("Printing Off", tree).checked)
        self.assertFalse(w.menu_item("Printing On", tree).checked)
        for heading in HEADINGS:
            self.assertTrue(w.control("label", heading, tree).showing, heading)
        self.assertEqual(w.result_labels(tree), [])

    def test_tab_moves_between_the_two_enabled_buttons(self):
        w = self.window
        seen = [w.focused()]
        for _ in range(4):
            w.key("Tab")
            tree = w.until("the focus to move on Tab", lambda t: w.focused(t) != seen[-1])
            seen.append(w.focused(tree))
        self.assertIn(seen[1:], ([["Exit"], ["Do Quick Picks"]] * 2,
                                 [["Do Quick Picks"], ["Exit"]] * 2))


class FirstSeenOn1280x1024(FirstSeenChecks, DesktopCase):
    screen = (1280, 1024)

    def test_qt_warnings_of_the_start_still_reach_the_terminal(self):
        # Qt's messages wait at the start until the display has answered the
        # program's own check; then they go on as Qt would print them.
        w = self.start_program(args=["-style", "no-such-style"])
        self.assertIn("invalid style override 'no-such-style'", w.output())
        self.assertEqual(w.output().count("invalid style override"), 1, w.output())


class FirstSeenOn1024x768(FirstSeenChecks, DesktopCase):
    screen = (1024, 768)


if __name__ == "__main__":
    main()
