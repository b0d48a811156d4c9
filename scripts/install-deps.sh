#!/bin/sh
# Installs the Debian packages the build, the tests and the screenshots need,
# only those that are missing. Works as root or through sudo, never prompts.
#   scripts/install-deps.sh           for the Linux build
#   scripts/install-deps.sh windows   for the Windows build (make windows):
#                                     the cross compilers, the host tools a
#                                     Qt cross-build needs, Wine and NSIS
set -eu

PACKAGES="
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libxlsxwriter-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-openpyxl python3-fonttools
  fonts-noto-cjk fonts-dejavu-core
  libreoffice-calc-nogui poppler-utils fontconfig
  fonts-ipafont-mincho fonts-ipafont-gothic
  xvfb xauth libxcb1-dev openbox
  time
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info xdg-utils
  libfile-mimeinfo-perl librsvg2-bin man-db x11-utils
  python3-markdown xdotool
  cups printer-driver-cups-pdf
"
if [ "${1:-}" = windows ]; then
  PACKAGES="
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
    cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest
    wine64 nsis zip librsvg2-bin python3 python3-openpyxl xvfb xauth openbox x11-apps xdotool netpbm
    python3-markdown
  "
fi

missing=""
for pkg in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done

if [ -z "$missing" ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo -n"
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
