"""The ways out of the program, each after a run with printing on and no
Print: the program ends with status 0 and the pending sheet reaches no
printer. Leaving while a printed sheet is still on its way to a scheduler
that never answers: the window keeps answering and says what it waits for;
at the hand-over's time limit it says the sheet was not printed, offers to
save it, and ends once that is answered; so it does when the queue refuses
the sheet meanwhile. And the ends that do not wait: "Leave Now", and the
signals a session or a terminal sends (SIGTERM, SIGHUP, SIGINT), while the
scheduler has made the job and not yet had the sheet: the program ends soon,
with status 0, and leaves no job of its making pending in the queue."""

import os
import signal
import socket
import subprocess
import threading
import time

from harness import SOURCE, give_time, tool, wait_for
from texts import TITLE, WAITING_FOR_THE_SHEET
from x11case import DesktopCase, main

# How long one hand-over may take at most, in seconds (the program's
# HandOverTimeLimit), and what ending on a loaded machine may add to it.
HAND_OVER_LIMIT = 8.0
ENDING_SLACK = 3.0
# Longer than any answer of a window whose program handles its events.
PING_PATIENCE = 3.0
# How soon a program asked to end by a signal or "Leave Now" has gone with a
# sheet on its way: a short wait for the sheet, the withdrawal of the job
# it made, and a loaded machine's slowness.
PROMPT_END = 7.0
OFFER = "Save as PDF\u2026"
IPP_PROXY = SOURCE / "tests" / "support" / "ipp-proxy"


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


class FaultProxy:
    """tests/support/ipp-proxy between the program and the session's private
    scheduler, failing as told (see the script)."""

    def __init__(self, session, fault, where):
        self.listen = str(session.tmp / "proxy.sock")
        target = session.env["CUPS_SERVER"]
        self.proc = subprocess.Popen(["/usr/bin/python3", str(IPP_PROXY), self.listen, target,
                                      fault, where, "120"], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()
        wait_for("the proxy to listen", lambda: "ready" in self.lines, timeout=15)

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(line.strip())

    def fired(self):
        return any(line.startswith("fault ") for line in self.lines)

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        self.proc.stdout.close()


def unfinished_jobs(session):
    """The jobs the private scheduler has not finished with (pending, held or
    printing), as lpstat lists them."""
    done = subprocess.run([tool("lpstat"), "-o"], env=session.env, capture_output=True,
                          timeout=20)
    return [l for l in done.stdout.decode().splitlines() if l.strip()]


def message_box(tree):
    """The box that tells what became of the sheet, when it shows."""
    boxes = tree.find_all(where=lambda n: n.role in ("dialog", "alert") and n.showing)
    for box in boxes:
        if OFFER in [b.name for b in box.find_all("push button")]:
            return box
    return None


def waiting_box(tree):
    """The box that says the program waits for the sheet, when it shows: an
    alert, as it tells what the user must read, told from the failure's
    box (an alert too) by its one button, "Leave Now"."""
    boxes = [box for box in tree.find_all("alert", TITLE, where=lambda n: n.showing)
             if [b.name for b in box.find_all("push button")] == ["Leave Now"]]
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
        told = None
        while w.running():
            answered = w.ping(PING_PATIENCE)
            if answered is None:
                self.fail("the window did not answer the ping within %.0f s, %.1f s after Print"
                          % (PING_PATIENCE, time.monotonic() - sent))
            answers.append(answered)
            told = message_box(w.tree())
            if told is not None:
                break
            self.assertLess(time.monotonic() - sent, HAND_OVER_LIMIT + ENDING_SLACK,
                            "nothing was told %.1f s after Print" % (time.monotonic() - sent))
            # The pings sample the whole wait; this spaces the samples.
            time.sleep(0.2)
        # At the limit the user hears that the sheet did not get there, and
        # the program waits for the answer.
        self.assertIsNotNone(told, "the program ended without a word: %s" % w.output())
        took = time.monotonic() - sent
        self.assertGreater(took, HAND_OVER_LIMIT - 1.0, "told %.1f s after Print" % took)
        self.assertIsNone(waiting_box(w.tree()))
        # The pings went on through the wait, not only at its start.
        self.assertGreaterEqual(len(answers), 5, answers)
        self.answer_and_see_the_end(w, told)

    def answer_and_see_the_end(self, w, box):
        """The failure's box stays until it is answered (OK, its default
        button); then the program ends."""
        self.assertEqual(sorted(b.name for b in box.find_all("push button")), ["OK", OFFER],
                         box.outline())
        give_time("an end that does not wait for the answer", 1.0)
        self.assertTrue(w.running(), "the program ended without waiting for the answer")
        w.key("Return")
        self.assertEqual(w.wait_end(), 0, w.output())

    def test_a_refusal_while_leaving_is_told_before_the_end(self):
        # The queue refuses the sheet, and every answer comes late, so that
        # the refusal arrives while leaving waits for it.
        proxy = FaultProxy(self.session, "slow:1.2", "connect")
        self.addCleanup(proxy.close)
        subprocess.run([tool("cupsreject"), "tumblesheet"], env=self.session.env, check=True,
                       capture_output=True, timeout=30)
        self.addCleanup(subprocess.run, [tool("cupsaccept"), "tumblesheet"], env=self.session.env,
                        capture_output=True, timeout=30)
        jobs = self.session.jobs()
        w = self.start_program(cups_server=proxy.listen)
        make_a_pending_sheet(w)
        w.move_pointer(*w.middle("cmdPrint"))
        w.burst("click", "Escape")
        w.until("the box that says the program waits", waiting_box)
        tree = w.until("the box that tells the refusal", message_box, timeout=HAND_OVER_LIMIT + 5)
        self.answer_and_see_the_end(w, message_box(tree))
        self.assertEqual(self.session.jobs(), jobs)

    # The ends that do not wait for the sheet, each while the scheduler has
    # made the job and never gets its document.
    def test_ending_at_once_leaves_no_half_made_job(self):
        ends = {
            "SIGTERM": lambda w: w.proc.send_signal(signal.SIGTERM),
            "SIGHUP": lambda w: w.proc.send_signal(signal.SIGHUP),
            "SIGINT": lambda w: w.proc.send_signal(signal.SIGINT),
            "Leave Now": self.leave_now,
        }
        for name, end in ends.items():
            with self.subTest(name):
                proxy = FaultProxy(self.session, "stall", "after:Create-Job")
                try:
                    w = self.start_program(cups_server=proxy.listen)
                    make_a_pending_sheet(w)
                    w.click_control("cmdPrint")
                    wait_for("the job to be made", proxy.fired, timeout=15)
                    self.assertTrue(unfinished_jobs(self.session), "no job was made")
                    asked = time.monotonic()
                    end(w)
                    self.assertEqual(w.wait_end(timeout=15), 0, w.output())
                    took = time.monotonic() - asked
                    self.assertLess(took, PROMPT_END, "the program ended %.1f s later" % took)
                    self.assertEqual(unfinished_jobs(self.session), [])
                finally:
                    proxy.close()

    def leave_now(self, w):
        w.key("Escape")
        box = waiting_box(w.until("the box that says the program waits", waiting_box))
        self.assertEqual([b.name for b in box.find_all("push button")], ["Leave Now"])
        w.key("Return")


if __name__ == "__main__":
    main()
