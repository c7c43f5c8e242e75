"""A person's session with the window, by keyboard and mouse only: a Keno
run of three, a printed Lotto sheet through the private scheduler, the About
box in both states, and the count following the scroll bar's thumb."""

import subprocess

from harness import give_time, tool, wait_for, wait_steady
from texts import ABOUT_LINES, ABOUT_TITLE, GAMES, caption, number_text, numbers_in
from x11case import DesktopCase, main, sheet_lines


class WholeSession(DesktopCase):
    screen = (1280, 1024)

    def assert_ready(self, w):
        tree = w.tree()
        for game in GAMES:
            self.assertTrue(w.option(game, tree).enabled, game)
        self.assertTrue(w.scroll_bar(tree).enabled)
        self.assertTrue(w.button("Do Quick Picks", tree).enabled)
        self.assertFalse(w.button("Clear", tree).enabled)
        self.assertFalse(w.button("Print", tree).enabled)
        self.assertTrue(w.menu_item("Printing On", tree).enabled)
        self.assertTrue(w.menu_item("Printing Off", tree).enabled)
        self.assertEqual(w.result_labels(tree), [])

    def assert_locked(self, w, printing):
        tree = w.tree()
        for game in GAMES:
            self.assertFalse(w.option(game, tree).enabled, game)
        self.assertFalse(w.scroll_bar(tree).enabled)
        self.assertFalse(w.button("Do Quick Picks", tree).enabled)
        self.assertTrue(w.button("Clear", tree).enabled)
        self.assertEqual(w.button("Print", tree).enabled, printing)
        self.assertFalse(w.menu_item("Printing On", tree).enabled)
        self.assertFalse(w.menu_item("Printing Off", tree).enabled)

    def test_keno_run_of_three(self):
        w = self.start_program()
        w.key("alt+k")
        tree = w.until("Keno selected", lambda t: w.option("Keno", t).checked)
        self.assertEqual([g for g in GAMES if w.option(g, tree).checked], ["Keno"])
        self.assertEqual(w.scroll_bar(tree).value[2], 5.0, "Keno's count goes up to 5")
        self.assertEqual(w.arrow_clicks_to(3), 2, "each click on the right arrow adds one")
        w.key("Return")
        labels = w.wait_results(3)
        client = w.client_rect()
        for i, label in enumerate(labels):
            with self.subTest(set=i + 1):
                self.assertEqual(w.device(label.extents),
                                 w.twips(2640, 1080 + 960 * i, 6510, 750, client))
                numbers = numbers_in(label.name)
                self.assertEqual(len(set(numbers)), 22, label.name)
                self.assertTrue(all(1 <= n <= 80 for n in numbers), label.name)
                # The label may show the break as the toolkit's own line break.
                self.assertEqual(label.name.replace("\r", ""),
                                 caption("Keno", numbers).replace("\r", ""))
                self.assertEqual(label.description, "Keno, set %d of 3: %s"
                                 % (i + 1, ", ".join(map(str, numbers))))
        self.assert_locked(w, printing=False)
        w.key("alt+c")
        w.until("the sets to go", lambda t: not w.result_labels(t))
        self.assert_ready(w)
        tree = w.tree()
        self.assertTrue(w.option("Keno", tree).checked)
        self.assertEqual(w.count_box(tree).text, number_text(3))
        # The Big Game has no access key: a person picks it with the mouse.
        w.click_control("optBig")
        tree = w.until("The Big Game selected", lambda t: w.option("The Big Game", t).checked)
        self.assertEqual([g for g in GAMES if w.option(g, tree).checked], ["The Big Game"])
        self.assertEqual(w.scroll_bar(tree).value, [3.0, 1.0, 20.0])

    def test_printed_sheet_is_the_sets_shown(self):
        w = self.start_program()
        tree = w.printing_on()
        self.assertFalse(w.menu_item("Printing Off", tree).checked)
        w.key("alt+l")
        w.until("Lotto selected", lambda t: w.option("Lotto", t).checked)
        self.assertEqual(w.arrow_clicks_to(3), 2)
        w.key("alt+q")
        labels = w.wait_results(3)
        shown = [numbers_in(label.name) for label in labels]
        for numbers, label in zip(shown, labels):
            self.assertEqual(label.name, caption("Lotto", numbers))
        self.assert_locked(w, printing=True)
        give_time("a sheet before Print", 1.0)
        self.assertEqual(self.session.jobs(), [], "a sheet went out before Print")

        w.key("alt+p")
        jobs = wait_for("the sheet at the private queue", self.session.jobs, timeout=30)
        w.key("alt+p")  # a second Print has nothing left to send
        give_time("a sheet from the second Print", 2.0)
        self.assertEqual(len(self.session.jobs()), 1, self.session.queued_jobs())
        self.assert_sheet_of(sheet_lines(jobs[0]), shown)
        self.assertEqual(len(w.result_labels()), 3, "the sets stay on the window after Print")

        w.key("Escape")
        self.assertEqual(w.wait_end(), 0)
        give_time("a sheet sent on the way out", 1.0)
        self.assertEqual(len(self.session.jobs()), 1, "leaving printed the sheet again")

    def open_about(self, w):
        w.choose_menu("Help", "About Tumblepick")
        about = wait_for("the About box", w.dialogs, timeout=15)
        self.assertEqual(len(about), 1)
        # Put the box where it covers none of the main window's controls, as
        # a person would drag it aside, so the clicks below reach the window.
        was = w.geometry(about[0])
        subprocess.run([tool("wmctrl"), "-i", "-r", hex(about[0]), "-e", "0,0,0,-1,-1"],
                       env=w.env, check=True, timeout=20)
        wait_for("the About box to move", lambda: w.geometry(about[0]) != was)
        wait_steady("the About box to stop", lambda: w.geometry(about[0]), interval=0.15)
        return about[0]

    def check_about_box(self, w, wid):
        self.assertIn('"%s"' % ABOUT_TITLE, w.xprop(wid, "WM_NAME"))
        tree = w.tree()
        boxes = tree.find_all(where=lambda n: n.role in ("dialog", "alert") and n.showing)
        self.assertEqual([b.name for b in boxes], [ABOUT_TITLE])
        texts = [n.name for n in boxes[0].walk() if n.role == "label" and "Version" in n.name]
        self.assertEqual(len(texts), 1, boxes[0].outline())
        text = texts[0]
        self.assertEqual([l for l in text.replace("\r", "\n").split("\n") if l], ABOUT_LINES)
        self.assertTrue(text.startswith(ABOUT_LINES[0]) and text.endswith(ABOUT_LINES[1]),
                        repr(text))
        self.assertEqual([b.name for b in boxes[0].find_all("push button")], ["OK"])

    def close_about(self, w):
        w.key("Return")
        wait_for("the About box to close", lambda: not w.dialogs(), timeout=10)

    def test_about_box_is_modal_in_both_states(self):
        w = self.start_program()
        about = self.open_about(w)
        self.check_about_box(w, about)
        w.click_control("optKeno")
        self.assertEqual([g for g in GAMES if w.option(g).checked], ["Lotto"],
                         "a click on the main window went through the About box")
        # Escape belongs to the box while it is up, not to the window's Exit.
        w.key("Escape")
        wait_for("the About box to close", lambda: not w.dialogs(), timeout=10)
        w.settled()
        self.assertTrue(w.running(), "Escape on the About box ended the program")
        self.assert_ready(w)

        w.key("Return")
        before = [label.name for label in w.wait_results(1)]
        about = self.open_about(w)
        self.check_about_box(w, about)
        w.click_control("cmdClear")
        self.assertEqual([label.name for label in w.result_labels()], before,
                         "Clear acted while the About box was up")
        self.close_about(w)
        self.assert_locked(w, printing=False)
        self.assertEqual([label.name for label in w.result_labels()], before)
        w.click_control("cmdClear")
        w.until("the sets to go", lambda t: not w.result_labels(t))

    def test_count_follows_the_dragged_thumb(self):
        w = self.start_program()
        x, y, width, h = w.device(w.scroll_bar().extents)
        # At the count 1 the thumb stands at the left end of the groove.
        w.mouse("down", x + h + 3, y + h // 2)
        seen = []
        for step in range(1, 9):
            w.mouse("move", x + h + 3 + step * (width - 2 * h) // 16, y + h // 2)
            tree = w.tree()
            seen.append((w.scroll_bar(tree).value[0], w.count_box(tree).text))
        w.mouse("up")
        self.assertEqual([text for _, text in seen], [number_text(int(v)) for v, _ in seen])
        self.assertGreaterEqual(len({v for v, _ in seen}), 4, "the thumb did not move: %s" % seen)
        self.assertGreater(seen[-1][0], 5, seen)
        w.key("alt+k")
        tree = w.until("Keno selected", lambda t: w.option("Keno", t).checked)
        self.assertEqual(w.scroll_bar(tree).value[::2], [5.0, 5.0])
        self.assertEqual(w.count_box(tree).text, number_text(5))
        # Neither the mouse nor the keys put text into the count box.
        w.click_control("txtHowMany")
        w.key("9", "BackSpace", "Delete", "8")
        tree = w.tree()
        self.assertEqual(w.count_box(tree).text, number_text(5))
        self.assertEqual(w.scroll_bar(tree).value[0], 5.0)


if __name__ == "__main__":
    main()
