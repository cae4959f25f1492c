#!/usr/bin/env bash
# What a player sees on a real X server with a window manager, checked from
# screenshots:
# - the credit, bet and prize ladder panels on screen are, pixel for pixel,
#   the program's own rendering of their largest values (whose wholeness
#   tst_zandore checks), at the screen's scale;
# - minimising and restoring the window leaves every resting ball as it was;
# - a second start's startup notification is completed by the running game;
# - the table in German, French and Spanish shows that language's pictured words;
# - F11 fills the screen, and a window moved and resized comes back to that
#   place and size at the next start.
#   screencheck.sh ZANDORE WINDOWSHOT
# Runs its own Xvfb (on a display number it picks itself) and openbox, with a
# private XDG_CONFIG_HOME. Skipped (77) when the X tools are not installed.
set -uo pipefail
game=$1
windowshot=$2
for tool in Xvfb openbox xdotool xwininfo xev import compare convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
check=screencheck
source "$(dirname "${BASH_SOURCE[0]}")/checkcommon.sh"

export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Zandor"
printf '[player1]\nbank=2147483647\nreelspeed=60\ncurrentplayer=Screens\n[settings]\nsound=off\n' \
    >"$XDG_CONFIG_HOME/Zandor/Zandor.ini"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
export QT_LOGGING_RULES='qt.multimedia*=false'

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
until_ok 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
until_ok 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' || fail "openbox did not start"

# The program's own rendering, on this display, from the same records.
"$windowshot" "$work/own" betpan=100 2>"$work/windowshot.log" || fail "windowshot failed: $(grep windowshot: "$work/windowshot.log")"
declare -A place
while read -r name x y w h; do place[$name]="$x $y $w $h"; done <"$work/own.txt"

"$game" >"$work/game.log" 2>&1 &
pids+=($!)
english=$!
wid=$(timeout 15 xdotool search --sync --onlyvisible --name 'Current Player' | head -n1)
[ -n "$wid" ] || fail "the game's window did not appear"
origin() { xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'; }
click() {
    local x y w h ox oy
    read -r x y w h <<<"${place[$1]}"
    read -r ox oy <<<"$(origin)"
    xdotool mousemove $((ox + x + w / 2)) $((oy + y + h / 2)) click 1
    sleep 0.05
}
shot() { import -window "$wid" "$1" 2>/dev/null; }
crop() { # crop IMAGE NAME OUT
    local x y w h
    read -r x y w h <<<"${place[$2]}"
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$3"
}
# same NAME: the panel on screen now is the program's own rendering of it.
same() {
    shot "$work/screen.png" || return 1
    crop "$work/screen.png" "$1" "$work/screen-$1.png"
    crop "$work/own.png" "$1" "$work/own-$1.png"
    [ "$(compare -metric AE "$work/screen-$1.png" "$work/own-$1.png" null: 2>&1)" = 0 ]
}

until_ok 10 same credit || fail "the credit panel on screen is not the program's rendering of 2147483647"
for n in 1 2 3 4 5 6 7 8 9 10; do click "a($n)"; done
click 'btnBET(4)'
for i in 1 2 3 4 5 6 7 8 9; do
    until_ok 10 same "SSPanel$i" || fail "prize ladder panel $i on screen differs from the program's rendering"
done
click 'PLAY(10)'
until_ok 10 same betpan || fail "the bet panel on screen is not the program's rendering of 100"

# The game plays out, however long a busy machine takes; EXTRA BALLS, when
# won, is taken. It is over when the table's buttons are back.
over() {
    same AUTOSELECT && return 0
    click extraballs
    return 1
}
until_ok 120 over || fail "the game did not end"

# Winners blink: the pixels that change between shots a little apart are
# left out of the comparison.
for i in 1 2 3 4; do shot "$work/before$i.png"; sleep 0.15; done
convert "$work/before1.png" -fill black -colorize 100 "$work/mask.png"
for i in 2 3 4; do
    compare -fuzz 2% "$work/before1.png" "$work/before$i.png" -compose src -highlight-color white -lowlight-color black "$work/diff$i.png" 2>/dev/null
    convert "$work/mask.png" "$work/diff$i.png" -compose lighten -composite "$work/mask.png"
done
convert "$work/mask.png" -morphology Dilate Square:3 "$work/mask.png"
# Pixels under the mask become white in both pictures.
blank() { convert "$1" "$work/mask.png" -compose lighten -composite "$2"; }
blank "$work/before1.png" "$work/before-kept.png"

xdotool windowminimize --sync "$wid" || fail "the window did not minimise"
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowmap --sync "$wid"
until_ok 10 sh -c "xwininfo -id $wid | grep -q 'IsViewable'" || fail "the window did not come back"
restored() {
    shot "$work/after.png" || return 1
    blank "$work/after.png" "$work/after-kept.png"
    [ "$(compare -metric AE -fuzz 2% "$work/before-kept.png" "$work/after-kept.png" null: 2>&1)" = 0 ]
}
until_ok 5 restored || fail "after minimise and restore the window differs from before (see after.png, before1.png)"

# A second start hands the running game the startup notification id it was
# launched with (Qt takes it out of the environment as it starts), and the
# running game completes that start, so the launcher's busy pointer ends.
xev -root -event property >"$work/xev.log" 2>&1 &
pids+=($!)
handed() {
    DESKTOP_STARTUP_ID="screencheck-$$_TIME1" "$game" >>"$work/second.log" 2>&1 || return 1
    grep -q '_NET_STARTUP_INFO_BEGIN' "$work/xev.log"
}
until_ok 30 handed || fail "a second start's startup notification was not completed (see second.log, xev.log)"

# The table in each language: the title and the pictured words are the
# language's. The screenshots are left beside the test (table-de.png, ...,
# or in SCREENCHECK_SHOTS) for a person to look at.
kill "$english"
until_ok 10 sh -c "! xdotool search --onlyvisible --name 'Current Player' >/dev/null" || fail "the English game did not end"
for code in de fr es; do
    LANGUAGE=$code "$game" >"$work/game-$code.log" 2>&1 &
    pids+=($!)
    running=$!
    wid=$(timeout 15 xdotool search --sync --onlyvisible --class Zandor | head -n1)
    [ -n "$wid" ] || fail "the $code game's window did not appear"
    title=$(xdotool getwindowname "$wid")
    [[ $title != *"Current Player"* ]] || fail "the $code game's title is English: $title"
    translated() {
        shot "$work/screen-$code.png" || return 1
        crop "$work/screen-$code.png" AUTOSELECT "$work/screen-$code-AUTOSELECT.png"
        crop "$work/own.png" AUTOSELECT "$work/own-AUTOSELECT.png"
        [ "$(compare -metric AE "$work/screen-$code-AUTOSELECT.png" "$work/own-AUTOSELECT.png" null: 2>&1)" != 0 ]
    }
    until_ok 10 translated || fail "the $code table shows the English AUTO SELECT picture (see screen-$code.png)"
    import -window root "${SCREENCHECK_SHOTS:-.}/table-$code.png" 2>/dev/null || fail "the $code screenshot could not be kept"
    kill "$running"
    until_ok 10 sh -c "! xdotool search --onlyvisible --class Zandor >/dev/null" || fail "the $code game did not end"
done
# The window's place: moved and resized, kept once it settles, and shown
# there by the next start; F11 fills the screen and Esc gives the place back.
"$game" >"$work/game-place.log" 2>&1 &
pids+=($!)
running=$!
wid=$(timeout 15 xdotool search --sync --onlyvisible --class Zandor | head -n1)
[ -n "$wid" ] || fail "the game's window did not appear for the place check"
geometry() { xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
xdotool windowsize --sync "$wid" 900 650
xdotool windowmove --sync "$wid" 60 40
sleep 0.5
placed=$(geometry)
kept() { grep -q '^width=900$' "$XDG_CONFIG_HOME/Zandor/Zandor.ini"; }
until_ok 10 kept || fail "the window's place was not kept: $(grep -A6 '\[window\]' "$XDG_CONFIG_HOME/Zandor/Zandor.ini")"
xdotool windowactivate --sync "$wid" 2>/dev/null
xdotool key F11
full() { [ "$(geometry)" = "0 0 1024 768" ]; }
until_ok 10 full || fail "F11 left the window at $(geometry), not the whole screen"
xdotool key Escape
back() { [ "$(geometry)" = "$placed" ]; }
until_ok 10 back || fail "Esc left full screen at $(geometry), not at $placed"
kill "$running"
until_ok 10 sh -c "! xdotool search --onlyvisible --class Zandor >/dev/null" || fail "the game did not end"
"$game" >"$work/game-place2.log" 2>&1 &
pids+=($!)
running=$!
wid=$(timeout 15 xdotool search --sync --onlyvisible --class Zandor | head -n1)
[ -n "$wid" ] || fail "the game's window did not come back"
until_ok 10 back || fail "the next start showed the window at $(geometry), not at $placed"
echo "ok: panels on screen are the program's rendering; minimise and restore keep every ball; a second start's launch is completed; the table reads in German, French and Spanish; F11 fills the screen and a moved window comes back where it was"
