#!/usr/bin/env bash
# Installs the Debian packages Pigmora needs to build, test and run, then configures
# and builds into build/. Sourced by ./run and ./test; the one place that names packages.
set -euo pipefail

PIGMORA_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev           # Qt 6 Widgets, Qt Test, Qt D-Bus
  libxcb1-dev libxcb-shm0-dev      # the screen picker reads X11 screens through shared memory
  libjpeg-dev                      # libjpeg-turbo: JPEG rows decoded as they are converted
  libpng-dev                       # libpng: PNG rows decoded with our own failure messages
  libfontconfig-dev                # fontconfig: its start-up loaded on a thread while Qt connects
  zlib1g-dev                       # zlib: the bands' checksums joined into one
  libisal-dev                      # ISA-L: PNG image data inflated three times faster than zlib
  libdeflate-dev                   # libdeflate: screen pictures' PNG bands packed tightly, three times faster than zlib
  libqt6svg6                       # the SVG icons
  qt6-image-formats-plugins        # TIFF, WebP and friends for the image picker
  qt6-translations-l10n            # Qt's own Traditional Chinese texts for standard dialogs and buttons
  qt6-l10n-tools                   # lrelease builds the English interface; lupdate keeps its files current
  libgtest-dev libbenchmark-dev    # tests and benchmarks
  fonts-noto-cjk                   # Noto Sans CJK TC: the one face of the captions and digits
  python3-fonttools                # cuts the interface face the program carries out of Noto Sans CJK TC
  fonts-arphic-uming fonts-dejavu-core fonts-dejavu-extra  # fallbacks: Ming face, condensed sans
  xvfb xauth x11-utils xdotool imagemagick  # a virtual display: ./run screenshots, the e2e smoke tests
  openbox                          # window frames and titles on that display
  dbus-daemon                      # a private session bus for the desktop portal test
  desktop-file-utils appstream     # validators for the installed desktop entry and metainfo
  groff-base                       # renders the manual page for its test against --help
  weston qt6-wayland               # a headless Wayland desktop to try the picker on
)

missing_packages() {
  local package
  for package in "${PIGMORA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$package"
    fi
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_packages)
  [ "${#missing[@]}" -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Pigmora needs these Debian packages. Install them, then run this again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_pigmora() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  local werror=OFF
  [ -n "${CI:-}" ] && werror=ON
  local launcher=()
  # A compiler cache, when the machine has one, makes rebuilds in several work trees cheap.
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIGMORA_WERROR="$werror" "${launcher[@]}"
  cmake --build "$root/build" --parallel "$(nproc)"
}

install_missing
build_pigmora
