#!/bin/sh
# Builds the libraries Kanrobe for Windows links (static Qt 6 Widgets and
# libxlsxwriter) from Debian's own source packages with the MinGW-w64 cross
# compilers, into a cache outside the source tree that later builds reuse:
#   $KANROBE_WINDOWS_CACHE (default /var/cache/kanrobe-windows)
#     src/     the unpacked source packages
#     prefix/  the installed libraries (what the Windows build points at)
# Each library is built once; delete its stamp in prefix/ to build it again.
# Qt takes about 35 minutes on two cores.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
CACHE=${KANROBE_WINDOWS_CACHE:-/var/cache/kanrobe-windows}
PREFIX=$CACHE/prefix
TOOLCHAIN=$HERE/toolchain-mingw64.cmake
JOBS=${JOBS:-$(nproc)}

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo -n"; fi

# The cross compilers, the host tools a Qt cross-build needs, and the
# source packages' index.
PACKAGES="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev ninja-build cmake dpkg-dev qt6-base-dev-tools qt6-base-dev"
if ! grep -rqs '^Types: deb deb-src\|^Types: deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    $SUDO sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
    $SUDO apt-get update -q
fi
missing=""
for pkg in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing="$missing $pkg"
done
if [ -n "$missing" ]; then
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi

mkdir -p "$CACHE/src" "$PREFIX"

fetch() {  # fetch PACKAGE: unpacks Debian's source package once, prints its folder
    cd "$CACHE/src"
    dir=$(find . -maxdepth 1 -type d -name "$1-*" | head -n 1)
    if [ -z "$dir" ]; then
        apt-get source -q --download-only "$1" >/dev/null
        dpkg-source -x "$(ls "$1"_*.dsc | head -n 1)" >/dev/null
        dir=$(find . -maxdepth 1 -type d -name "$1-*" | head -n 1)
    fi
    echo "$CACHE/src/${dir#./}"
}

if [ ! -e "$PREFIX/.libxlsxwriter-built" ]; then
    src=$(fetch libxlsxwriter)
    cmake -S "$src" -B "$CACHE/build-libxlsxwriter" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF
    cmake --build "$CACHE/build-libxlsxwriter" -j "$JOBS"
    cmake --install "$CACHE/build-libxlsxwriter"
    touch "$PREFIX/.libxlsxwriter-built"
fi

if [ ! -e "$PREFIX/.qt-built" ]; then
    src=$(fetch qt6-base)
    # The Debian source drops src/3rdparty/wintab, hence no tablet events;
    # without Direct2D, Qt 6.4 still reaches for the DirectWrite font
    # database unless directwrite3 is off too.
    rm -rf "$CACHE/build-qt" && mkdir -p "$CACHE/build-qt" && cd "$CACHE/build-qt"
    "$src/configure" -prefix "$PREFIX/qt6" -release -static -static-runtime \
        -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
        -qt-host-path /usr -nomake examples -nomake tests \
        -no-opengl -no-dbus -no-icu -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng \
        -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printsupport \
        -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3 \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . -j "$JOBS"
    cmake --install .
    touch "$PREFIX/.qt-built"
fi
echo "$PREFIX"
