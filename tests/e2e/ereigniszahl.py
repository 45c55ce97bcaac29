#!/usr/bin/python3
"""How many accessibility events one turn sends to a screen reader, counted on the AT-SPI bus
(run with Debian's python3, under scripts/with-xserver.sh and scripts/with-a11y-bus.sh).

    ereigniszahl.py TARVEL [TURNS]

A screen reader queues every event, and Orca throws its queue away once it holds more than 50 and
the focus moves: a turn that floods it loses the very announcement that mattered. So every turn,
while the history fills and once it is full and scrolls (TURNS turns in all, 10 by default, with a
chip on a field), must send at most GRENZE (12) events, and the turn's announcements must be among
them. A turn's events are all that arrive from the press of "Würfeln" until the turn has announced
its result and the bus has then stayed quiet for a while, however late they come. A failure lists
the events of the turn."""
import collections
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

from vorgelesen import ZUG  # noqa: E402
from zugangsbaum import alle, beenden, fail, warten  # noqa: E402

GRENZE = 12
# How long the bus must stay quiet before a moment counts as over: far longer than the game takes
# between the events of one moment, which it sends from one pass of its event loop.
STILLE = 1.0


class Zaehler:
    """Every event of the game's process, in the order they arrive."""

    def __init__(self, pid):
        self.pid = pid
        self.ereignisse = []
        self.hoerer = Atspi.EventListener.new(self._gehoert)
        for art in ("object:", "focus:", "window:"):
            self.hoerer.register(art)

    def _gehoert(self, e):
        try:
            if e.source.get_process_id() != self.pid:
                return
            name = e.source.get_name()
        except GLib.Error:  # gone already
            return
        daten = e.any_data if isinstance(e.any_data, str) else ""
        self.ereignisse.append(f"{e.type} [{name}] {daten}".rstrip())

    def still(self, was, sekunden=30):
        """Waits until no event has arrived for STILLE seconds; fails after `sekunden`."""
        zuletzt = [len(self.ereignisse), time.monotonic()]

        def ruhig():
            if len(self.ereignisse) != zuletzt[0]:
                zuletzt[:] = [len(self.ereignisse), time.monotonic()]
            return time.monotonic() - zuletzt[1] >= STILLE
        warten(f"{was}: the bus did not fall quiet", ruhig, sekunden)


def main():
    zuege = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    spiel = subprocess.Popen([sys.argv[1]])
    try:
        zaehler = Zaehler(spiel.pid)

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
        knoten = list(alle(brett))
        nummer = next(n for n in knoten if n.name == "Spielnummer")
        drei = next(n for n in knoten if n.name == "Zweiersumme 3" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        wuerfeln = next(n for n in knoten if n.name == "Würfeln" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)

        def druecken(knopf):
            """Presses a button through its action, as a screen reader does: a key through the X
            server might reach the menu bar instead (a busy machine can reorder Alt and W)."""
            aktion = knopf.queryAction()
            namen = [aktion.getName(i) for i in range(aktion.nActions)]
            aktion.doAction(namen.index("Press"))

        def x_fenster():
            aus = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tarvel$"],
                                 capture_output=True, text=True).stdout.split()
            return aus[0] if aus else None
        x_id = warten("no X window named Tarvel", x_fenster, 10)
        subprocess.run(["xdotool", "windowfocus", x_id], check=False)
        warten("the board did not get the keyboard focus",
               lambda: drei.getState().contains(pyatspi.STATE_FOCUSED), 10)
        # A chip on "= 3": some turns win, and winning fields flash.
        druecken(drei)
        warten("the chip did not land", lambda: drei.description.endswith("gesetzt 10"), 10)
        zaehler.still("after the chip")

        zahlen = collections.OrderedDict()
        for zug in range(1, zuege + 1):
            zaehler.ereignisse.clear()
            druecken(wuerfeln)
            warten(f"turn {zug} did not end", lambda: nummer.queryText().getText(0, -1) == str(zug), 20)
            # Its result is announced last; a turn that never announces it is listed below.
            frist = time.monotonic() + 20
            warten(f"turn {zug}: no end to the wait for its result",
                   lambda: any(re.search(ZUG, e) for e in zaehler.ereignisse) or time.monotonic() > frist, 30)
            zaehler.still(f"turn {zug}")
            ereignisse = list(zaehler.ereignisse)
            zahlen[zug] = len(ereignisse)
            if len(ereignisse) > GRENZE:
                fail(f"turn {zug} sent {len(ereignisse)} events, more than {GRENZE}:\n  " +
                     "\n  ".join(ereignisse))
            gesagt = " | ".join(ereignisse)
            if not re.search(ZUG, gesagt):
                fail(f"turn {zug} did not announce its throw and its result:\n  " + "\n  ".join(ereignisse))
        print("events per turn: " + ", ".join(f"{z}: {n}" for z, n in zahlen.items()))
    finally:
        beenden(spiel)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
