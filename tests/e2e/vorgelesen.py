#!/usr/bin/python3
"""What the Orca screen reader says while a player plays by keyboard alone. Runs under
scripts/with-xserver.sh, scripts/with-a11y-bus.sh and scripts/with-orca.sh, which start Orca and
write down every text it sends to speech (TARVEL_GESPROCHEN).

    vorgelesen.py TARVEL [KREDITSPIEL]

KREDITSPIEL is the board with a credit of the test's choosing (kreditspiel.cpp), for the ends of
a game; without it only the game is played (as with an installed package, which has none).

Each step presses keys as a player would and waits until Orca has spoken the expected texts, in
their order, among whatever else it says. The test listens for the game's own words only: what
Orca adds (role names such as "push button" or "button", punctuation, key names) differs from one
version of Orca to the next. A failure shows what was spoken."""
import functools
import os
import re
import statistics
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
        self.marke_tasten = 0  # where the last keys were pressed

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

    def __init__(self, mitschrift, *befehl):
        self.mitschrift = mitschrift
        self.mitschrift.marke_ans_ende()
        self.spiel = subprocess.Popen(list(befehl))

    def tasten(self, *tasten):
        """Presses the keys; what Orca says from now on is their answer."""
        if self.spiel.poll() is not None:
            raise Fehlschlag(f"the game ended with status {self.spiel.returncode}")
        self.mitschrift.marke_ans_ende()
        self.mitschrift.marke_tasten = self.mitschrift.marke
        if tasten:
            self.senden(*tasten)

    # How the keys reach the desktop: here through the X server (xdotool's key names).
    def senden(self, *tasten):
        subprocess.run(["xdotool", "key", "--delay", "50", *tasten], check=True)

    def halten(self, taste):
        subprocess.run(["xdotool", "keydown", taste], check=True)

    def lassen(self, taste):
        subprocess.run(["xdotool", "keyup", taste], check=True)

    def mit_alt(self, taste):
        """Presses Alt+`taste`, the letter only once Orca has taken the Alt key (it says "left
        alt"). Qt holds a key back until the screen reader has seen it, but not a shortcut's
        letter: a letter sent at once could reach the board before the Alt key, whose release
        then toggles the menu bar and closes the menu that the letter opened."""
        self.tasten()
        self.halten("alt")
        try:
            self.mitschrift.erwarten(f"Alt for Alt+{taste}", r"(?i)\balt\b")
            self.senden(taste)
        finally:
            self.lassen("alt")

    def gehen(self, was, taste, *ziele):
        """Moves the focus by one press of a key for each of `ziele`, each press once Orca has
        said what the one before reached (a burst of keys overruns Qt's queue of key events that
        wait for the screen reader, and some are lost). Each goal is a list of patterns."""
        treffer = None
        for i, ziel in enumerate(ziele):
            self.tasten(taste)
            treffer = self.mitschrift.erwarten(f"{was}: {taste} number {i + 1}", *ziel)
        return treffer

    def einmal(self, was, muster, sekunden=1.5, mindestens=1):
        """After what a step waited for: `muster` is said once from the keys on, not twice (Orca
        48 on Qt 6.8 speaks a focused field's new description itself); with `mindestens` 0, at
        most once. Listens on a moment."""
        seit = self.mitschrift.marke_tasten
        time.sleep(sekunden)
        with open(self.mitschrift.pfad, "rb") as f:
            f.seek(seit)
            text = f.read().decode("utf-8", "replace")
        if not mindestens <= len(re.findall(muster, text)) <= 1:
            raise Fehlschlag(f"{was}: Orca said {muster!r} {len(re.findall(muster, text))} times in:\n{text}")

    def ende(self):
        self.spiel.terminate()
        try:
            self.spiel.wait(10)
        except subprocess.TimeoutExpired:
            self.spiel.kill()
            self.spiel.wait()


def feld(name, beschreibung):
    """What Orca says when a field gets the focus: its name, then its description."""
    return [rf"\b{re.escape(name)}\b", woertlich(beschreibung)]


# The game's words.
FENSTER = r"\bTarvel\b"
FELD = r"zahlt \d+fach, gesetzt \d+"  # a field's description, with what it pays: any field
WUERFELN = r"\bWürfeln\b"
# A turn, from the throw to the credit, in one sentence: "2 8 3 nichts, Kredit 49990", "2 8 3,
# Ein Würfel 2 gewinnt 30, Kredit 50020". Groups: the three dice, the win (none without), the credit.
ZUG = r"(?<!\d)([1-9]) ([1-9]) ([1-9])(?: nichts|, [^\n]*? gewinn(?:t|en) (\d+)), Kredit (\d+)"
NEUES_SPIEL = woertlich("Neues Spiel, Kredit 50000")


@functools.cache
def orca_version():
    """The major version of the Orca that runs: "43.1", "Orca version 48.1, ..."."""
    aus = subprocess.run(["/usr/bin/orca", "--version"], capture_output=True, text=True).stdout
    treffer = re.search(r"(\d+)\.\d+", aus)
    return int(treffer[1]) if treffer else None


def fenster(name):
    """A window that a key opened or closed, as Orca says it: its name. Orca 48 reads the keys from
    the X server, not through the game, so the game cannot wait for it; when it comes to a key
    only after the window has changed (a busy machine), it takes the new window as it handles the
    key and says its name, then stops speaking for that same key ("Speaking 'Regeln.'", then the
    key's "Interrupting presentation" 10 ms later, in its debug log). The name is then cut off at
    once and leaves an empty line, or is dropped before it reaches speech and leaves nothing. So
    from Orca 48 on the name may be missing; Orca 43 must say it. Said twice, it is still a fault
    (Spieler.einmal)."""
    if (orca_version() or 0) >= 48:
        return rf"(?m)(?:\b{re.escape(name)}\b|^$)?"
    return rf"\b{re.escape(name)}\b"


def gesetzt(bedingung, wert):
    """A field's bet as Orca says it, after a chip: the announcement ("Zweiersumme 17, gesetzt
    10") or, on Qt 6.8, the focused field's new description ("zahlt 10fach, gesetzt 10")."""
    return rf"(?:{woertlich(bedingung)}|zahlt \d+fach), gesetzt " + zahl(wert)


def zahl(wert):
    """A number spoken whole: not a part of a longer one."""
    return rf"(?<!\d){wert}(?!\d)"


class Konto:
    """The credit as the turns report it: each result must follow from the one before."""

    def __init__(self, m, kredit):
        self.m = m
        self.kredit = kredit
        self.woerter = []  # of each turn, from the throw to the credit

    def zug(self, was, einsatz):
        zug, = self.m.erwarten(was, ZUG)
        gewinn, neu = int(zug[4] or 0), int(zug[5])
        self.woerter.append(len(zug[0].split()))
        if neu != self.kredit - einsatz + gewinn:
            raise Fehlschlag(f"{was}: Orca said Kredit {neu} after Kredit {self.kredit}, "
                             f"stake {einsatz} and Gewinn {gewinn}")
        self.kredit = neu


def spielen(programm, m):
    s = Spieler(m, programm)
    try:
        # The window appears with the first field focused.
        m.erwarten("the window appears", FENSTER,
                   *feld("Zweiersumme 3", "zahlt 10fach, gesetzt 0"),
                   woertlich("Kredit 50000. F1 sagt die Tasten"))

        # Tab onto the next field: its name, what it pays and what lies on it.
        s.tasten("Tab")
        m.erwarten("Tab onto a field", *feld("Zweiersumme 17", "zahlt 10fach, gesetzt 0"))

        # A chip placed and taken off on the focused field: its new bet, each time once.
        siebzehn = "Zweiersumme 17"
        for taste, wert in (("space", 10), ("Delete", 0), ("space", 10)):
            s.tasten(taste)
            m.erwarten(f"{taste} on a field", gesetzt(siebzehn, wert))
            s.einmal(f"{taste} on a field", r"gesetzt " + zahl(wert))

        # The amount boxes on Tab, their values whole (the stake is the one chip). What a box
        # says ends where the next control's name begins.
        s.gehen("Tab onto Würfeln", "Tab", *[[FELD]] * 33, [WUERFELN])
        s.tasten("Tab")
        einsatz = m.marke
        m.erwarten("Tab onto Einsatz", woertlich("Einsatz"), zahl(10))
        s.einmal("Tab onto Einsatz", zahl(10))
        s.tasten("Tab")
        m.erwarten("Tab onto Gewinn", woertlich("Gewinn"))
        m.nicht_gesagt("Einsatz read whole", zahl(1), einsatz)
        s.tasten("Tab")
        kredit = m.marke
        m.erwarten("Tab onto Kredit", woertlich("Kredit"), zahl(50000))
        s.einmal("Tab onto Kredit", zahl(50000))
        s.tasten("Tab")
        m.erwarten("Tab onto Einsätze löschen", woertlich("Einsätze löschen"))
        m.nicht_gesagt("Kredit read whole", zahl(5000), kredit)

        # Turns: each time the throw, then the win and the credit, which is the old credit less
        # the stake plus the win. First Return on "Würfeln", then the rolling key from wherever
        # the turn left the focus until the history is full.
        s.gehen("Shift+Tab back onto Würfeln", "shift+Tab", [r"\bKredit\b"], [r"\bGewinn\b"],
                [r"\bEinsatz\b"], [WUERFELN])
        konto = Konto(m, 50000)
        s.tasten("Return")
        konto.zug("turn 1, by Return on Würfeln", 10)
        for nummer in range(2, 8):
            s.mit_alt("w")
            konto.zug(f"turn {nummer}, by Alt+W", 10)

        # The keyboard turn of a player who adds a chip: Tab from the joke button onto the first
        # field, Space.
        s.tasten("Tab")
        m.erwarten("Tab after a turn", *feld("Zweiersumme 3", "zahlt 10fach, gesetzt 0"))
        s.tasten("space")
        m.erwarten("Space after a turn", gesetzt("Zweiersumme 3", 10))
        s.einmal("Space after a turn", r"gesetzt " + zahl(10))

        # With the history full, every turn rewrites all of it. The focus moves between turns,
        # as a player's does, and Orca hears every throw and every result all the same.
        for nummer in range(8, 18):
            taste = ("Tab", "shift+Tab", None)[nummer % 3]
            if taste:
                s.tasten(taste)
            s.mit_alt("w")
            konto.zug(f"turn {nummer} with the history full, by {taste + ', ' if taste else ''}Alt+W", 20)
        # A turn is short to hear: its sentence, from the throw to the credit.
        woerter = statistics.median(konto.woerter)
        print(f"words from the throw to the credit: median {woerter:g}, at most {max(konto.woerter)}")
        if woerter > 9:
            raise Fehlschlag(f"a turn takes a median {woerter:g} words from the throw to the credit: {konto.woerter}")

        # The keys that answer, from wherever the last turn left the focus, each once: the credit
        # and the stake, the last turn again, the bets, the history, the winners, the key list;
        # then Ctrl+Delete clears the table.
        wurf = r"[1-9] [1-9] [1-9]"
        for taste, muster in (("k", woertlich(f"Kredit {konto.kredit}, Einsatz 20")),
                              ("l", rf"{wurf}[ ,][^\n]*Kredit {konto.kredit}"),
                              ("e", r"Einsätze 10 auf Zweiersumme (3|17) und 10 auf Zweiersumme (3|17), zusammen 20"),
                              ("v", rf"Würfe, der neueste zuerst(\. {wurf}){{7}}\.?$"),
                              ("g", r"Gewonnen ha(t|ben) [^\n]* mit \d+|Kein Feld hat gewonnen"),
                              ("F1", woertlich("Tasten. K Kredit und Einsatz. L letzter Wurf.") + r"[^\n]*Alt W würfeln")):
            s.tasten(taste)
            m.erwarten(f"the key {taste}", "(?m)" + muster)
            s.einmal(f"the key {taste}", "(?m)" + muster)
        s.tasten("ctrl+Delete")
        m.erwarten("Ctrl+Delete", woertlich("Einsätze gelöscht"))
        s.tasten("k")
        m.erwarten("the key k after Ctrl+Delete", woertlich(f"Kredit {konto.kredit}, Einsatz 0"))

        # Within an area the arrows follow its rows and columns: Tab onto the square of values
        # (6 7 2 / 1 5 9 / 8 3 4), then Down, Right and End.
        s.gehen("Tab onto the square of values", "Tab", *[[FELD]] * 4, [r"\bEin Würfel 6\b", FELD])
        for taste, ziel in (("Down", 1), ("Right", 5), ("End", 4)):
            s.tasten(taste)
            m.erwarten(f"{taste} in the square", *feld(f"Ein Würfel {ziel}", "zahlt 3fach"))

        # The rules: the window's title, once, and its first line; Escape closes it, back to the
        # board and its field.
        s.mit_alt("r")
        m.erwarten("Alt+R", fenster("Regeln"), woertlich("Tarvel: Ein Würfelspiel gegen die Bank"))
        s.einmal("Alt+R", r"\bRegeln\b", mindestens=0)
        s.tasten("Escape")
        m.erwarten("Escape in the rules", fenster("Tarvel"), FELD)

        # The Velto page switched to English by its key, and read on with the arrows. (Word by
        # word, Orca 48 on a busy machine now and then said the Ctrl key's echo cut short and not
        # the word: its word reading depends on when it sees the key. Not checked here.)
        s.mit_alt("v")
        m.erwarten("Alt+V", fenster("Die Velto'schen Würfel"), r"\bSeite\b")
        s.mit_alt("e")
        s.tasten("Down", "Down")
        m.erwarten("Alt+E, Down, Down", woertlich("The Velto'ian Dice are a set of 3 different dice."))
        s.tasten("Escape")
        m.erwarten("Escape in the Velto page", fenster("Tarvel"), FELD)

        # About: its title, its first label, the next by the arrow.
        s.mit_alt("t")
        m.erwarten("Alt+T", woertlich("Tarvel ist ein Glücks-Spiel, ähnlich dem Roulette."))
        # (On a busy machine Orca 48 now and then leaves the window's name out: at most once.)
        s.einmal("Alt+T", r"(?m)^Tarvel\.?$", mindestens=0)
        s.tasten("Down")
        m.erwarten("Down in About", woertlich("Dieses Spiel ist natürlich auch auf einem Spielbrett"))
        s.tasten("Escape")
        m.erwarten("Escape in About", fenster("Tarvel"), FELD)

        # The expectations: "read all" (Orca's keypad plus) from the page that has the focus reads
        # the window row after row, out of the table of chances into the remarks, to its last line.
        s.mit_alt("e")
        m.erwarten("Alt+E", fenster("Erwartungen"), r"\bSeite\b", woertlich("Chancen für:"))
        s.tasten("KP_Add")
        m.erwarten("read all in Erwartungen", woertlich("eine Zahl, 1 - (5/6 *5/6) = 11/36, 0,30555"),
                   woertlich("ein bestimmter Pasch"), r"\b1/12\b", woertlich("Bemerkung:"),
                   woertlich("als das Spiel auf die Felder [1] und [6]"), sekunden=60)
        s.tasten("Escape")
        m.erwarten("Escape in Erwartungen", fenster("Tarvel"), FELD)

        # A new game from the menu, with the history full: that it started, with its credit.
        s.mit_alt("d")
        m.erwarten("Alt+D", r"\bneu\b")
        s.tasten("n")
        m.erwarten("Alt+D N", NEUES_SPIEL)
    finally:
        s.ende()


def enden(kreditspiel, m):
    """The ends of a game, each heard whole: a turn refused, the bank broken (the result, the
    message, the new game), the game lost (the result with the credit left, the message)."""
    for kredit, feld_, was, erwartet in (
            (5, "gewinnt", "a turn refused",
             [woertlich("Einsatz zu hoch. Kredit 5, Einsatz 10. Neues Spiel mit Alt D, dann N")]),
            (1000000, "gewinnt", "the bank broken",
             [ZUG, woertlich("Sie haben die Bank gesprengt!!!"), NEUES_SPIEL]),
            (10, "verliert", "the game lost",
             [r"[1-9] [1-9] [1-9] nichts, Kredit 0\b",
              woertlich("Sie haben alles verspielt! Neues Spiel mit Alt D, dann N")])):
        s = Spieler(m, kreditspiel, str(kredit), feld_)
        try:
            m.erwarten(f"{was}: the window appears", FENSTER)
            s.mit_alt("w")
            treffer = m.erwarten(was, *erwartet)
            if was == "the bank broken" and int(treffer[0][5]) <= 1000000:
                raise Fehlschlag(f"{was}: Orca said Kredit {treffer[0][5]}")
        finally:
            s.ende()


def ausfuehren(lauf):
    """Runs `lauf` with what Orca speaks (scripts/with-orca.sh names the file) and ends the program
    as a test does: a Fehlschlag is said and gives status 1."""
    beginn = time.monotonic()
    try:
        lauf(Mitschrift(os.environ["TARVEL_GESPROCHEN"]))
    except Fehlschlag as f:
        print(f"FAIL: {f}", file=sys.stderr)
        sys.exit(1)
    print(f"passed in {time.monotonic() - beginn:.1f} s")


def main():
    def lauf(mitschrift):
        spielen(sys.argv[1], mitschrift)
        if len(sys.argv) > 2:
            enden(sys.argv[2], mitschrift)
    ausfuehren(lauf)


if __name__ == "__main__":
    main()
