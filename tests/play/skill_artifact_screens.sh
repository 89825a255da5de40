#!/usr/bin/env bash
# By touches only: upgrades a skill, buys, levels (by holding), ranks up and draws artifacts, then checks the save.
set -u
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s' '{"Gold":"10000000","Crystal":"10000000","Divine":"100000","AllKeys":"Crystal,Divine,Gold"}' >"$work/rich.json"
cat >"$work/script.txt" <<'SCRIPT'
start
skip
tap TabBar/Skill
tap TabSkill/Skills/SkillItem0/Reinforce
expect Lv.1 [Max Lv.100]
tap TabBar/Artifact
tap ArtifactItem0/Reinforce
expect Level Up
hold ArtifactItem0/Reinforce 3
expect Rank Up
tap ArtifactItem0/Reinforce
expect Fine Lion Banner
tap TabArtifact/Tab_고급
tap BuyAdvanced
expect obtained!
tap Panel_ItemReward/Body/Normal
expect 1/120
save
SCRIPT
"$playtest" --save "$work/rich.json" "$work/script.txt" >"$work/out.txt" 2>"$work/err.txt" || {
    echo "FAIL: the script stopped"; cat "$work/err.txt"; exit 1; }
/usr/bin/python3 - "$work/out.txt" <<'PY' || exit 1
import json, sys
save = json.loads([l for l in open(sys.argv[1]) if l.startswith('{"')][-1])
owned = {a["id"]: a for a in json.loads(save["ArtifactData"])["list"]}
skills = json.loads(save["Skill"])["reinforces"]
checks = [
    (owned.get(131001, {}).get("isRankUp") is True, "the first artifact was ranked up"),
    (131002 in owned, "its successor is owned"),
    (owned.get(131001, {}).get("reinforce") == 10, "the hold levelled it to its top"),
    (save.get("AdvancedBuy") == "1", "one draw was bought"),
    (any(s["reinforce"] == 1 for s in skills), "a skill was upgraded"),
]
failed = [why for ok, why in checks if not ok]
for why in failed:
    print("FAIL:", why)
sys.exit(1 if failed else 0)
PY
echo "ok: a skill upgraded; artifacts bought, levelled, ranked up and drawn"
