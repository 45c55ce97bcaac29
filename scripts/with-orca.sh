#!/usr/bin/env bash
# Runs a command beside the Orca screen reader, in a private session started here and known to be
# ready, and writes down everything Orca speaks. Run it inside scripts/with-xserver.sh and
# scripts/with-a11y-bus.sh, or inside scripts/with-gnome.sh (a Wayland session with that bus):
#
#   scripts/with-orca.sh -- COMMAND [ARGS...]
#
# The command finds in its environment TARVEL_GESPROCHEN, a file that gets one line for each
# piece of text Orca sends to speech. When it fails, Orca's debug log is shown once Orca has
# ended (it writes the log through a buffer). With TARVEL_GESPROCHEN_BEHALTEN=FILE the spoken
# text is copied to FILE at the end, to read what Orca said in a run that passed; with
# TARVEL_ORCA_PROTOKOLLE=DIR, a failed run's whole debug log is copied into DIR.
#
# - On X alone, a window manager (openbox) gives the keyboard focus to the window that appears, as
#   a desktop does; on Wayland the compositor does (and is XWayland's window manager too).
# - speech-dispatcher runs in the foreground on a socket of its own, with one output module that
#   writes text instead of sound (sd_generic); with a synthesizer and no sound device Orca stalls
#   after a few utterances. Its audio goes to libao's null driver, so nothing waits for a device.
# - Orca gets its own home, settings and runtime directories, English messages, and starts through
#   scripts/orca_starten.py (another Orca of the same user would make /usr/bin/orca refuse).
# - The command starts once Orca has said that it is on. Everything started here is ended here,
#   by its process id; speech-dispatcher ends the output module it started, and anything left
#   is ended by the run's mark (scripts/process.sh). After TERM it exits 143, after Ctrl-C 130.
set -euo pipefail
source "$(dirname "$0")/process.sh"
hier=$(cd "$(dirname "$0")" && pwd)

[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 -- COMMAND [ARGS...]" >&2; exit 2; }
for tool in speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_generic /usr/bin/orca \
            $([ -n "${WAYLAND_DISPLAY:-}" ] || echo openbox xdotool); do
  command -v "$tool" >/dev/null || { echo "with-orca: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

# Orca reads the keyboard's map from an X display (xkbcomp), also on Wayland, where GNOME's session
# has XWayland; without one it cannot start.
[ -n "${DISPLAY:-}" ] || { echo "with-orca: Orca needs an X display (on Wayland, XWayland's), and there is none" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-orca.XXXXXX")
wm_pid='' sd_pid='' orca_pid='' status=0
stop_all() {
  end_process "$cpid"
  end_process "$orca_pid"
  if [ -n "${TARVEL_GESPROCHEN_BEHALTEN:-}" ]; then cp "$work/gesprochen.txt" "$TARVEL_GESPROCHEN_BEHALTEN" || true; fi
  # A failed run's whole debug log, for a failure that shows only under load.
  if [ "$status" -ne 0 ] && [ -n "${TARVEL_ORCA_PROTOKOLLE:-}" ]; then
    mkdir -p "$TARVEL_ORCA_PROTOKOLLE" && cp "$work/orca.log" "$TARVEL_ORCA_PROTOKOLLE/orca-$(date +%s).log" || true
  fi
  if [ "$status" -ne 0 ] && [ -s "$work/orca.log" ]; then
    echo "---- Orca's debug log: what it spoke ----" >&2
    grep "SPEECH OUTPUT" "$work/orca.log" >&2 || true
    echo "---- Orca's debug log: its end ----" >&2
    tail -n 40 "$work/orca.log" >&2
  fi
  # speech-dispatcher takes its output modules (its own children) down with it.
  end_process "$sd_pid"
  end_process "$wm_pid"
}
on_exit with-orca stop_all "$work"

show_logs() {
  echo "with-orca: $*" >&2
  for log in "$work"/gesprochen.txt "$work"/openbox.log "$work"/speechd/*.log "$work"/orca.out; do
    [ -s "$log" ] || continue
    echo "---- ${log#"$work"/} ----" >&2
    tail -n 60 "$log" >&2
  done
  echo "----" >&2
}

# What scripts/process.sh's wait_for calls when what it waits for does not come.
wait_failed() {
  status=1
  show_logs "$@"
}

# One private session for every process started here (and for the command).
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
       XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/laufzeit"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$work/speechd/modules"
chmod 700 "$XDG_RUNTIME_DIR"
gesprochen="$work/gesprochen.txt"
: >"$gesprochen"

if [ -z "${WAYLAND_DISPLAY:-}" ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  # Openbox names the desktops on the root window once it manages the screen.
  wait_for 30 "$wm_pid" "openbox did not take over the screen" xdotool get_num_desktops
fi

# libao reads its default driver from ~/.libao; the null driver plays nothing and never blocks.
echo default_driver=null >"$HOME/.libao"
cat >"$work/speechd/speechd.conf" <<EOF
AudioOutputMethod "libao"
AddModule "datei" "sd_generic" "datei.conf"
DefaultModule datei
EOF
# The module runs this for each piece of text (sd_generic quotes \$DATA for the shell), in one
# piece: it splits only at a delimiter followed by a space, and the only delimiter is a control
# character that no text holds.
# GenericLanguage gives the text's character set: UTF-8 also for the languages that Orca sends.
# With TARVEL_SPRECHDAUER=1 each text takes as long as a German voice needs for it
# (scripts/sprechdauer.sh), and TARVEL_SPRECHZEITEN names the file that says which were said whole.
# Otherwise each text is written down at once and then "spoken" for a twentieth of a second
# (TARVEL_SPRECHPAUSE), as any voice takes time: python-speechd registers a text's callback only
# once the server has answered, and drops an end that comes before that. Orca's read-all waits for
# each sentence's end, so with a stand-in that ended at once it stopped now and then on a busy
# machine (tests/e2e/sprachende.py counts the lost ends).
if [ "${TARVEL_SPRECHDAUER:-}" = 1 ]; then
  command -v espeak-ng >/dev/null || { echo "with-orca: espeak-ng is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
  sprechen="bash '$hier/sprechdauer.sh' '$gesprochen' \\'\$DATA\\'"
  export TARVEL_SPRECHZEITEN="$gesprochen.zeiten"
  : >"$TARVEL_SPRECHZEITEN"
else
  pause=${TARVEL_SPRECHPAUSE:-0.05}
  [[ $pause =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "with-orca: TARVEL_SPRECHPAUSE must be seconds, not '$pause'" >&2; exit 2; }
  sprechen="printf '%s\\\\n' \\'\$DATA\\' >> '$gesprochen'; sleep $pause"
fi
cat >"$work/speechd/modules/datei.conf" <<EOF
GenericExecuteSynth "$sprechen"
GenericMaxChunkLength 100000
GenericDelimiters "$(printf '\001')"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-us" "en-us" "utf-8"
GenericLanguage "c" "c" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
EOF
socket="$work/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" --log-dir "$work/speechd" \
  --log-level 3 --communication-method unix_socket --socket-path "$socket" \
  --pid-file "$work/speechd.pid" >"$work/speechd/stdout.log" 2>&1 &
sd_pid=$!
wait_for 30 "$sd_pid" "speech-dispatcher did not open its socket" test -S "$socket"
export SPEECHD_ADDRESS="unix_socket:$socket"

# Orca's settings are its defaults but for one: letter keys are not echoed. Orca echoes a key when
# it gets to it, and on a busy machine the echo of the letter of Alt+R came after the rules window
# had been named, and cut its name off. Modifiers are still echoed (the tests wait for "alt").
# With TARVEL_ORCA_SPRACHE=de, Orca keeps all its defaults and speaks its own words (role names,
# keys) in German, as a German user hears it: for measuring what a player hears, not for tests.
mkdir -p "$work/orca"
profil='"profile": ["Default", "default"]' orca_sprache=''
if [ "${TARVEL_ORCA_SPRACHE:-}" = de ]; then orca_sprache=de; else profil+=', "enableAlphabeticKeys": false'; fi
printf '{"general": {}, "pronunciations": {}, "keybindings": {}, "profiles": {"default": {%s}}}\n' "$profil" \
  >"$work/orca/user-settings.conf"
# Orca: those settings (speech on, through speech-dispatcher), in a directory of its own, and its
# messages and role names in English (Python's gettext reads LANGUAGE first) or German.
LC_ALL=C.UTF-8 LANGUAGE="$orca_sprache" GSETTINGS_BACKEND=memory \
  /usr/bin/python3 "$hier/orca_starten.py" --user-prefs "$work/orca" --debug-file "$work/orca.log" \
  >"$work/orca.out" 2>&1 </dev/null &
orca_pid=$!
export TARVEL_GESPROCHEN="$gesprochen"
wait_for 60 "$orca_pid" "Orca did not say that it is on" grep -q -E "Screen reader on|Bildschirmleser an" "$gesprochen"

run_command "$@" || status=$?
[ "$status" -eq 0 ] || show_logs "the command ended with status $status"
exit "$status"
