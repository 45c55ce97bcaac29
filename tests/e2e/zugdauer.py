#!/usr/bin/python3
"""How long a blind player listens to a turn. A long game by keyboard under Orca, with speech that
takes as long as a German voice needs (scripts/with-orca.sh with TARVEL_SPRECHDAUER=1): chips on
the fields "Ein Würfel 6" and "Ein Würfel 7", then turn after turn by Alt+W, each once Orca is
quiet. Most turns start where the last one left the focus, on the joke button; every third
starts on a field (Tab), so that the turn moves the focus to the joke button at its end. For
each turn it prints the words Orca spoke and the seconds from the roll key to the end of the
result, and how many of them Orca was speaking.

    zugdauer.py TARVEL ZUEGE [OHNE_GEWINN MIT_GEWINN]

The turns from the eighth on have the history full. With the two bounds (seconds), it fails when
those turns from the joke button, without or with a win, take longer from the key to the end of
their result (the median), or when the focus move is said with more than the joke button's name and
Orca's word for its role. The bounds are measured with Orca 43 (Debian 12) and hold there; Orca 48
also echoes the letter of Alt+W (about a second of its own), so with it the times are printed
and not held to them.
"""
import collections
import os
import re
import statistics
import sys
import time

from ganz_gehoert import zeiten
from vorgelesen import FELD, Fehlschlag, Mitschrift, Spieler, ZUG, gesetzt, orca_version

VOLL = 8  # the first turn with the history's seven rows full before it

# A turn as heard: started on a field or on the joke button, its win, the words and the seconds
# from the roll key to the end of its result, how many of those seconds Orca spoke, and each
# utterance as (text, seconds heard).
Zug = collections.namedtuple("Zug", "nummer vom_feld gewinn woerter sekunden sprechen teile")


def gesprochen(pfad, von, bis):
    """What was begun from `von` to `bis` (seconds since the epoch), each as (text, seconds it was
    heard): to its end, or until the next one cut it off."""
    alle = zeiten(pfad)
    heraus = []
    for i, (text, beginn, ende) in enumerate(alle):
        if not von <= beginn <= bis:
            continue
        if ende is None:
            ende = alle[i + 1][1] if i + 1 < len(alle) else bis
        heraus.append((text, ende - beginn))
    return heraus


def ende_des_ergebnisses(pfad, sekunden=30):
    """When the turn's result was said to its end (or cut off): its utterance and that moment."""
    frist = time.monotonic() + sekunden
    while time.monotonic() < frist:
        alle = zeiten(pfad)
        for i in range(len(alle) - 1, -1, -1):
            text, beginn, ende = alle[i]
            if re.search(ZUG, text):
                if ende is not None:
                    return text, ende
                if i + 1 < len(alle):
                    return text, alle[i + 1][1]
                break
        time.sleep(0.05)
    raise Fehlschlag(f"the result was not said to its end within {sekunden} s")


def still(pfad, sekunden=30):
    """Waits until what was begun has been said (a player listens before the next key)."""
    frist = time.monotonic() + sekunden
    while time.monotonic() < frist:
        alle = zeiten(pfad)
        if alle and alle[-1][2] is not None:
            return
        time.sleep(0.05)
    raise Fehlschlag(f"Orca still spoke after {sekunden} s")


def main():
    programm, zuege = sys.argv[1], int(sys.argv[2])
    grenzen = (float(sys.argv[3]), float(sys.argv[4])) if len(sys.argv) > 4 else None
    version = orca_version()
    zeitgrenzen = grenzen if version == 43 else None
    m = Mitschrift(os.environ["TARVEL_GESPROCHEN"])
    pfad = os.environ["TARVEL_SPRECHZEITEN"]
    s = Spieler(m, programm)
    zeilen = []
    try:
        m.erwarten("the window appears", FELD, sekunden=60)
        still(pfad)
        # Chips on "6" and "7" (the fifth and sixth field): now and then one wins, or both.
        for bedingung, tabs in (("Ein Würfel 6", 4), ("Ein Würfel 7", 1)):
            s.gehen(f"Tab onto {bedingung}", "Tab", *[[FELD]] * tabs)
            s.tasten("space")
            m.erwarten(f"a chip on {bedingung}", gesetzt(bedingung, 10))
        for nummer in range(1, zuege + 1):
            vom_feld = nummer == 1 or nummer % 3 == 0
            if vom_feld and nummer > 1:
                s.tasten("Tab")
                m.erwarten(f"turn {nummer}: onto a field", FELD, sekunden=30)
                still(pfad)
            taste = time.time()
            s.mit_alt("w")
            m.erwarten(f"turn {nummer}", ZUG, sekunden=60)
            ergebnis, ende = ende_des_ergebnisses(pfad)
            gewinn = int(re.search(ZUG, ergebnis)[4] or 0)
            teile = gesprochen(pfad, taste, ende)
            zeilen.append(Zug(nummer, vom_feld, gewinn, sum(len(t.split()) for t, _ in teile), ende - taste,
                              sum(d for _, d in teile), teile))
            still(pfad)
    except Fehlschlag as f:
        print(f"FAIL: {f}", file=sys.stderr)
        sys.exit(1)
    finally:
        s.ende()

    print("turn  from   win  words  seconds  speaking  what Orca said from the roll key to the end of the result")
    for z in zeilen:
        print(f"{z.nummer:4}  {'field' if z.vom_feld else 'joke ':5}  {z.gewinn:4}  {z.woerter:5}  {z.sekunden:7.2f}  "
              f"{z.sprechen:8.2f}  " + " | ".join(f"{t} ({d:.1f})" for t, d in z.teile))
    voll = [z for z in zeilen if z.nummer >= VOLL]
    fehler = []
    if grenzen and not zeitgrenzen:
        print(f"Orca {version}: the bounds of {grenzen[0]:g} s and {grenzen[1]:g} s are Orca 43's; not held here")
    vom_spass = [z for z in voll if not z.vom_feld]
    for art, auswahl, grenze in (("without a win", [z for z in vom_spass if z.gewinn == 0], zeitgrenzen and zeitgrenzen[0]),
                                 ("with a win", [z for z in vom_spass if z.gewinn > 0], zeitgrenzen and zeitgrenzen[1])):
        if not auswahl:
            print(f"from the joke button, history full, {art}: no turn")
            continue
        sekunden = [z.sekunden for z in auswahl]
        median = statistics.median(sekunden)
        print(f"from the joke button, history full, {art}: {len(auswahl)} turns, median {median:.2f} s, "
              f"at most {max(sekunden):.2f} s, median {statistics.median(z.woerter for z in auswahl):g} words")
        if grenze is not None and median > grenze:
            fehler.append(f"a turn {art} took a median {median:.2f} s, more than {grenze:g} s")
    # The focus move to the joke button: its name, and Orca's word for a button.
    bewegt = [(t, d) for z in zeilen if z.vom_feld for t, d in z.teile if re.search(r"\bSpaß\b", t)]
    if bewegt:
        print(f"the focus move from a field: median {statistics.median(d for _, d in bewegt):.2f} s, "
              f"as {sorted({t for t, _ in bewegt})}")
    if grenzen and (not bewegt or any(len(t.split()) > 2 for t, _ in bewegt)):
        fehler.append(f"the focus move to the joke button was said as {[t for t, _ in bewegt]}")
    if fehler:
        print("FAIL: " + "; ".join(fehler), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
