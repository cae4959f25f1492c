# shellcheck shell=bash
# What the display checks (screencheck.sh, waylandcheck.sh, swaycheck.sh)
# share, sourced once `work` (the check's scratch folder) and `check` (its
# name) are set: the processes a check starts end with it, and a failure
# keeps what the run made.

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    # SCREENCHECK_KEEP=DIR (WAYLANDCHECK_KEEP, SWAYCHECK_KEEP) keeps what a
    # passing run made too.
    local keep="${check^^}_KEEP"
    [ -n "${!keep:-}" ] && cp -r "$work" "${!keep}"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/$check-failed.XXXXXX") && cp -r "$work/." "$kept" && echo "what the run made is kept in $kept"
    exit 1
}
# until_ok SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds.
until_ok() {
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
