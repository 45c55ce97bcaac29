#!/usr/bin/python3
"""The short keyboard game heard through Orca in GNOME's Wayland session: a chip, a turn with its
result and credit, the rules window and back, a new game. Runs under scripts/with-gnome.sh and
scripts/with-orca.sh; the keys go through the compositor as a keyboard's do (gnome_fern.py, mutter's
remote-desktop input), and Orca hears them from the compositor, as it does on Wayland.

  gnome_gehoert.py TARVEL
"""
import os
import subprocess
import sys
import time

from vorgelesen import (FENSTER, NEUES_SPIEL, Fehlschlag, Konto, Spieler, ausfuehren, feld, fenster,
                        gesetzt, woertlich)

SPASS = r"\bSpaß\b"  # the joke button, which takes the focus with a turn
FERN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gnome_fern.py")


class GnomeSpieler(Spieler):
    """A game under Orca, played by keys sent through mutter."""

    def __init__(self, mitschrift, *befehl):
        self.fern = subprocess.Popen(["/usr/bin/python3", FERN], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True)
        self.befehl("")  # its "ok bereit": the seat has its keyboard
        super().__init__(mitschrift, *befehl)

    def befehl(self, zeile):
        if zeile:
            self.fern.stdin.write(zeile + "\n")
            self.fern.stdin.flush()
        antwort = self.fern.stdout.readline().strip()
        if not antwort.startswith("ok"):
            raise Fehlschlag(f"gnome_fern {zeile or 'start'}: {antwort or 'ended'}")

    def senden(self, *tasten):
        for t in tasten:
            self.befehl(f"tasten {t}")
            time.sleep(0.05)

    def halten(self, taste):
        self.befehl(f"halten {taste}")

    def lassen(self, taste):
        self.befehl(f"lassen {taste}")

    def ende(self):
        super().ende()
        try:
            self.fern.communicate("ende\n", timeout=10)
        except subprocess.TimeoutExpired:
            self.fern.kill()
            self.fern.wait()


def spielen(programm, m):
    s = GnomeSpieler(m, programm)
    try:
        m.erwarten("the window appears", FENSTER, *feld("Zweiersumme 3", "zahlt 10fach, gesetzt 0"),
                   woertlich("Kredit 50000. F1 sagt die Tasten"))
        s.tasten("space")
        m.erwarten("space on a field", gesetzt("Zweiersumme 3", 10))
        s.einmal("space on a field", r"gesetzt 10\b")
        s.mit_alt("w")
        Konto(m, 50000).zug("a turn by Alt+W", 10)
        s.mit_alt("r")
        m.erwarten("Alt+R", fenster("Regeln"), woertlich("Tarvel: Ein Würfelspiel gegen die Bank"))
        s.einmal("Alt+R", r"\bRegeln\b", mindestens=0)
        s.tasten("Escape")
        m.erwarten("Escape in the rules", fenster("Tarvel"), SPASS)  # where the turn left the focus
        s.mit_alt("d")
        m.erwarten("Alt+D", r"\bneu\b")
        s.tasten("n")
        m.erwarten("Alt+D N", NEUES_SPIEL)
    finally:
        s.ende()


def main():
    ausfuehren(lambda mitschrift: spielen(sys.argv[1], mitschrift))


if __name__ == "__main__":
    main()
