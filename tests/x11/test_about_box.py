"""The About box on a desktop whose window manager draws titles in a larger
face than its own default: the whole title fits in the frame's title bar
beside the frame's icon and buttons, the text keeps clear of the box's right
edge, and the box still holds its two lines and one OK."""

import subprocess

from harness import tool, wait_for, wait_steady
from texts import ABOUT_LINES, ABOUT_TITLE
from x11case import DesktopCase, main

# DejaVu Sans comes with fonts-dejavu-core, which the program needs anyway.
TITLE_FONT = ("DejaVu Sans", 10, "Bold")
TITLE_FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def title_width():
    """The title's width in pixels, drawn in the title font at 96 dots per
    inch, as the private X server has it."""
    done = subprocess.run([tool("convert"), "-density", "96", "-font", TITLE_FONT_FILE,
                           "-pointsize", str(TITLE_FONT[1]), "label:" + ABOUT_TITLE, "-format",
                           "%w", "info:"], capture_output=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError("convert cannot measure the title: %s" % done.stderr.decode())
    return int(done.stdout.decode())


class AboutBox(DesktopCase):
    screen = (1024, 768)
    title_font = TITLE_FONT

    def test_title_fits_and_text_keeps_a_margin(self):
        w = self.start_program()
        w.choose_menu("Help", "About Tumblepick")
        [about] = wait_for("the About box", w.dialogs, timeout=15)
        box = wait_steady("the About box to settle", lambda: w.geometry(about), interval=0.15)
        left, right, top, _ = w.frame_extents(about)
        x, y, width, height = box

        # The title bar holds the frame's icon, the title and up to three
        # buttons, each about as wide as the bar is high.
        needed = title_width() + 4 * top
        self.assertGreaterEqual(width + left + right, needed,
                                "the frame is narrower than its title and buttons")

        tree = w.tree()
        [dialog] = tree.find_all(where=lambda n: n.role in ("dialog", "alert") and n.showing)
        self.assertEqual(dialog.name, ABOUT_TITLE)
        [label] = [n for n in dialog.walk() if n.role == "label" and "Version" in n.name]
        self.assertEqual([l for l in label.name.replace("\r", "\n").split("\n") if l], ABOUT_LINES)
        self.assertEqual([b.name for b in dialog.find_all("push button")], ["OK"])

        # The text's ink ends well before the box's right edge: at least a
        # layout margin on each side of the text's own edge.
        shot = w.screenshot()
        text = w.device(label.extents)
        background = shot.pixel(x + width - 3, text[1])
        ink = shot.ink_box((text[0], text[1], x + width - text[0], text[3]),
                           lambda p: max(abs(a - b) for a, b in zip(p, background)) < 40)
        self.assertIsNotNone(ink, "no text found on the About box")
        self.assertGreaterEqual(x + width - (ink[0] + ink[2]), 16,
                                "the text runs to the box's right edge")


if __name__ == "__main__":
    main()
