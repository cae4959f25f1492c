#!/usr/bin/env bash
# The game natively on a real Wayland compositor (weston, headless, drawing
# with pixman so that screenshots work), read from the protocol trace:
# - the table names itself with the application id of its desktop entry;
# - every window of fixed size asks for equal minimum and maximum sizes, the
#   table (which scales with its window) for a minimum and no maximum, and
#   every window gives the application id;
# - the windows that keep the table waiting name it as their parent, so the
#   compositor keeps them above it; History names none, an ordinary window;
# and a screenshot shows the table drawn on the compositor's screen.
#   waylandcheck.sh ZANDORE WINDOWTOUR APPID
# Runs its own weston on a private socket, with a private XDG_CONFIG_HOME.
# Skipped (77) only when weston, its screenshot tool or Qt's Wayland support
# is missing, or when the compositor cannot start at all.
set -uo pipefail
game=$1
tour=$2
appid=$3
for tool in weston weston-screenshooter python3 convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
    { echo "SKIP: Qt's Wayland support (qt6-wayland) is not installed"; exit 77; }

work=$(mktemp -d)
check=waylandcheck
source "$(dirname "${BASH_SOURCE[0]}")/checkcommon.sh"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Zandor"
printf '[player1]\nbank=500\ncurrentplayer=Wayland\n[settings]\nsound=off\n' >"$XDG_CONFIG_HOME/Zandor/Zandor.ini"
unset DISPLAY QT_SCALE_FACTOR XDG_SESSION_TYPE XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID
export QT_QPA_PLATFORM=wayland QT_LOGGING_RULES='qt.multimedia*=false'
# Under the sanitizers, Mesa's software driver (which Qt's EGL integration
# loads and unloads again at exit) leaves a block LeakSanitizer can no longer
# name, so no suppression can match it. The windows draw to shared memory
# either way, so the sanitized run keeps EGL out.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
    QT_LOGGING_RULES+=';qt.qpa.wayland.warning=false'
fi

# --debug lets weston-screenshooter in; weston-keyboard and the desktop
# shell's panel come with the default shell and are left as they are.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket=zandore-check \
    --no-config --debug --idle-time=0 --log="$work/weston.log" >"$work/weston.out" 2>&1 &
pids+=($!)
weston_pid=$!
export WAYLAND_DISPLAY=zandore-check
started() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; }
if ! until_ok 60 started; then
    kill -0 "$weston_pid" 2>/dev/null || { echo "SKIP: weston cannot start here:"; tail -n 5 "$work/weston.log" "$work/weston.out"; exit 77; }
    fail "weston did not open its socket in 60 s"
fi

# shot NAME: a screenshot of the whole output as NAME.png.
shot() {
    local dir="$work/shot-$1"
    rm -rf "$dir" && mkdir "$dir"
    (cd "$dir" && timeout 30 weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$dir"/*.png "$work/$1.png" 2>/dev/null
}
until_ok 60 shot desktop || fail "weston-screenshooter could take no screenshot"

# The real program.
WAYLAND_DEBUG=1 "$game" >"$work/game.out" 2>"$work/game.trace" &
pids+=($!)
game_pid=$!
# Drawn: most of the table's purple (128, 0, 128) is on the screen, well over
# 100,000 of its pixels.
drawn() {
    kill -0 "$game_pid" 2>/dev/null || return 1
    shot game || return 1
    local purple
    purple=$(convert "$work/game.png" -format %c histogram:info:- | awk '/#800080/ {n += $1} END {print n + 0}')
    [ "$purple" -gt 100000 ]
}
until_ok 120 drawn || fail "the table did not appear on the screen (see game.png, game.out)"
grep -q "set_app_id(\"$appid\")" "$work/game.trace" || fail "the table did not give the application id $appid"
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null

# Every secondary window, opened and closed in turn by the program itself.
WAYLAND_DEBUG=1 timeout 300 "$tour" >"$work/tour.out" 2>"$work/tour.trace"
status=$?
[ "$status" = 0 ] || fail "the window tour ended with $status: $(grep windowtour: "$work/tour.trace")"

# Per toplevel: its title and the last minimum and maximum size it asked for.
python3 - "$work/tour.trace" "$appid" <<'EOF' || fail "the trace of the window tour is not as it should be"
import re, sys
trace, appid = sys.argv[1], sys.argv[2]
windows, gone = {}, []
call = re.compile(r'-> (xdg_toplevel@\d+)\.(set_title|set_app_id|set_min_size|set_max_size|set_parent|destroy)\((.*)\)')
for line in open(trace, errors='replace'):
    m = call.search(line)
    if not m:
        continue
    obj, what, args = m.groups()
    if what == 'destroy':  # the object's number may be given to a later window
        gone.append((obj, windows.pop(obj, {})))
        continue
    w = windows.setdefault(obj, {})
    if what in ('set_min_size', 'set_max_size'):
        w[what] = tuple(int(a) for a in args.split(','))
    elif what == 'set_parent':
        w[what] = None if args == 'nil' else args
    elif what in ('set_title', 'set_app_id'):
        w[what] = args.strip().strip('"')
fixed = ('About ', 'Payout  Schedule ', 'Zandore Options', 'Auto Play')
table = 'Current Player'
ok = True
seen = set()
for obj, w in gone + list(windows.items()):
    title = w.get('set_title', '')
    if w.get('set_app_id') != appid:
        print(f'{obj} "{title}": application id {w.get("set_app_id")!r}, not {appid}')
        ok = False
    parent = w.get('set_parent')
    if title.startswith(('About ', 'Zandore Options', 'Auto Play')) and not parent:
        print(f'{obj} "{title}": no parent; the compositor may put the table above it')
        ok = False
    if title.startswith('History') and parent:
        print(f'{obj} "{title}": tied to {parent}; it should be an ordinary window')
        ok = False
    if title.startswith(table):
        seen.add(table)
        lo, hi = w.get('set_min_size'), w.get('set_max_size')
        if not lo or lo == (0, 0) or (hi and hi != (0, 0)):
            print(f'{obj} "{title}": minimum {lo} and maximum {hi}; the table asks for a minimum and no maximum')
            ok = False
        else:
            print(f'{title!r}: at least {lo[0]} x {lo[1]}, resizable')
        continue
    kind = next((f for f in fixed if title.startswith(f)), None)
    if kind is None:
        continue
    seen.add(kind)
    lo, hi = w.get('set_min_size'), w.get('set_max_size')
    if not lo or lo != hi or lo == (0, 0):
        print(f'{obj} "{title}": minimum {lo} and maximum {hi} differ; a fixed window must ask for one size')
        ok = False
    print(f'{title!r}: {lo[0] if lo else "?"} x {lo[1] if lo else "?"}, fixed')
if any(w.get('set_title', '').startswith('History') for _, w in gone + list(windows.items())):
    seen.add('History')
missing = [f for f in fixed + (table, 'History') if f not in seen]
if missing:
    print('no window titled', missing)
    ok = False
sys.exit(0 if ok else 1)
EOF
echo "ok: app id $appid, fixed windows of one size, the table resizable and drawn on weston"
