"""Screenshots for a person to look at, taken while checking where the sets
stand: the start state, a Lotto run of 20, a Keno run of 5 and the About box,
kept in <build>/tests/x11/screenshots/. With --docs the start state and the
Lotto run also go to docs/screenshots/ for the README."""

import x11case
from harness import SOURCE, wait_for
from texts import number_text
from x11case import DesktopCase, main


class Screenshots(DesktopCase):
    screen = (1024, 768)

    def keep(self, w, name, wid=None, docs_name=None):
        picture = w.crop_to_frame(w.screenshot(), wid)
        picture.save_png(x11case.shots_dir() / (name + ".png"))
        if x11case.DOCS and docs_name:
            folder = SOURCE / "docs" / "screenshots"
            folder.mkdir(parents=True, exist_ok=True)
            picture.save_png(folder / (docs_name + ".png"))

    def test_start_lotto_20_keno_5_about(self):
        w = self.start_program()
        self.keep(w, "start", docs_name="start")

        tree = w.arrow_clicks(19)
        self.assertEqual(w.count_box(tree).text, number_text(20))
        w.key("Return")
        labels = w.wait_results(20)
        client = w.client_rect()
        for i, label in enumerate(labels):
            with self.subTest(lotto=i):
                self.assertEqual(w.device(label.extents),
                                 w.twips(2640 if i < 10 else 6100, 1080 + 480 * (i % 10), 3255,
                                         375, client))
        self.keep(w, "lotto-20", docs_name="run")

        w.key("alt+c")
        w.until("the sets to go", lambda t: not w.result_labels(t))
        w.key("alt+k")
        tree = w.until("Keno selected", lambda t: w.option("Keno", t).checked)
        self.assertEqual(w.scroll_bar(tree).value[::2], [5.0, 5.0])
        self.assertEqual(w.count_box(tree).text, number_text(5))
        w.key("Return")
        labels = w.wait_results(5)
        for i, label in enumerate(labels):
            with self.subTest(keno=i):
                self.assertEqual(w.device(label.extents),
                                 w.twips(2640, 1080 + 960 * i, 6510, 750, client))
        self.keep(w, "keno-5")

        w.choose_menu("Help", "About Tumblepick")
        about = wait_for("the About box", w.dialogs, timeout=15)[0]
        w.screenshot().save_png(x11case.shots_dir() / "about.png")
        self.keep(w, "about-box", wid=about)
        w.key("Return")
        wait_for("the About box to close", lambda: not w.dialogs(), timeout=10)
        self.assertEqual(len(w.result_labels()), 5, "the About box changed the window")


if __name__ == "__main__":
    main()
