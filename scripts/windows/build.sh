#!/bin/sh
# Kanrobe for Windows, cross-built here (make windows, make windows-test).
#   scripts/windows/build.sh BUILD        the programs, then dist/: a portable
#                                         zip and Kanrobe-VERSION-setup.exe
#   scripts/windows/build.sh --test BUILD the core tests and the command
#                                         line's under Wine
# Each step says how long it took.
set -eu

TEST=false
if [ "$1" = --test ]; then TEST=true; shift; fi
BUILD=$1
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WINE=/usr/lib/wine/wine64
JOBS=${JOBS:-$(nproc)}
# A Wine of its own, so that nothing of the user's is touched.
export WINEPREFIX=${WINEPREFIX:-$ROOT/$BUILD/wine} WINEDEBUG=${WINEDEBUG:--all}

step() {  # step NAME COMMAND...: runs it and says how long it took
    name=$1
    shift
    start=$(date +%s)
    "$@"
    echo "windows: $name took $(($(date +%s) - start)) s" >&2
}

# The tests need no Qt, and are built without the window.
if $TEST; then WINDOW=OFF; else WINDOW=ON; fi
libraries() {
    PREFIXES=$("$ROOT/scripts/windows/build-libraries.sh" $([ $WINDOW = ON ] || echo --without-qt) | tail -n 1)
}
step libraries libraries

configure() {
    cmake -S "$ROOT" -B "$ROOT/$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/scripts/windows/toolchain-mingw64.cmake" \
        -DKANROBE_WINDOWS_PREFIX="$PREFIXES" -DKANROBE_WINDOW=$WINDOW \
        -UXLSXWRITER_INCLUDE_DIR -UXLSXWRITER_LIBRARY -UZLIB_INCLUDE_DIR -UZLIB_LIBRARY_RELEASE \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" >/dev/null
}
step configure configure

if $TEST; then
    step build cmake --build "$ROOT/$BUILD" -j "$JOBS"
    [ -d "$WINEPREFIX" ] || step wine-prefix "$WINE" wineboot --init
    cd "$ROOT/$BUILD"
    step tests ctest --output-on-failure -j "$JOBS"
    exit 0
fi

step build cmake --build "$ROOT/$BUILD" -j "$JOBS" --target kanrobe kanrobe-window

VERSION=$(sed -n 's/^project(Kanrobe VERSION \([^ )]*\).*/\1/p' "$ROOT/CMakeLists.txt")
DIST=$ROOT/dist
PORTABLE=Kanrobe-$VERSION-portable

portable() {
    stage=$ROOT/$BUILD/dist/$PORTABLE
    rm -rf "$stage" && mkdir -p "$stage"
    cp "$ROOT/$BUILD/bin/kanrobe.exe" "$ROOT/$BUILD/bin/kanrobe-window.exe" "$stage/"
    cp "$ROOT/README.md" "$stage/README.md"
    cp "$ROOT/$BUILD/bin/guide-ja.html" "$stage/"  # the user's guide, which F1 opens
    # A krb.ini beside the programs keeps the settings with the copy (a USB
    # stick): the defaults, as the program itself writes them.
    [ -d "$WINEPREFIX" ] || "$WINE" wineboot --init
    "$WINE" "$stage/kanrobe.exe" --settings-dir "Z:$stage" --save-settings
    mkdir -p "$DIST"
    rm -f "$DIST/$PORTABLE.zip"
    (cd "$ROOT/$BUILD/dist" && zip -q -r "$DIST/$PORTABLE.zip" "$PORTABLE")
}
step portable-zip portable

installer() {
    mkdir -p "$DIST"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DPROGRAMS="$ROOT/$BUILD/bin" \
        -DICON="$ROOT/$BUILD/generated/kanrobe.ico" -DOUTFILE="$DIST/Kanrobe-$VERSION-setup.exe" \
        "$ROOT/scripts/windows/installer.nsi"
}
step installer installer
ls -l "$DIST"
