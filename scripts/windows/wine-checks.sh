#!/bin/sh
# What Kanrobe for Windows must show, checked under Wine after make windows:
#   1. kanrobe.exe --export of the sample, from a folder named 工事 with the
#      project file 北斗ビル.kpl, equals the Linux build's export in every part
#      of the workbook but the time it was made;
#   2. --set Edit55=テスト工事 --save-as keeps the Japanese text;
#   3. the installer installs silently for the user who runs it
#      (%LOCALAPPDATA%\Programs), with the Start menu entry, the .kpl
#      association, the sample job and the uninstaller's entry; the
#      uninstaller leaves nothing of its own and another program's .kpl
#      entry as it was; /AllUsers installs into Program Files;
#   4. the window started through the association shows the job: a picture
#      of each of its four screens goes to SHOTS;
#   5. an export over a workbook another program holds open (as the
#      spreadsheet program holds it) fails, says the file is in use, and
#      leaves the workbook whole;
#   6. an export into a path of 300 characters works;
#   7. Wine's menu builder wrote nothing into the home;
#   8. kanrobe.exe --pdf, with no LibreOffice, draws the PDF itself: the same
#      pages with the same words as the Linux build's.
#   scripts/windows/wine-checks.sh LINUX_BUILD WINDOWS_BUILD SHOTS
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
LINUX=$(cd "$1" && pwd) BUILD=$(cd "$2" && pwd) SHOTS=$3
WINE=/usr/lib/wine/wine64
VERSION=$(sed -n 's/^project(Kanrobe VERSION \([^ )]*\).*/\1/p' "$ROOT/CMakeLists.txt")
work=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
# A fresh Wine, as a new Windows 10 user has it, without the menu builder
# (which would write desktop entries and icons into the home).
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
touch "$work/start"
"$WINE" wineboot --init >/dev/null 2>&1
"$WINE" winecfg /v win10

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

# 3. The installer, as the user who runs it.
"$WINE" "$ROOT/dist/Kanrobe-$VERSION-setup.exe" /S
user="$WINEPREFIX/drive_c/users/$(id -un)"
programs="$user/AppData/Local/Programs/Kanrobe"
menu="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/施工計画書 Kanrobe.lnk"
for file in "$programs/kanrobe.exe" "$programs/kanrobe-window.exe" "$programs/uninstall.exe" \
            "$programs/サンプル/北斗ビル.kpl" "$menu"; do
    [ -e "$file" ] || fail "not installed: $file"
done
"$WINE" reg query 'HKCU\Software\Classes\.kpl' | grep -q Kanrobe.Project || fail "no .kpl association"
"$WINE" reg query 'HKCU\Software\Classes\Kanrobe.Project\shell\open\command' | grep -q kanrobe-window.exe ||
    fail "no open command for .kpl"
"$WINE" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kanrobe' /v UninstallString >/dev/null ||
    fail "no uninstaller entry"
! "$WINE" reg query 'HKLM\Software\Classes\Kanrobe.Project' >/dev/null 2>&1 || fail "the file type went to the machine"
say "3. installed silently for the user: $(ls "$programs" | tr '\n' ' '), the Start menu entry, .kpl and the uninstaller's entry"

# 4. The window as the association starts it, on a virtual X server with a
#    window manager; a picture of each of the four screens, chosen by
#    clicking its button (the window program's own pictures come out black
#    under Wine, whose screen grab sees nothing of Xvfb), and of the
#    preview. Then the window's commands, told by what they leave, as the
#    dialogs they open show black in any picture taken under Wine and Xvfb
#    (Wine's own Notepad's too):
#      F1 opens the guide in the browser (a stand-in that notes the address);
#      PDF変換, its proposed name taken, writes the PDF beside the job;
#      エクセル変換 over a workbook held open asks, and its first answer
#      saves beside it as (2);
#      a job typed into, then killed, is offered back when the window
#      starts again, and saves as it was typed.
mkdir -p "$SHOTS" "$work/job"
rm -f "$SHOTS"/*.png
cp "$ROOT/examples/sample.kpl" "$work/job/北斗ビル.kpl"
mkdir -p "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kanrobe"
cp "$ROOT/examples/krb.ini" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kanrobe/"
# The plan's typefaces, which Wine lacks, where the installed program looks for them.
mkdir -p "$programs/../share/kanrobe"
ln -s "$LINUX/share/kanrobe/fonts" "$programs/../share/kanrobe/fonts"
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$work" > "$work/browser" && chmod +x "$work/browser"
"$WINE" reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser" /f >/dev/null
# The workbook the recovered job (named Recovery Test 2026) exports to, there already.
workbook="$work/job/施工計画書【Recovery Test 2026】.xlsx"
(cd "$work/job" && "$WINE" "$programs/kanrobe.exe" --export "$(basename "$workbook")" 北斗ビル.kpl)
cp "$workbook" "$work/held-before.xlsx"
x86_64-w64-mingw32-gcc -municode -O2 -o "$work/hold-file.exe" "$ROOT/scripts/windows/hold-file.c"
# The command the association holds, run as Explorer runs it (start.exe
# waits on Wine's RPC service, which does not always start under Xvfb).
opens=$("$WINE" reg query 'HKCU\Software\Classes\Kanrobe.Project\shell\open\command' /ve |
        sed -n 's/.*REG_SZ *"\([^"]*\)".*/\1/p' | tr -d '\r')
cat > "$work/shoot.sh" <<SH
openbox & sleep 2
"$WINE" "$opens" "Z:$work/job/北斗ビル.kpl" &
sleep 20
window=\$(xdotool search --name '北斗ビル.kpl - Kanrobe' | head -n 1)
shoot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SHOTS/\$1.png"; }
click() { xdotool mousemove --window "\$window" \$1 \$2 click 1; }
eval \$(xdotool getwindowgeometry --shell "\$window")  # WIDTH: the export buttons keep to the right
# Which step the window did not live through, for the message below.
alive() { pgrep -f kanrobe-window.exe >/dev/null || echo "\$1" >> "$work/gone"; }
shoot 1-job-information
# The screen buttons, in the window's own coordinates, on the row of the title.
for button in "400 2-basic-information" "492 3-equipment-outline-1" "588 4-equipment-outline-2"; do
    set -- \$button
    click \$1 42
    sleep 4
    shoot \$2
done
xdotool key ctrl+F2; sleep 12; shoot 5-preview     # プレビュー: the cover
xdotool key Next; sleep 3; shoot 6-preview-contents; alive プレビュー
click 305 42; sleep 2  # back to 工事情報
xdotool key F1; sleep 8; alive F1
click \$((WIDTH - 106)) 42; sleep 6; xdotool key Return; sleep 15  # PDF変換
alive PDF変換
# The job name typed into, kept by the recovery copy, the window killed.
click 600 78; xdotool key ctrl+a; xdotool type --delay 30 'Recovery Test 2026'; xdotool key Tab
sleep 25
ls "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kanrobe/recovery" > "$work/copies" 2>/dev/null
"$WINE" taskkill /F /IM kanrobe-window.exe
sleep 3
"$WINE" "$opens" "Z:$work/job/北斗ビル.kpl" &
sleep 20
xdotool search --name '^Kanrobe' > "$work/asked" || true
xdotool key Return; sleep 3                          # 復元
xdotool key Tab Return; sleep 2; xdotool key alt+y   # the lock the killed window left: ロックを解除して開く, はい
sleep 3
shoot 7-recovered
window=\$(xdotool search --name '北斗ビル.kpl.* - Kanrobe' | head -n 1)
xdotool key ctrl+s; sleep 5
alive 復元
"$WINE" "$work/hold-file.exe" "Z:$workbook" 60 > "$work/held" &
sleep 3
click \$((WIDTH - 210)) 42; sleep 8; xdotool key Return; sleep 6  # エクセル変換, over the held workbook
xdotool key alt+y; sleep 8                           # yes, replace it
shoot 8-in-use
xdotool key Return; sleep 10                         # 別名で保存
alive エクセル変換
xdotool windowclose "\$window" || true
SH
xvfb-run -a -s "-screen 0 1366x900x24" sh "$work/shoot.sh"
/usr/lib/wine/wineserver -k 2>/dev/null || true
[ ! -e "$work/gone" ] || fail "the window had ended after $(head -n 1 "$work/gone")"
grep -q "guide-ja.html" "$work/opened" 2>/dev/null || fail "F1 opened no guide"
pdf="$work/job/施工計画書【北斗ビル新築電気設備工事】.pdf"
[ -s "$pdf" ] || fail "PDF変換 wrote no PDF"
cmp -s "$workbook" "$work/held-before.xlsx" || fail "the held workbook changed"
[ -s "${workbook%.xlsx}(2).xlsx" ] || fail "the workbook was not saved beside the held one"
[ -s "$work/copies" ] || fail "no recovery copy was written of the job typed into"
[ -s "$work/asked" ] || fail "no recovery offered after the window was killed"
iconv -f CP932 -t UTF-8 "$work/job/北斗ビル.kpl" | grep -q "Recovery Test 2026" || fail "the recovered job did not save"
say "4. the window through the association: $(ls "$SHOTS" | tr '\n' ' ')"
say "4. F1 opened $(cat "$work/opened"); PDF変換 wrote $(basename "$pdf"); a held workbook kept, saved as (2); a killed job offered back and saved"
# 3 again: the uninstaller leaves nothing of its own, and what another
# program put under .kpl stays.
"$WINE" reg add 'HKCU\Software\Classes\.kpl\OpenWithProgids' /v Other.Plan /d "" /f >/dev/null
uninstall() {  # uninstall FOLDER ROOT: the uninstaller in FOLDER, its keys under ROOT
    "$WINE" "$1/uninstall.exe" /S
    sleep 3  # the uninstaller copies itself away and runs from there
    [ ! -e "$1" ] || fail "left after uninstalling: $(ls "$1")"
    ! "$WINE" reg query "$2\\Software\\Classes\\Kanrobe.Project" >/dev/null 2>&1 || fail "the file type is left"
    ! "$WINE" reg query "$2\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kanrobe" >/dev/null 2>&1 ||
        fail "the uninstaller's entry is left"
}
uninstall "$programs" HKCU
[ ! -e "$menu" ] || fail "the Start menu entry is left"
! "$WINE" reg query 'HKCU\Software\Classes\.kpl' /ve 2>/dev/null | grep -q Kanrobe.Project || fail ".kpl is still ours"
"$WINE" reg query 'HKCU\Software\Classes\.kpl\OpenWithProgids' /v Other.Plan >/dev/null 2>&1 ||
    fail "another program's .kpl entry went too"
say "3. uninstalled silently, nothing of ours left, another program's .kpl entry kept"

# 3 for every user: /AllUsers by an administrator.
"$WINE" "$ROOT/dist/Kanrobe-$VERSION-setup.exe" /AllUsers /S
machine="$WINEPREFIX/drive_c/Program Files/Kanrobe"
[ -e "$machine/kanrobe-window.exe" ] || fail "/AllUsers did not install into Program Files"
"$WINE" reg query 'HKLM\Software\Classes\.kpl' | grep -q Kanrobe.Project || fail "no .kpl association for all users"
uninstall "$machine" HKLM
say "3. /AllUsers installed into Program Files and uninstalled"

# 5. A workbook held open as the spreadsheet program holds it.
x86_64-w64-mingw32-gcc -municode -O2 -o "$work/hold-file.exe" "$ROOT/scripts/windows/hold-file.c"
workbook="$work/windows/工事/施工計画書.xlsx"
cp "$workbook" "$work/before.xlsx"
"$WINE" "$work/hold-file.exe" "Z:$workbook" 30 > "$work/held" &
holder=$!
for _ in $(seq 50); do grep -q held "$work/held" 2>/dev/null && break; sleep 0.2; done
grep -q held "$work/held" || fail "the file could not be held open"
status=0
(cd "$work/windows/工事" && "$WINE" "$BUILD/bin/kanrobe.exe" --settings-dir . --today 2024/7/15 \
    --export 施工計画書.xlsx 北斗ビル.kpl) 2> "$work/in-use" || status=$?
kill "$holder" 2>/dev/null || true
wait "$holder" 2>/dev/null || true
[ "$status" = 1 ] || fail "the export over a held workbook exited $status"
grep -q "open in another program" "$work/in-use" || fail "not said to be in use: $(cat "$work/in-use")"
! grep -qi "permission" "$work/in-use" || fail "said to be a permission problem: $(cat "$work/in-use")"
cmp -s "$workbook" "$work/before.xlsx" || fail "the held workbook changed"
say "5. held open: exit 1, $(cat "$work/in-use"); the workbook is whole"

# 6. A path of 300 characters.
deep="$work/windows"
while [ "$(printf %s "Z:$deep/施工計画書.xlsx" | iconv -t UTF-16LE | wc -c)" -lt 600 ]; do
    deep="$deep/令和6年度 札幌市立北斗小学校校舎改築電気設備工事"
done
mkdir -p "$deep"
long="Z:$deep/施工計画書.xlsx"
"$WINE" "$BUILD/bin/kanrobe.exe" --settings-dir "Z:$work/windows/工事" --today 2024/7/15 \
    --export "$long" "Z:$work/windows/工事/北斗ビル.kpl" || fail "the export into a long path failed"
parts=$(/usr/bin/python3 "$ROOT/scripts/same-parts.py" "$work/linux/工事/施工計画書.xlsx" "$deep/施工計画書.xlsx") ||
    fail "the export into a long path differs"
say "6. exported into a path of $(printf %s "$long" | iconv -t UTF-16LE | wc -c | awk '{print $1 / 2}') characters ($parts parts as on Linux)"

# 7. The home as it was: Wine's menu builder was kept from writing there.
written=$(find "$HOME/.local/share/applications" "$HOME/.local/share/icons" "$HOME/.local/share/mime" \
               "$HOME/.local/share/desktop-directories" "$HOME/.config/menus" -newer "$work/start" 2>/dev/null | head -n 5)
[ -z "$written" ] || fail "written into the home: $written"
say "7. nothing written into the home's menus, icons or file types"

# 8. The PDF drawn by kanrobe.exe itself. Wine has none of the plan's
#    typefaces, which Windows has; the faces derived for Linux stand in,
#    beside the program, where kanrobe.exe looks for what the system lacks.
mkdir -p "$work/pdf/bin" "$work/pdf/share/kanrobe"
cp "$BUILD/bin/kanrobe.exe" "$work/pdf/bin/"
ln -s "$LINUX/share/kanrobe/fonts" "$work/pdf/share/kanrobe/fonts"
(cd "$work/linux/工事" && "$LINUX/bin/kanrobe" --settings-dir . --today 2024/7/15 \
    --export 施工計画書.xlsx --pdf 施工計画書.pdf 北斗ビル.kpl)
(cd "$work/windows/工事" && "$WINE" "$work/pdf/bin/kanrobe.exe" --settings-dir . --today 2024/7/15 \
    --export 施工計画書.xlsx --pdf 施工計画書.pdf 北斗ビル.kpl) || fail "kanrobe.exe --pdf failed"
cat > "$work/same-words.py" <<'PY'
import subprocess, sys
# The characters of each page, whitespace aside: where text runs on over the
# next cell's, pdftotext may split the words otherwise on each system, as
# the fonts state their heights a little differently.
def words(pdf):
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout.decode("utf-8")
    return [sorted("".join(page.split())) for page in text.split("\f")[:-1]]
linux, windows = (words(pdf) for pdf in sys.argv[1:])
if len(linux) != len(windows):
    sys.exit("%d pages on Linux, %d on Windows" % (len(linux), len(windows)))
for number, (a, b) in enumerate(zip(linux, windows), 1):
    if a != b:
        sys.exit("page %d: %s on Linux, %s on Windows" % (number, "".join(a), "".join(b)))
print(len(linux))
PY
pages=$(/usr/bin/python3 "$work/same-words.py" "$work/linux/工事/施工計画書.pdf" "$work/windows/工事/施工計画書.pdf" 2>&1) ||
    fail "the PDFs differ: $pages"
say "8. kanrobe.exe --pdf drew $pages pages with the same words as on Linux"
