#!/bin/sh
# The Debian package as a user meets it: installed on this machine with
# apt-get, then, from a folder with no build tree, the version, the sample's
# export (part by part the build tree's), the file type and the program the
# desktop opens it with, the window from the menu entry's Exec line showing
# the job in its title, the guide that F1 opens there, settings with the user
# and nothing written under /usr; then removed, leaving no file of it. Root or sudo; slow, so it is
# `make package-test`, not part of `make test`.
#   packaging/package-test.sh dist/kanrobe_1.0_amd64.deb build/bin/kanrobe
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 PACKAGE.deb BUILT_KANROBE" >&2
  exit 2
fi
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
built=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] && SUDO="" || SUDO="sudo -n"
apt_get() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -q -y "$@"; }

app_id=io.github.kanrobe.Kanrobe
examples=/usr/share/doc/kanrobe/examples
work=$(mktemp -d)
failures=0
check() {  # WHAT COMMAND...: one line per check, the run fails at the end
  what=$1
  shift
  if "$@" > "$work/check.out" 2>&1; then
    echo "ok    $what"
  else
    echo "FAIL  $what"
    failures=$((failures + 1))
  fi
  sed 's/^/      /' "$work/check.out"
}
removed=0
cleanup() {
  [ "$removed" -eq 1 ] || apt_get remove kanrobe > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

if dpkg-query -W -f='${Status}' kanrobe 2>/dev/null | grep -q "install ok installed"; then
  echo "$0: kanrobe is installed already; remove it first (apt-get remove kanrobe)" >&2
  exit 1
fi
touch "$work/before"
apt_get install --no-install-recommends "$deb" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
dpkg -L kanrobe > "$work/files"

# A user's session: a home of its own, no build tree anywhere near.
mkdir -p "$work/home" "$work/job"
cd "$work/job"
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
cp "$examples/sample.kpl" "$work/job/hokuto-job.kpl"

check "kanrobe --version" sh -c 'kanrobe --version | grep -qx "kanrobe 1\.0"'
check "the settings are the user's" \
  sh -c 'kanrobe --help | grep -qx "Settings file in use: $HOME/.config/kanrobe/krb.ini"'
check "--save-settings writes them there" \
  sh -c 'kanrobe --set Edit1=test --save-settings && test -f "$HOME/.config/kanrobe/krb.ini"'
check "never a folder of the installation, also for root without HOME" \
  sh -c 'env -u HOME kanrobe --help | grep "Settings file in use" | grep -qv " /usr"'
check "a user's own folder for a user who is not root either" \
  setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent/nobody \
  sh -c 'kanrobe --help | grep -qx "Settings file in use: /nonexistent/nobody/.config/kanrobe/krb.ini"'
check "the window program is where kanrobe looks for it" test -x /usr/lib/kanrobe/kanrobe-window

boxes=$(for n in $(seq 42 58); do printf -- '--set CheckBox%d=1 ' "$n"; done)
export_sample() {  # PROGRAM OUT
  # shellcheck disable=SC2086
  "$1" --settings-dir "$examples" --today 2024/7/15 $boxes --export "$2" "$examples/sample.kpl"
}
same_parts() {  # A.xlsx B.xlsx: every part but the creation time
  /usr/bin/python3 "$source_dir/scripts/same-parts.py" "$1" "$2"
}
check "the installed program exports the installed sample" export_sample kanrobe installed.xlsx
export_sample "$built" built.xlsx
check "... part by part as the build tree's program does" same_parts installed.xlsx built.xlsx

if command -v soffice > /dev/null; then
  check "the installed program prints the sample to PDF with its font mapping and derived faces" \
    sh -c "kanrobe --settings-dir $examples --today 2024/7/15 --pdf sample.pdf $examples/sample.kpl &&
           pdffonts sample.pdf > fonts.txt && grep -q Mincho fonts.txt && grep -q Kanrobe fonts.txt && ! grep -q DejaVu fonts.txt"
fi
check "xdg-mime: the desktop opens .kpl files with the menu entry" \
  sh -c "xdg-mime query default application/x-kanrobe-project | tee /dev/stderr | grep -qx '$app_id.desktop'"
check "xdg-mime: a .kpl file is a Kanrobe project" \
  sh -c "xdg-mime query filetype hokuto-job.kpl | tee /dev/stderr | grep -qx 'application/x-kanrobe-project'"

# The window as the menu starts it: the entry's Exec line with the file for %f.
# Once it shows, the command given to window.sh, if any, is run.
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
cat > "$work/window.sh" <<SCRIPT
#!/bin/sh
${exec_line%\%f} "$work/job/hokuto-job.kpl" &
program=\$!
for i in \$(seq 1 120); do
  if xwininfo -root -tree | grep -q '"hokuto-job[^"]*Kanrobe'; then
    xwininfo -root -tree | grep 'hokuto-job' | head -1
    status=0
    [ \$# -eq 0 ] || "\$@" || status=1
    kill \$program
    exit \$status
  fi
  sleep 0.5
done
kill \$program
exit 1
SCRIPT
chmod +x "$work/window.sh"
check "the menu entry's Exec line opens the window with the job in its title ($exec_line)" \
  xvfb-run -a -s "-screen 0 1366x768x24" "$work/window.sh"

# The guide: installed whole, named by --help and the manual page, and
# opened by F1 in the window with the desktop's opener (a stand-in on the
# PATH that writes down what it was asked to open).
guide=/usr/share/kanrobe/guide-ja.html
check "the guide is installed, with its pictures inside" grep -q '<img alt="工事情報の画面" src="data:image/png;base64,' $guide
check "kanrobe --help names it" sh -c "kanrobe --help | grep -qF '$guide'"
check "man kanrobe names it" sh -c "MANWIDTH=200 man kanrobe 2>/dev/null | grep -qF '$guide'"
mkdir -p "$work/opener"
cat > "$work/opener/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened"
SCRIPT
chmod +x "$work/opener/xdg-open"
cat > "$work/press-f1.sh" <<SCRIPT
#!/bin/sh
xdotool search --onlyvisible --name 'hokuto-job' windowfocus --sync key F1
for i in \$(seq 1 40); do
  [ -s "$work/opened" ] && break
  sleep 0.25
done
cat "$work/opened"
test "\$(cat "$work/opened")" = "$guide"
SCRIPT
chmod +x "$work/press-f1.sh"
check "F1 in the window opens the guide with the desktop's opener" \
  env PATH="$work/opener:$PATH" xvfb-run -a -s "-screen 0 1366x768x24" "$work/window.sh" "$work/press-f1.sh"
check "the font mapping for the opener is in the user's cache, nothing in the user's data" \
  sh -c "test -f '$HOME/.cache/kanrobe/fonts.conf' && test ! -e '$HOME/.local/share/kanrobe'"

check "nothing written under /usr" \
  sh -c "! find /usr/bin /usr/lib/kanrobe /usr/share/doc/kanrobe /usr/share/kanrobe -newer '$work/before' \
         ! -type d 2>/dev/null | grep -v -x -F -f '$work/files' | grep ."

apt_get remove kanrobe > "$work/remove.log" 2>&1 || { cat "$work/remove.log"; exit 1; }
removed=1
check "apt-get remove leaves no file of the package" \
  sh -c "! while read -r f; do [ \"\$f\" = /. ] || [ -d \"\$f\" ] || [ ! -e \"\$f\" ] || echo \"\$f\"; done < '$work/files' | grep . &&
         test ! -e /usr/lib/kanrobe && test ! -e /usr/share/doc/kanrobe && test ! -e /usr/share/kanrobe"

if [ "$failures" -ne 0 ]; then
  echo "$failures of the package's checks failed"
  exit 1
fi
echo "the package installs, works and is removed cleanly"
