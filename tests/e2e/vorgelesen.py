#!/usr/bin/python3
"""What the Orca screen reader says while a player plays by keyboard alone. Runs under
scripts/with-xserver.sh, scripts/with-a11y-bus.sh and scripts/with-orca.sh, which start Orca and
write down every text it sends to speech (TARVEL_GESPROCHEN).

    vorgelesen.py TARVEL ZU_HOCH_SPIEL

ZU_HOCH_SPIEL is the board with a credit below its stake (zu_hoch_spiel.cpp).

Each step presses keys as a player would and waits until Orca has spoken the expected texts, in
their order, among whatever else it says (key names, roles). A failure shows what was spoken."""
import os
import re
import subprocess
import sys
import time


class Fehlschlag(Exception):
    pass


class Mitschrift:
    """The texts Orca has spoken, read from a mark on: what a step waits for must come after the
    keys that caused it."""

    def __init__(self, pfad):
        self.pfad = pfad
        self.marke = 0

    def seit_marke(self):
        with open(self.pfad, "rb") as f:
            f.seek(self.marke)
            return f.read().decode("utf-8", "replace")

    def marke_ans_ende(self):
        self.marke = os.path.getsize(self.pfad)

    def nicht_gesagt(self, was, muster, seit):
        """Fails if the pattern was spoken between the offset `seit` and the mark."""
        with open(self.pfad, "rb") as f:
            f.seek(seit)
            text = f.read(self.marke - seit).decode("utf-8", "replace")
        if re.search(muster, text):
            raise Fehlschlag(f"{was}: Orca said {muster!r} in:\n{text}")

    def erwarten(self, was, *muster, sekunden=20):
        """Waits until every pattern (a regular expression) has been spoken, one after another,
        since the mark; moves the mark past the last. Returns the matches."""
        ende = time.monotonic() + sekunden
        while True:
            text = self.seit_marke()
            treffer, pos = [], 0
            for m in muster:
                t = re.search(m, text[pos:])
                if not t:
                    break
                treffer.append(t)
                pos += t.end()
            else:
                self.marke += len(text[:pos].encode("utf-8"))
                return treffer
            if time.monotonic() > ende:
                raise Fehlschlag(f"{was}: Orca did not say {muster[len(treffer)]!r} within {sekunden} s; "
                                 f"it said since the keys:\n{text}")
            time.sleep(0.05)


def woertlich(text):
    return re.escape(text)


class Spieler:
    """A game under Orca, played by keys through the X server."""

    def __init__(self, programm, mitschrift):
        self.mitschrift = mitschrift
        self.mitschrift.marke_ans_ende()
        self.spiel = subprocess.Popen([programm])

    def tasten(self, *tasten):
        """Presses the keys; what Orca says from now on is their answer."""
        if self.spiel.poll() is not None:
            raise Fehlschlag(f"the game ended with status {self.spiel.returncode}")
        self.mitschrift.marke_ans_ende()
        if tasten:
            subprocess.run(["xdotool", "key", "--delay", "50", *tasten], check=True)

    def mit_alt(self, taste):
        """Presses Alt+`taste`, the letter only once Orca has taken the Alt key (it says "left
        alt"). Qt holds a key back until the screen reader has seen it, but not a shortcut's
        letter: a letter sent at once could reach the board before the Alt key, whose release
        then toggles the menu bar and closes the menu that the letter opened."""
        self.tasten()
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        try:
            self.mitschrift.erwarten(f"Alt for Alt+{taste}", r"\bleft alt\b")
            subprocess.run(["xdotool", "key", taste], check=True)
        finally:
            subprocess.run(["xdotool", "keyup", "alt"], check=True)

    def gehen(self, was, taste, anzahl, *ziel):
        """Moves the focus by `anzahl` presses of a key, each once Orca has named the control
        that the one before reached (a burst of keys overruns Qt's queue of key events that wait
        for the screen reader, and some are lost); then waits for what Orca says of the last."""
        for i in range(anzahl - 1):
            self.tasten(taste)
            self.mitschrift.erwarten(f"{was}: {taste} number {i + 1}", FOKUS)
        self.tasten(taste)
        return self.mitschrift.erwarten(was, *ziel)

    def ende(self):
        self.spiel.terminate()
        try:
            self.spiel.wait(10)
        except subprocess.TimeoutExpired:
            self.spiel.kill()
            self.spiel.wait()


def feld(name, beschreibung):
    """What Orca says when a field gets the focus: its caption and role, then its description."""
    return [woertlich(f"{name} push button."), woertlich(beschreibung)]


# The announcements; their wording is the board's.
FOKUS = r"\b(push button|text)\b"  # the role that ends what Orca says of a control with the focus
WUERFELN = r"Würfeln push button\b"  # then its shortcut
WURF = r"Wurf: [1-9], [1-9], [1-9]"
ERGEBNIS = r"Gewinn: (\d+), Kredit: (\d+)"
NEUES_SPIEL = woertlich("Neues Spiel, Kredit: 50000")


def gesetzt(wert):
    """The bet that Orca says after a chip on the field "= 17"."""
    return woertlich("= 17, gesetzt: ") + zahl(wert)


def zahl(wert):
    """A number spoken whole: not a part of a longer one."""
    return rf"(?<!\d){wert}(?!\d)"


def spielen(programm, m):
    s = Spieler(programm, m)
    try:
        # The window appears with the first field focused.
        m.erwarten("the window appears", woertlich("Tarvel frame."),
                   *feld("= 3", "Summe zweier Würfel = 3, zahlt 10 × Einsatz, gesetzt: 0"))

        # Tab onto the next field: its name, what it pays and what lies on it.
        s.tasten("Tab")
        m.erwarten("Tab onto a field", *feld("= 17", "Summe zweier Würfel = 17, zahlt 10 × Einsatz, gesetzt: 0"))

        # A chip placed and taken off on the focused field: its new bet, each time.
        s.tasten("space")
        m.erwarten("Space on a field", gesetzt(10))
        s.tasten("Delete")
        m.erwarten("Delete on a field", gesetzt(0))
        s.tasten("space")
        m.erwarten("Space on a field again", gesetzt(10))

        # The amount boxes on Tab, their values whole (the stake is the one chip). What a box
        # says ends where the next control's name begins.
        s.gehen("Tab onto Würfeln", "Tab", 34, WUERFELN)
        s.tasten("Tab")
        einsatz = m.marke
        m.erwarten("Tab onto Einsatz", woertlich("Einsatz"), zahl(10))
        s.tasten("Tab")
        m.erwarten("Tab onto Gewinn", woertlich("Gewinn"))
        m.nicht_gesagt("Einsatz read whole", zahl(1), einsatz)
        s.tasten("Tab")
        kredit = m.marke
        m.erwarten("Tab onto Kredit", woertlich("Kredit"), zahl(50000))
        s.tasten("Tab")
        m.erwarten("Tab onto Einsätze löschen", woertlich("Einsätze löschen push button."))
        m.nicht_gesagt("Kredit read whole", zahl(5000), kredit)

        # Turns: each time the throw, then the win and the credit, which is the old credit less
        # the stake plus the win. First Return on "Würfeln", then the rolling key from wherever
        # the turn left the focus, then the keyboard turn of a player who adds a chip: Tab back
        # to the first field, Space, the rolling key.
        s.gehen("Shift+Tab back onto Würfeln", "shift+Tab", 4, WUERFELN)
        kredit = 50000

        def zug(was, einsatz):
            nonlocal kredit
            _, ergebnis = m.erwarten(was, WURF, ERGEBNIS)
            gewinn, neu = int(ergebnis[1]), int(ergebnis[2])
            if neu != kredit - einsatz + gewinn:
                raise Fehlschlag(f"{was}: Orca said Kredit {neu} after Kredit {kredit}, "
                                 f"stake {einsatz} and Gewinn {gewinn}")
            kredit = neu

        s.tasten("Return")
        zug("a turn by Return on Würfeln", 10)
        s.mit_alt("w")
        zug("a turn by Alt+W", 10)
        s.tasten("Tab")
        m.erwarten("Tab after a turn", *feld("= 3", "Summe zweier Würfel = 3, zahlt 10 × Einsatz, gesetzt: 0"))
        s.tasten("space")
        m.erwarten("Space after a turn", woertlich("= 3, gesetzt: ") + zahl(10))
        s.mit_alt("w")
        zug("a turn by Alt+W with two chips", 20)

        # The rules: the window's title and its first line; Escape closes it, back to the board.
        s.mit_alt("r")
        m.erwarten("Alt+R", woertlich("Regeln."), woertlich("Tarvel: Ein Würfelspiel gegen die Bank"))
        s.tasten("Escape")
        m.erwarten("Escape in the rules", woertlich("Tarvel frame."))

        # A new game from the menu: that it started, with its credit.
        s.mit_alt("d")
        m.erwarten("Alt+D", woertlich("neu."))
        s.tasten("n")
        m.erwarten("Alt+D N", NEUES_SPIEL)
    finally:
        s.ende()


def zu_hoch(programm, m):
    """A turn refused: the credit is below the stake."""
    s = Spieler(programm, m)
    try:
        m.erwarten("the window appears", woertlich("Tarvel frame."))
        s.mit_alt("w")
        m.erwarten("a turn refused", woertlich("Einsatz zu hoch"))
    finally:
        s.ende()


def main():
    mitschrift = Mitschrift(os.environ["TARVEL_GESPROCHEN"])
    beginn = time.monotonic()
    try:
        spielen(sys.argv[1], mitschrift)
        zu_hoch(sys.argv[2], mitschrift)
    except Fehlschlag as f:
        print(f"FAIL: {f}", file=sys.stderr)
        sys.exit(1)
    print(f"passed in {time.monotonic() - beginn:.1f} s")


if __name__ == "__main__":
    main()
