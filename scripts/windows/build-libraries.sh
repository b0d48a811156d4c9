#!/bin/sh
# Builds the libraries Kanrobe for Windows links (static Qt 6 Widgets and
# libxlsxwriter) from Debian's own source packages with the MinGW-w64 cross
# compilers, into a cache outside the source tree that later builds reuse:
#   ${KANROBE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/kanrobe-windows}/
#     PACKAGE_VERSION/   one folder per source package and Debian version
#       src/             the unpacked source package
#       build/           the build folder
#       prefix/          the installed library (what the Windows build uses)
#       built            the stamp: there once the library is installed (for Qt,
#                        holding the options it was built with)
# A library is built once per version; remove its stamp to build it again.
# Qt takes about 35 minutes on two cores, libxlsxwriter seconds.
# Prints the installed prefixes, separated by ";", as the last line.
#   scripts/windows/build-libraries.sh [--without-qt]
set -eu

WITH_QT=true
if [ "${1:-}" = --without-qt ]; then WITH_QT=false; fi

HERE=$(cd "$(dirname "$0")" && pwd)
CACHE=${KANROBE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kanrobe-windows}
TOOLCHAIN=$HERE/toolchain-mingw64.cmake
JOBS=${JOBS:-$(nproc)}

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo -n"; fi

"$HERE/../install-deps.sh" windows >&2
# The source packages' index: when the machine has none, a sources file of
# our own (never an edit of the system's) names the same archives for deb-src.
OUR_SOURCES=/etc/apt/sources.list.d/kanrobe-deb-src.sources
if ! grep -rqs '^Types: deb deb-src\|^Types: deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding $OUR_SOURCES (Debian's source packages, for the Windows libraries)" >&2
    sed -n 's/^Types: deb$/Types: deb-src/; /^Types:\|^URIs:\|^Suites:\|^Components:\|^Signed-By:\|^$/p' \
        /etc/apt/sources.list.d/debian.sources | $SUDO tee "$OUR_SOURCES" >/dev/null
    $SUDO apt-get update -q >&2
fi

# The folder for a source package at the version apt would fetch.
keyed() {
    version=$(apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1)
    [ -n "$version" ] || { echo "no source package $1 in apt's index" >&2; exit 1; }
    echo "$CACHE/$1_$version"
}

# Unpacks the source package into FOLDER/src once; prints that folder.
fetch() {  # fetch PACKAGE FOLDER
    if [ ! -d "$2/src" ]; then
        rm -rf "$2/download" && mkdir -p "$2/download"
        (cd "$2/download" && apt-get source -q --download-only "$1" >/dev/null &&
             dpkg-source -x "$(ls "$1"_*.dsc | head -n 1)" unpacked >/dev/null)
        mv "$2/download/unpacked" "$2/src" && rm -rf "$2/download"
    fi
    echo "$2/src"
}

XLSXWRITER=$(keyed libxlsxwriter)
if [ ! -e "$XLSXWRITER/built" ]; then
    src=$(fetch libxlsxwriter "$XLSXWRITER")
    cmake -S "$src" -B "$XLSXWRITER/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$XLSXWRITER/prefix" -DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF >&2
    cmake --build "$XLSXWRITER/build" -j "$JOBS" >&2
    cmake --install "$XLSXWRITER/build" >&2
    touch "$XLSXWRITER/built"
fi

QT=$(keyed qt6-base)
# The Debian source drops src/3rdparty/wintab, hence no tablet events.
# Without Direct2D, Qt 6.4 builds no DirectWrite font engine, yet reaches
# for the DirectWrite font database (directwrite3) and, from its printer,
# for that engine (directwrite): both are off, and fonts go through GDI.
set -- -prefix "$QT/prefix" -release -static -static-runtime \
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
    -qt-host-path /usr -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng \
    -no-feature-sql -no-feature-network -no-feature-testlib \
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3 -no-feature-directwrite \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
# The stamp holds the options Qt was built with: other options build it again.
if $WITH_QT && [ "$(cat "$QT/built" 2>/dev/null)" != "$*" ]; then
    src=$(fetch qt6-base "$QT")
    # An interrupted build with the same options goes on where it stopped.
    if [ "$(cat "$QT/build/kanrobe-options" 2>/dev/null)" != "$*" ]; then
        rm -rf "$QT/build" && mkdir -p "$QT/build"
        (cd "$QT/build" && "$src/configure" "$@" >&2)
        echo "$*" > "$QT/build/kanrobe-options"
    fi
    cd "$QT/build"
    cmake --build . -j "$JOBS" >&2
    rm -rf "$QT/prefix"
    cmake --install . >&2
    echo "$*" > "$QT/built"
fi
if $WITH_QT; then echo "$QT/prefix;$XLSXWRITER/prefix"; else echo "$XLSXWRITER/prefix"; fi
