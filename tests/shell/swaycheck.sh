#!/usr/bin/env bash
# A second start on a Wayland desktop that gives out activation tokens
# (sway, headless): the running game takes the focus back from another
# program's window when the second start was given a token, as a launcher
# gives one, and the second start ends at once either way.
#   swaycheck.sh ZANDORE TOKENTOOL
# sway refuses to run as root, so under root the whole check runs as the
# unprivileged user nobody. Skipped (77) when sway, weston-flower (the other
# window) or Qt's Wayland support is missing, or when sway cannot start.
set -uo pipefail
game=$(readlink -f "$1")
tokentool=$(readlink -f "$2")
for tool in sway swaymsg weston-flower python3 setpriv; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
    { echo "SKIP: Qt's Wayland support (qt6-wayland) is not installed"; exit 77; }

unset WAYLAND_DISPLAY SWAYSOCK
work=$(mktemp -d)
chmod 755 "$work"
as_user=()
# Copies the user can reach, wherever the build folder is and whoever owns it.
cp "$game" "$work/zandore" && cp "$tokentool" "$work/activationtoken.py" || { echo "FAIL: cannot copy the game"; exit 1; }
game=$work/zandore
tokentool=$work/activationtoken.py
chmod 755 "$game" && chmod 644 "$tokentool"
if [ "$(id -u)" = 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown 65534:65534 "$work"
fi
check=swaycheck
source "$(dirname "${BASH_SOURCE[0]}")/checkcommon.sh"
# run COMMAND...: as the check's user, in the check's session only;
# spawn COMMAND...: the same in the background, its process ended at exit.
prefix() {
    cmd=("${as_user[@]}" env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/config"
         PATH=/usr/bin:/bin WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
         QT_QPA_PLATFORM=wayland QT_LOGGING_RULES='qt.multimedia*=false')
    [ -n "${WAYLAND_DISPLAY:-}" ] && cmd+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY")
    [ -n "${SWAYSOCK:-}" ] && cmd+=(SWAYSOCK="$SWAYSOCK")
    # The sanitized suite's settings reach the sanitized game.
    local v
    for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -n "${!v:-}" ] && cmd+=("$v=${!v}")
    done
    return 0
}
run() { prefix; "${cmd[@]}" "$@"; }
spawn() {
    local log=$1; shift
    prefix
    "${cmd[@]}" "$@" >"$log" 2>&1 &
    pids+=($!)
}
run mkdir -p "$work/home/config/Zandor" "$work/run"
run chmod 700 "$work/run"
run sh -c "printf '[settings]\nsound=off\n' >'$work/home/config/Zandor/Zandor.ini'"
# An activation focuses the window, as a desktop set up for it does (sway's
# own default only marks it urgent).
run sh -c "printf 'output HEADLESS-1 resolution 1280x1024\nfocus_on_window_activation focus\n' >'$work/config'"

spawn "$work/sway.log" sway -c "$work/config"
sway_pid=$!
started() { compgen -G "$work/run/sway-ipc.*.sock" >/dev/null && compgen -G "$work/run/wayland-*.lock" >/dev/null; }
if ! until_ok 60 started; then
    kill -0 "$sway_pid" 2>/dev/null || { echo "SKIP: sway cannot start here:"; tail -n 5 "$work/sway.log"; exit 77; }
    fail "sway did not open its sockets in 60 s"
fi
SWAYSOCK=$(compgen -G "$work/run/sway-ipc.*.sock" | head -n1)
WAYLAND_DISPLAY=$(basename "$(compgen -G "$work/run/wayland-*.lock" | head -n1)" .lock)

# focused: the application id of the window that has the focus.
focused() {
    run swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("focused") and n.get("pid"):
        print(n.get("app_id") or n.get("name"))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
has_focus() { [ "$(focused)" = "$1" ]; }

spawn "$work/game.log" "$game"
until_ok 120 has_focus org.example.zandore || fail "the game's window did not appear with the focus (focused: $(focused))"
spawn "$work/flower.log" weston-flower
until_ok 60 has_focus org.freedesktop.weston.flower || fail "another window did not take the focus (focused: $(focused))"

# Without a token nothing may take the focus from the player's other window.
run timeout 60 "$game" >"$work/second.log" 2>&1 || fail "a second start without a token ended with $?"
sleep 1 # what is checked is that nothing happens; a second is plenty for sway
has_focus org.freedesktop.weston.flower || fail "without a token the focus moved to $(focused)"

token=$(run python3 "$tokentool") || fail "sway gave no activation token"
run env XDG_ACTIVATION_TOKEN="$token" timeout 60 "$game" >"$work/third.log" 2>&1 || fail "a second start with a token ended with $?"
until_ok 30 has_focus org.example.zandore || fail "with a token the running game did not take the focus (focused: $(focused))"
echo "ok: a second start with an activation token focuses the running game on sway"
