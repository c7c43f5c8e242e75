"""A sheet that does not reach the printer, saved as PDF by keys alone: the
private queue rejects jobs, Print says so in a box that offers "Save as
PDF..." beside OK, Tab and Enter open the save dialog, a typed path and Enter
write the file, the program says where it went, and the PDF holds the sets
on the window. The sheet stays pending: once the queue accepts again, Print
sends it. And leaving while the program follows a sheet that is printing."""

import subprocess
import time
from pathlib import Path

from harness import tool, wait_for
from texts import SHEET_HEADER, TITLE, caption, numbers_in
from x11case import DesktopCase, main, sheet_lines

OFFER = "Save as PDF\u2026"


def sheet_numbers(path):
    """The set numbers on a sheet's lines, each line's "[Game n]" aside."""
    found = []
    for line in sheet_lines(path):
        if "]" in line and "Game" in line:
            found.append(numbers_in(line.split("]", 1)[1]))
    return found


class SaveWhenNotPrinted(DesktopCase):
    screen = (1280, 1024)

    def admin(self, w, program, *args):
        subprocess.run([tool(program)] + list(args), env=w.env, check=True, capture_output=True,
                       timeout=30)

    def boxes(self, w, tree=None):
        tree = tree or w.tree()
        return [n for n in tree.find_all(where=lambda n: n.role in ("dialog", "alert")
                                         and n.showing)]

    def box_text(self, box):
        return "\n".join(n.name for n in box.walk() if n.role == "label")

    def focused_button(self, box):
        return [n.name for n in box.find_all("push button") if "focused" in n.states]

    def test_sheet_saved_as_pdf_by_keys(self):
        w = self.start_program()
        self.admin(w, "cupsreject", "tumblesheet")
        self.addCleanup(self.admin, w, "cupsaccept", "tumblesheet")
        w.printing_on()
        w.key("alt+l")
        w.until("Lotto selected", lambda t: w.option("Lotto", t).checked)
        self.assertEqual(w.arrow_clicks_to(2), 1)
        w.key("alt+q")
        shown = [numbers_in(label.name) for label in w.wait_results(2)]

        w.key("alt+p")
        tree = w.until("the box that says the sheet was not printed",
                       lambda t: len(self.boxes(w, t)) == 1, timeout=30)
        box = self.boxes(w, tree)[0]
        self.assertEqual(box.name, TITLE)
        self.assertIn("not accepting jobs", self.box_text(box))
        self.assertEqual(sorted(b.name for b in box.find_all("push button")), ["OK", OFFER])
        self.assertEqual(self.focused_button(box), ["OK"], "OK is not where Enter goes")

        # Tab to "Save as PDF...", Enter.
        w.key("Tab")
        tree = w.until("Save as PDF focused",
                       lambda t: self.focused_button(self.boxes(w, t)[0]) == [OFFER])
        w.key("Return")
        tree = w.until("the save dialog", lambda t: any(
            b.find_all("push button", "Save") for b in self.boxes(w, t)), timeout=20)
        dialog = [b for b in self.boxes(w, tree) if b.find_all("push button", "Save")][0]
        names = [n.text for n in dialog.walk() if n.role == "text" and n.text]
        self.assertTrue(any(t.startswith("tumblepick-sheet-") and t.endswith(".pdf")
                            for t in names), names)

        target = Path(self.session.tmp) / "home" / "saved picks.pdf"
        # The name field has the focus with the suggested name selected:
        # typing replaces it.
        w.key("ctrl+a")
        subprocess.run([tool("xdotool"), "type", "--delay", "40", str(target)], env=w.env,
                       check=True, timeout=60)
        w.handled()
        w.key("Return")
        wait_for("the saved file", target.exists, timeout=20)
        tree = w.until("the box that says where it went", lambda t: any(
            "was saved as" in self.box_text(b) for b in self.boxes(w, t)), timeout=20)
        told = [b for b in self.boxes(w, tree) if "was saved as" in self.box_text(b)][0]
        self.assertIn(str(target), self.box_text(told))
        self.assertEqual([b.name for b in told.find_all("push button")], ["OK"])
        w.key("Return")
        w.until("the boxes to close", lambda t: not self.boxes(w, t))

        self.assertEqual(sheet_lines(target)[:2], [TITLE, SHEET_HEADER])
        self.assertEqual(sheet_numbers(target), shown)
        self.assertEqual(self.session.jobs(), [])

        # Still pending: the same sheet prints once the queue takes jobs.
        self.admin(w, "cupsaccept", "tumblesheet")
        w.key("alt+p")
        jobs = wait_for("the sheet at the private queue", self.session.jobs, timeout=30)
        self.assertEqual(sheet_numbers(jobs[0]), shown)
        self.assertEqual([label.name for label in w.result_labels()],
                         [caption("Lotto", numbers) for numbers in shown])


class LeaveWhileFollowing(DesktopCase):
    """A sheet the queue took and the printer is still printing: the program
    follows the job, and Escape ends it at once all the same."""

    def test_leaving_does_not_wait_for_the_printer(self):
        does = Path(self.session.cups_dir) / "backend-does"
        does.write_text("hang 60\n")
        self.addCleanup(does.unlink)
        w = self.start_program()
        w.printing_on()
        w.key("alt+q")
        w.wait_results(1)
        w.key("alt+p")
        wait_for("the printer to be printing the sheet", lambda: any(
            "printing" in line for line in subprocess.run(
                [tool("lpstat"), "-p"], env=w.env, capture_output=True,
                timeout=20).stdout.decode().splitlines()), timeout=30)
        # The follower asks about the job once a second and nothing outside
        # shows that it has begun: a second makes sure it is under way.
        time.sleep(1.0)
        started = time.monotonic()
        w.key("Escape")
        self.assertEqual(w.wait_end(timeout=10), 0)
        self.assertLess(time.monotonic() - started, 3.0, "leaving waited for the printer")
        self.assertEqual(self.session.jobs(), [], "the hanging backend printed meanwhile")


if __name__ == "__main__":
    main()
