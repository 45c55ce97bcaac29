#!/usr/bin/python3
"""Every throw and result heard whole: ten turns by keyboard under Orca with speech that takes as
long as a voice needs (scripts/with-orca.sh with TARVEL_SPRECHDAUER=1). Each turn starts with the
focus on a field, off the joke button, so that the turn moves the focus at its end; a screen
reader stops what it is saying when the focus moves, and nothing of the turn may be lost to it.

    ganz_gehoert.py TARVEL

Each utterance is written down as it begins and again once it has been said to its end; a turn's
throw and result must have both. A failure shows what was begun and what was cut off."""
import os
import re
import sys
import time

from vorgelesen import FELD, Fehlschlag, Mitschrift, Spieler, ZUG

ZUEGE = 10


def zeiten(pfad):
    """The utterances begun, each as [text, begun at, ended at or None], in order."""
    gesagt = []
    with open(pfad, encoding="utf-8", errors="replace") as f:
        for zeile in f:
            art, _, rest = zeile.rstrip("\n").partition(" ")
            zeit, _, text = rest.partition(" ")
            if art == "Beginn":
                gesagt.append([text, float(zeit), None])
            elif art == "Ende":
                offen = next((g for g in reversed(gesagt) if g[0] == text and g[2] is None), None)
                if offen:
                    offen[2] = float(zeit)
    return gesagt


def bericht(gesagt):
    return "\n".join(f"  {'whole' if e else 'CUT'} after {((e or time.time()) - b):.2f} s: {t}"
                     for t, b, e in gesagt)


def main():
    m = Mitschrift(os.environ["TARVEL_GESPROCHEN"])
    pfad = os.environ["TARVEL_SPRECHZEITEN"]
    s = Spieler(m, sys.argv[1])
    beginn = time.monotonic()
    try:
        m.erwarten("the window appears", r"\bTarvel\b", FELD, sekunden=60)
        s.tasten("space")  # a chip on the first field, so that turns can win
        m.erwarten("a chip", r"gesetzt 10")
        for nummer in range(1, ZUEGE + 1):
            s.tasten("Tab")  # onto a field: the turn will move the focus away from it
            m.erwarten(f"turn {nummer}: Tab", FELD, sekunden=30)
            s.mit_alt("w")
            m.erwarten(f"turn {nummer}", ZUG, sekunden=60)
            # Heard to its end, as a player waits before the next key.
            ende = time.monotonic() + 30
            while True:
                turn = [g for g in zeiten(pfad) if re.search(ZUG, g[0])]
                if turn and turn[-1][2] is not None:
                    break
                if time.monotonic() > ende:
                    break
                time.sleep(0.1)
        gesagt = zeiten(pfad)
        zug = [g for g in gesagt if re.search(ZUG, g[0])]
        geschnitten = [g for g in zug if g[2] is None]
        if len(zug) < ZUEGE:
            raise Fehlschlag(f"fewer than {ZUEGE} results were spoken:\n{bericht(gesagt)}")
        if geschnitten:
            raise Fehlschlag(f"{len(geschnitten)} of {len(zug)} utterances of the turns were cut off:\n"
                             f"{bericht(gesagt)}")
    except Fehlschlag as f:
        print(f"FAIL: {f}", file=sys.stderr)
        sys.exit(1)
    finally:
        s.ende()
    dauern = sorted(e - b for t, b, e in zug)
    print(f"passed in {time.monotonic() - beginn:.1f} s: {len(zug)} utterances of {ZUEGE} turns heard whole, "
          f"median {dauern[len(dauern) // 2]:.1f} s each")


if __name__ == "__main__":
    main()
