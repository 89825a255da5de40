#!/usr/bin/env bash
# Every tab, page and popup the sweep reaches, linted in Korean and in English: no text out of its box, no unfilled
# {0}, no missing glyph, sprite, sound or text. Text is fitted in interface units, the same at every screen size, so
# one size serves here; the full sweep over all languages and sizes, with screenshots, is tools/sweep/sweep.sh.
set -u
playtest=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for lang in KR US; do
    PLAYTEST=$playtest "$root/tools/sweep/sweep.sh" --lang "$lang" --size 640x1138 --lint-only --parallel \
        --out "$work/$lang" >/dev/null 2>&1 &
    pids+=($!)
done
status=0
for i in 0 1; do
    wait "${pids[$i]}" || status=1
done
for lang in KR US; do
    if [ -s "$work/$lang/lint.txt" ]; then
        echo "$lang:"
        cat "$work/$lang/lint.txt"
    fi
done
exit $status
