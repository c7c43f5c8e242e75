"""The ways out of the program, each after a run with printing on and no
Print: the program ends with status 0 and the pending sheet reaches no
printer. And leaving while a printed sheet is still on its way to a
scheduler that never answers: the window keeps answering, says what it waits
for and the program ends by itself within the hand-over's time limit."""

import socket
import threading
import time

from harness import give_time, wait_for
from texts import TITLE, WAITING_FOR_THE_SHEET
from x11case import DesktopCase, main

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
    """The box that says the program waits for the sheet, when it shows: an
    alert, as it tells what the user must read."""
    boxes = tree.find_all("alert", TITLE, where=lambda n: n.showing)
    return boxes[0] if len(boxes) == 1 else None


def make_a_pending_sheet(w):
    """Printing on and one run made: a sheet waits for Print."""
    w.printing_on()
    w.key("Return")
    w.wait_results(1)
    w.until("Print enabled: a sheet is pending", lambda t: w.button("Print", t).enabled)


def enter_on_the_exit_button(w):
    # Enter presses the command button that has the focus; Tab brings it to Exit.
    for _ in range(4):
        if w.focused() == ["Exit"]:
            break
        before = w.focused()
        w.key("Tab")
        w.until("the focus to move on Tab", lambda t: w.focused(t) != before)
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
                make_a_pending_sheet(w)
                leave(w)
                self.assertEqual(w.wait_end(), 0, w.output())
                give_time("a sheet sent on the way out", 1.0)
                self.assertEqual(self.session.queued_jobs(), queued)
                self.assertEqual(self.session.jobs(), kept)

    # The ways out here and the click on Print do not wait for the program
    # to take them: the case pings the window itself, with its own patience.
    def test_escape_while_the_sheet_is_on_its_way(self):
        self.leave_while_the_sheet_is_on_its_way(lambda w: w.burst("Escape"))

    def test_the_close_box_while_the_sheet_is_on_its_way(self):
        self.leave_while_the_sheet_is_on_its_way(lambda w: w.close_request())

    def leave_while_the_sheet_is_on_its_way(self, leave):
        scheduler = SilentScheduler()
        self.addCleanup(scheduler.close)
        w = self.start_program(cups_server=scheduler.address)
        self.assertIn("_NET_WM_PING", w.xprop(w.wid, "WM_PROTOCOLS"))
        make_a_pending_sheet(w)
        w.move_pointer(*w.middle("cmdPrint"))
        w.burst("click")
        sent = time.monotonic()
        wait_for("the hand-over to reach the scheduler", lambda: scheduler.held, timeout=10)
        leave(w)
        # At once, as the window manager would on the next key or click.
        self.assertIsNotNone(w.ping(PING_PATIENCE),
                             "the window stopped answering the ping on leaving")

        box = waiting_box(w.until("the box that says the program waits", waiting_box))
        texts = [n.name for n in box.walk() if n.role == "label"]
        self.assertTrue(any(t.startswith(WAITING_FOR_THE_SHEET) for t in texts), box.outline())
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
                try:
                    wait_for("the program to end", lambda: not w.running(), timeout=2.0)
                except TimeoutError:
                    self.fail("the window did not answer the ping within %.0f s, "
                              "%.1f s after Print"
                              % (PING_PATIENCE, time.monotonic() - sent))
                break
            answers.append(answered)
            # The pings sample the whole wait; this spaces the samples.
            time.sleep(0.2)
        self.assertEqual(w.wait_end(), 0, w.output())
        took = time.monotonic() - sent
        self.assertLess(took, HAND_OVER_LIMIT + ENDING_SLACK,
                        "the program ended %.1f s after Print" % took)
        # The pings went on through the wait, not only at its start.
        self.assertGreaterEqual(len(answers), 5, answers)


if __name__ == "__main__":
    main()
