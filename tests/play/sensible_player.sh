#!/usr/bin/env bash
# The sensible player of `play`, by touches only, given a rich player far into the game who wears no rune, whose
# hero stands at his form's top level and whose first artifact stands at its top level: within a few minutes it
# wears a rune of each shape, promotes the artifact and evolves the hero.
set -u
playtest=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/late_game_save.py" "$work/late.json"
/usr/bin/python3 - "$work/late.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
hero = json.loads(save["CharacterData"])
hero["runeTrianglePK"] = hero["runeSquarePK"] = 0
save["CharacterData"] = json.dumps(hero)
artifacts = json.loads(save["ArtifactData"])
for a in artifacts["list"]:
    if a["id"] == 131002:  # the lion banner, second step, at its top level
        a["reinforce"] = 20
save["ArtifactData"] = json.dumps(artifacts)
json.dump(save, open(sys.argv[1], "w"))
PY
printf 'start\nplay 240\nsave\n' >"$work/script.txt"
"$playtest" --no-draw --save "$work/late.json" "$work/script.txt" >"$work/out.txt" 2>"$work/err.txt" || {
    echo "FAIL: the run stopped"; tail -5 "$work/err.txt"; exit 1; }
/usr/bin/python3 - "$work/out.txt" <<'PY' || exit 1
import json, sys
save = json.loads([l for l in open(sys.argv[1]) if l.startswith('{"Gold"')][-1])
hero = json.loads(save["CharacterData"])
runes = {r["pk"]: r["id"] for r in json.loads(save["RuneData"])["list"]}
artifacts = {a["id"] for a in json.loads(save["ArtifactData"])["list"]}
TRIANGLE, SQUARE = 181, 182  # the shape in a rune id's first digits
checks = [
    (hero["ObjectData"]["id"] == 2, "the hero evolved"),
    (runes.get(hero["runeTrianglePK"], 0) // 1000 == TRIANGLE, "the hero wears a triangle rune"),
    (runes.get(hero["runeSquarePK"], 0) // 1000 == SQUARE, "the hero wears a square rune"),
    (131003 in artifacts, "the lion banner was promoted"),
]
failed = [why for ok, why in checks if not ok]
for why in failed:
    print("FAIL:", why)
sys.exit(1 if failed else 0)
PY
echo "ok: runes worn, an artifact promoted and the hero evolved"
