#!/usr/bin/python3
"""What the Orca screen reader says while a player plays by keyboard alone. Runs under
scripts/with-xserver.sh, scripts/with-a11y-bus.sh and scripts/with-orca.sh, which start Orca and
write down every text it sends to speech (TARVEL_GESPROCHEN).

    vorgelesen.py TARVEL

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
        subprocess.run(["xdotool", "key", "--delay", "50", *tasten], check=True)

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

        # The rules: the window's title and its first line.
        s.tasten("alt+r")
        m.erwarten("Alt+R", woertlich("Regeln."), woertlich("Tarvel: Ein Würfelspiel gegen die Bank"))
        s.tasten("alt+F4")
        m.erwarten("the rules closed", woertlich("Tarvel frame."))
    finally:
        s.ende()


def main():
    mitschrift = Mitschrift(os.environ["TARVEL_GESPROCHEN"])
    beginn = time.monotonic()
    try:
        spielen(sys.argv[1], mitschrift)
    except Fehlschlag as f:
        print(f"FAIL: {f}", file=sys.stderr)
        log = os.environ.get("TARVEL_ORCA_LOG")
        if log and os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as f:
                zeilen = f.read().splitlines()
            print("---- Orca's debug log: what it spoke ----", file=sys.stderr)
            print("\n".join(z for z in zeilen if "SPEECH OUTPUT" in z), file=sys.stderr)
            print("---- Orca's debug log: its end ----", file=sys.stderr)
            print("\n".join(zeilen[-40:]), file=sys.stderr)
        sys.exit(1)
    print(f"passed in {time.monotonic() - beginn:.1f} s")


if __name__ == "__main__":
    main()
