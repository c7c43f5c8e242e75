"""Fast fingers on the real window: access keys followed at once by Enter or
a click, each acting at once and in the order sent; Tab after a game button
and the count had the focus; the count's keys and wheel, every kind of click
in its trough moving it by one, and a double click moving it by two."""

from texts import number_text, numbers_in
from x11case import DesktopCase, main


class FastInput(DesktopCase):
    screen = (1024, 768)

    def names(self, w, tree=None):
        return [label.name for label in w.result_labels(tree)]

    def test_access_key_then_enter_makes_one_run(self):
        w = self.start_program()
        w.printing_on()
        self.assertEqual(w.arrow_clicks_to(2), 1)
        w.burst("alt+q", "Return")
        w.wait_results(2)
        tree = w.settled()
        shown = [numbers_in(name) for name in self.names(w, tree)]
        self.assertEqual(len(shown), 2)
        self.assertTrue(w.button("Print", tree).enabled)
        jobs = self.session.jobs()
        w.key("alt+p")
        self.assert_sheet_of(self.new_sheet(jobs), shown)

    def test_game_key_then_enter_runs_that_game(self):
        w = self.start_program()
        w.arrow_clicks(11)
        self.assertEqual(w.count_box().text, number_text(12))
        w.burst("alt+k", "Return")
        labels = w.wait_results(5)
        tree = w.settled()
        self.assertEqual(len(w.result_labels(tree)), 5)
        for label in labels:
            self.assertEqual(len(numbers_in(label.name)), 22, label.name)
        self.assertTrue(w.option("Keno", tree).checked)
        self.assertEqual(w.scroll_bar(tree).value, [5.0, 1.0, 5.0])
        self.assertEqual(w.count_box(tree).text, number_text(5))

    def test_clear_key_then_enter_makes_a_new_run(self):
        w = self.start_program()
        self.assertEqual(w.arrow_clicks_to(3), 2)
        w.key("Return")
        before = [label.name for label in w.wait_results(3)]
        w.burst("alt+c", "Return")
        w.until("a new run of three after Clear",
                lambda t: len(self.names(w, t)) == 3 and self.names(w, t) != before)
        tree = w.settled()
        self.assertEqual(len(self.names(w, tree)), 3)
        self.assertTrue(w.button("Clear", tree).enabled)
        self.assertFalse(w.button("Do Quick Picks", tree).enabled)

    def test_print_key_then_clear_click(self):
        w = self.start_program()
        w.printing_on()
        w.key("Return")
        shown = [numbers_in(label.name) for label in w.wait_results(1)]
        w.move_pointer(*w.middle("cmdClear"))
        jobs = self.session.jobs()
        w.burst("alt+p", "click")
        w.until("the sets to go", lambda t: not w.result_labels(t))
        tree = w.settled()
        self.assertFalse(w.button("Clear", tree).enabled, "Clear is enabled in the Ready state")
        self.assertFalse(w.button("Print", tree).enabled)
        self.assertTrue(w.button("Do Quick Picks", tree).enabled)
        self.assertTrue(w.option("Keno", tree).enabled)
        self.assert_sheet_of(self.new_sheet(jobs), shown)

    def test_tab_passes_a_game_and_the_count_that_had_the_focus(self):
        w = self.start_program()
        w.click_control("optKeno")
        w.until("Keno selected", lambda t: w.option("Keno", t).checked)
        x, y, width, height = w.device(w.scroll_bar().extents)
        w.click(x + width - height // 2, y + height // 2)
        w.until("the count at 2", lambda t: w.count_box(t).text == number_text(2))
        for expected in ["Do Quick Picks", "Exit", "Do Quick Picks", "Exit"]:
            w.key("Tab")
            w.until("the focus on %s" % expected, lambda t: w.focused(t) == [expected])

    def test_count_keys_go_as_the_wheel_goes(self):
        w = self.start_program()
        x, y, width, height = w.device(w.scroll_bar().extents)
        w.click(x + width - height // 2, y + height // 2)
        w.until("the count at 2", lambda t: w.count_box(t).text == number_text(2))
        # Right, Down, Page Down and the wheel turned down raise it; Left, Up,
        # Page Up and the wheel turned up lower it. Buttons 4 and 5 are the
        # wheel's notches up and down.
        for key, count in [("Right", 3), ("Down", 4), ("Next", 5), ("wheel down", 6),
                           ("Left", 5), ("Up", 4), ("Prior", 3), ("wheel up", 2)]:
            if key.startswith("wheel"):
                w.click(x + width // 2, y + height // 2, 5 if key == "wheel down" else 4)
            else:
                w.key(key)
            w.until("%s to make the count %d" % (key, count),
                    lambda t: w.count_box(t).text == number_text(count))

    def test_a_double_click_is_two_steps(self):
        w = self.start_program()
        x, y, width, height = w.device(w.scroll_bar().extents)
        right_arrow, trough = x + width - height // 2, x + width - height - 4
        for at, count in [(trough, 3), (right_arrow, 5)]:
            # Two clicks 40 ms apart: well within any double-click time.
            w.clicks(at, y + height // 2, 2, delay_ms=40)
            w.until("a double click to make the count %d" % count,
                    lambda t: w.count_box(t).text == number_text(count))
        self.assertEqual(w.count_box(w.settled()).text, number_text(5))

    def test_every_click_in_the_trough_moves_the_count_by_one(self):
        w = self.start_program()
        self.assertEqual(w.arrow_clicks_to(3), 2)
        x, y, width, height = w.device(w.scroll_bar().extents)
        right, left = x + width - height - 4, x + height + 2
        for button, at, count in [(2, right, 4), (3, right, 5), (1, right, 6), (2, left, 5),
                                  (3, left, 4)]:
            w.click(at, y + height // 2, button)
            tree = w.until("button %d to make the count %d" % (button, count),
                           lambda t: w.count_box(t).text == number_text(count))
            self.assertEqual(w.scroll_bar(tree).value[0], float(count))
            menus = [n for n in w.tree().walk() if n.showing and n.role == "menu item"
                     and "Scroll" in n.name]
            self.assertEqual(menus, [], "a menu offers to scroll to the pointer")
        self.assertEqual(w.count_box(w.settled()).text, number_text(4))


if __name__ == "__main__":
    main()
