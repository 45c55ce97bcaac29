"""What the AT-SPI tests share (bildschirmleser.py, infofenster_leser.py, ereigniszahl.py): failing
with a message, waiting for the accessible tree, walking it, and ending the game they started."""
import subprocess
import sys
import time

from gi.repository import GLib


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def pumpen():
    """Delivers the events that have arrived (pyatspi hands them over in GLib's main loop)."""
    kontext = GLib.MainContext.default()
    while kontext.iteration(False):
        pass


def warten(was, bedingung, sekunden=15):
    """Asks `bedingung` until it returns something true, or fails after `sekunden`."""
    ende = time.monotonic() + sekunden
    while True:
        pumpen()
        try:
            wert = bedingung()
        except Exception:  # the tree is being built or torn down: ask again
            wert = None
        if wert:
            return wert
        if time.monotonic() > ende:
            fail(f"{was} within {sekunden} s")
        time.sleep(0.05)


def alle(knoten):
    """The node and everything below it (pyatspi's accessors)."""
    yield knoten
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def beenden(spiel):
    """Ends the game started as `spiel` (a subprocess.Popen): asked first, killed after 10 s."""
    spiel.terminate()
    try:
        spiel.wait(10)
    except subprocess.TimeoutExpired:
        spiel.kill()
        spiel.wait()
