#!/usr/bin/python3
"""The information windows as a screen reader sees them over AT-SPI (run with Debian's python3,
under scripts/with-xserver.sh and scripts/with-a11y-bus.sh):

- "Erwartungen" opens on a page that holds the whole window as text (for "read all"), then
  three tables whose cells name their column and row headers, and the arrow keys move the focus
  from cell to cell;
- "Die Velto'schen Würfel" gives its page as a read-only text whose caret the keys move, and each
  move is announced;
- in "Regeln", the box has the focus and its text, and the arrows move its caret.

The game opens each window through its menu, by its access key, as a player would."""
import subprocess
import sys

import pyatspi

from zugangsbaum import alle, beenden, fail, warten

Ereignisse = []


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *tasten], check=True)


def x_fenster(titel):
    aus = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{titel}$"],
                         capture_output=True, text=True).stdout.split()
    return aus[0] if aus else None


def fokussiert(wurzel):
    return next((n for n in alle(wurzel) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def main():
    spiel = subprocess.Popen([sys.argv[1]])
    try:
        def fenster(titel):
            def suchen():
                if spiel.poll() is not None:
                    fail(f"the game ended with status {spiel.returncode}")
                for app in pyatspi.Registry.getDesktop(0):
                    if app is not None and app.get_process_id() == spiel.pid:
                        for f in app:
                            if f is not None and f.name == titel and f.getState().contains(pyatspi.STATE_SHOWING):
                                return f
                return None
            return warten(f"no window {titel!r} in the accessible tree", suchen, 60)

        def oeffnen(titel, zugriffstaste):
            """Opens an information window through the board's menu and gives it the keyboard."""
            brett = warten("no X window named Tarvel", lambda: x_fenster("Tarvel"))
            subprocess.run(["xdotool", "windowfocus", "--sync", brett], check=False)
            taste(zugriffstaste)
            f = fenster(titel)
            x_id = warten(f"no X window named {titel}", lambda: x_fenster(titel))
            subprocess.run(["xdotool", "windowfocus", "--sync", x_id], check=False)
            return f

        pyatspi.Registry.registerEventListener(Ereignisse.append, "object:text-caret-moved", "focus:",
                                               "object:state-changed:focused")
        fenster("Tarvel")

        # The expectation window: three tables, each header with each cell.
        erwart = oeffnen("Erwartungen", "alt+e")
        tabellen = [n for n in alle(erwart) if n.getRole() == pyatspi.ROLE_TABLE]
        # The comparisons go unnamed: their corner header is their caption, said as the focus
        # enters them (a name would say it twice).
        if [t.name for t in tabellen] != ["Chancen", "", ""]:
            fail(f"tables {[t.name for t in tabellen]}")
        koepfe = [(11, ["Chancen für:", "Formel:", "Wahrsch.:"]),
                  (4, ["Felder [1] und [5]", "Formel", "Wahrsch.", "Auszahlung", "Erwartung"]),
                  (4, ["Felder [1] und [6]", "Formel", "Wahrsch.", "Auszahlung", "Erwartung"])]
        for t, (zeilen, spalten) in zip(tabellen, koepfe):
            tab = t.queryTable()
            if (tab.nRows, tab.nColumns) != (zeilen, len(spalten)):
                fail(f"table {spalten[0]!r} has {tab.nRows} rows and {tab.nColumns} columns")
            gefunden = [tab.getColumnHeader(s).name for s in range(tab.nColumns)]
            if gefunden != spalten:
                fail(f"table {spalten[0]!r} has the column headers {gefunden}")
        # A cell and what a screen reader says with it: its row's header and its column's.
        chancen, felder_1_6 = tabellen[0].queryTable(), tabellen[2].queryTable()
        for tab, z, s, zelle, zeilenkopf in [(chancen, 0, 2, "0,30555", "eine Zahl"),
                                              (felder_1_6, 1, 1, "4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2 * 1/5 * 5/6",
                                               "Eine Zahl gewinnt"),
                                              (felder_1_6, 2, 3, "+ 4", "Beide Zahlen gewinnen")]:
            c = tab.getAccessibleAt(z, s)
            if c.name != zelle or c.getRole() != pyatspi.ROLE_TABLE_CELL:
                fail(f"cell ({z}, {s}) is {c.name!r} ({c.getRoleName()})")
            index = c.getIndexInParent()
            if (tab.getRowAtIndex(index), tab.getColumnAtIndex(index)) != (z, s):
                fail(f"cell {zelle!r} gives its place as ({tab.getRowAtIndex(index)}, {tab.getColumnAtIndex(index)})")
            if tab.getRowHeader(z).name != zeilenkopf:
                fail(f"row {z} has the header {tab.getRowHeader(z).name!r}")

        # The focus starts on the page, which holds every caption down to the conclusion; Tab
        # goes on to the first header, the arrows down and right, and the focus follows.
        seite = warten("the focus is not on the page", lambda: fokussiert(erwart) if (fokussiert(erwart) or erwart).name == "Seite" else None)
        text = seite.queryText().getText(0, -1)
        if not (text.startswith("Chancen für:, Formel:, Wahrsch.:\n") and "weniger riskant" in text.splitlines()[-1]):
            fail(f"the page holds {text!r}")
        taste("Tab")
        warten("Tab did not move the focus to \"Chancen für:\"",
               lambda: (fokussiert(erwart) or erwart).name == "Chancen für:")
        taste("Down")
        warten("Down did not move the focus to \"eine Zahl\"", lambda: (fokussiert(erwart) or erwart).name == "eine Zahl")
        taste("Right")
        zelle = warten("Right did not move the focus to the formula",
                       lambda: fokussiert(erwart) if (fokussiert(erwart) or erwart).name == "1 - (5/6 *5/6) = 11/36" else None)
        if zelle.parent.name != "Chancen" or zelle.getRole() != pyatspi.ROLE_TABLE_CELL:
            fail(f"the focused formula is a {zelle.getRoleName()} in {zelle.parent.name!r}")
        warten("no focus event for the formula cell",
               lambda: any(e.type.startswith(("focus", "object:state-changed:focused")) and e.source.name == zelle.name
                           for e in Ereignisse))

        # Closed with its tables and blank cells under the reader's eyes, and opened anew.
        taste("Escape")
        warten("Escape did not close \"Erwartungen\"", lambda: x_fenster("Erwartungen") is None)
        erwart = oeffnen("Erwartungen", "alt+e")
        warten("the reopened window lacks its tables",
               lambda: [t.queryTable().nRows for t in alle(erwart) if t.getRole() == pyatspi.ROLE_TABLE] == [11, 4, 4])
        tabellen_neu = [t for t in alle(erwart) if t.getRole() == pyatspi.ROLE_TABLE]
        leer = tabellen_neu[1].queryTable().getAccessibleAt(3, 0)
        if leer.name != "" or leer.getRole() != pyatspi.ROLE_TABLE_CELL:
            fail(f"the totals' row starts with {leer.name!r} ({leer.getRoleName()})")

        # The Velto page: a read-only text, its caret on the heading, moved by the keys.
        velto = oeffnen("Die Velto'schen Würfel", "alt+v")
        seite = warten("no text named \"Seite\" on the Velto page",
                       lambda: next((n for n in alle(velto) if n.name == "Seite"), None))
        if seite.getRole() != pyatspi.ROLE_TEXT or not seite.getState().contains(pyatspi.STATE_READ_ONLY):
            fail(f"the page is a {seite.getRoleName()} with the states {seite.getState().getStates()}")
        text = seite.queryText()
        inhalt = text.getText(0, -1)
        for zeile in ["Die Velto'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,",
                      "Strategie-Spiele"]:
            if zeile not in inhalt.split("\n"):
                fail(f"the page's text lacks the line {zeile!r}")
        warten("the page does not get the focus", lambda: seite.getState().contains(pyatspi.STATE_FOCUSED))
        zeile, _, _ = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if not zeile.startswith("Die Velto'schen Würfel:"):
            fail(f"the caret is on the line {zeile!r}")
        Ereignisse.clear()
        taste("Down", "Down")
        ziel = inhalt.index("Die Velto'schen Würfel bestehen")
        warten("Down did not move the caret to the next line of text", lambda: text.caretOffset == ziel)
        warten("no caret event for the move",
               lambda: any(e.type == "object:text-caret-moved" and e.detail1 == ziel for e in Ereignisse))
        taste("ctrl+End")
        warten("Ctrl+End did not move the caret to the end", lambda: text.caretOffset == len(inhalt))

        # The rules: the box has the focus and the whole text, and the arrows move its caret
        # (the other keys are the box's own business: they do nothing there).
        regeln = oeffnen("Regeln", "alt+r")
        box = warten("no text in the rules window",
                     lambda: next((n for n in alle(regeln) if n.getRole() == pyatspi.ROLE_TEXT), None))
        warten("the rules box does not get the focus", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
        regeltext = box.queryText()
        warten("the rules text is empty", lambda: regeltext.characterCount > 1000)
        vorher = regeltext.caretOffset
        taste("Down")
        warten("Down did not move the caret", lambda: regeltext.caretOffset > vorher)
    finally:
        beenden(spiel)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
