#!/usr/bin/python3
"""How many accessibility events one turn sends to a screen reader, counted on the AT-SPI bus
(run with Debian's python3, under scripts/with-xserver.sh and scripts/with-a11y-bus.sh).

    ereigniszahl.py TARVEL [TURNS]

A screen reader queues every event, and Orca throws its queue away once it holds more than 50 and
the focus moves: a turn that floods it loses the very announcement that mattered. So every turn,
while the history fills and once it is full and scrolls (TURNS turns in all, 10 by default, with a
chip on a field), must stay within a dozen events, and the turn's announcements must be among
them. A failure lists the events of the turn."""
import collections
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from zugangsbaum import beenden, fail  # noqa: E402

GRENZE = 12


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

    def pumpen(self, sekunden):
        ende = time.monotonic() + sekunden
        kontext = GLib.MainContext.default()
        while time.monotonic() < ende:
            while kontext.iteration(False):
                pass
            time.sleep(0.01)


def warten(zaehler, was, bedingung, sekunden):
    ende = time.monotonic() + sekunden
    while True:
        try:
            if bedingung():
                return
        except GLib.Error:
            pass
        if time.monotonic() > ende:
            fail(f"{was} within {sekunden} s")
        zaehler.pumpen(0.05)


def alle(knoten):
    yield knoten
    for i in range(knoten.get_child_count()):
        kind = knoten.get_child_at_index(i)
        if kind is not None:
            yield from alle(kind)


def main():
    zuege = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    spiel = subprocess.Popen([sys.argv[1]])
    try:
        zaehler = Zaehler(spiel.pid)
        brett = None

        def fenster():
            nonlocal brett
            if spiel.poll() is not None:
                fail(f"the game ended with status {spiel.returncode}")
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == spiel.pid:
                    for j in range(app.get_child_count()):
                        f = app.get_child_at_index(j)
                        if f is not None and f.get_name() == "Tarvel":
                            brett = f
                            return True
            return False
        warten(zaehler, "no window \"Tarvel\" in the accessible tree", fenster, 60)
        knoten = list(alle(brett))
        nummer = next(n for n in knoten if n.get_name() == "Spielnummer")
        drei = next(n for n in knoten if n.get_name() == "= 3" and n.get_role() == Atspi.Role.PUSH_BUTTON)
        wuerfeln = next(n for n in knoten if n.get_name() == "Würfeln" and n.get_role() == Atspi.Role.PUSH_BUTTON)

        def druecken(knopf):
            """Presses a button through its action, as a screen reader does: a key through the X
            server might reach the menu bar instead (a busy machine can reorder Alt and W)."""
            namen = [Atspi.Action.get_action_name(knopf, i) for i in range(Atspi.Action.get_n_actions(knopf))]
            Atspi.Action.do_action(knopf, namen.index("Press"))

        x_id = ""
        def x_fenster():
            nonlocal x_id
            aus = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tarvel$"],
                                 capture_output=True, text=True).stdout.split()
            x_id = aus[0] if aus else ""
            return bool(x_id)
        warten(zaehler, "no X window named Tarvel", x_fenster, 10)
        subprocess.run(["xdotool", "windowfocus", x_id], check=False)
        warten(zaehler, "the board did not get the keyboard focus",
               lambda: drei.get_state_set().contains(Atspi.StateType.FOCUSED), 10)
        # A chip on "= 3": some turns win, and winning fields flash.
        druecken(drei)
        warten(zaehler, "the chip did not land", lambda: drei.get_description().endswith("gesetzt: 10"), 10)
        zaehler.pumpen(0.5)

        zahlen = collections.OrderedDict()
        for zug in range(1, zuege + 1):
            zaehler.ereignisse.clear()
            druecken(wuerfeln)
            warten(zaehler, f"turn {zug} did not end",
                   lambda: Atspi.Text.get_text(nummer, 0, -1) == str(zug), 20)
            zaehler.pumpen(0.5)  # what the turn sends after its number
            ereignisse = list(zaehler.ereignisse)
            zahlen[zug] = len(ereignisse)
            if len(ereignisse) > GRENZE:
                fail(f"turn {zug} sent {len(ereignisse)} events, more than {GRENZE}:\n  " +
                     "\n  ".join(ereignisse))
            gesagt = " | ".join(ereignisse)
            if "Wurf:" not in gesagt or "Kredit:" not in gesagt:
                fail(f"turn {zug} did not announce its throw and its result:\n  " + "\n  ".join(ereignisse))
        print("events per turn: " + ", ".join(f"{z}: {n}" for z, n in zahlen.items()))
    finally:
        beenden(spiel)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
