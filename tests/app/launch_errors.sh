#!/usr/bin/env bash
# The game and the scripted player refuse a bad start with one clear line and a non-zero exit.
set -u
kelvand=$1 playtest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/content/table"
fails=0

expect_refusal() {  # name, expected exit, command...
    local name=$1 want=$2; shift 2
    local err
    err=$("$@" </dev/null 2>&1 >/dev/null)
    local rc=$?
    local lines
    lines=$(printf '%s' "$err" | grep -c '')
    if [ "$rc" -ne "$want" ] || [ "$lines" -ne 1 ]; then
        echo "FAIL $name: exit $rc (wanted $want), $lines lines: $err"
        fails=$((fails + 1))
    else
        echo "ok   $name: $err"
    fi
}

expect_refusal "unknown option" 2 "$kelvand" --bogus
expect_refusal "unknown option (player)" 2 "$playtest" --bogus
expect_refusal "missing content" 1 "$kelvand" --content "$work/none" --data "$work/data"
expect_refusal "unwritable data" 1 "$playtest" --content "$work/content" --data /proc/kelvand-data
expect_refusal "bad script" 2 "$playtest" --content "$work/content" "$work/no-such-script"
[ "$fails" -eq 0 ]
