"""What a screen-reader user hears: Orca, the desktop's reader, runs beside
the program and its lines are read after a run, a second Enter, "Print" and
"Clear". Skipped, with the reason, where Orca cannot run."""

import unittest

from harness import MissingTool
from screen_reader import CannotRun, ScreenReader
from texts import numbers_in
from x11case import DesktopCase, main, shots_dir


class HeardByTheReader(DesktopCase):
    @classmethod
    def setUpClass(cls):
        try:
            super().setUpClass()
            cls.reader = ScreenReader(cls.session, shots_dir().parent / "orca-debug.out")
        except (MissingTool, CannotRun) as reason:
            raise unittest.SkipTest(str(reason))
        except RuntimeError as reason:
            # The session bus or the accessibility bus did not come up here.
            raise unittest.SkipTest("no session to run a screen reader on: %s" % reason)

    def focus_is_named(self, w):
        focused = w.focused(w.settled())
        self.assertEqual(len(focused), 1, focused)
        self.assertTrue(focused[0], "the focus is on a control without a name")

    def test_run_print_and_clear_are_heard(self):
        w = self.start_program()
        reader = self.reader
        # Printing switched on by the keyboard: Alt alone lights the menu bar,
        # and the item without the mark sounds like a choice as well.
        since = len(reader.said())
        w.key("alt")
        reader.hear("the lit menu", lambda line: line.startswith("Tumblepick"), since)
        w.key("Down", "Right")
        reader.hear("Printing Off as checked",
                    lambda line: line.startswith("Printing Off check box checked"), since)
        w.key("Down")
        reader.hear("Printing On as not checked",
                    lambda line: line.startswith("Printing On check box not checked"), since)
        w.key("Return")
        w.until("Printing On checked", lambda t: w.menu_item("Printing On", t).checked)
        # A game button is heard with its group, and as which of the six.
        since = len(reader.said())
        w.key("alt+k")
        w.until("Keno selected", lambda t: w.option("Keno", t).checked)
        reader.hear("the group's name", lambda line: line.startswith("Game"), since)
        reader.hear("Keno", lambda line: line.startswith("Keno"), since)
        reader.hear("Keno as the fourth of six", lambda line: "4 of 6" in line, since)
        w.arrow_clicks_to(2)
        since = len(reader.said())
        w.key("Return")
        labels = w.wait_results(2)
        for i, label in enumerate(labels):
            spoken = "Keno, set %d of 2: %s" % (i + 1, ", ".join(map(str, numbers_in(label.name))))
            reader.hear(repr(spoken), lambda line: spoken in line, since)
        self.focus_is_named(w)

        # A second Enter at once keeps the sets.
        w.key("Return")
        tree = w.settled()
        self.assertEqual([l.name for l in w.result_labels(tree)], [l.name for l in labels])
        self.assertTrue(w.button("Clear", tree).enabled)

        jobs = len(self.session.jobs())
        since = len(reader.said())
        w.key("alt+p")
        try:
            reader.hear("that the sheet went to the printer",
                        lambda line: "pick sheet has gone to the printer" in line, since, timeout=40)
        except AssertionError as unheard:
            raise AssertionError("%s\nthe queue holds %s; the program wrote %r"
                                 % (unheard, self.session.queued_jobs(), w.output()))
        self.assertEqual(len(self.session.jobs()), jobs + 1, self.session.queued_jobs())
        self.focus_is_named(w)

        since = len(reader.said())
        w.key("alt+c")
        reader.hear("that the sets were cleared", lambda line: "sets are cleared" in line, since)
        w.until("the sets to go", lambda t: not w.result_labels(t))
        self.focus_is_named(w)

        # A run from where "Clear" left the focus is heard as well.
        since = len(reader.said())
        w.key("Return")
        label = w.wait_results(2)[0]
        spoken = "Keno, set 1 of 2"
        reader.hear(repr(spoken), lambda line: spoken in line and
                    ", ".join(map(str, numbers_in(label.name)[:3])) in line, since)


if __name__ == "__main__":
    main()
