#!/usr/bin/env bash
# The table as a screen reader reads it over the real accessibility bus: the
# program under Xvfb and openbox with its own D-Bus session, read with
# pyatspi, at the table's own size and full screen (F11, sent with xdotool).
#   atspicheck.sh ZANDORE
# Skipped (77) only when a tool it needs is not installed; a bus that cannot
# be reached fails the check.
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# Debian's reader is for Debian's Python, whatever python3 comes first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }

work=$(mktemp -d)
xvfb=
openbox=
cleanup() {
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do echo "--- $log"; tail -n 20 "$log"; done
    exit 1
}

export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Zandor"
printf '[player1]\nbank=35\ncurrentplayer=Reader\n[settings]\nsound=off\n' >"$XDG_CONFIG_HOME/Zandor/Zandor.ini"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export QT_LOGGING_RULES='qt.multimedia*=false'
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
openbox=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
# Openbox names itself on the root window before it handles map requests: a
# window mapped in that moment stays unmapped.
sleep 1

# The session bus lives as long as the reader; the game goes with it.
timeout 60 dbus-run-session -- bash -c '
    "$1" >"$2/game.log" 2>&1 &
    game=$!
    "$4" "$3/atspicheck.py"
    status=$?
    kill $game 2>/dev/null
    exit $status' _ "$game" "$work" "$here" "$python" >"$work/reader.log" 2>&1
status=$?
cat "$work/reader.log"
[ "$status" -eq 0 ] || fail "the screen reader's view is wrong or the bus could not be reached (exit $status)"
echo "PASS"
