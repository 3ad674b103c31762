#!/bin/sh
# Installs what is missing of the packages that the game needs, and with "developer" those of the
# tests and tools too. On a system other than Debian it only names them.
set -eu

compiler="g++ cmake ninja-build pkg-config mold"
libraries="libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsndfile1-dev
    libbox2d-dev libjpeg-dev libpng-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libfmt-dev libcli11-dev"
asset_tools="python3 librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base
    fonts-open-sans fonts-quicksand"
desktop="libgl1 libegl1 libgles2 libegl-mesa0 libgl1-mesa-dri ca-certificates xdg-utils"
developer="procps clang-format libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev openssl
    xvfb xauth xdotool x11-apps imagemagick"

case "${1-game}" in
    game) wanted="$compiler $libraries $asset_tools $desktop" ;;
    developer) wanted="$compiler $libraries $asset_tools $desktop $developer" ;;
    *) echo "usage: $0 [game|developer]" >&2; exit 2 ;;
esac

say() { echo "$*" | tr -s ' \n' ' ' | fold -s -w 100 >&2; echo >&2; }

if ! grep -qsx 'ID=debian' /etc/os-release; then
    # There is no telling what such a system has, except that a configured build has found it all.
    if [ ! -f "$(dirname "$0")/../build/build.ninja" ]; then
        say "Fornelo needs your system's counterparts of these Debian packages: $wanted"
    fi
    exit 0
fi

# shellcheck disable=SC2086  # The lists are meant to be split into words.
installed=$(dpkg-query --show --showformat '${db:Status-Status}:${Package} ' $wanted 2>/dev/null) || true
missing=
for package in $wanted; do
    case " $installed" in
        *" installed:$package "*) ;;
        *) missing="$missing $package" ;;
    esac
done
[ -n "$missing" ] || exit 0

say "Installing the missing packages:$missing"
as_root=
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install$missing" >&2
        exit 1
    fi
    as_root=sudo
fi

apt_get() {
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120 "$@" \
        </dev/null >&2
}

# One unreachable source fails the update, but the others may still have what is needed.
apt_get update || true
# shellcheck disable=SC2086
apt_get install --yes --no-install-recommends $missing
