#!/bin/bash
# The program as a double-click in File Explorer starts it: alone on a console
# window of its own (Wine's start /wait /unix, on a virtual X display), in a
# folder named outside any one code page. The answers are typed into the
# window; the window must then show what was written and where, and the
# program must wait for Enter and end with its exit status. Skipped (77)
# without Xvfb and xdotool.
#   double_click_test.sh WINE_RUN WINEPREFIX PROGRAM CONSOLE_SCREEN CAGES
set -euo pipefail
wine_run=$1 prefix=$2 program=$3 console_screen=$4 cages=$5
command -v Xvfb > /dev/null && command -v xdotool > /dev/null ||
  { echo "not tested: needs Xvfb and xdotool (apt-get install xvfb xdotool)"; exit 77; }

fail() {
  echo "double_click_test: $*" >&2
  [ -f "$work/screen" ] && cat "$work/screen" >&2
  exit 1
}
# Runs until a command succeeds, for at most a minute: Wine starts slowly.
until_true() {
  for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
  fail "gave up waiting for: $*"
}

# A short folder: the window's line must not wrap.
work=$(mktemp -d)
folder=$work/$'Zo\u00eb \u7814\u7a76'
mkdir -p "$folder"
cp "$program" "$folder/endohedral.exe"
cp -r "$cages" "$folder/Input"

# The first free X display.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 800x600x24 > /dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2> /dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$prefix WINEDEBUG=-all DISPLAY=:$display
until_true xdotool getmouselocation > /dev/null 2>&1
# A Wine server that other tests started without a display would own the
# console window; this test runs alone (RUN_SERIAL), so it ends that server.
/usr/lib/wine/wineserver64 -k 2> /dev/null || true
/usr/lib/wine/wineserver64 -w

"$wine_run" start /wait /unix "$folder/endohedral.exe" &
program_pid=$!
window() { xdotool search --name 'endohedral\.exe' 2> /dev/null | head -1; }
has_window() { [ -n "$(window)" ]; }
until_true has_window
w=$(window)
# xdotool reports X errors on Xvfb, which has no window manager, though the
# keys arrive; what they do is checked instead.
press() { xdotool key --window "$w" "$1" 2> /dev/null || true; }
for key in 1 Return shift+n a Return; do press "$key"; done

# Once the file is written the program has decided, at its start, that it is
# alone; reading its console from here on changes nothing.
until_true test -f "$folder/C60.xyz"
screen_shows() {
  "$wine_run" "$console_screen" "$work/screen" < /dev/null > /dev/null 2>&1 &&
    grep -q '^Press Enter to close\.$' "$work/screen"
}
until_true screen_shows
kill -0 "$program_pid" 2> /dev/null || fail "the program ended before Enter"
windows_folder='Z:'$(tr / '\\' <<< "$folder")
rule=-----------------------------------------
expected="Choose C number of Fllerene
$rule
 1:C60,   2:C70,  3:C80,  4:C180,  5:C240
 6:C320,  7:C500, 8:C540, 9:C720, 10:C960
11:C980, 12:C1280
$rule
Enter1-12:1
Enter atom(H,Li,Na etc...):Na
Wrote C60.xyz (Na@C60, 61 atoms) in $windows_folder.
Press Enter to close."
[ "$(cat "$work/screen")" = "$expected" ] || fail "the window does not show (rows without their trailing spaces):
$expected"

press Return
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after Enter, expected 0"
echo "the window showed:"
cat "$work/screen"
