"""What the program says, as the real-window tests expect to read it.

Owns the texts a person reads on the window, in its boxes and on the printed
sheet (the title, the game names, the About box's lines, the sheet's header),
and how the result labels write their numbers. The tests hold the program to
these; they are written here, not read from the program's source, so that a
mistyped text in the program fails a test instead of becoming what the tests
expect. It knows nothing of how the texts are found on screen (see window.py).
"""

import re

TITLE = "Tumblepick Lakemark for Windows 95"
ABOUT_TITLE = "About " + TITLE
ABOUT_LINES = [TITLE + " Version 1.0", "Lakemark Flag graphic Corel."]
# The first words of the box that says leaving waits for a sheet on its way.
WAITING_FOR_THE_SHEET = "Sending the pick sheet to the printer"
SHEET_HEADER = "Good Luck !!!"
# The option buttons' captions, top to bottom.
GAMES = ["The Big Game", "Lotto", "Cash 5", "Keno", "Pick 4", "Pick 3"]
HEADINGS = ["What Type Quick Pick?", "How Many Games?"]


def number_text(n):
    """A number as the count box and the result labels write it."""
    return " %d" % n


def caption(game, numbers):
    """A set's caption as its result label shows it."""
    if game == "Keno":
        return ("  - ".join(map(number_text, numbers[:11])) + "\n\r "
                + "  - ".join(map(number_text, numbers[11:])))
    if game == "The Big Game":
        return "  - ".join(map(number_text, numbers[:5])) + "  B " + number_text(numbers[5])
    return "  - ".join(map(number_text, numbers))


def numbers_in(text):
    return [int(n) for n in re.findall(r"\d+", text)]
