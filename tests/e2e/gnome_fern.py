#!/usr/bin/python3
"""Sees and drives GNOME's compositor (mutter, started by scripts/with-gnome.sh) the way a
remote desktop does: a screen cast of the whole screen for pictures and a remote-desktop session
for keys and the pointer, both through mutter's public D-Bus interfaces. Input sent this way goes
through the compositor like a real keyboard's: the focused window gets it, and so do mutter's own
keys (Super+Up) and a screen reader listening to the compositor.

Reads one command a line on standard input and answers each with "ok ..." or "fehler ...":

  bild FILE             a PNG of the whole screen, taken once the picture has settled
  tasten KEY[+KEY...]   presses the keys in order and lets them go in reverse: Super+Up, Escape,
                        Alt+h, F10 (the names in KEYSYMS, letters and digits)
  halten KEY            presses the key and keeps it down
  lassen KEY            lets it go
  zeiger X Y            moves the pointer to screen pixel (X, Y)
  klick X Y [N]         moves there and clicks the left button N times (1 by default)
  ende                  ends the session

Also usable alone: gnome_fern.py bild FILE, gnome_fern.py tasten Super+Up.
"""
import json
import os
import struct
import subprocess
import sys
import threading
import time
import zlib

import gi

gi.require_version("Gst", "1.0")
from gi.repository import Gio, GLib, Gst  # noqa: E402

MUTTER = "org.gnome.Mutter"
BTN_LEFT = 0x110
RUHE_S = 0.5        # no new frame for this long: the picture has settled
FRIST_S = 30.0      # loose: a busy machine


class Fehler(Exception):
    pass


# X keysyms of the keys the tests use; a letter or digit is its own character.
KEYSYMS = {"Super": 0xFFEB, "Alt": 0xFFE9, "Ctrl": 0xFFE3, "Shift": 0xFFE1, "Escape": 0xFF1B,
           "Return": 0xFF0D, "Tab": 0xFF09, "Delete": 0xFFFF, "KP_Add": 0xFFAB, "space": 0x20,
           "Up": 0xFF52, "Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53,
           **{f"F{n}": 0xFFBD + n for n in range(1, 13)}}


def keysym(name):
    """The keysym of a key name (Super, Alt, Ctrl and Shift are the left keys)."""
    if len(name) == 1 and name.isalnum():
        return ord(name.lower())
    name = {"shift": "Shift", "ctrl": "Ctrl", "alt": "Alt", "super": "Super"}.get(name, name)  # xdotool's
    if name not in KEYSYMS:
        raise Fehler(f"unknown key {name}")
    return KEYSYMS[name]


class Fernsitzung:
    def __init__(self):
        Gst.init(None)
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.kontext = GLib.MainContext.default()
        rd = self.rufen(f"{MUTTER}.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                        f"{MUTTER}.RemoteDesktop", "CreateSession", None, "(o)")[0]
        self.rd = rd
        kennung = self.eigenschaft(f"{MUTTER}.RemoteDesktop", rd, f"{MUTTER}.RemoteDesktop.Session", "SessionId")
        # The screen cast belongs to the remote-desktop session: pointer positions are the cast's.
        verbunden = {"remote-desktop-session-id": GLib.Variant("s", kennung)}
        sc = self.rufen(f"{MUTTER}.ScreenCast", "/org/gnome/Mutter/ScreenCast", f"{MUTTER}.ScreenCast",
                        "CreateSession", GLib.Variant("(a{sv})", (verbunden,)), "(o)")[0]
        # The primary monitor; the cursor is drawn into the picture, as a user sees it.
        self.strom = self.rufen(f"{MUTTER}.ScreenCast", sc, f"{MUTTER}.ScreenCast.Session", "RecordMonitor",
                                GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 1)})), "(o)")[0]
        self.knoten = None
        self.bus.signal_subscribe(f"{MUTTER}.ScreenCast", f"{MUTTER}.ScreenCast.Stream", "PipeWireStreamAdded",
                                  self.strom, None, Gio.DBusSignalFlags.NONE, self.strom_da)
        self.rufen(f"{MUTTER}.RemoteDesktop", rd, f"{MUTTER}.RemoteDesktop.Session", "Start", None, None)
        self.warten(lambda: self.knoten is not None, "the screen cast's PipeWire stream")
        self.bild = None        # (width, height, stride, bytes) of the newest frame
        self.bild_zeit = 0.0
        self.eingabe_zeit = 0.0   # the last key or pointer event sent
        name = f"tarvel-bild-{os.getpid()}"
        self.fluss = Gst.parse_launch(
            f"pipewiresrc path={self.knoten} client-name={name} always-copy=true ! videoconvert ! "
            "video/x-raw,format=RGB ! appsink name=senke emit-signals=true max-buffers=1 drop=true sync=false")
        self.fluss.get_by_name("senke").connect("new-sample", self.neues_bild)
        # The source waits in its start until its port is linked to the cast's, which a session
        # manager would do; here nothing else runs on PipeWire, so this does it.
        start = threading.Thread(target=self.fluss.set_state, args=(Gst.State.PLAYING,), daemon=True)
        start.start()
        self.verbinden(name)
        start.join(FRIST_S)
        # A headless seat has no keyboard and no pointer until the session's first events make
        # them, and what is sent while a client is still taking up the new device is lost. So the
        # session makes both at once, with a move to the screen's corner and a Shift.
        self.zeiger(10_000, 10_000)
        self.tasten("Shift")

    def verbinden(self, name):
        ende = time.monotonic() + FRIST_S
        while True:
            objekte = json.loads(subprocess.run(["pw-dump"], capture_output=True, text=True, check=True).stdout or "[]")
            knoten = {o["id"]: (o.get("info") or {}).get("props", {}) for o in objekte
                      if o.get("type") == "PipeWire:Interface:Node"}
            ports = [((o.get("info") or {}).get("props", {}), o["id"]) for o in objekte
                     if o.get("type") == "PipeWire:Interface:Port"]
            aus = [i for p, i in ports if p.get("node.id") == self.knoten and p.get("port.direction") == "out"]
            ein = [i for p, i in ports if p.get("port.direction") == "in"
                   and knoten.get(p.get("node.id"), {}).get("node.name") == name]
            if aus and ein:
                subprocess.run(["pw-link", str(aus[0]), str(ein[0])], capture_output=True, check=True)
                return
            if time.monotonic() > ende:
                raise Fehler("the screen cast's port and the picture's port did not both appear")
            time.sleep(0.1)

    def rufen(self, ziel, pfad, schnittstelle, methode, argumente, antwort):
        try:
            ergebnis = self.bus.call_sync(ziel, pfad, schnittstelle, methode, argumente,
                                          GLib.VariantType(antwort) if antwort else None,
                                          Gio.DBusCallFlags.NONE, int(FRIST_S * 1000), None)
        except GLib.Error as e:
            raise Fehler(f"{schnittstelle}.{methode}: {e.message}") from None
        return ergebnis.unpack() if ergebnis is not None else None

    def eigenschaft(self, ziel, pfad, schnittstelle, name):
        return self.rufen(ziel, pfad, "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", (schnittstelle, name)), "(v)")[0]

    def strom_da(self, _bus, _sender, _pfad, _schnittstelle, _signal, argumente):
        self.knoten = argumente.unpack()[0]

    def neues_bild(self, senke):
        probe = senke.emit("pull-sample")
        s = probe.get_caps().get_structure(0)
        puffer = probe.get_buffer()
        ok, karte = puffer.map(Gst.MapFlags.READ)
        if ok:
            breite, hoehe = s.get_value("width"), s.get_value("height")
            daten = bytes(karte.data)
            puffer.unmap(karte)
            self.bild = (breite, hoehe, len(daten) // hoehe, daten)
            self.bild_zeit = time.monotonic()
        return Gst.FlowReturn.OK

    def warten(self, bedingung, was, frist=FRIST_S):
        ende = time.monotonic() + frist
        while not bedingung():
            if time.monotonic() > ende:
                raise Fehler(f"no {was} within {frist:.0f} s")
            self.kontext.iteration(False)
            time.sleep(0.01)

    def foto(self, datei):
        # The cast sends a frame only when the screen changes: the picture stands once none came
        # for a while, counted from the last input too, whose effect may not have shown yet.
        self.warten(lambda: self.bild is not None
                    and time.monotonic() - max(self.bild_zeit, self.eingabe_zeit) > RUHE_S,
                    "settled picture of the screen")
        breite, hoehe, zeile, daten = self.bild
        roh = b"".join(b"\0" + daten[y * zeile:y * zeile + breite * 3] for y in range(hoehe))
        def stueck(art, inhalt):
            return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt))
        with open(datei, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + stueck(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 2, 0, 0, 0))
                    + stueck(b"IDAT", zlib.compress(roh, 6)) + stueck(b"IEND", b""))
        return f"{breite}x{hoehe}"

    def rd_rufen(self, methode, signatur, *werte):
        self.eingabe_zeit = time.monotonic()
        self.rufen(f"{MUTTER}.RemoteDesktop", self.rd, f"{MUTTER}.RemoteDesktop.Session", methode,
                   GLib.Variant(signatur, werte), None)

    def tasten(self, folge):
        syms = [keysym(n) for n in folge.split("+")]
        for s in syms:
            self.rd_rufen("NotifyKeyboardKeysym", "(ub)", s, True)
        for s in reversed(syms):
            self.rd_rufen("NotifyKeyboardKeysym", "(ub)", s, False)

    def zeiger(self, x, y):
        self.rd_rufen("NotifyPointerMotionAbsolute", "(sdd)", self.strom, float(x), float(y))

    def klick(self, x, y, mal=1):
        self.zeiger(x, y)
        for _ in range(mal):
            self.rd_rufen("NotifyPointerButton", "(ib)", BTN_LEFT, True)
            self.rd_rufen("NotifyPointerButton", "(ib)", BTN_LEFT, False)

    def ende(self):
        self.fluss.set_state(Gst.State.NULL)
        try:
            self.rd_rufen("Stop", "()")
        except Fehler:
            pass


def ausfuehren(sitzung, worte):
    befehl, *rest = worte
    if befehl == "bild" and len(rest) == 1:
        return sitzung.foto(rest[0])
    if befehl == "tasten" and len(rest) == 1:
        sitzung.tasten(rest[0])
        return ""
    if befehl in ("halten", "lassen") and len(rest) == 1:
        sitzung.rd_rufen("NotifyKeyboardKeysym", "(ub)", keysym(rest[0]), befehl == "halten")
        return ""
    if befehl == "zeiger" and len(rest) == 2:
        sitzung.zeiger(*map(float, rest))
        return ""
    if befehl == "klick" and len(rest) in (2, 3):
        sitzung.klick(float(rest[0]), float(rest[1]), int(rest[2]) if len(rest) == 3 else 1)
        return ""
    raise Fehler(f"unknown command: {' '.join(worte)}")


def main():
    try:
        sitzung = Fernsitzung()
    except Fehler as e:
        print(f"gnome_fern: {e}", file=sys.stderr)
        return 1
    try:
        if len(sys.argv) > 1:
            print(ausfuehren(sitzung, sys.argv[1:]))
            return 0
        print("ok bereit", flush=True)
        for zeile in sys.stdin:
            worte = zeile.split()
            if not worte:
                continue
            if worte == ["ende"]:
                break
            try:
                print(f"ok {ausfuehren(sitzung, worte)}".rstrip(), flush=True)
            except Fehler as e:
                print(f"fehler {e}", flush=True)
        return 0
    except Fehler as e:
        print(f"gnome_fern: {e}", file=sys.stderr)
        return 1
    finally:
        sitzung.ende()


if __name__ == "__main__":
    sys.exit(main())
