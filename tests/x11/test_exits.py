"""The ways out of the program, each after a run with printing on and no
Print: the program ends with status 0 and the pending sheet reaches no
printer. And leaving while a printed sheet is still on its way to a
scheduler that never answers: the window keeps answering, says what it waits
for and the program ends by itself within the hand-over's time limit."""

import socket
import threading
import time

from x11case import TITLE, DesktopCase, main, wait_for

# How long one hand-over may take at most, in seconds (the program's
# HandOverTimeLimit), and what ending on a loaded machine may add to it.
HAND_OVER_LIMIT = 8.0
ENDING_SLACK = 3.0
# Longer than any answer of a window whose program handles its events.
PING_PATIENCE = 3.0


class SilentScheduler:
    """A "scheduler" on 127.0.0.1 that accepts connections, keeps them open and
    never reads or answers a byte."""

    def __init__(self):
        self.server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(8)
        self.address = "127.0.0.1:%d" % self.server.getsockname()[1]
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.server.accept()
            except OSError:
                return
            self.held.append(conn)

    def close(self):
        self.server.close()
        for conn in self.held:
            conn.close()


def waiting_box(tree):
    """The box that says the program waits for the sheet, when it shows."""
    boxes = tree.find_all("dialog", TITLE, where=lambda n: n.showing)
    return boxes[0] if len(boxes) == 1 else None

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

    def test_escape_while_the_sheet_is_on_its_way(self):
        self.leave_while_the_sheet_is_on_its_way(lambda w: w.key("Escape"))

    def test_the_close_box_while_the_sheet_is_on_its_way(self):
        self.leave_while_the_sheet_is_on_its_way(lambda w: w.close_request())

    def leave_while_the_sheet_is_on_its_way(self, leave):
        scheduler = SilentScheduler()
        self.addCleanup(scheduler.close)
        w = self.start_program(cups_server=scheduler.address)
        self.assertIn("_NET_WM_PING", w.xprop(w.wid, "WM_PROTOCOLS"))
        w.choose_menu("Tumblepick", "Printing Options", "Printing On")
        w.until("Printing On checked", lambda t: w.menu_item("Printing On", t).checked)
        w.key("Return")
        w.wait_results(1)
        w.until("Print enabled: a sheet is pending", lambda t: w.button("Print", t).enabled)
        w.click_control("cmdPrint")
        sent = time.monotonic()
        wait_for("the hand-over to reach the scheduler", lambda: scheduler.held, timeout=10)
        leave(w)
        # At once, as the window manager would on the next key or click.
        self.assertIsNotNone(w.ping(PING_PATIENCE),
                             "the window stopped answering the ping on leaving")

        box = waiting_box(w.until("the box that says the program waits", waiting_box))
        texts = [n.name for n in box.walk() if n.role == "label"]
        self.assertTrue(any(t.startswith("Sending the pick sheet to the printer")
                            for t in texts), box.outline())
        self.assertEqual([b.name for b in box.find_all("push button")], ["Leave Now"])
        self.assertTrue(w.running(), "the program ended without waiting")
        # The window under the box takes no clicks while it waits.
        w.click_control("cmdClear")
        self.assertEqual(len(w.result_labels()), 1, "Clear acted while leaving waited")

        answers = []
        while w.running():
            answered = w.ping(PING_PATIENCE)
            if answered is None:
                # A window that is going away answers no more.
                gone = time.monotonic() + 2.0
                while w.running() and time.monotonic() < gone:
                    time.sleep(0.1)
                if w.running():
                    self.fail("the window did not answer the ping within %.0f s, "
                              "%.1f s after Print"
                              % (PING_PATIENCE, time.monotonic() - sent))
                break
            answers.append(answered)
            time.sleep(0.2)
        self.assertEqual(w.wait_end(), 0, w.output())
        took = time.monotonic() - sent
        self.assertLess(took, HAND_OVER_LIMIT + ENDING_SLACK,
                        "the program ended %.1f s after Print" % took)
        # The pings went on through the wait, not only at its start.
        self.assertGreaterEqual(len(answers), 5, answers)


if __name__ == "__main__":
    main()
