#!/usr/bin/env bash
# Installs the Debian packages that Tarvel needs to build, run and test, and only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build   # compiler and build
  qt6-base-dev                        # Qt 6 Widgets (the game) and Qt Test (the tests)
  qt6-translations-l10n               # Qt's own texts (context menus) in German
  libgtest-dev                        # engine tests
  fonts-liberation2 fonts-dejavu-core # faces for "MS Sans Serif" and "Small Fonts"
  xvfb xdotool                        # real-window tests and measurements (scripts/with-xserver.sh)
  libxcb1-dev                         # tests click a window's close box through the X server
  # The game as a native Wayland client (qt6-wayland: Qt's platform plugin) under a headless
  # compositor with screenshots (weston: also weston-screenshooter, and weston-info up to weston 10;
  # wayland-utils: wayland-info, which replaces it; scripts/with-wayland.sh).
  qt6-wayland weston wayland-utils
  # GNOME's Wayland session (scripts/with-gnome.sh): its compositor mutter with XWayland (and
  # xkbcomp, which asks XWayland whether it answers, as Orca does), the desktop portal with
  # the GTK backend that hands out GNOME's settings, and PipeWire with GStreamer's source and the
  # python3 bindings, through which tests/e2e/gnome_fern.py sees mutter's screen cast; gdbus asks
  # the session bus whether they are ready.
  mutter xwayland x11-xkb-utils xdg-desktop-portal xdg-desktop-portal-gtk pipewire pipewire-bin libglib2.0-bin
  gstreamer1.0-pipewire gstreamer1.0-plugins-base gir1.2-gstreamer-1.0 python3-gi
  dpkg-dev file                       # make package: the .deb's library dependencies (dpkg-shlibdeps reads the binary)
  desktop-file-utils appstream lintian  # the menu entry, software-centre entry and .deb checked as distributions check them
  devscripts                          # hardening-check: the packaged program hardened as Debian's own
  locales                             # a German locale for the software-centre search test (built in a temp folder)
  # Screen-reader tests (scripts/with-a11y-bus.sh): a private session bus (dbus-run-session,
  # dbus-send), the AT-SPI accessibility bus and registry, and Debian's python3 bindings that
  # read the accessible tree as a screen reader does.
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # The screen-reader test that hears what Orca says (scripts/with-orca.sh): Orca, speech-dispatcher
  # with its generic output module writing text to a file and libao (null driver) as the sound
  # device that never blocks, and a window manager that gives the keyboard focus.
  orca speech-dispatcher speech-dispatcher-audio-plugins libao4 openbox
  # The speech stand-in that takes as long as a voice (scripts/sprechdauer.sh): espeak-ng says how long.
  espeak-ng
  libbenchmark-dev                    # make bench: the rules' throughput (Google Benchmark)
  pkg-config                          # make bench: the start-up watcher finds the XCB headers (above) with it
)

missing=()
for p in "${packages[@]}"; do
  # Installed, not merely known: a removed package keeps its configuration and its record.
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}), and neither root nor sudo is available." >&2
  echo "install-deps: ask an administrator to run: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
