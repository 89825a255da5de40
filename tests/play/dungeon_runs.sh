# What the dungeon scripts share, sourced after they set $playtest and $here: a work folder (kept in $KEEP when set),
# a script played from a save with its output kept, and the read-back of what the runs printed.

work=${KEEP:-$(mktemp -d)}
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

run() {  # run NAME SAVE: plays $work/NAME.txt from SAVE, output in $work/NAME.out
    "$playtest" --no-draw --save "$work/$2.json" "$work/$1.txt" >"$work/$1.out" 2>"$work/$1.err" || {
        echo "FAIL: the $1 script stopped"; cat "$work/$1.err"; exit 1; }
}

# Runs the Python checks given on standard input with dungeon_checks at hand; they get the player and the work folder
# as their arguments (dungeon_checks.begin() reads them).
check_runs() {
    PYTHONPATH="$here" /usr/bin/python3 - "$playtest" "$work"
}
