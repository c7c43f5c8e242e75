"""The window on a high-density screen (QT_SCALE_FACTOR=2): it scales as one,
its client area is 1264 x 824 device pixels, the picture covers it with no
grey, and the captions grow with it and still fit their labels."""

from picture import WHITE, Picture, grow, inset
from window import CONTROLS, FLAG
from x11case import DesktopCase, main


def uniform_around(flag, x, y):
    """Whether the flag pixel and its eight neighbours share one colour, so
    that any way of scaling the picture up gives that colour there."""
    colour = flag.pixel(x, y)
    return all(flag.pixel(min(max(x + dx, 0), flag.width - 1),
                          min(max(y + dy, 0), flag.height - 1)) == colour
               for dx in (-1, 0, 1) for dy in (-1, 0, 1))


class HighDensity(DesktopCase):
    screen = (2560, 1600)

    def test_client_area_and_picture_at_twice_the_size(self):
        w = self.start_program(scale=2)
        client = w.client_rect()
        self.assertEqual(client[2:], (1264, 824))
        x, y, width, height = w.geometry()
        left, right, top, bottom = w.frame_extents()
        margins = (x - left, self.screen[0] - (x + width + right),
                   y - top, self.screen[1] - (y + height + bottom))
        self.assertLessEqual(abs(margins[0] - margins[1]), 1, "not centred: %s" % (margins,))
        self.assertLessEqual(abs(margins[2] - margins[3]), 1, "not centred: %s" % (margins,))
        shot = w.screenshot()
        grey = w.grey_in_client_area(shot, client)
        self.assertEqual(grey[:12], [], "%d grey pixels in the client area" % len(grey))
        flag = Picture.from_bmp(FLAG)
        covered = [grow(w.place(c, client), 6) for c in CONTROLS]
        cx, cy = client[:2]
        differ = []
        for y in range(0, 824, 3):
            for x in range(0, 1264, 3):
                if any(r[0] <= cx + x < r[0] + r[2] and r[1] <= cy + y < r[1] + r[3]
                       for r in covered):
                    continue
                if uniform_around(flag, x // 2, y // 2) and \
                        shot.pixel(cx + x, cy + y) != flag.pixel(x // 2, y // 2):
                    differ.append((x, y))
        self.assertEqual(differ[:12], [], "%d sampled pixels are not the picture at twice its "
                         "size" % len(differ))

    def measure(self, scale):
        """The text of the headings and of full result labels, as boxes in
        pixels relative to each label, after checking each fits its label."""
        w = self.start_program(scale=scale)
        found = {}

        def text_box(name, rect, clear):
            inner = inset(rect, 2 * scale)
            box = shot.ink_box(inner, lambda p: p == WHITE)
            self.assertIsNotNone(box, "%s shows no text" % name)
            left_gap = box[0] - inner[0]
            right_gap = inner[0] + inner[2] - (box[0] + box[2])
            bottom_gap = inner[1] + inner[3] - (box[1] + box[3])
            self.assertGreaterEqual(left_gap, 1, "%s: the text reaches the label's left edge "
                                    "at scale %d" % (name, scale))
            self.assertGreaterEqual(right_gap, clear, "%s: the text reaches the label's right "
                                    "edge (clipped?) at scale %d" % (name, scale))
            self.assertGreaterEqual(bottom_gap, 1, "%s: the text reaches the label's bottom "
                                    "edge at scale %d" % (name, scale))
            found[name] = (box[0] - rect[0], box[1] - rect[1], box[2], box[3])

        shot = w.screenshot()
        client = w.client_rect()
        for heading in ("lblWhatType", "lblHowMany"):
            text_box(heading, w.place(heading, client), 1)
        w.arrow_clicks(19)
        w.key("Return")
        labels = w.wait_results(20)
        shot = w.screenshot()
        for i, label in enumerate(labels):
            text_box("Lotto label %d" % (i + 1), w.device(label.extents), 2 * scale)
        w.key("alt+c")
        w.until("the sets to go", lambda t: not w.result_labels(t))
        w.key("alt+k")
        w.until("Keno selected", lambda t: w.option("Keno", t).checked)
        w.key("Return")
        labels = w.wait_results(5)
        shot = w.screenshot()
        for i, label in enumerate(labels):
            text_box("Keno label %d" % (i + 1), w.device(label.extents), 2 * scale)
        return found

    def test_captions_grow_with_the_window_and_fit(self):
        single = self.measure(1)
        double = self.measure(2)
        for name in ("lblWhatType", "lblHowMany"):
            with self.subTest(name):
                for a, b in zip(single[name], double[name]):
                    self.assertLessEqual(abs(2 * a - b), 4, "%s at 1x %s, at 2x %s"
                                         % (name, single[name], double[name]))
        # Numbers differ from run to run, their height does not.
        for name in ("Lotto label 1", "Keno label 1"):
            with self.subTest(name):
                self.assertLessEqual(abs(2 * single[name][3] - double[name][3]), 4,
                                     "%s at 1x %s, at 2x %s" % (name, single[name], double[name]))


if __name__ == "__main__":
    main()
