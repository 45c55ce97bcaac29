#!/usr/bin/env bash
# Speaks one utterance for scripts/with-orca.sh as a voice would take its time, without sound:
# writes the text down, then waits as long as espeak-ng's German voice needs to say it, and only
# then notes that it was said to its end. When the screen reader cuts the utterance off,
# speech-dispatcher ends this script in its wait and the end is never noted.
#
#   sprechdauer.sh FILE TEXT
#
# FILE gets the text (one line, as without this script); FILE.zeiten gets "Beginn SECONDS TEXT"
# and, once said whole, "Ende SECONDS TEXT" (seconds since the epoch).
set -euo pipefail
datei=$1 text=$2
beginn=$(date +%s.%N)
printf '%s\n' "$text" >>"$datei"
printf 'Beginn %s %s\n' "$beginn" "$text" >>"$datei.zeiten"
# espeak-ng writes a WAV file of 16-bit samples at 22050 Hz: 44100 bytes a second after a 44-byte header.
bytes=$(espeak-ng -v de --stdout -- "$text" | wc -c)
rest=$(awk -v b="$bytes" -v t0="$beginn" -v jetzt="$(date +%s.%N)" 'BEGIN { r = t0 + (b - 44) / 44100 - jetzt; print (r > 0 ? r : 0) }')
sleep "$rest"
printf 'Ende %s %s\n' "$(date +%s.%N)" "$text" >>"$datei.zeiten"
