#!/usr/bin/env bash
# A table that cannot be read opens the exception screen (exit 3) and leaves the stored save as it was.
set -u
playtest=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$content" "$work/content"
rm "$work/content/table/Global_Variable.u8csv"
printf 'start\n' | "$playtest" --data "$work/data" --content "$content" >/dev/null 2>&1 || { echo "FAIL: a normal start"; exit 1; }
cp -r "$work/data" "$work/before"
rm -f "$work/before/instance.lock"
printf 'wait 2\ntap 320,600\nwait 5\n' | "$playtest" --data "$work/data" --content "$work/content" >/dev/null 2>"$work/err"
rc=$?
[ "$rc" -eq 3 ] || { echo "FAIL: exit $rc, wanted 3 (the exception screen)"; cat "$work/err"; exit 1; }
grep -q "Global_Variable" "$work/err" || { echo "FAIL: the error does not name the table"; exit 1; }
printf 'save\n' | "$playtest" --data "$work/data" --content "$content" >"$work/after.txt" 2>/dev/null
printf 'save\n' | "$playtest" --data "$work/before" --content "$content" >"$work/before.txt" 2>/dev/null
cmp -s "$work/after.txt" "$work/before.txt" || { echo "FAIL: the broken run changed the save"; exit 1; }
echo "ok: the exception screen opened and the save is as it was"
