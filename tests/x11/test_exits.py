"""The ways out of the program, each after a run with printing on and no
Print: the program ends with status 0 and the pending sheet reaches no
printer."""

import time

from x11case import DesktopCase, main

def enter_on_the_exit_button(w):
    # Enter presses the command button that has the focus; Tab brings it to Exit.
    def focused(tree):
        return [n.name for n in w.main_frame(tree).walk() if "focused" in n.states]

    for _ in range(4):
        if focused(w.tree()) == ["Exit"]:
            break
        before = focused(w.tree())
        w.key("Tab")
        w.until("the focus to move on Tab", lambda t: focused(t) != before)
    w.key("Return")


WAYS_OUT = {
    "Escape": lambda w: w.key("Escape"),
    "Enter on the focused Exit button": enter_on_the_exit_button,
    "the Exit button clicked": lambda w: w.click_control("cmdExit"),
    "Alt+X": lambda w: w.key("alt+x"),
    "the Exit menu item": lambda w: w.choose_menu("Tumblepick", "Exit"),
    "the close box": lambda w: w.close_request(),
}


class WaysOut(DesktopCase):
    screen = (1024, 768)

    def test_each_way_out_discards_the_pending_sheet(self):
        for way, leave in WAYS_OUT.items():
            with self.subTest(way):
                queued, kept = self.session.queued_jobs(), self.session.jobs()
                w = self.start_program()
                w.choose_menu("Tumblepick", "Printing Options", "Printing On")
                w.until("Printing On checked", lambda t: w.menu_item("Printing On", t).checked)
                w.key("Return")
                w.wait_results(1)
                w.until("Print enabled: a sheet is pending", lambda t: w.button("Print", t).enabled)
                leave(w)
                self.assertEqual(w.wait_end(), 0, w.output())
                time.sleep(1.0)
                self.assertEqual(self.session.queued_jobs(), queued)
                self.assertEqual(self.session.jobs(), kept)


if __name__ == "__main__":
    main()
