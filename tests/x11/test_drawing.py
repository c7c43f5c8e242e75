"""What the window draws at 96 dpi: the flag picture unscaled from the top
left corner of the client area with no grey showing, the white headings with
red text, the blue option buttons with white captions, and the flag icon in
the window's _NET_WM_ICON."""

from picture import BLUE, WHITE, Picture, grow, inset, read_ico
from window import CONTROLS, FLAG, ICON, OPTIONS
from harness import wait_for
from x11case import DesktopCase, main


def on_red_to_white(p):
    # Red text smoothed onto white: full red, green and blue rising together.
    return p[0] >= 245 and abs(p[1] - p[2]) <= 8


def strong_red(p):
    return p[0] >= 245 and p[1] < 60 and p[2] < 60


class WhatIsDrawn(DesktopCase):
    screen = (1280, 1024)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.window = cls.start_class_program()
        cls.client = cls.window.client_rect()
        cls.shot = cls.window.screenshot()

    def test_picture_at_the_top_left_unscaled(self):
        flag = Picture.from_bmp(FLAG)
        cx, cy, w, h = self.client
        # The platform draws the controls over the picture; compare every
        # other pixel of the client area with the bitmap's own.
        covered = [grow(self.window.place(c, self.client), 3) for c in CONTROLS]
        differ = []
        for y in range(h):
            cuts = sorted((r[0] - cx, r[0] - cx + r[2]) for r in covered
                          if r[1] <= cy + y < r[1] + r[3])
            x = 0
            for start, end in cuts + [(w, w)]:
                if start > x:
                    shown = self.shot.rgb[((cy + y) * self.shot.width + cx + x) * 3:
                                          ((cy + y) * self.shot.width + cx + start) * 3]
                    if shown != flag.rgb[(y * flag.width + x) * 3:(y * flag.width + start) * 3]:
                        differ += [(xx, y) for xx in range(x, start)
                                   if self.shot.pixel(cx + xx, cy + y) != flag.pixel(xx, y)]
                x = max(x, end)
        self.assertEqual(differ[:12], [], "%d pixels of the client area (origin %s) are not the "
                         "flag picture's" % (len(differ), self.client[:2]))

    def test_no_grey_anywhere_in_the_client_area(self):
        grey = self.window.grey_in_client_area(self.shot, self.client)
        self.assertEqual(grey[:12], [], "%d grey pixels in the client area %s"
                         % (len(grey), self.client))

    def test_headings_are_white_with_red_text(self):
        for control in ("lblWhatType", "lblHowMany"):
            with self.subTest(control):
                inner = inset(self.window.place(control, self.client), 3)
                area = inner[2] * inner[3]
                white = self.shot.count(inner, lambda p: p == WHITE)
                ink = self.shot.points(inner, lambda p: p != WHITE)
                red = [p for p in ink if on_red_to_white(self.shot.pixel(*p))]
                strong = [p for p in ink if strong_red(self.shot.pixel(*p))]
                self.assertGreater(white, area // 2, "the background is not white")
                self.assertGreater(len(strong), 40, "too little red text")
                self.assertGreater(len(red), 0.95 * len(ink),
                                   "the text is not red: %d of %d text pixels are"
                                   % (len(red), len(ink)))

    def test_option_buttons_are_blue_with_white_captions(self):
        for game, control in OPTIONS.items():
            with self.subTest(game):
                x, y, w, h = self.window.place(control, self.client)
                # The caption stands right of the round button.
                caption = (x + h + 2, y + 2, w - h - 4, h - 4)
                blue = self.shot.count(caption, lambda p: p == BLUE)
                white = self.shot.count(caption, lambda p: min(p) >= 235)
                self.assertGreater(blue, caption[2] * caption[3] // 2, "not on blue")
                self.assertGreater(white, 15, "no white caption")

    def icon_images(self):
        """The window's _NET_WM_ICON as {(width, height): ARGB pixels}."""
        w = self.window
        # The icon theme gives every size up to 256 pixels: read all of it.
        text = w.xprop(w.wid, "-len", "100000000", "-notype", "-f", "_NET_WM_ICON", "32c",
                       "_NET_WM_ICON")
        if "=" not in text:
            return {}
        values = [int(v) for v in text.split("=", 1)[1].split(",")]
        images = {}
        while len(values) >= 2:
            width, height = values[0], values[1]
            images[(width, height)] = values[2:2 + width * height]
            values = values[2 + width * height:]
        return images

    def test_icon_is_the_32_by_32_flag(self):
        # The window starts with the built-in icon (16, 32 and 48 pixels) and
        # takes the installed theme's, every size it was installed at, once
        # it is shown and has the focus.
        theme = [(s, s) for s in (16, 22, 24, 32, 48, 64, 128, 256)]

        def theme_icon():
            images = self.icon_images()
            return images if sorted(images) == theme else None

        try:
            images = wait_for("the icon theme's sizes", theme_icon, timeout=20)
        except TimeoutError:
            images = self.icon_images()
        self.assertEqual(sorted(images), theme, "not the icon theme's sizes")
        argb = images[(32, 32)]
        expected = read_ico(ICON)
        differ = []
        for y in range(32):
            for x in range(32):
                v = argb[y * 32 + x]
                shown = ((v >> 16) & 255, (v >> 8) & 255, v & 255, v >> 24)
                want = expected[y][x]
                if shown[3] != want[3] or (want[3] and shown[:3] != want[:3]):
                    differ.append(((x, y), shown, want))
        self.assertEqual(differ[:8], [], "%d icon pixels differ from %s" % (len(differ), ICON.name))


if __name__ == "__main__":
    main()
