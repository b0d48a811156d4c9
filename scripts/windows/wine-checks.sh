#!/bin/sh
# What Kanrobe for Windows must show, checked under Wine after make windows:
#   1. kanrobe.exe --export of the sample, from a folder named 工事 with the
#      project file 北斗ビル.kpl, equals the Linux build's export in every part
#      of the workbook but the time it was made;
#   2. --set Edit55=テスト工事 --save-as keeps the Japanese text;
#   3. the installer installs silently into Program Files, with the Start
#      menu entry, the .kpl association and the uninstaller's entry, and the
#      uninstaller leaves nothing;
#   4. the window started through the association shows the job: a picture
#      of each of its four screens goes to SHOTS.
#   scripts/windows/wine-checks.sh LINUX_BUILD WINDOWS_BUILD SHOTS
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
LINUX=$(cd "$1" && pwd) BUILD=$(cd "$2" && pwd) SHOTS=$3
WINE=/usr/lib/wine/wine64
VERSION=$(sed -n 's/^project(Kanrobe VERSION \([^ )]*\).*/\1/p' "$ROOT/CMakeLists.txt")
work=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
# A fresh Wine, as a new Windows user has it.
export WINEPREFIX=$work/wine WINEDEBUG=-all
"$WINE" wineboot --init >/dev/null 2>&1

say() { echo "wine-checks: $*"; }
fail() { echo "wine-checks: FAILED: $*" >&2; exit 1; }

# 1. The export from Japanese names.
for system in linux windows; do
    mkdir -p "$work/$system/工事"
    cp "$ROOT/examples/sample.kpl" "$work/$system/工事/北斗ビル.kpl"
    cp "$ROOT/examples/krb.ini" "$work/$system/工事/"
done
(cd "$work/linux/工事" && "$LINUX/bin/kanrobe" --settings-dir . --today 2024/7/15 --export 施工計画書.xlsx 北斗ビル.kpl)
(cd "$work/windows/工事" && "$WINE" "$BUILD/bin/kanrobe.exe" --settings-dir . --today 2024/7/15 \
    --export 施工計画書.xlsx 北斗ビル.kpl)
parts=$(/usr/bin/python3 "$ROOT/scripts/same-parts.py" "$work/linux/工事/施工計画書.xlsx" \
                                                  "$work/windows/工事/施工計画書.xlsx") || fail "the exports differ"
say "1. the exports are equal in all $parts parts but the time they were made"

# 2. Japanese text in and out, by an absolute path through Japanese folders.
project="Z:$work/windows/工事/北斗ビル"
"$WINE" "$BUILD/bin/kanrobe.exe" --settings-dir "Z:$work/windows/工事" --today 2024/7/15 \
    --set Edit55=テスト工事 --save-as "$project-2" "$project.kpl"
"$WINE" "$BUILD/bin/kanrobe.exe" --settings-dir "Z:$work/windows/工事" --today 2024/7/15 \
    --export "Z:$work/windows/工事/テスト.xlsx" "$project-2.kpl"
/usr/bin/python3 - "$work/windows/工事/テスト.xlsx" <<'PY' || fail "the job name did not come back"
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
found = [c.value for ws in book for row in ws.iter_rows() for c in row if isinstance(c.value, str) and "テスト工事" in c.value]
assert found, "no テスト工事 in the workbook"
print("wine-checks: 2. テスト工事 saved, read back and exported (%d cells)" % len(found))
PY

# 3. The installer.
"$WINE" "$ROOT/dist/Kanrobe-$VERSION-setup.exe" /S
programs="$WINEPREFIX/drive_c/Program Files/Kanrobe"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/施工計画書 Kanrobe.lnk"
for file in "$programs/kanrobe.exe" "$programs/kanrobe-window.exe" "$programs/uninstall.exe" "$menu"; do
    [ -e "$file" ] || fail "not installed: $file"
done
"$WINE" reg query 'HKLM\Software\Classes\.kpl' | grep -q Kanrobe.Project || fail "no .kpl association"
"$WINE" reg query 'HKLM\Software\Classes\Kanrobe.Project\shell\open\command' | grep -q kanrobe-window.exe ||
    fail "no open command for .kpl"
"$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kanrobe' /v UninstallString >/dev/null ||
    fail "no uninstaller entry"
say "3. installed silently: $(ls "$programs" | tr '\n' ' '), the Start menu entry, .kpl and the uninstaller's entry"

# 4. The window through the association, on a virtual X server with a
#    window manager; a picture of each of the four screens, chosen by
#    clicking its button (the window program's own pictures come out black
#    under Wine, whose screen grab sees nothing of Xvfb).
mkdir -p "$SHOTS" "$work/job"
rm -f "$SHOTS"/*.png
cp "$ROOT/examples/sample.kpl" "$work/job/北斗ビル.kpl"
mkdir -p "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kanrobe"
cp "$ROOT/examples/krb.ini" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kanrobe/"
cat > "$work/shoot.sh" <<SH
set -e
openbox & sleep 2
"$WINE" start /unix "$work/job/北斗ビル.kpl"
sleep 20
window=\$(xdotool search --name '北斗ビル.kpl - Kanrobe' | head -n 1)
shoot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SHOTS/\$1.png"; }
shoot 1-job-information
# The screen buttons, in the window's own coordinates, on the row of the title.
for button in "400 2-basic-information" "492 3-equipment-outline-1" "588 4-equipment-outline-2"; do
    set -- \$button
    xdotool mousemove --window "\$window" \$1 42 click 1
    sleep 4
    shoot \$2
done
xdotool windowclose "\$window" || true
SH
xvfb-run -a -s "-screen 0 1366x900x24" sh "$work/shoot.sh"
/usr/lib/wine/wineserver -k 2>/dev/null || true
say "4. the window through the association: $(ls "$SHOTS" | tr '\n' ' ')"

# 3 again: the uninstaller leaves nothing.
"$WINE" "$programs/uninstall.exe" /S
sleep 3  # the uninstaller copies itself away and runs from there
[ ! -e "$programs" ] || fail "left after uninstalling: $(ls "$programs")"
[ ! -e "$menu" ] || fail "the Start menu entry is left"
! "$WINE" reg query 'HKLM\Software\Classes\.kpl' >/dev/null 2>&1 || fail ".kpl is still associated"
! "$WINE" reg query 'HKLM\Software\Classes\Kanrobe.Project' >/dev/null 2>&1 || fail "the file type is left"
! "$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kanrobe' >/dev/null 2>&1 ||
    fail "the uninstaller's entry is left"
say "3. uninstalled silently, nothing left"
