#!/usr/bin/python3
"""Does every text that scripts/with-orca.sh's speech stand-in speaks reach its end, as Orca sees
it? Run with Debian's python3 under scripts/with-orca.sh, which hands over SPEECHD_ADDRESS.

    sprachende.py [TEXTS]

Orca's read-all speaks one sentence, waits for speech-dispatcher's word that it has ended, and only
then speaks the next. python-speechd, which Orca speaks through, registers a text's callback only
once the server has answered the text, so an end that comes sooner is dropped, and read-all stops
for good. A voice always takes longer than that; a stand-in that ended at once did not, whenever
the client's main thread waited for Python's lock, which Orca's own work holds. So this speaks
TEXTS texts (100 by default) the way read-all does, one after the other, while a second thread
keeps the lock busy as Orca's event handling does, and fails if the end of any text is lost or a
text was not written down."""
import os
import sys
import threading
import time

import speechd

WARTEN = 3.0  # seconds for one text's end: far longer than the stand-in takes on a busy machine


def main():
    anzahl = int(sys.argv[1]) if len(sys.argv) > 1 else 100

    def beschaeftigt():
        while True:
            pass

    threading.Thread(target=beschaeftigt, daemon=True).start()

    client = speechd.SSIPClient("sprachende")
    # As Orca speaks: marked-up text, each waiting for the one before it to end.
    client.set_data_mode(speechd.DataMode.SSML)
    client.set_priority(speechd.Priority.MESSAGE)
    arten = [speechd.CallbackType.BEGIN, speechd.CallbackType.END, speechd.CallbackType.INDEX_MARK]
    verloren = []
    beginn = time.monotonic()
    for i in range(anzahl):
        zu_ende = threading.Event()

        def rueckruf(art, index_mark=None, zu_ende=zu_ende):
            if art == speechd.CallbackType.END:
                zu_ende.set()

        # Marked up as Orca sends a sentence of read-all.
        client.speak(f'<speak><mark name="0:4"/>Satz <mark name="5:9"/>{i:04d}.</speak>',
                     callback=rueckruf, event_types=arten)
        if not zu_ende.wait(WARTEN):
            verloren.append(i)
    client.close()
    dauer = time.monotonic() - beginn

    with open(os.environ["TARVEL_GESPROCHEN"], encoding="utf-8") as f:
        geschrieben = f.read()
    fehlend = [i for i in range(anzahl) if f"Satz {i:04d}." not in geschrieben]
    print(f"sprachende: {anzahl} texts in {dauer:.1f} s, {len(verloren)} ends lost, "
          f"{len(fehlend)} texts not written down")
    if verloren or fehlend:
        print(f"FAIL: ends lost for texts {verloren[:20]}, not written down: {fehlend[:20]}",
              file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
