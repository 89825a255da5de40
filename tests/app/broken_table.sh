#!/usr/bin/env bash
# A table that cannot be read, or a bad cell in one that is read without a guard, opens the exception screen
# (exit 3) and leaves the stored save as it was.
set -u
playtest=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'start\n' | "$playtest" --data "$work/data" --content "$content" >/dev/null 2>&1 || { echo "FAIL: a normal start"; exit 1; }
fails=0

# name, a word the error must hold, then the command that breaks the copy of the content in "$work/content"
expect_exception_screen() {
    local name=$1 word=$2
    shift 2
    rm -rf "$work/content" "$work/run" "$work/before"
    cp -r "$content" "$work/content"
    "$@"
    cp -r "$work/data" "$work/run"
    cp -r "$work/data" "$work/before"
    rm -f "$work/run/instance.lock" "$work/before/instance.lock"
    printf 'wait 2\ntap 320,600\nwait 5\n' | "$playtest" --data "$work/run" --content "$work/content" >/dev/null 2>"$work/err"
    local rc=$?
    if [ "$rc" -ne 3 ]; then
        echo "FAIL $name: exit $rc, wanted 3 (the exception screen)"
        cat "$work/err"
        fails=$((fails + 1))
        return
    fi
    if ! grep -q -- "$word" "$work/err"; then
        echo "FAIL $name: the error does not name '$word'"
        fails=$((fails + 1))
        return
    fi
    printf 'save\n' | "$playtest" --data "$work/run" --content "$content" >"$work/after.txt" 2>/dev/null
    printf 'save\n' | "$playtest" --data "$work/before" --content "$content" >"$work/before.txt" 2>/dev/null
    if ! cmp -s "$work/after.txt" "$work/before.txt"; then
        echo "FAIL $name: the broken run changed the save"
        fails=$((fails + 1))
        return
    fi
    echo "ok   $name: the exception screen opened and the save is as it was"
}

expect_exception_screen "missing table" "Global_Variable" rm "$work/content/table/Global_Variable.u8csv"
expect_exception_screen "bad grade cell" "'one'" sed -i '1s/^1,/one,/' "$work/content/table/Grade.u8csv"
[ "$fails" -eq 0 ]
