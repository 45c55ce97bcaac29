#!/usr/bin/python3
"""The game as a screen reader sees it (run with Debian's python3, under scripts/with-xserver.sh
and scripts/with-a11y-bus.sh): the accessible tree holds the 35 field buttons by what wins on
them, placing a chip through the button's action changes that field's description, and
the Delete key on the focused field takes it off again. The status line is a status bar that
says its message, the credit box gives its text as one attribute run, "Würfeln" names its key,
and that key, Alt+W, plays a turn, after which the dice name their values."""
import collections
import re
import subprocess
import sys

import pyatspi

from zugangsbaum import alle, beenden, fail, warten

# The names of the 35 fields, what wins on each.
FELDER = ["Zweiersumme 3", "Zweiersumme 17", "Zweiersumme 5", "Zweiersumme 15"] + \
         [f"Ein Würfel {z}" for z in "672159834"] + [f"{z}er Pasch" for z in "672159834"] + \
         ["Dreiersumme unter 15", "Dreiersumme 15", "Dreiersumme über 15"] + \
         [f"Straße {a} {a + 1} {a + 2}" for a in range(1, 8)] + ["Tinn 1 1 2", "Tinn 2 2 4", "Tinn 3 3 6"]


def main():
    spiel = subprocess.Popen([sys.argv[1]])
    try:
        def fenster():
            if spiel.poll() is not None:
                fail(f"the game ended with status {spiel.returncode} before its window was seen")
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == spiel.pid:
                    for f in app:
                        if f is not None and f.name == "Tarvel":
                            return f
            return None
        brett = warten("no window \"Tarvel\" in the accessible tree", fenster, 60)

        def knoepfe():
            k = [n for n in alle(brett) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            return k if sum(1 for n in k if n.name in FELDER) >= len(FELDER) else None
        gefunden = warten("not all 35 field buttons in the tree", knoepfe, 30)
        namen = collections.Counter(n.name for n in gefunden)
        for name, anzahl in collections.Counter(FELDER).items():
            if namen[name] != anzahl:
                fail(f"{namen[name]} buttons named {name!r}, expected {anzahl}")

        # The status line is the window's status bar, named by its message.
        zeile = [n for n in alle(brett) if n.getRole() == pyatspi.ROLE_STATUS_BAR]
        if len(zeile) != 1:
            fail(f"{len(zeile)} status bars")
        warten("the status bar does not say the prompt", lambda: zeile[0].name == "Machen Sie Ihr Spiel!", 10)

        drei = next(n for n in gefunden if n.name == "Zweiersumme 3")
        vorher = drei.description
        if not vorher.endswith("gesetzt 0"):
            fail(f"field \"= 3\" starts with the description {vorher!r}")
        aktion = drei.queryAction()
        namen_der_aktionen = [aktion.getName(i) for i in range(aktion.nActions)]
        if "Press" not in namen_der_aktionen:
            fail(f"field \"= 3\" offers the actions {namen_der_aktionen}, no Press")
        aktion.doAction(namen_der_aktionen.index("Press"))
        beschreibung = "zahlt 10fach, gesetzt %d"
        warten("the description of \"= 3\" did not follow the chip", lambda: drei.description == beschreibung % 10, 10)

        # The keyboard alone takes the chip off again: Delete on the focused field.
        def x_fenster():
            aus = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tarvel$"],
                                 capture_output=True, text=True).stdout.split()
            return aus[0] if aus else None
        x_id = warten("no X window named Tarvel", x_fenster, 10)
        subprocess.run(["xdotool", "windowfocus", x_id], check=False)
        warten("field \"= 3\" did not get the keyboard focus",
               lambda: drei.getState().contains(pyatspi.STATE_FOCUSED), 10)
        subprocess.run(["xdotool", "key", "Delete"], check=True)
        warten("Delete did not take the chip off \"= 3\"", lambda: drei.description == beschreibung % 0, 10)

        # A screen reader splits a text by its attribute runs: one run must cover the whole credit.
        kredit = next(n for n in alle(brett) if n.name == "Kredit" and n.getRole() == pyatspi.ROLE_TEXT)
        text = kredit.queryText()
        if text.getText(0, -1) != "50000":
            fail(f"the credit box holds {text.getText(0, -1)!r}")
        for stelle in range(5):
            _, anfang, ende = text.getAttributeRun(stelle, False)
            if (anfang, ende) != (0, 5):
                fail(f"the credit box's attribute run at {stelle} is {anfang}..{ende}, not 0..5")

        # "Würfeln" gives its key as the accelerator of its action, and the key plays a turn.
        wuerfeln = next(n for n in gefunden if n.name == "Würfeln")
        aktion = wuerfeln.queryAction()
        bindung = [aktion.getKeyBinding(i) for i in range(aktion.nActions) if aktion.getName(i) == "Press"]
        if bindung != [";;Alt+W"]:
            fail(f"\"Würfeln\" gives the key bindings {bindung}")
        nummer = next(n for n in alle(brett) if n.name == "Spielnummer")
        subprocess.run(["xdotool", "key", "alt+w"], check=True)
        warten("Alt+W did not play a turn", lambda: nummer.queryText().getText(0, -1) == "1", 10)
        wuerfel = [n.name for n in alle(brett) if n.name.startswith("Würfel ")]
        if len(wuerfel) != 3 or not all(re.fullmatch(r"Würfel [123] zeigt [1-9]", n) for n in wuerfel):
            fail(f"the dice are named {wuerfel}")
    finally:
        beenden(spiel)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
